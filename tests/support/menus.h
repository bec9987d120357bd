#pragma once

// Finding and choosing menu entries by their texts, as a user reads them.

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace quorvin::test {

// The pop-up of the menu bar titled `title`, or nullptr.
inline QMenu* Popup(const QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// Chooses an entry the way a user does: through the menu's own action, which
// must be in the menu.
inline void Choose(const QMenuBar* bar, const QString& popup, const QString& entry)
{
    QMenu* menu = Popup(bar, popup);
    QVERIFY2(menu, qPrintable(popup));
    const QList<QAction*> actions = menu->actions();
    const auto found =
        std::find_if(actions.begin(), actions.end(), [&](QAction* action) { return action->text() == entry; });
    QVERIFY2(found != actions.end(), qPrintable(entry));
    (*found)->trigger();
}

}  // namespace quorvin::test
