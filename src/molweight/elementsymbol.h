#pragma once

// Element symbols as the user types them.

#include <string_view>

namespace quorvin {

// The letters of a symbol: one upper-case letter, then lower-case ones
// (ASCII only, whatever the locale).
constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// The atomic number (1 to 118) whose store symbol, without its alignment
// blank, is exactly `symbol` (case-sensitive: "H", "Na", "Uuo"); 0 when no
// element has it. The neutron (" n") is never matched.
int ElementBySymbol(std::string_view symbol);

}  // namespace quorvin
