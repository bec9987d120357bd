#pragma once

// EvaluateFormula: the molar mass of a formula in grams per mole (the sum of
// the store's atomic masses, in double precision), or the first error met
// reading the formula from left to right.

#include <optional>
#include <string_view>

#include "molweight/formulaerror.h"

namespace quorvin {

// Bounds that keep every result meaningful and every evaluation finite.
inline constexpr int MaxCount = 1000000;   // largest count or coefficient
inline constexpr int MaxGroupDepth = 256;  // deepest group nesting; bounds the evaluator's recursion
inline constexpr double MaxMass = 1.0e12;  // g/mole; below it a double still resolves the printed three decimals

struct FormulaResult {
    double Mass = 0.0;                  // g/mole; > 0 when there is no error
    std::optional<FormulaError> Error;  // set when the formula is malformed

    bool Ok() const { return !Error.has_value(); }
};

// Evaluates UTF-8 text of any length. The empty text is a formula without
// any element (an error); the window decides itself to leave an empty field
// alone.
FormulaResult EvaluateFormula(std::string_view formula);

}  // namespace quorvin
