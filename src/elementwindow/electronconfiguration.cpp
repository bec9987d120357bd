#include "elementwindow/electronconfiguration.h"

#include <algorithm>

#include <fmt/printf.h>


namespace quorvin {

const std::array<SubshellName, SubshellCount> Subshells = {{
    {"1s", 1, 's'}, {"2s", 2, 's'}, {"2p", 2, 'p'}, {"3s", 3, 's'}, {"3p", 3, 'p'}, {"3d", 3, 'd'}, {"4s", 4, 's'},
    {"4p", 4, 'p'}, {"4d", 4, 'd'}, {"4f", 4, 'f'}, {"5s", 5, 's'}, {"5p", 5, 'p'}, {"5d", 5, 'd'}, {"5f", 5, 'f'},
    {"6s", 6, 's'}, {"6p", 6, 'p'}, {"6d", 6, 'd'}, {"7s", 7, 's'}, {"7p", 7, 'p'},
}};

namespace {

enum Sub : int { S1, S2, P2, S3, P3, D3, S4, P4, D4, F4, S5, P5, D5, F5, S6, P6, D6, S7, P7 };

// One term of a rule: a fixed count, or z - Offset when Offset is set.
struct RuleTerm {
    int Subshell = -1;
    int Count = 0;
    int Offset = -1;
};

constexpr RuleTerm Fixed(int subshell, int count)
{
    return {subshell, count, -1};
}

constexpr RuleTerm ZMinus(int subshell, int offset)
{
    return {subshell, 0, offset};
}

struct Rule {
    int First;
    int Last;
    int Core;  // 0, 2, 10, 18, 36, 54 or 86
    std::array<RuleTerm, 4> Terms;
};

// Each row gives the configuration after its noble-gas core. 110 to 118
// continue the 6d and then the 7p filling.
constexpr Rule Rules[] = {
    {1, 2, 0, {ZMinus(S1, 0)}},
    {3, 4, 2, {ZMinus(S2, 2)}},
    {5, 10, 2, {Fixed(S2, 2), ZMinus(P2, 4)}},
    {11, 12, 10, {ZMinus(S3, 10)}},
    {13, 18, 10, {Fixed(S3, 2), ZMinus(P3, 12)}},
    {19, 20, 18, {ZMinus(S4, 18)}},
    {21, 23, 18, {ZMinus(D3, 20), Fixed(S4, 2)}},
    {24, 24, 18, {Fixed(D3, 5), Fixed(S4, 1)}},
    {25, 28, 18, {ZMinus(D3, 20), Fixed(S4, 2)}},
    {29, 29, 18, {Fixed(D3, 10), Fixed(S4, 1)}},
    {30, 30, 18, {Fixed(D3, 10), Fixed(S4, 2)}},
    {31, 36, 18, {Fixed(D3, 10), Fixed(S4, 2), ZMinus(P4, 30)}},
    {37, 38, 36, {ZMinus(S5, 36)}},
    {39, 40, 36, {ZMinus(D4, 38), Fixed(S5, 2)}},
    {41, 45, 36, {ZMinus(D4, 37), Fixed(S5, 1)}},
    {46, 46, 36, {Fixed(D4, 10)}},
    {47, 48, 36, {Fixed(D4, 10), ZMinus(S5, 46)}},
    {49, 54, 36, {Fixed(D4, 10), Fixed(S5, 2), ZMinus(P5, 48)}},
    {55, 56, 54, {ZMinus(S6, 54)}},
    {57, 57, 54, {Fixed(D5, 1), Fixed(S6, 2)}},
    {58, 63, 54, {ZMinus(F4, 56), Fixed(S6, 2)}},
    {64, 64, 54, {Fixed(F4, 7), Fixed(D5, 1), Fixed(S6, 2)}},
    {65, 70, 54, {ZMinus(F4, 56), Fixed(S6, 2)}},
    {71, 77, 54, {Fixed(F4, 14), ZMinus(D5, 70), Fixed(S6, 2)}},
    {78, 78, 54, {Fixed(F4, 14), Fixed(D5, 9), Fixed(S6, 1)}},
    {79, 79, 54, {Fixed(F4, 14), Fixed(D5, 10), Fixed(S6, 1)}},
    {80, 80, 54, {Fixed(F4, 14), Fixed(D5, 10), Fixed(S6, 2)}},
    {81, 86, 54, {Fixed(F4, 14), Fixed(D5, 10), Fixed(S6, 2), ZMinus(P6, 80)}},
    {87, 88, 86, {ZMinus(S7, 86)}},
    {89, 90, 86, {ZMinus(D6, 88), Fixed(S7, 2)}},
    {91, 93, 86, {ZMinus(F5, 89), Fixed(D6, 1), Fixed(S7, 2)}},
    {94, 95, 86, {ZMinus(F5, 88), Fixed(S7, 2)}},
    {96, 97, 86, {ZMinus(F5, 89), Fixed(D6, 1), Fixed(S7, 2)}},
    {98, 102, 86, {ZMinus(F5, 88), Fixed(S7, 2)}},
    {103, 112, 86, {Fixed(F5, 14), ZMinus(D6, 102), Fixed(S7, 2)}},
    {113, 118, 86, {Fixed(F5, 14), Fixed(D6, 10), Fixed(S7, 2), ZMinus(P7, 112)}},
};

const Rule* RuleFor(int z)
{
    for (const Rule& rule : Rules) {
        if (z >= rule.First && z <= rule.Last)
            return &rule;
    }
    return nullptr;
}

}  // namespace

SubshellCounts SubshellOccupancy(int z)
{
    SubshellCounts counts{};
    const Rule* rule = RuleFor(z);
    if (rule == nullptr)
        return counts;
    if (rule->Core != 0)
        counts = SubshellOccupancy(rule->Core);
    for (const RuleTerm& term : rule->Terms) {
        if (term.Subshell >= 0)
            counts[static_cast<std::size_t>(term.Subshell)] = term.Offset >= 0 ? z - term.Offset : term.Count;
    }
    return counts;
}

ShellTotals ShellOccupancy(int z)
{
    ShellTotals totals{};
    const SubshellCounts counts = SubshellOccupancy(z);
    for (std::size_t i = 0; i < counts.size(); ++i)
        totals[static_cast<std::size_t>(Subshells[i].Principal - 1)] += counts[i];
    return totals;
}

int NobleGasCore(int z)
{
    const Rule* rule = RuleFor(z);
    return rule == nullptr ? 0 : rule->Core;
}

std::vector<ConfigurationTerm> ConfigurationTerms(int z, bool afterCore)
{
    const SubshellCounts counts = SubshellOccupancy(z);
    const SubshellCounts core = afterCore ? SubshellOccupancy(NobleGasCore(z)) : SubshellCounts{};
    std::vector<ConfigurationTerm> terms;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > 0 && counts[i] != core[i])
            terms.push_back({static_cast<int>(i), counts[i]});
    }
    return terms;
}

