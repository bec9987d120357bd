#pragma once

// Paints the Shells page: the electron configuration line and the atom.
// Positions are fixed window client pixels; the atom is centred on (175, 330).

#include "data/elementrecord.h"

namespace quorvin {

class DeviceContext;
class NucleusRandom;

// Draws 2N numbers from `random` for the N nucleons of the nucleus.
void PaintShellsPage(DeviceContext& dc, const ElementRecord& element, NucleusRandom& random);

void DrawElectronConfiguration(DeviceContext& dc, int z);
void DrawAtom(DeviceContext& dc, const ElementRecord& element, NucleusRandom& random);
// `count` electrons on the orbit of `radius`, in the current brush.
void DrawElectronRing(DeviceContext& dc, int radius, int count);

}  // namespace quorvin
