#pragma once

// The element window: a top-level window of one element whose client area
// (fixed at 345 x 456) is painted entirely by windowpainter. The widget only
// routes: a click or mouse move goes to the core's hit tests, a tab choice is
// reported to the manager, a product link asks the manager for a new window.
// The window deletes itself when closed.

#include <QWidget>

#include "data/elementrecord.h"
#include "elementwindow/windowstate.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void UpdateCursor(Point point);

    ElementWindowManager& manager_;
    const ElementRecord& element_;
    ElementWindowState state_;
    bool overLink_ = false;
};

}  // namespace quorvin