namespace {

const char* CoreSymbol(int core)
{
    switch (core) {
    case 2: return "He";
    case 10: return "Ne";
    case 18: return "Ar";
    case 36: return "Kr";
    case 54: return "Xe";
    case 86: return "Rn";
    default: return "";
    }
}

std::string CoreLabel(int z)
{
    return fmt::sprintf("[%s] ", CoreSymbol(NobleGasCore(z)));
}

}  // namespace

std::string ConfigurationText(int z, bool afterCore)
{
    std::string text;
    if (afterCore && NobleGasCore(z) != 0)
        text = CoreLabel(z);
    for (const ConfigurationTerm& term : ConfigurationTerms(z, afterCore)) {
        if (!text.empty() && text.back() != ' ')
            text += ' ';
        text += fmt::sprintf("%s%d", Subshells[static_cast<std::size_t>(term.Subshell)].Label, term.Count);
    }
    return text;
}

namespace {

std::vector<ConfigurationPiece> LayOutTerms(int z, bool afterCore, const ConfigurationTextWidth& width, int& x)
{
    std::vector<ConfigurationPiece> pieces;
    if (afterCore && NobleGasCore(z) != 0) {
        std::string core = CoreLabel(z);
        const int w = width(core, false);
        pieces.push_back({std::move(core), false, x, ConfigurationLabelY});
        x += w;
    }
    for (const ConfigurationTerm& term : ConfigurationTerms(z, afterCore)) {
        const SubshellName& name = Subshells[static_cast<std::size_t>(term.Subshell)];
        pieces.push_back({name.Label, false, x, ConfigurationLabelY});
        x += width(name.Label, false);
        // s and p labels end in a short letter: the count tucks in closer.
        if (name.Kind == 's' || name.Kind == 'p')
            x -= 3;
        std::string count = fmt::sprintf("%d", term.Count);
        const int w = width(count, true);
        pieces.push_back({std::move(count), true, x, ConfigurationCountY});
        x += w;
    }
    return pieces;
}

}  // namespace

std::vector<ConfigurationPiece> LayOutConfigurationLine(int z, int rightEdge, const ConfigurationTextWidth& width)
{
    int x = ConfigurationLineX;
    std::vector<ConfigurationPiece> pieces = LayOutTerms(z, false, width, x);
    if (x > rightEdge) {
        x = ConfigurationLineX;
        pieces = LayOutTerms(z, true, width, x);
    }
    return pieces;
}

}  // namespace quorvin
