#pragma once

// The element window: a top-level window of one element whose client area
// (fixed at 345 x 456) is painted entirely by windowpainter. The widget only
// routes: a click or mouse move goes to the core's hit tests, a tab choice is
// reported to the manager, a product link asks the manager for a new window.
// Keys: Ctrl+1 to Ctrl+5 choose a page and Ctrl+Tab and Ctrl+Shift+Tab the
// next and previous one, exactly as a tab click would; Ctrl+P prints and
// Ctrl+E exports what the window shows; Escape closes it. Print, export and
// the pages are also on the right button's menu. The window carries the
// application's icon and deletes itself when closed.

#include <optional>

#include <QWidget>

#include "data/elementrecord.h"
#include "elementwindow/nucleusrandom.h"
#include "elementwindow/windowstate.h"
#include "paint/drawingexport.h"

namespace quorvin {

class ElementWindowManager;

class ElementWindow final : public QWidget {
public:
    ElementWindow(ElementWindowManager& manager, int z);
    ~ElementWindow() override;

    int AtomicNumber() const { return element_.AtomicNumber; }
    const ElementWindowState& State() const { return state_; }
    // True while the pointer is over a product link or an active corner.
    bool OverLink() const { return overLink_; }

    // The client area as it shows now, the Shells page's nucleus as last
    // painted, for printing and export.
    Drawing CurrentDrawing() const;

    // Shows `page` as a click on its tab does.
    void ChoosePage(ElementPage page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void AddActions();
    void UpdateCursor(Point point);
    void ApplyOutcome(const ClickOutcome& outcome);

    ElementWindowManager& manager_;
    const ElementRecord& element_;
    ElementWindowState state_;
    bool overLink_ = false;
    // The generator as the last paint found it; the paints draw from the
    // manager's, which every paint of every window advances.
    std::optional<NucleusRandom> shownRandom_;
};

}  // namespace quorvin
