#pragma once

// The element window: a top-level window of one element whose client area
// (fixed at 345 x 456) is painted entirely by windowpainter. The widget only
// routes: a click or mouse move goes to the core's hit tests, a page chosen
// is reported (pageChosen), a product link clicked asks for a new window
// (productActivated). Keys: Ctrl+1 to Ctrl+5 choose a page and Ctrl+Tab and
// Ctrl+Shift+Tab the next and previous one, exactly as a tab click would;
// Ctrl+P prints and Ctrl+E exports what the window shows; Escape closes it.
// Print, export and the pages are also on the right button's menu. The
// header band follows the view state; the window carries the application's
// icon and deletes itself when closed. Screen readers find its tabs, page
// and lines as elementwindowaccessible.h describes.

#include <QWidget>

#include "data/elementrecord.h"
#include "elementwindow/atomgeometry.h"
#include "elementwindow/windowstate.h"
#include "paint/drawingexport.h"

namespace quorvin {

class NucleusRandom;
class ViewStateModel;

class ElementWindow final : public QWidget {
    Q_OBJECT
public:
    // A window of element z on `page`. Every Shells paint scatters the
    // nucleus anew from `random`, the run's one generator.
    ElementWindow(int z, ElementPage page, const ViewStateModel& view, NucleusRandom& random);
    ~ElementWindow() override;

    int AtomicNumber() const { return element_.AtomicNumber; }
    const ElementWindowState& State() const { return state_; }
    // True while the pointer is over a product link or an active corner.
    bool OverLink() const { return overLink_; }

    // The client area as it shows now, for printing and export: the Shells
    // page's nucleus as last painted, or, before its first paint, as that
    // paint will show it.
    Drawing CurrentDrawing();

    // Shows `page` as a click on its tab does.
    void ChoosePage(ElementPage page);
    // Shows the other half of the page as a click on the turned corner does.
    void TurnHalf();
    // Asks for element z's window (0..118) as a click on its product link does.
    void OpenProduct(int z);

signals:
    // A tab or a page key chose a page (also the one shown).
    void pageChosen(ElementPage page);
    // A product link was clicked: element z (0..118).
    void productActivated(int z);
    // The window's frame moved to `where`, in screen pixels.
    void moved(Point where);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void AddActions();
    void UpdateCursor(Point point);
    void ApplyOutcome(const ClickOutcome& outcome);
    Rgb BandColour() const;
    // Repaints when the view state changed the band's colour.
    void ViewChanged();
    // The nucleus for the next paint of the Shells page: a new one, unless
    // the one scattered for an export has not been shown yet.
    const NucleusPicture& NucleusToShow();

    const ElementRecord& element_;
    const ViewStateModel& view_;
    NucleusRandom& random_;
    ElementWindowState state_;
    bool overLink_ = false;
    Rgb shownBand_;
    NucleusPicture nucleus_;  // the last one scattered
    bool nucleusShown_ = false;
};

}  // namespace quorvin
