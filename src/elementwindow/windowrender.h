#pragma once

// Renders an element window's client area (345 x 456) into an image with the
// window's own painting code, for screenshots and tests.

#include <QImage>

#include "elementwindow/elementpage.h"
#include "elementwindow/windowstate.h"
#include "table/displaymode.h"

namespace quorvin {

class NucleusRandom;

// Element z (0..118) on `page`. `half` picks the half of the X-Ray and
// Isotope pages where the element has two; it is ignored where it has one.
// The header band takes the element's colour in `mode` (at `temperature`
// kelvin in State mode). The Shells page's nucleus comes from a generator
// with its first seed, so the same call gives the same image.
QImage RenderElementWindow(int z, ElementPage page, PageHalf half, DisplayMode mode,
                           double temperature = InitialTemperature);

// The same for a given record and window state, drawing from `random`.
QImage RenderElementWindow(const ElementRecord& element, const ElementWindowState& state, Rgb bandColour,
                           NucleusRandom& random);

}  // namespace quorvin
