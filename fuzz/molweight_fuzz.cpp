// Feeds the formula calculator arbitrary bytes. Beyond the sanitizers'
// findings it checks the calculator's contract: a result is a positive mass
// within bounds, or an error positioned inside the text (or just past it),
// and the texts made from either are well-formed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "molweight/molweight.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    const quorvin::FormulaResult result = quorvin::EvaluateFormula(formula);
    const std::string text = quorvin::FormulaResultText(result);
    if (result.Ok()) {
        Check(std::isfinite(result.Mass) && result.Mass > 0.0 && result.Mass <= quorvin::MaxMass);
        Check(text.starts_with("Molecular Weight: ") && text.ends_with(" g/mole"));
    } else {
        Check(text == "Formula Error");
        Check(result.Error->Position >= 1);
        Check(static_cast<std::size_t>(result.Error->Position) <= formula.size() + 1);
        const std::string message = quorvin::FormulaErrorMessage(*result.Error);
        Check(message.ends_with(" at " + std::to_string(result.Error->Position)));
        // The message goes to a status bar: printable, no raw control bytes.
        for (const char c : message)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    return 0;
}
