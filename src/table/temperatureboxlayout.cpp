#include "table/temperatureboxlayout.h"

#include <algorithm>

#include "table/sliderlayout.h"
#include "table/tablecell.h"
#include "table/tablelayout.h"

namespace quorvin {

Rect TemperatureBoxRect(int clientWidth, Size wanted)
{
    const Rect slider = SliderRect(clientWidth);
    const int right = slider.Left - TemperatureBoxGap;
    // The columns depend on the width alone, so the box can be placed as soon
    // as the view knows its width, before the window has laid the table out
    // anew. One blank pixel after column 1's cells (row 1 is as good as any).
    const TableLayout columns = ComputeTableLayout(clientWidth, DesignClientHeight);
    const int leftmost = CellRect(columns, 1, 1).Right + 1;
    const int left = std::min(right, std::max(right - wanted.Width, leftmost));
    // On the slider's bottom line: a box taller than the slider grows up into
    // the empty legend area, never down toward the cells below.
    return {left, slider.Bottom - wanted.Height, right, slider.Bottom};
}

}  // namespace quorvin
