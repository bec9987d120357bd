#pragma once

// What the main window shows: the display mode, whether the table or the
// graph is shown, and the temperature of State mode. Every drawing of the
// main view and every element window's header band is a function of it.

#include "viewstate/displaymode.h"

namespace quorvin {

inline constexpr double InitialTemperature = 300.0;  // kelvin

struct ViewState {
    quorvin::DisplayMode DisplayMode = quorvin::DisplayMode::Normal;
    bool GraphShown = false;
    double CurrentTemperature = InitialTemperature;  // kelvin, 0..6000

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

}  // namespace quorvin
