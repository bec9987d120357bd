#include "app/drawings.h"

#include <algorithm>

#include "app/tavrelview.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"
#include "table/sliderlayout.h"
#include "table/tablelayout.h"
#include "viewstate/viewstatemodel.h"

namespace quorvin {

Drawing MainViewDrawing(const ViewState& state, int cx, int cy)
{
    const Size size{std::max(1, cx), std::max(1, cy - CalculatorBarHeight - StatusBarHeight)};
    return {size, [state, cx, cy, size](DeviceContext& dc) {
                const TableLayout layout = ComputeTableLayout(cx, cy);
                FontCache fonts;
                fonts.RecreateSharedFonts(cy);
                if (!SliderShown(state)) {
                    PaintMainView(dc, layout, fonts, state);
                    return;
                }
                // State mode's slider and kelvin box are widgets on the view:
                // the view draws itself with them where they sit. (Only here:
                // making the widgets costs a screenshot a tenth of its time.)
                // A fresh view has had no key press, so no focus frame.
                ViewStateModel model(state);
                CTavrelView view(model);
                view.resize(size.Width, size.Height);
                view.render(&dc.Painter());
            }};
}

}  // namespace quorvin
