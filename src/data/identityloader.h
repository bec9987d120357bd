#pragma once

// The identity and isotope loader: for each element its identity, then its
// isotope rows in the order of the table. It runs in two steps, the first for
// elements 0..56, the second for 71..88, 57..70 and 89..118.

#include "data/elementloader.h"
#include "data/identitytable.h"
#include "data/isotopetable.h"

namespace quorvin {

constexpr void LoadElementIdentity(ElementTable& store, int z)
{
    const IdentityRow& id = IdentityTable[z];
    if (id.Z != z)
        throw "identity table out of order";
    SetElementIdentity(store, z, id.Symbol, id.Name, id.AtomicMass, id.TableColumn, id.TableRow);
    int lastMass = 0;
    for (const IsotopeRow& row : IsotopeTable) {
        if (row.Z != z)
            continue;
        if (row.MassNumber < lastMass)
            throw "isotope rows out of order";
        lastMass = row.MassNumber;
        AddIsotope(store, z, row.MassNumber, row.Abundance, row.HalfLife, row.Mode);
    }
}

constexpr void LoadIdentityFirstPart(ElementTable& store)
{
    for (int z = 0; z <= 56; ++z)
        LoadElementIdentity(store, z);
}

constexpr void LoadIdentitySecondPart(ElementTable& store)
{
    for (int z = 71; z <= 88; ++z)
        LoadElementIdentity(store, z);
    for (int z = 57; z <= 70; ++z)
        LoadElementIdentity(store, z);
    for (int z = 89; z <= LastElement; ++z)
        LoadElementIdentity(store, z);
}

}  // namespace quorvin
