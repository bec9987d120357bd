#include "elementwindow/elementwindowmanager.h"

#include <algorithm>

#include "data/elementstore.h"
#include "elementwindow/elementwindow.h"
#include "table/elementcolour.h"

namespace quorvin {

ElementWindowManager::ElementWindowManager() = default;

ElementWindowManager::~ElementWindowManager()
{
    for (const QPointer<ElementWindow>& window : windows_)
        delete window.data();
}

ElementWindow* ElementWindowManager::OpenElementWindow(int z)
{
    if (!IsElementNumber(z) || Element(z).Name[0] == '\0')
        return nullptr;
    std::erase_if(windows_, [](const QPointer<ElementWindow>& w) { return w.isNull(); });

    auto* window = new ElementWindow(*this, z);
    windows_.emplace_back(window);
    if (const std::optional<Point> at = cascade_.NextPosition()) {
        window->move(at->X, at->Y);
        cascade_.Placed(*at);
        window->show();
    } else {
        // The first window goes where the window manager puts it; its
        // position is read back now and again when the manager settles it.
        firstWindow_ = window;
        window->show();
        cascade_.Placed({window->pos().x(), window->pos().y()});
    }
    window->raise();
    window->activateWindow();
    return window;
}

void ElementWindowManager::WindowMoved(ElementWindow* window, Point where)
{
    if (window == firstWindow_.data())
        cascade_.FirstWindowSettled(where);
}

void ElementWindowManager::SetViewState(const ViewState& view)
{
    view_ = view;
    for (ElementWindow* window : OpenWindows())
        window->update();
}

Rgb ElementWindowManager::HeaderColour(int z) const
{
    return ElementColour(z, view_.DisplayMode, view_.CurrentTemperature);
}

std::vector<ElementWindow*> ElementWindowManager::OpenWindows() const
{
    std::vector<ElementWindow*> open;
    for (const QPointer<ElementWindow>& window : windows_) {
        if (!window.isNull())
            open.push_back(window.data());
    }
    return open;
}

}  // namespace quorvin
