#pragma once

// Where the parts of the element window lie, in client pixels (x right, y
// down). W and H are the client width and height and q = trunc(H / 4) the
// height of the header band. The window is fixed at 345 x 456: the 230 x 281
// dialog units of its template at 6 x 13 pixels per 4 x 8 units.

#include <array>

#include "elementwindow/elementpage.h"
#include "paint/geometry.h"

namespace quorvin {

inline constexpr Size ElementWindowClientSize{345, 456};

// The classic dialog face and its three-dimensional edge colours.
inline constexpr Rgb DialogFace{192, 192, 192};
inline constexpr Rgb DialogShadow{128, 128, 128};
inline constexpr Rgb DialogHighlight{255, 255, 255};
inline constexpr Rgb DialogDarkShadow{0, 0, 0};

constexpr int HeaderHeight(Size client)
{
    return client.Height / 4;
}

// The width T of one tab's hit rectangle; outlines step by T + 1.
constexpr int TabWidth(Size client)
{
    return client.Width / 5 - 3;
}

// Tab i's hit rectangle: (5 + i T, q + 7, 5 + (i + 1) T, q + 25).
Rect TabRect(ElementPage page, Size client);

// The page area the page painters draw into: (5, q + 40, W - 6, H - 5).
Rect PageRect(Size client);

// The raised edge around tabs and page: (3, q + 24, W - 4, H - 3).
Rect PageEdgeRect(Size client);

// The hit square of the turned-page corner: (W - 40, H - 40, W, H).
Rect TurnCornerRect(Size client);

// The black window frame, in the order it is filled.
std::array<Rect, 8> WindowFrameRects(Size client);

}  // namespace quorvin
