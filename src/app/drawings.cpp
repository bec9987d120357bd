#include "app/drawings.h"

#include <algorithm>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperatureslider.h"
#include "data/elementstore.h"
#include "elementwindow/nucleusrandom.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "elementwindow/windowstate.h"
#include "paint/devicecontext.h"
#include "table/elementcolour.h"
#include "table/fontcache.h"
#include "table/sliderlayout.h"
#include "table/tablelayout.h"

namespace quorvin {

Drawing MainViewDrawing(const ViewState& state, int cx, int cy)
{
    const int viewHeight = std::max(1, cy - CalculatorBarHeight - StatusBarHeight);
    return {{std::max(1, cx), viewHeight}, [state, cx, cy](DeviceContext& dc) {
                const TableLayout layout = ComputeTableLayout(cx, cy);
                FontCache fonts;
                fonts.RecreateSharedFonts(cy);
                PaintMainView(dc, layout, fonts, state);
                if (SliderShown(state)) {
                    // The slider is a widget of its own on the view; draw it where it sits.
                    TemperatureSlider slider;
                    const Rect r = SliderRect(dc.ClientSize().Width);
                    slider.resize(r.Width(), r.Height());
                    slider.setValue(SliderPositionFor(state.CurrentTemperature));
                    slider.render(&dc.Painter(), QPoint(r.Left, r.Top));
                }
            }};
}

Drawing ElementWindowDrawing(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature)
{
    ElementWindowState state = InitialWindowState(Element(z), page);
    const PageHalf chosen = half == PageHalf::Second ? PageHalf::Second : PageHalf::First;
    if (page == ElementPage::IsotopePage && state.IsotopeHalf != PageHalf::Single)
        state.IsotopeHalf = chosen;
    if (page == ElementPage::XRayPage && state.XRayHalf != PageHalf::Single)
        state.XRayHalf = chosen;
    const Rgb band = ElementColour(z, mode, temperature);
    return {ElementWindowClientSize, [z, state, band](DeviceContext& dc) {
                NucleusRandom random;
                PaintElementWindow(dc, Element(z), state, band, random);
            }};
}

}  // namespace quorvin
