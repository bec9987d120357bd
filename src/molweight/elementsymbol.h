#pragma once

// Element symbols as the user types them.

#include <string_view>

namespace quorvin {

// The atomic number (1 to 118) whose store symbol, without its alignment
// blank, is exactly `symbol` (case-sensitive: "H", "Na", "Uuo"); 0 when no
// element has it. The neutron (" n") is never matched.
int ElementBySymbol(std::string_view symbol);

}  // namespace quorvin
