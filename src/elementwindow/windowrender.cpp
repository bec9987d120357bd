#include "elementwindow/windowrender.h"

#include "data/elementstore.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "table/elementcolour.h"

namespace quorvin {

Drawing ElementWindowDrawing(const ElementRecord& element, const ElementWindowState& state, Rgb bandColour,
                             NucleusRandom random)
{
    return {ElementWindowClientSize, [&element, state, bandColour, random](DeviceContext& dc) {
                NucleusRandom scatter = random;
                PaintElementWindow(dc, element, state, bandColour, scatter);
            }};
}

Drawing ElementWindowDrawing(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature)
{
    const ElementRecord& element = Element(z);
    return ElementWindowDrawing(element, WindowStateShowing(element, page, half), ElementColour(z, mode, temperature),
                                NucleusRandom());
}

QImage RenderElementWindow(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature)
{
    if (!IsElementNumber(z))
        return {};
    return RenderDrawing(ElementWindowDrawing(z, page, half, mode, temperature));
}

QImage RenderElementWindow(const ElementRecord& element, const ElementWindowState& state, Rgb bandColour,
                           NucleusRandom& random)
{
    return RenderDrawing({ElementWindowClientSize,
                          [&](DeviceContext& dc) { PaintElementWindow(dc, element, state, bandColour, random); }});
}

}  // namespace quorvin
