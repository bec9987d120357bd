#pragma once

// The physical property loader: one SetPhysicalProperties call for every
// element 0..118, which also writes the atomic numbers.

#include "data/elementloader.h"
#include "data/physicaltable.h"

namespace quorvin {

constexpr void LoadPhysicalProperties(ElementTable& store)
{
    for (int z = 0; z <= LastElement; ++z) {
        const PhysicalRow& r = PhysicalTable[z];
        if (r.Z != z)
            throw "physical property table out of order";
        SetPhysicalProperties(store, z, r.AtomicRadius, r.PhotoelectricWork, r.MeltingPoint, r.BoilingPoint, r.Density,
                              r.SpecificHeat, r.HeatOfFusion, r.HeatOfVaporization, r.ThermalExpansion,
                              r.ThermalConductivity);
    }
}

}  // namespace quorvin
