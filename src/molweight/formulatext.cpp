#include "molweight/formulatext.h"

#include <array>
#include <charconv>

#include <fmt/printf.h>

#include "data/translation.h"

namespace quorvin {

std::string FormulaResultText(const FormulaResult& result)
{
    if (!result.Ok())
        return Translate("Calculator", "Formula Error");
    // std::to_chars rounds like printf's "%1.3f" but ignores the locale, which
    // the Qt application sets from the environment (a comma in some).
    std::array<char, 400> digits{};  // room for any finite double in fixed notation
    const auto [end, status] =
        std::to_chars(digits.data(), digits.data() + digits.size(), result.Mass, std::chars_format::fixed, 3);
    if (status != std::errc{})
        return Translate("Calculator", "Formula Error");
    return fmt::sprintf(Translate("Calculator", "Molecular Weight: %s g/mole"), std::string(digits.data(), end));
}

}  // namespace quorvin
