#pragma once

// Paints one half of the Isotope page, and its turned-page corner when the
// element has two halves. Positions are fixed window client pixels.

#include "data/elementrecord.h"
#include "elementwindow/elementpage.h"

namespace quorvin {

class DeviceContext;

void PaintIsotopePage(DeviceContext& dc, const ElementRecord& element, PageHalf half);

// The decay arrow at (x, y) in the current pen; advances x by 14.
void DrawDecayArrow(DeviceContext& dc, int& x, int y);

}  // namespace quorvin
