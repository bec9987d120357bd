#include "table/temperatureboxlayout.h"

#include <algorithm>

#include "table/sliderlayout.h"
#include "table/tablecell.h"
#include "table/tablelayout.h"

namespace quorvin {

Rect TemperatureBoxRect(const TableLayout& layout, Size wanted)
{
    const Rect slider = SliderRect(layout);
    const int right = slider.Left - TemperatureBoxGap;
    // One blank pixel after column 1's cells (row 1 is as good as any).
    const int leftmost = CellRect(layout, 1, 1).Right + 1;
    const int left = std::min(right, std::max(right - wanted.Width, leftmost));
    // On the bottom line of the slider's design height, in the middle of a
    // slider grown taller: a box taller than that grows up into the empty
    // legend area, never down toward the cells below.
    const int bottom = slider.Bottom - (slider.Height() - SliderDesignHeight) / 2;
    return {left, bottom - wanted.Height, right, bottom};
}

}  // namespace quorvin
