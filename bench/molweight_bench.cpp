// The calculator re-evaluates the formula field four times a second and on
// every keystroke; a formula of 20 characters should take under 1 us.

#include <string>

#include <benchmark/benchmark.h>

#include "molweight/molweight.h"

namespace {

void EvaluateTwentyCharacterFormula(benchmark::State& state)
{
    // Nested groups, both bracket kinds, a hydrate part and two-letter symbols.
    const std::string formula = "Mg3(PO4)2.[Ca(OH)2]3";
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvin::EvaluateFormula(formula));
    state.SetLabel(std::to_string(formula.size()) + " characters");
}
BENCHMARK(EvaluateTwentyCharacterFormula);

void EvaluateAndFormat(benchmark::State& state)
{
    const std::string formula = "Mg3(PO4)2.[Ca(OH)2]3";
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvin::FormulaResultText(quorvin::EvaluateFormula(formula)));
}
BENCHMARK(EvaluateAndFormat);

void EvaluateThreeLetterSymbols(benchmark::State& state)
{
    // The last symbols of the store: the slowest to find by searching the store.
    const std::string formula = "UuoUusUuhUupUuqUutUub";
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvin::EvaluateFormula(formula));
}
BENCHMARK(EvaluateThreeLetterSymbols);

}  // namespace
