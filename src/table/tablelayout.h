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
};

// The layout for a client area of cx by cy pixels.
TableLayout ComputeTableLayout(int cx, int cy);

}  // namespace quorvin

namespace quorvin {

// The colour that frames legend swatches and colour bars.
inline constexpr Rgb FrameBrushColour{4, 0, 0};

}  // namespace quorvin
