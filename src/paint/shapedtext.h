#pragma once

// Texts shaped once and kept, for the texts drawn again on every paint: the
// same 354 cell texts of the table in the same three fonts. Shaping them was
// over a third of a table paint's time (table_paint_bench under callgrind),
// so their glyphs are kept per font and text. Used by
// DeviceContext::TextOutShaped; nothing else needs it.
//
// A shaped text is glyphs and their positions in the device's logical
// pixels; the painter rasterises the glyphs when it draws them, at the
// device pixel ratio it paints at. So texts shaped for a window at 1x draw
// as sharp on a 2x screen or a --scale 2 screenshot as text laid out there.

#include <string_view>

#include <QFont>
#include <QGlyphRun>
#include <QList>

class QPaintDevice;

namespace quorvin {

struct ShapedText {
    QList<QGlyphRun> Runs;
    qreal LayoutAscent = 0;  // the glyphs' baseline in the runs' coordinates
    int Ascent = 0;          // the font's, as DeviceContext places text
    int Descent = 0;
};

// The text shaped in the font for the device's resolution (a printer lays
// text out at its own), from the kept ones where it was shaped before.
const ShapedText& Shaped(const QFont& font, std::string_view text, QPaintDevice* device);

}  // namespace quorvin
