#include "molweight/formulaerror.h"

#include <fmt/printf.h>

#include "data/translation.h"

namespace quorvin {

namespace {

// The reason, %s standing for the quoted text.
const char* Reason(FormulaErrorKind kind)
{
    using K = FormulaErrorKind;
    switch (kind) {
    case K::UnknownElement: return QUORVIN_TRANSLATABLE("FormulaError", "unknown element %s");
    case K::UnexpectedCharacter: return QUORVIN_TRANSLATABLE("FormulaError", "unexpected character %s");
    case K::UnclosedGroup: return QUORVIN_TRANSLATABLE("FormulaError", "unclosed %s");
    case K::UnmatchedBracket: return QUORVIN_TRANSLATABLE("FormulaError", "unmatched %s");
    case K::MismatchedBracket: return QUORVIN_TRANSLATABLE("FormulaError", "mismatched %s");
    case K::EmptyGroup: return QUORVIN_TRANSLATABLE("FormulaError", "empty group");
    case K::SeparatorInGroup: return QUORVIN_TRANSLATABLE("FormulaError", "separator %s inside a group");
    case K::ZeroCount: return QUORVIN_TRANSLATABLE("FormulaError", "count of zero");
    case K::CountTooLarge: return QUORVIN_TRANSLATABLE("FormulaError", "count %s too large");
    case K::MisplacedCount: return QUORVIN_TRANSLATABLE("FormulaError", "count %s with nothing to count");
    case K::NothingBeforeSeparator: return QUORVIN_TRANSLATABLE("FormulaError", "nothing before %s");
    case K::NothingAfterSeparator: return QUORVIN_TRANSLATABLE("FormulaError", "nothing after %s");
    case K::NoElement: return QUORVIN_TRANSLATABLE("FormulaError", "no element");
    case K::NestingTooDeep: return QUORVIN_TRANSLATABLE("FormulaError", "groups nested too deeply");
    case K::MassTooLarge: return QUORVIN_TRANSLATABLE("FormulaError", "mass too large");
    }
    return "";
}

}  // namespace

std::string FormulaErrorMessage(const FormulaError& error)
{
    const std::string quoted = "'" + error.Text + "'";
    // A reason without %s takes no argument; fmt leaves surplus ones aside.
    const std::string reason = fmt::sprintf(Translate("FormulaError", Reason(error.Kind)), quoted);
    return fmt::sprintf(Translate("FormulaError", "%s at %d"), reason, error.Position);
}

}  // namespace quorvin
