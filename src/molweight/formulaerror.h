#pragma once

// What can be wrong with a formula, and where.

#include <string>

namespace quorvin {

enum class FormulaErrorKind {
    UnknownElement,          // letters that spell no element: "Xx", "h", "Uu"
    UnexpectedCharacter,     // a character the formula language has no use for: "#", "é"
    UnclosedGroup,           // "(" or "[" never closed
    UnmatchedBracket,        // ")" or "]" with no group open
    MismatchedBracket,       // "(" closed by "]", or "[" by ")"
    EmptyGroup,              // "()" or "[]"
    SeparatorInGroup,        // a separator between a group's brackets
    ZeroCount,               // a count or coefficient of 0
    CountTooLarge,           // a count or coefficient above MaxCount
    MisplacedCount,          // a count with nothing to count: "(2H)", "H2 3"
    NothingBeforeSeparator,  // ".5H2O", "H2O..H2O"
    NothingAfterSeparator,   // "CuSO4."
    NoElement,               // a formula or part without any element: "", "12", "CuSO4.5"
    NestingTooDeep,          // groups nested deeper than MaxGroupDepth
    MassTooLarge,            // a mass above MaxMass
};

struct FormulaError {
    FormulaErrorKind Kind = FormulaErrorKind::NoElement;
    // 1-based character position (a multi-byte UTF-8 character counts as
    // one) of the offending token; for an unclosed group its opening
    // bracket; for something missing at the end, one past the last character.
    int Position = 1;
    // The offending text as the user typed it, shortened when long and with
    // bytes that are no valid UTF-8 character written as \xNN; may be empty.
    std::string Text;

    friend bool operator==(const FormulaError&, const FormulaError&) = default;
};

// The reason in words with its position: "unknown element 'Xx' at 1".
std::string FormulaErrorMessage(const FormulaError& error);

}  // namespace quorvin
