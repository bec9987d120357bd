#pragma once

// The ground-state electron configuration of an element, computed from its
// atomic number by a fixed rule table, and the configuration line of the
// Shells page.
//
// Subshells are kept in the display order 1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p
// 5d 5f 6s 6p 6d 7s 7p (3d before 4s). Atomic numbers outside 1..118 (the
// neutron) have no electrons.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/translation.h"

namespace quorvin {

inline constexpr int SubshellCount = 19;
inline constexpr int ShellCount = 7;  // K, L, M, N, O, P, Q

struct SubshellName {
    const char* Label;  // "1s", "2p", ...
    int Principal;      // 1..7
    char Kind;          // 's', 'p', 'd' or 'f'
};

extern const std::array<SubshellName, SubshellCount> Subshells;

using SubshellCounts = std::array<int, SubshellCount>;
// Electrons per shell K..Q.
using ShellTotals = std::array<int, ShellCount>;

// The occupancy of each subshell of element z; all zero outside 1..118.
SubshellCounts SubshellOccupancy(int z);

// The electrons of each shell K..Q: the subshell counts summed by principal
// number (iron: 2, 8, 14, 2, 0, 0, 0).
ShellTotals ShellOccupancy(int z);

// The noble gas whose configuration the rule for z builds on (2, 10, 18, 36,
// 54 or 86), or 0 for hydrogen and helium and outside 1..118.
int NobleGasCore(int z);

struct ConfigurationTerm {
    int Subshell;  // index into Subshells
    int Count;
};

// The occupied subshells in display order; with `afterCore` only those the
// noble-gas core does not already hold.
std::vector<ConfigurationTerm> ConfigurationTerms(int z, bool afterCore);

// The configuration as plain text, terms separated by blanks: "1s2 2s2 2p6 ..."
// or, after the core, "[Rn] 5f14 6d2 7s2".
std::string ConfigurationText(int z, bool afterCore);

// One piece of the configuration line: a label ("3d", "[Ar] ") on the
// baseline row or an occupancy raised above it.
struct ConfigurationPiece {
    std::string Text;
    bool Superscript = false;
    int X = 0;
    int Y = 0;
};

// The Shells page's heading over the line, drawn from (10, 150).
inline constexpr const char* ConfigurationHeading = QUORVIN_TRANSLATABLE("ShellsPage", "Electron Configuration:");
inline constexpr int ConfigurationHeadingY = 150;

// Where the line starts and where its two rows of text sit.
inline constexpr int ConfigurationLineX = 10;
inline constexpr int ConfigurationLabelY = 178;
inline constexpr int ConfigurationCountY = 170;

// Text width in pixels of a label (superscript false) or an occupancy.
using ConfigurationTextWidth = std::function<int(std::string_view text, bool superscript)>;

// Lays out the line of element z from x = 10: each label, then its count; a
// count after an s or p label is drawn 3 pixels closer. When the line of all
// subshells would end past `rightEdge`, the line is written with the
// noble-gas core in brackets instead.
std::vector<ConfigurationPiece> LayOutConfigurationLine(int z, int rightEdge, const ConfigurationTextWidth& width);

}  // namespace quorvin
