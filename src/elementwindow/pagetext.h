#pragma once

// Pieces of page layouts shared by the page painters: a text at a point and
// a filled rectangle. Points are the top-left of the text's cell, in window
// client pixels.

#include <functional>
#include <string>
#include <string_view>

#include "paint/geometry.h"

namespace quorvin {

struct PlacedText {
    int X = 0;
    int Y = 0;
    std::string Text;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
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
