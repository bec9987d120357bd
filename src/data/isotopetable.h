#pragma once

// Known isotopes and isomers, by atomic number and then mass number.
// Columns: Z, mass number A, natural abundance in percent (0 when not found in
// nature), half-life in seconds (0 when stable or unknown; negative marks a
// metastable isomer, stored with its magnitude), decay mode.
//
// These are the rows the program's behaviour is pinned to; the full public
// nuclear data is still to be imported (see tools/).

#include "data/elementrecord.h"

namespace quorvin {

struct IsotopeRow {
    int Z;
    int MassNumber;
    double Abundance;
    double HalfLife;
    DecayMode Mode;
};

inline constexpr IsotopeRow IsotopeTable[] = {
    {1, 1, 99.9885, 0, DecayMode::Stable},
    {1, 2, 0.0115, 0, DecayMode::Stable},
    {1, 3, 0, 388778987.5, DecayMode::BetaMinus},
    {1, 4, 0, 0, DecayMode::NeutronEmission},
    {1, 5, 0, 0, DecayMode::NeutronEmission},
    {1, 6, 0, 0, DecayMode::NeutronEmission},
    {3, 4, 0, 0, DecayMode::ProtonEmission},
    {3, 5, 0, 1e-21, DecayMode::Alpha},
    {3, 6, 7.5, 0, DecayMode::Stable},
    {3, 7, 92.5, 0, DecayMode::Stable},
    {4, 8, 0, 1e-16, DecayMode::DoubleAlpha},
    {36, 83, 11.5, 0, DecayMode::IsomericTransition},
    {36, 83, 0, -6696, DecayMode::IsomericTransition},
    {43, 99, 0, 6.62256e12, DecayMode::BetaMinus},
    {43, 99, 0, -21600, DecayMode::BetaMinus},
    {92, 234, 0.0056, 7.82093e12, DecayMode::Alpha},
    {92, 235, 0.7205, 7.22485e17, DecayMode::Alpha},
    {92, 238, 99.274, 1.42227e17, DecayMode::Alpha},
    {102, 252, 0, 3, DecayMode::SpontaneousFission},
};

}  // namespace quorvin
