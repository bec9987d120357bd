#pragma once

// Where State mode's kelvin box sits: left of the temperature slider, in the
// empty space above the transition metals, its bottom on the slider's. View
// client pixels, exclusive right and bottom edges.

#include "paint/geometry.h"
#include "table/tablelayout.h"

namespace quorvin {

// Pixels between the box and the slider.
inline constexpr int TemperatureBoxGap = 2;

// The box of the `wanted` size in a layout, ending TemperatureBoxGap left of
// the slider's SliderRect. Where that would reach into column 1's cells
// (beryllium, magnesium), the box starts one blank pixel right of them and is
// narrower; its height is always the wanted one. Its bottom is the slider's
// at the design size, and as far above it as the slider has grown taller by
// half.
Rect TemperatureBoxRect(const TableLayout& layout, Size wanted);

}  // namespace quorvin
