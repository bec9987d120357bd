#pragma once

// Pieces of page layouts shared by the page painters: a text at a point, a
// line of text drawn in pieces and a filled rectangle. Points are the
// top-left of the text's cell, in window client pixels.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "paint/fontrules.h"
#include "paint/geometry.h"

namespace quorvin {

struct PlacedText {
    int X = 0;
    int Y = 0;
    std::string Text;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

inline constexpr int DecayArrowWidth = 14;
inline constexpr int PieceGap = 3;

// One step of a line drawn in pieces, left to right: a text (advancing x by
// its width), the decay arrow (advancing x by DecayArrowWidth) or a gap of
// PieceGap pixels. A text has its own font and size and may be lowered or
// raised: an isotope's atomic and mass numbers, an exponent.
struct RunPiece {
    enum class Kind { Text, Arrow, Gap };
    Kind What = Kind::Text;
    FontNumber Font = FontNumber::TimesNewRoman20;
    int Size = 12;
    int Dy = 0;  // offset from the line's y: positive lowers, negative raises
    std::string Text;
    friend bool operator==(const RunPiece&, const RunPiece&) = default;
};

// A line of pieces starting at (X, Y).
struct PlacedRun {
    int X = 0;
    int Y = 0;
    std::vector<RunPiece> Pieces;
    friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

// The width in pixels of a text in the font a page draws it in, for the
// layouts that fit their texts to the page.
using TextWidth = std::function<int(std::string_view text)>;

struct FilledRect {
    Rect Area;
    Rgb Colour;
    friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

}  // namespace quorvin
