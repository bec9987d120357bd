#include "table/sliderlayout.h"

#include <cmath>

namespace quorvin {

Rect SliderRect(int clientWidth)
{
    if (clientWidth > 900)
        return {280, 130, 550, 150};
    if (clientWidth > 660)
        return {180, 105, 450, 125};
    return {130, 90, 400, 110};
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
