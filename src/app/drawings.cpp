#include "app/drawings.h"

#include <algorithm>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperatureslider.h"
#include "paint/devicecontext.h"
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

}  // namespace quorvin
