#pragma once

// printf-style formatting into a std::string, for the number formats of the
// element window's pages.

#include <string>

namespace quorvin {

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quorvin
