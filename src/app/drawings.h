#pragma once

// The main view as a drawing that can be saved or printed. An element
// window's drawing is elementwindow/windowrender.h's ElementWindowDrawing.

#include "paint/drawingexport.h"
#include "viewstate/viewstate.h"

namespace quorvin {

// The main view as it shows for a main-window client size of cx by cy (below
// the menu bar): the view is that size less the calculator and status bars.
Drawing MainViewDrawing(const ViewState& state, int cx, int cy);

}  // namespace quorvin
