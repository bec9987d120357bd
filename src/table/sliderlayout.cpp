#include "table/sliderlayout.h"

#include <cmath>

namespace quorvin {

Rect SliderRect(const TableLayout& layout)
{
    return {LegendX(layout, 130), LegendY(layout, 90), LegendX(layout, 400), LegendY(layout, 110)};
}

bool SliderShown(const ViewState& view)
{
    return !view.GraphShown && view.DisplayMode == DisplayMode::State;
}

int SliderPositionFor(double kelvin)
{
    if (!(kelvin > SliderMinimum))  // also a NaN
        return SliderMinimum;
    if (kelvin > SliderMaximum)
        return SliderMaximum;
    return static_cast<int>(std::lround(kelvin));
}

}  // namespace quorvin
