#include "app/menucommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvin {

namespace {

bool IsViewCommand(int id)
{
    for (const ViewCommand& command : ViewCommands)
        if (command.Id == id)
            return true;
    return false;
}

}  // namespace

int FindMenuItem(const QMenu* menu, const QString& text)
{
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (!actions[i]->isSeparator() && actions[i]->text() == text)
            return i;
    return -1;
}

QMenu* FindPopup(const QMenuBar* bar, const QString& text)
{
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == text)
            return action->menu();
    return nullptr;
}

void CheckDisplayModeItem(QMenuBar* bar, int id)
{
    for (QAction* top : bar->actions()) {
        if (!top->menu())
            continue;
        for (QAction* action : top->menu()->actions()) {
            const int actionId = action->data().toInt();
            if (IsViewCommand(actionId))
                action->setChecked(actionId == id);
        }
    }
}

void CheckWindowItem(QMenuBar* bar, int id)
{
    for (QAction* top : bar->actions()) {
        if (!top->menu())
            continue;
        for (QAction* action : top->menu()->actions()) {
            const int actionId = action->data().toInt();
            if (actionId == ShowTableCommand || actionId == ShowGraphCommand)
                action->setChecked(actionId == id);
        }
    }
}

}  // namespace quorvin
