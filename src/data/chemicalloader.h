#pragma once

// The chemical property loaders: one per field (magnetic susceptibility,
// resistivity, electron affinity, polarizability, oxidation states, crystal
// structure, electronegativity, ionization potentials, covalent radius).
// Each first writes the no-data value into all 119 records and then the
// value of every element that has one, so each stands on its own.

#include "data/chemicaltable.h"
#include "data/elementloader.h"
#include "data/oxidationtable.h"

namespace quorvin {

namespace detail {

// Writes one double field of every record from the chemical table.
template <double ElementRecord::*Field, double ChemicalRow::*Column>
constexpr void LoadChemicalField(ElementTable& store)
{
    for (ElementRecord& e : store)
        e.*Field = NoData;
    for (int z = 0; z <= LastElement; ++z) {
        const ChemicalRow& r = ChemicalTable[z];
        if (r.Z != z)
            throw "chemical property table out of order";
        if (r.*Column != NoData)
            store[static_cast<std::size_t>(z)].*Field = r.*Column;
    }
}

}  // namespace detail

constexpr void LoadMagneticSusceptibility(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::MagneticSusceptibility, &ChemicalRow::MagneticSusceptibility>(store);
}

constexpr void LoadResistivity(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::Resistivity, &ChemicalRow::Resistivity>(store);
}

constexpr void LoadElectronAffinity(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::ElectronAffinity, &ChemicalRow::ElectronAffinity>(store);
}

constexpr void LoadPolarizability(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::Polarizability, &ChemicalRow::Polarizability>(store);
}

constexpr void LoadElectronegativity(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::Electronegativity, &ChemicalRow::Electronegativity>(store);
}

constexpr void LoadCovalentRadius(ElementTable& store)
{
    detail::LoadChemicalField<&ElementRecord::CovalentRadius, &ChemicalRow::CovalentRadius>(store);
}

constexpr void LoadCrystalStructure(ElementTable& store)
{
    for (ElementRecord& e : store)
        e.CrystalStructure = CrystalStructure::NoCrystalStructure;
    for (int z = 0; z <= LastElement; ++z)
        store[static_cast<std::size_t>(z)].CrystalStructure = ChemicalTable[z].CrystalStructure;
}

// Elements 1 to 103 have oxidation states; slots 9 and 10 stay empty.
constexpr void LoadOxidationStates(ElementTable& store)
{
    for (ElementRecord& e : store)
        for (std::int32_t& slot : e.OxidationStates)
            slot = NoDataInt;
    for (int z = 1; z <= 103; ++z) {
        if (OxidationTable[z].Z != z)
            throw "oxidation state table out of order";
        SetOxidationStates(store, z, OxidationTable[z].States);
    }
}

constexpr void LoadIonizationPotentials(ElementTable& store)
{
    for (ElementRecord& e : store)
        for (double& v : e.IonizationPotentials)
            v = NoData;
    for (int z = 0; z <= LastElement; ++z) {
        const ChemicalRow& r = ChemicalTable[z];
        if (r.FirstIonization != NoData || r.SecondIonization != NoData || r.ThirdIonization != NoData)
            SetIonizationPotentials(store, z, r.FirstIonization, r.SecondIonization, r.ThirdIonization);
    }
}

}  // namespace quorvin
