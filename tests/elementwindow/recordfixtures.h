#pragma once

// Small element records for the element window's tests, independent of the
// data the store holds.

#include <initializer_list>

#include "data/elementloader.h"
#include "data/elementrecord.h"

namespace quorvin::test {

inline ElementRecord NamedRecord(int z, const char* symbol, const char* name, double mass)
{
    ElementRecord e{};
    e.AtomicNumber = z;
    e.AtomicMass = mass;
    CopyText(e.Symbol, symbol);
    CopyText(e.Name, name);
    return e;
}

inline IsotopeEntry Isotope(int a, double halfLife, DecayMode mode, double abundance = 0.0, int metastable = 0)
{
    return {a, halfLife, mode, abundance, metastable};
}

inline void SetIsotopes(ElementRecord& e, std::initializer_list<IsotopeEntry> entries)
{
    e.IsotopeCount = 0;
    for (const IsotopeEntry& entry : entries)
        e.Isotopes[e.IsotopeCount++] = entry;
}

// n stable isotopes of consecutive mass numbers from a, each a beta-minus
// emitter when `decaying`.
inline void SetIsotopeRun(ElementRecord& e, int a, int n, bool decaying)
{
    e.IsotopeCount = n;
    for (int i = 0; i < n; ++i)
        e.Isotopes[i] = {a + i, decaying ? 100.0 : 0.0, decaying ? DecayMode::BetaMinus : DecayMode::Stable, 0.0, 0};
}

// An element with every X-ray line and level, so that it has two X-ray halves.
inline ElementRecord CopperLike()
{
    ElementRecord e = NamedRecord(29, "Cu", "Copper", 63.546);
    const double lines[8] = {8.04778, 8.02783, 8.90529, 0.9297, 0.9297, 0.9498, 0.9, 0.8};
    const double levels[12] = {8979, 1096.7, 952.3, 932.7, 122.5, 77.3, 75.1, 10.0, 9.5, 8.0, 7.0, 6.0};
    for (int i = 0; i < 8; ++i)
        e.FluorescenceEnergies[i] = lines[i];
    for (int i = 0; i < 12; ++i)
        e.BindingEnergies[i] = levels[i];
    return e;
}

}  // namespace quorvin::test
