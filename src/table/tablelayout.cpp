#include "table/tablelayout.h"

#include <algorithm>

namespace quorvin {

TableLayout ComputeTableLayout(int cx, int cy)
{
    TableLayout l;
    l.CellWidth = cx * 35 / 635;
    l.FBlockLift = cy * 35 / 499;
    l.CellHeight = (cy - l.FBlockLift - 64) / 9;
    l.HeadingX = cx * 91 / 635;
    l.HeadingY = cy * 10 / 499 - 10;
    l.LegendTextSize = cy * 15 / 499;
    l.LegendX1 = cx * 105 / 635;
    l.LegendX2 = cx * 285 / 635;
    l.LegendY1 = cy * 50 / 499;
    l.LegendY2 = cy * 70 / 499;
    l.LegendY3 = cy * 90 / 499;
    l.LegendY4 = cy * 110 / 499;
    const int w = l.CellWidth;
    const int h = l.CellHeight;
    l.MainBlockRect = {2, 5, 18 * w + 3, 7 * h + 6};
    l.FBlockRect = {2 * w + 2, 8 * h + 5 - l.FBlockLift, 17 * w + 3, 10 * h + 6 - l.FBlockLift};
    l.LegendScaleWidth = std::max(cx, DesignClientWidth);
    l.LegendScaleHeight = std::max(cy, DesignClientHeight);
    return l;
}

}  // namespace quorvin
