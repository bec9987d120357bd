#pragma once

// The temperature slider of State mode: its settings, where it sits and when
// it is shown. Positions are kelvin, one step per kelvin.

#include "paint/geometry.h"
#include "table/tablelayout.h"
#include "viewstate/viewstate.h"

namespace quorvin {

inline constexpr int SliderMinimum = LowestTemperature;
inline constexpr int SliderMaximum = HighestTemperature;
inline constexpr int SliderTickInterval = 500;
inline constexpr int SliderSingleStep = 50;  // arrow keys
inline constexpr int SliderPageStep = 500;   // Page Up, Page Down, clicks beside the thumb

// Where the slider is created before the view has been sized.
inline constexpr Rect SliderActivationRect{130, 80, 400, 100};

// Where the slider sits: (130, 90, 400, 110) at the design size and below,
// between the State legend's state names and its temperature line; above
// the design size it grows with the legends (LegendX, LegendY), so that it
// stays clear of them and of the cells, as a fixed place would not.
Rect SliderRect(const TableLayout& layout);
inline constexpr int SliderDesignHeight = 20;

// The slider shows only with the table in State mode.
bool SliderShown(const ViewState& view);

// The thumb position for a temperature: rounded to whole kelvin and held to
// the slider's range.
int SliderPositionFor(double kelvin);

}  // namespace quorvin
