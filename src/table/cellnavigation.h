#pragma once

// Keyboard use of the table: where an arrow key moves the focus from a cell,
// and which element a few typed letters name.
//
// Moves follow the grid as it is drawn: left and right along a row, up and
// down along a column through the rows in the order they appear on screen
// (periods 1 to 7, then the lanthanide row 8 and the actinide row 9; row 7 is
// the empty gap between them). Empty grid positions are passed over, so a
// move always lands on an element or, when none lies that way, stays put.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

enum class CellMove { Left, Right, Up, Down };

// The element the focus reaches from element z (1..118) by `move`; z itself
// when no element lies that way; 0 for any other z.
int MoveCellFocus(int z, CellMove move);

// The element a typed text names, case-insensitively: the element whose
// symbol it is, else the first (by atomic number) whose name starts with it,
// else the first whose symbol starts with it; 0 when none does or the text
// is empty. "c" is carbon, "ca" calcium, "cal" calcium again, "calif"
// californium.
int ElementForTypedText(std::string_view text);

// Type-ahead over the table: letters typed in quick succession build up one
// text; a pause longer than the timeout starts a new one. Times are
// milliseconds on any steady clock the caller keeps.
class TypeAhead {
public:
    static constexpr std::int64_t DefaultTimeout = 1000;

    explicit TypeAhead(std::int64_t timeout = DefaultTimeout) : timeout_(timeout) {}

    // Adds a letter typed at `time` and returns the element the text now
    // names, or 0. A letter that makes the text name nothing starts a new
    // text with itself, so "fex" after "fe" goes on to xenon.
    int Type(char letter, std::int64_t time);

    const std::string& Text() const { return text_; }
    void Reset() { text_.clear(); }

private:
    std::int64_t timeout_;
    std::int64_t last_ = 0;
    std::string text_;
};

}  // namespace quorvin
