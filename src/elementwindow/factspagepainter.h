#pragma once

// Paints the Misc. page (discovery facts, abundances and the description)
// into the page rectangle.

#include "data/elementrecord.h"
#include "paint/geometry.h"

namespace quorvin {

class DeviceContext;

void PaintFactsPage(DeviceContext& dc, const ElementRecord& element, Rect page);

}  // namespace quorvin
