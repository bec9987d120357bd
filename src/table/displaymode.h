#pragma once

// What the main window shows: a property chosen from the View menu, and
// whether the table or the graph is shown.

namespace quorvin {

enum class DisplayMode : int {
    Normal = 0,
    Density = 1,
    HeatOfVaporization = 2,
    HeatOfFusion = 3,
    SpecificHeat = 4,
    ThermalConductivity = 5,
    ThermalExpansion = 6,
    MeltingPoint = 7,
    BoilingPoint = 8,
    AtomicRadius = 9,
    CovalentRadius = 10,
    MagneticSusceptibility = 11,
    Resistivity = 12,
    ElectronAffinity = 13,
    Polarizability = 14,
    State = 15,
    PhotoelectricWork = 16,
    Electronegativity = 17,
    CrystalStructure = 18,
    NumberOfIsotopes = 19,
    AtomicMass = 20,
};

inline constexpr int DisplayModeCount = 21;
inline constexpr double InitialTemperature = 300.0;  // kelvin

constexpr bool IsDisplayMode(int value)
{
    return value >= 0 && value < DisplayModeCount;
}

// What every paint of the main view depends on besides the element data.
struct ViewState {
    quorvin::DisplayMode DisplayMode = quorvin::DisplayMode::Normal;
    bool GraphShown = false;
    double CurrentTemperature = InitialTemperature;  // kelvin, 0..6000
};

}  // namespace quorvin
