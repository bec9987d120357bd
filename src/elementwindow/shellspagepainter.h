#pragma once

// Paints the Shells page: the electron configuration line and the atom.
// Positions are fixed window client pixels; the atom is centred on (175, 330).

#include <vector>

#include "data/elementrecord.h"
#include "elementwindow/atomgeometry.h"
#include "elementwindow/electronconfiguration.h"

namespace quorvin {

class DeviceContext;

// The nucleus is drawn as `nucleus` scatters it.
void PaintShellsPage(DeviceContext& dc, const ElementRecord& element, const NucleusPicture& nucleus);

void DrawElectronConfiguration(DeviceContext& dc, int z);
// The configuration line of element z as DrawElectronConfiguration draws it
// on `dc`: with the noble-gas core when the full line would not fit there.
std::vector<ConfigurationPiece> LayOutConfigurationAsDrawn(DeviceContext& dc, int z);
void DrawAtom(DeviceContext& dc, const ElementRecord& element, const NucleusPicture& nucleus);
// `count` electrons on the orbit of `radius`, in the current brush.
void DrawElectronRing(DeviceContext& dc, int radius, int count);

}  // namespace quorvin
