#pragma once

// The lattice pictures of Crystal Structure mode: eight vector drawings
// (resources/crystal, compiled in as Qt resources), drawn scaled into any
// rectangle.

#include "data/elementrecord.h"
#include "paint/geometry.h"

namespace quorvin {

class DeviceContext;

// Draws the picture of `structure` into `r`; a structure without a picture
// (NoCrystalStructure, or a picture that cannot be loaded) draws nothing.
void DrawCrystalPicture(DeviceContext& dc, const Rect& r, CrystalStructure structure);

}  // namespace quorvin
