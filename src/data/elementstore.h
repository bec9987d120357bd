#pragma once

// The element store: one record per atomic number, 0 (the neutron) to 118.
//
// The store is computed by the compiler from the data tables in this folder
// (LoadElementDatabase runs at compile time), so it needs no allocation, cannot
// fail to load and is immutable. Readers index it by atomic number.

#include <array>

#include "data/elementrecord.h"

namespace quorvin {

using ElementTable = std::array<ElementRecord, ElementCount>;

extern const ElementTable ElementStore;

// The record of atomic number z; z must be 0..118.
inline const ElementRecord& Element(int z)
{
    return ElementStore[static_cast<std::size_t>(z)];
}

constexpr bool IsElementNumber(int z)
{
    return z >= 0 && z <= LastElement;
}

}  // namespace quorvin
