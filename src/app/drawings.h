#pragma once

// The main view as a drawing that can be saved or printed. An element
// window's drawing is elementwindow/windowrender.h's ElementWindowDrawing.
//
// The table's layout and fonts are computed for the main window's client
// area below the menu bar (ComputeTableLayout); the view is that area less
// the calculator bar above it and the status bar below.

#include "paint/drawingexport.h"
#include "viewstate/viewstate.h"

namespace quorvin {

inline constexpr int CalculatorBarHeight = 26;
inline constexpr int StatusBarHeight = 20;

// The main window's client height for a view of height `viewHeight`.
constexpr int ClientHeightForView(int viewHeight)
{
    return viewHeight + CalculatorBarHeight + StatusBarHeight;
}

// The main view as it shows for a main-window client size of cx by cy (below
// the menu bar).
Drawing MainViewDrawing(const ViewState& state, int cx, int cy);

}  // namespace quorvin
