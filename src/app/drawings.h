#pragma once

// The program's drawings that can be saved or printed: the main view and an
// element window.

#include "elementwindow/elementpage.h"
#include "paint/drawingexport.h"
#include "table/displaymode.h"

namespace quorvin {

// The main view as it shows for a main-window client size of cx by cy (below
// the menu bar): the view is that size less the calculator and status bars.
Drawing MainViewDrawing(const ViewState& state, int cx, int cy);

// Element z's window (its client area) on `page`, the X-Ray and Isotope
// pages on `half` where they have two; the header band in the colour of
// `mode` at `temperature`.
Drawing ElementWindowDrawing(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature);

}  // namespace quorvin
