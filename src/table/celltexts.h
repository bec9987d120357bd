#pragma once

// The texts of the table's cells (symbol, atomic number, atomic mass), drawn
// in black from text shaped once and kept between paints.
//
// The same 354 texts in the same three fonts are drawn on every paint, and
// shaping them was over a third of a paint's time (table_paint_bench under
// callgrind), so the shaped glyphs are kept per font and text. The texts land
// exactly where DeviceContext::TextOut puts them: the reference point is the
// top-left or bottom-left of the text's cell.

#include <string_view>

#include "paint/devicecontext.h"

class QFont;

namespace quorvin {

void DrawCellText(DeviceContext& dc, int x, int y, const QFont& font, TextAlign align, std::string_view text);

}  // namespace quorvin
