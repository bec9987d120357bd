#include "graph/graphproperty.h"

#include "data/elementstore.h"

namespace quorvin {

namespace {

using M = DisplayMode;

// The graph's own texts: titles and units differ in places from the table
// legend's. Kelvin takes no degree sign.
// clang-format off
constexpr GraphProperty GraphProperties[] = {
    // mode                       unit                 title                             lower bound
    {M::AtomicMass,               "atomic mass units", "Atomic Mass",                    std::nullopt},
    {M::Density,                  "grams/cc",          "Density",                        std::nullopt},
    {M::HeatOfVaporization,       "J/g",               "Heat of Vaporization",           81.0},
    {M::HeatOfFusion,             "J/g",               "Heat of Fusion",                 std::nullopt},
    {M::SpecificHeat,             "J/kg K",            "Specific Heat",                  std::nullopt},
    {M::ThermalConductivity,      "W/m/K",             "Thermal Conductivity",           std::nullopt},
    {M::ThermalExpansion,         "/K",                "Linear Expansion",               std::nullopt},
    {M::MeltingPoint,             "\u00b0C",           "Melting Point",                  std::nullopt},
    {M::BoilingPoint,             "\u00b0C",           "Boiling Point",                  std::nullopt},
    {M::AtomicRadius,             "Angstroms",         "Atomic Radius",                  std::nullopt},
    {M::CovalentRadius,           "Angstroms",         "Covalent Radius",                std::nullopt},
    {M::MagneticSusceptibility,   "microGauss",        "Magnetic Susceptibility",        std::nullopt},
    {M::Resistivity,              "nanoOhms",          "Resistivity",                    std::nullopt},
    {M::ElectronAffinity,         "eV",                "Electron Affinity",              std::nullopt},
    {M::Polarizability,           "E-24cm^3",          "Electric Dipole Polarizability", std::nullopt},
    {M::PhotoelectricWork,        "eV",                "Photoelectric Work",             std::nullopt},
    {M::Electronegativity,        "",                  "Electronegativity",              std::nullopt},
    {M::NumberOfIsotopes,         "",                  "Number of Isotopes",             std::nullopt},
};
// clang-format on

}  // namespace

std::optional<GraphProperty> GraphPropertyFor(DisplayMode mode)
{
    for (const GraphProperty& property : GraphProperties) {
        if (property.Mode == mode)
            return property;
    }
    return std::nullopt;
}

std::optional<double> GraphValue(DisplayMode mode, const ElementRecord& element)
{
    const std::optional<double> v = DisplayModeValue(mode, element);
    if (!v || *v == NoData)
        return std::nullopt;
    if (mode == M::MagneticSusceptibility && *v == Ferromagnetic)
        return std::nullopt;
    if (mode == M::ElectronAffinity && *v == NotStableAffinity)
        return std::nullopt;
    return v;
}

GraphValues GraphValuesFor(DisplayMode mode)
{
    GraphValues values;
    for (int z = 1; z <= LastElement; ++z)
        values[static_cast<std::size_t>(z)] = GraphValue(mode, Element(z));
    return values;
}

}  // namespace quorvin
