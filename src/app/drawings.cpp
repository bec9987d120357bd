#include "app/drawings.h"

#include <algorithm>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperaturebox.h"
#include "app/temperatureslider.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"
#include "table/sliderlayout.h"
#include "table/temperatureboxlayout.h"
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
                    // The slider and the kelvin box are widgets of their own on
                    // the view; draw them where they sit.
                    TemperatureSlider slider;
                    const Rect r = SliderRect(dc.ClientSize().Width);
                    slider.resize(r.Width(), r.Height());
                    slider.setValue(SliderPositionFor(state.CurrentTemperature));
                    slider.render(&dc.Painter(), QPoint(r.Left, r.Top));
                    TemperatureBox box;
                    box.setValue(SliderPositionFor(state.CurrentTemperature));
                    const Rect b = TemperatureBoxRect(dc.ClientSize().Width,
                                                      {box.sizeHint().width(), box.sizeHint().height()});
                    box.resize(b.Width(), b.Height());
                    box.render(&dc.Painter(), QPoint(b.Left, b.Top));
                }
            }};
}

}  // namespace quorvin
