#pragma once

// The discovery facts and descriptions loader: empties the four texts of
// every record, copies each element's discoverer, date and place, then the
// descriptions (a single blank for the neutron and element 105).

#include "data/descriptiontable.h"
#include "data/elementloader.h"
#include "data/factstable.h"

namespace quorvin {

constexpr void LoadFactsAndDescriptions(ElementTable& store)
{
    for (ElementRecord& e : store) {
        CopyText(e.Discoverer, "");
        CopyText(e.DiscoveryPlace, "");
        CopyText(e.DiscoveryDate, "");
        CopyText(e.Description, "");
    }
    for (int z = 1; z <= LastElement; ++z) {
        const FactsRow& f = FactsTable[z];
        if (f.Z != z)
            throw "facts table out of order";
        ElementRecord& e = store[static_cast<std::size_t>(z)];
        CopyText(e.Discoverer, f.Discoverer);
        CopyText(e.DiscoveryDate, f.Date);
        CopyText(e.DiscoveryPlace, f.Place);
    }
    for (int z = 0; z <= LastElement; ++z)
        CopyText(store[static_cast<std::size_t>(z)].Description, DescriptionTable[z]);
}

}  // namespace quorvin
