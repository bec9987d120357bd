#pragma once

// Paints the Shells page: the electron configuration line and the atom.
// Positions are fixed window client pixels; the atom is centred on (175, 330).

#include "data/elementrecord.h"
#include "elementwindow/atomgeometry.h"

namespace quorvin {

class DeviceContext;

// The nucleus is drawn as `nucleus` scatters it.
void PaintShellsPage(DeviceContext& dc, const ElementRecord& element, const NucleusPicture& nucleus);

void DrawElectronConfiguration(DeviceContext& dc, int z);
void DrawAtom(DeviceContext& dc, const ElementRecord& element, const NucleusPicture& nucleus);
// `count` electrons on the orbit of `radius`, in the current brush.
void DrawElectronRing(DeviceContext& dc, int radius, int count);

}  // namespace quorvin
