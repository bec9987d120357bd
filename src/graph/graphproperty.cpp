#include "graph/graphproperty.h"

#include "data/elementstore.h"

namespace quorvin {

namespace {

using M = DisplayMode;

// The graph's own texts: titles and units differ in places from the table
// legend's. Kelvin takes no degree sign.
// clang-format off
constexpr GraphProperty GraphProperties[] = {
    // mode, unit (its words translated), title, lower bound
    {M::AtomicMass,               QUORVIN_TRANSLATABLE("Graph", "atomic mass units"), QUORVIN_TRANSLATABLE("Graph", "Atomic Mass"),                    std::nullopt},
    {M::Density,                  QUORVIN_TRANSLATABLE("Graph", "grams/cc"), QUORVIN_TRANSLATABLE("Graph", "Density"),                        std::nullopt},
    {M::HeatOfVaporization,       "J/g", QUORVIN_TRANSLATABLE("Graph", "Heat of Vaporization"),           81.0},
    {M::HeatOfFusion,             "J/g", QUORVIN_TRANSLATABLE("Graph", "Heat of Fusion"),                 std::nullopt},
    {M::SpecificHeat,             "J/kg K", QUORVIN_TRANSLATABLE("Graph", "Specific Heat"),                  std::nullopt},
    {M::ThermalConductivity,      "W/m/K", QUORVIN_TRANSLATABLE("Graph", "Thermal Conductivity"),           std::nullopt},
    {M::ThermalExpansion,         "/K", QUORVIN_TRANSLATABLE("Graph", "Linear Expansion"),               std::nullopt},
    {M::MeltingPoint,             "\u00b0C", QUORVIN_TRANSLATABLE("Graph", "Melting Point"),                  std::nullopt},
    {M::BoilingPoint,             "\u00b0C", QUORVIN_TRANSLATABLE("Graph", "Boiling Point"),                  std::nullopt},
    {M::AtomicRadius,             QUORVIN_TRANSLATABLE("Graph", "Angstroms"), QUORVIN_TRANSLATABLE("Graph", "Atomic Radius"),                  std::nullopt},
    {M::CovalentRadius,           QUORVIN_TRANSLATABLE("Graph", "Angstroms"), QUORVIN_TRANSLATABLE("Graph", "Covalent Radius"),                std::nullopt},
    {M::MagneticSusceptibility,   QUORVIN_TRANSLATABLE("Graph", "microGauss"), QUORVIN_TRANSLATABLE("Graph", "Magnetic Susceptibility"),        std::nullopt},
    {M::Resistivity,              QUORVIN_TRANSLATABLE("Graph", "nanoOhms"), QUORVIN_TRANSLATABLE("Graph", "Resistivity"),                    std::nullopt},
    {M::ElectronAffinity,         "eV", QUORVIN_TRANSLATABLE("Graph", "Electron Affinity"),              std::nullopt},
    {M::Polarizability,           "E-24cm^3", QUORVIN_TRANSLATABLE("Graph", "Electric Dipole Polarizability"), std::nullopt},
    {M::PhotoelectricWork,        "eV", QUORVIN_TRANSLATABLE("Graph", "Photoelectric Work"),             std::nullopt},
    {M::Electronegativity,        "", QUORVIN_TRANSLATABLE("Graph", "Electronegativity"),              std::nullopt},
    {M::NumberOfIsotopes,         "", QUORVIN_TRANSLATABLE("Graph", "Number of Isotopes"),             std::nullopt},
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
