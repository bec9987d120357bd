#include "viewstate/displaymode.h"

namespace quorvin {

std::optional<double> DisplayModeValue(DisplayMode mode, const ElementRecord& e)
{
    using M = DisplayMode;
    switch (mode) {
    case M::AtomicMass: return e.AtomicMass;
    case M::Density: return e.Density;
    case M::HeatOfVaporization: return e.HeatOfVaporization;
    case M::HeatOfFusion: return e.HeatOfFusion;
    case M::SpecificHeat: return e.SpecificHeat;
    case M::ThermalConductivity: return e.ThermalConductivity;
    case M::ThermalExpansion: return e.ThermalExpansion;
    case M::MeltingPoint: return e.MeltingPoint;
    case M::BoilingPoint: return e.BoilingPoint;
    case M::AtomicRadius: return e.AtomicRadius;
    case M::CovalentRadius: return e.CovalentRadius;
    case M::MagneticSusceptibility: return e.MagneticSusceptibility;
    case M::Resistivity: return e.Resistivity;
    case M::ElectronAffinity: return e.ElectronAffinity;
    case M::Polarizability: return e.Polarizability;
    case M::PhotoelectricWork: return e.PhotoelectricWork;
    case M::Electronegativity: return e.Electronegativity;
    case M::NumberOfIsotopes: return static_cast<double>(e.IsotopeCount);
    case M::Normal:
    case M::State:
    case M::CrystalStructure: break;
    }
    return std::nullopt;
}

}  // namespace quorvin
