#pragma once

// Where everything of the periodic table lies, recomputed from the main
// window's client size (below the menu bar, calculator and status bar
// included) on every resize. Integer pixels; every quotient truncates toward
// zero. The design size is 635 x 499.

#include "paint/geometry.h"

namespace quorvin {

inline constexpr int DesignClientWidth = 635;
inline constexpr int DesignClientHeight = 499;

struct TableLayout {
    int CellWidth = 0;
    int FBlockLift = 0;
    int CellHeight = 0;
    int HeadingX = 0;
    int HeadingY = 0;
    int LegendTextSize = 0;
    int LegendX1 = 0;
    int LegendX2 = 0;
    int LegendY1 = 0;
    int LegendY2 = 0;
    int LegendY3 = 0;
    int LegendY4 = 0;
    Rect MainBlockRect;
    Rect FBlockRect;
    // The legends' drawn size: above the design size they grow with the
    // window, x with its width and y with its height, as the cells do; at or
    // below it they keep their design pixels.
    int LegendScaleWidth = DesignClientWidth;    // max(cx, 635)
    int LegendScaleHeight = DesignClientHeight;  // max(cy, 499)
};

// The layout for a client area of cx by cy pixels.
TableLayout ComputeTableLayout(int cx, int cy);

// A legend's design x (a position or a width) and y (a position, a height or
// a font size), as drawn in this layout.
constexpr int LegendX(const TableLayout& layout, int designX)
{
    return designX * layout.LegendScaleWidth / DesignClientWidth;
}

constexpr int LegendY(const TableLayout& layout, int designY)
{
    return designY * layout.LegendScaleHeight / DesignClientHeight;
}

}  // namespace quorvin

namespace quorvin {

// The colour that frames legend swatches and colour bars.
inline constexpr Rgb FrameBrushColour{4, 0, 0};

}  // namespace quorvin
