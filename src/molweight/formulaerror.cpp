#include "molweight/formulaerror.h"

namespace quorvin {

std::string FormulaErrorMessage(const FormulaError& error)
{
    const std::string quoted = "'" + error.Text + "'";
    std::string reason;
    switch (error.Kind) {
    case FormulaErrorKind::UnknownElement: reason = "unknown element " + quoted; break;
    case FormulaErrorKind::UnexpectedCharacter: reason = "unexpected character " + quoted; break;
    case FormulaErrorKind::UnclosedGroup: reason = "unclosed " + quoted; break;
    case FormulaErrorKind::UnmatchedBracket: reason = "unmatched " + quoted; break;
    case FormulaErrorKind::MismatchedBracket: reason = "mismatched " + quoted; break;
    case FormulaErrorKind::EmptyGroup: reason = "empty group"; break;
    case FormulaErrorKind::SeparatorInGroup: reason = "separator " + quoted + " inside a group"; break;
    case FormulaErrorKind::ZeroCount: reason = "count of zero"; break;
    case FormulaErrorKind::CountTooLarge: reason = "count " + quoted + " too large"; break;
    case FormulaErrorKind::MisplacedCount: reason = "count " + quoted + " with nothing to count"; break;
    case FormulaErrorKind::NothingBeforeSeparator: reason = "nothing before " + quoted; break;
    case FormulaErrorKind::NothingAfterSeparator: reason = "nothing after " + quoted; break;
    case FormulaErrorKind::NoElement: reason = "no element"; break;
    case FormulaErrorKind::NestingTooDeep: reason = "groups nested too deeply"; break;
    case FormulaErrorKind::MassTooLarge: reason = "mass too large"; break;
    }
    return reason + " at " + std::to_string(error.Position);
}

}  // namespace quorvin
