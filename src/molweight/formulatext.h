#pragma once

// The result field's text.

#include <string>

#include "molweight/formulaevaluator.h"

namespace quorvin {

// "Molecular Weight: 18.015 g/mole" (the mass with three decimals, rounded
// to nearest, '.' as the decimal point whatever the locale) or "Formula Error".
std::string FormulaResultText(const FormulaResult& result);

}  // namespace quorvin
