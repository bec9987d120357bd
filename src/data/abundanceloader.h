#pragma once

// The abundance loader: NoData for every element, then the three abundances
// of each element that has at least one.

#include "data/abundancetable.h"
#include "data/elementloader.h"

namespace quorvin {

constexpr void LoadAbundances(ElementTable& store)
{
    for (int z = 0; z <= LastElement; ++z)
        SetAbundances(store, z, NoData, NoData, NoData);
    for (int z = 0; z <= LastElement; ++z) {
        const AbundanceRow& r = AbundanceTable[z];
        if (r.Z != z)
            throw "abundance table out of order";
        if (r.SolarSystem != NoData || r.Crust != NoData || r.Sea != NoData)
            SetAbundances(store, z, r.SolarSystem, r.Crust, r.Sea);
    }
}

}  // namespace quorvin
