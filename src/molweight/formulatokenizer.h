#pragma once

// Splits formula text into tokens, one at a time, skipping blanks. Lexical
// faults (unknown symbols, stray characters, counts out of range) are found
// here; the order of the tokens is the evaluator's business.

#include <cstddef>
#include <string>
#include <string_view>

#include "molweight/formulaerror.h"

namespace quorvin {

enum class FormulaTokenKind {
    Element,    // AtomicNumber set
    Count,      // Count set, 1..MaxCount
    Open,       // "(" or "["
    Close,      // ")" or "]"
    Separator,  // ".", "*" or U+00B7
    End,        // no more text; Position is one past the last character
};

struct FormulaToken {
    FormulaTokenKind Kind = FormulaTokenKind::End;
    int Position = 1;       // 1-based character position of the first character
    std::string_view Text;  // the token's characters in the formula
    int AtomicNumber = 0;
    int Count = 0;
};

class FormulaTokenizer {
public:
    explicit FormulaTokenizer(std::string_view formula) : text_(formula) {}

    // Reads the next token into `token`; on a lexical fault fills `error`
    // instead and returns false. After End it keeps returning End.
    bool Next(FormulaToken& token, FormulaError& error);

private:
    std::string_view text_;
    std::size_t offset_ = 0;  // byte offset of the next character
    int position_ = 1;        // its character position
};

// How a stretch of formula text appears in an error: at most a few
// characters, with bytes that are no valid UTF-8 written as \xNN.
std::string ShownText(std::string_view text);

}  // namespace quorvin
