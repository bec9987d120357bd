#pragma once

// Owns the open element windows and what they share: the cascade placement,
// `LastElementPage` (the page the next window opens on, set by a tab click
// or a page key in any window), the display state the header bands follow,
// and the one generator that scatters the Shells page's nuclei. Windows are
// top-level and delete themselves when closed; the manager deletes those
// still open when it goes. They do not keep the application running on
// their own.

#include <QPointer>
#include <vector>

#include "elementwindow/cascadeplacement.h"
#include "elementwindow/elementpage.h"
#include "elementwindow/nucleusrandom.h"
#include "paint/geometry.h"
#include "viewstate/viewstate.h"

namespace quorvin {

class ElementWindow;

class ElementWindowManager {
public:
    ElementWindowManager();
    ~ElementWindowManager();
    ElementWindowManager(const ElementWindowManager&) = delete;
    ElementWindowManager& operator=(const ElementWindowManager&) = delete;

    // Opens and shows a new window of element z (0..118) on LastElementPage,
    // in the cascade. Returns it, or nullptr when z names no element.
    ElementWindow* OpenElementWindow(int z);

    // Stores the state the header bands follow and repaints the open windows.
    void SetViewState(const ViewState& view);

    ElementPage LastElementPage() const { return lastPage_; }
    void SetLastElementPage(ElementPage page) { lastPage_ = page; }

    // The header band colour of element z in the current display state.
    Rgb HeaderColour(int z) const;

    NucleusRandom& Random() { return random_; }

    // The windows open now, oldest first.
    std::vector<ElementWindow*> OpenWindows() const;

private:
    friend class ElementWindow;
    void WindowMoved(ElementWindow* window, Point where);

    std::vector<QPointer<ElementWindow>> windows_;
    QPointer<ElementWindow> firstWindow_;
    CascadePlacement cascade_;
    ElementPage lastPage_ = ElementPage::PhysicalPage;
    ViewState view_;
    NucleusRandom random_;
};

}  // namespace quorvin
