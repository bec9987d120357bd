#pragma once

// Which element a click on the table falls on.
//
// A point is mapped to a grid position by dividing the layout's two hit
// rectangles evenly into columns and rows (the main block into 18 x 7, the
// lanthanide and actinide block into 15 x 2 starting at column 2, row 8); the
// drawn cells are not tested. Coordinates are view client pixels.

#include "table/tablelayout.h"
#include "viewstate/viewstate.h"

namespace quorvin {

// The element at grid position (column, row), or 0 where there is none.
int ElementAt(int column, int row);

// The atomic number (1..118) of the element under (x, y), or 0 when the
// point lies on no element or the graph is shown.
int HitTestTable(const TableLayout& layout, const ViewState& view, int x, int y);

}  // namespace quorvin
