#pragma once

// Which face and pixel height a text is drawn in. Font sizes are integers in
// units of 0.8 point; the program draws at a fixed 96 dots per inch, so the
// layout is the same on every screen (HiDPI screens scale the whole drawing).

#include <string>

namespace quorvin {

// The fonts the painting code asks for, by the number it knows them by. Only
// these exist, so an unknown number cannot be asked for.
enum class FontNumber : int {
    Arial0 = 0,
    TimesNewRoman1 = 1,
    Arial12 = 12,
    TimesNewRoman20 = 20,
    TimesNewRoman21 = 21,
    Arial22 = 22,
    Arial23 = 23,
};

// 0 regular, 1 bold, 2 vertical (text running upward, in its own Arial).
enum class TextStyle : int { Regular = 0, Bold = 1, Vertical = 2 };

// "Arial" or "Times New Roman", with " Bold" appended when bold.
std::string FaceNameForFont(FontNumber font, bool bold);

// The pixel height of a font of `size` units of 0.8 point: trunc(96 x size x 8 / 720).
constexpr int PixelHeightForSize(int size)
{
    return 96 * size * 8 / 720;
}

// The pixel height of a font of `tenths` tenths of a point at 96 dpi.
constexpr int PixelHeightForTenths(int tenths)
{
    return 96 * tenths / 720;
}

// The pixel height of a font of p points at 96 dpi: trunc(96 x p / 72).
constexpr int PixelHeightForPoints(int points)
{
    return 96 * points / 72;
}

}  // namespace quorvin
