#pragma once

// The setters through which the loaders fill the store. Everything here is
// constexpr: LoadElementDatabase (elementstore.cpp) runs the loaders at
// compile time.

#include <cstddef>

#include "data/elementrecord.h"
#include "data/elementstore.h"

namespace quorvin {

template <std::size_t N>
constexpr void CopyText(char (&field)[N], const char* text)
{
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        if (i + 1 >= N)
            throw "text does not fit its field";  // a compile error in constant evaluation
        field[i] = text[i];
    }
    for (; i < N; ++i)
        field[i] = '\0';
}

// Fills the identity of one element and starts its isotope list afresh.
constexpr void SetElementIdentity(ElementTable& store, int z, const char* symbol, const char* name,
                                  double atomicMass, int tableColumn, int tableRow)
{
    ElementRecord& e = store[static_cast<std::size_t>(z)];
    CopyText(e.Symbol, symbol);
    CopyText(e.Name, name);
    e.AtomicMass = atomicMass;
    e.TableColumn = tableColumn;
    e.TableRow = tableRow;
    e.IsotopeCount = 0;
}

// Appends one isotope row. A negative half-life marks a metastable isomer:
// its magnitude is the half-life.
constexpr void AddIsotope(ElementTable& store, int z, int massNumber, double abundance, double halfLife,
                          DecayMode mode)
{
    ElementRecord& e = store[static_cast<std::size_t>(z)];
    if (e.IsotopeCount >= MaxIsotopes)
        throw "too many isotopes for one element";
    IsotopeEntry& iso = e.Isotopes[e.IsotopeCount];
    iso.MassNumber = massNumber;
    iso.NaturalAbundance = abundance;
    iso.DecayMode = mode;
    iso.HalfLife = halfLife < 0 ? -halfLife : halfLife;
    iso.IsMetastable = halfLife < 0 ? 1 : 0;
    ++e.IsotopeCount;
}

}  // namespace quorvin
