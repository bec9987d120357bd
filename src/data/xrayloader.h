#pragma once

// The X-ray loaders: one setter call per element 0..118, with 0.0 for every
// missing line or level.

#include "data/elementloader.h"
#include "data/xraytable.h"

namespace quorvin {

constexpr void LoadFluorescenceEnergies(ElementTable& store)
{
    for (int z = 0; z <= LastElement; ++z) {
        if (FluorescenceTable[z].Z != z)
            throw "fluorescence table out of order";
        SetFluorescenceEnergies(store, z, FluorescenceTable[z].Energies);
    }
}

constexpr void LoadBindingEnergies(ElementTable& store)
{
    for (int z = 0; z <= LastElement; ++z) {
        if (BindingTable[z].Z != z)
            throw "binding energy table out of order";
        SetBindingEnergies(store, z, BindingTable[z].Energies);
    }
}

}  // namespace quorvin
