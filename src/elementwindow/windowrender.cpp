#include "elementwindow/windowrender.h"

#include <QPainter>

#include "data/elementstore.h"
#include "elementwindow/nucleusrandom.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "paint/devicecontext.h"
#include "table/elementcolour.h"

namespace quorvin {

QImage RenderElementWindow(const ElementRecord& element, const ElementWindowState& state, Rgb bandColour,
                           NucleusRandom& random)
{
    const Size client = ElementWindowClientSize;
    QImage image(client.Width, client.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter, client);
    PaintElementWindow(dc, element, state, bandColour, random);
    return image;
}

QImage RenderElementWindow(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature)
{
    if (!IsElementNumber(z))
        return {};
    const ElementRecord& element = Element(z);
    ElementWindowState state = InitialWindowState(element, page);
    const PageHalf chosen = half == PageHalf::Second ? PageHalf::Second : PageHalf::First;
    if (state.IsotopeHalf != PageHalf::Single && page == ElementPage::IsotopePage)
        state.IsotopeHalf = chosen;
    if (state.XRayHalf != PageHalf::Single && page == ElementPage::XRayPage)
        state.XRayHalf = chosen;
    NucleusRandom random;
    return RenderElementWindow(element, state, ElementColour(z, mode, temperature), random);
}

}  // namespace quorvin
