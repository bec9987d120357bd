#pragma once

// Plain geometry and colour types shared by the layout arithmetic (no Qt) and
// the drawing layer. Coordinates are device pixels, x to the right and y down.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quorvin {

// A rectangle with exclusive right and bottom edges: it covers x from Left to
// Right - 1 and y from Top to Bottom - 1.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    constexpr Rect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// An RGB colour, each channel 0..255.
struct Rgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb MakeRgb(int r, int g, int b)
{
    return {static_cast<std::uint8_t>(std::clamp(r, 0, 255)), static_cast<std::uint8_t>(std::clamp(g, 0, 255)),
            static_cast<std::uint8_t>(std::clamp(b, 0, 255))};
}

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), leaving out
// the end point (Bresenham).
inline std::vector<Point> LinePixels(int x0, int y0, int x1, int y1)
{
    std::vector<Point> pixels;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    pixels.reserve(static_cast<std::size_t>(std::max(dx, -dy)));
    while (x0 != x1 || y0 != y1) {
        pixels.push_back({x0, y0});
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return pixels;
}

// A one-pixel line as a vector device draws it: a stroke one pixel wide with
// flat ends from (X1, Y1) to (X2, Y2), covering the pixels LinePixels lists
// for the same end points. Along the line's longer axis it runs from the
// first pixel's near edge to the end point's near edge, so that axis-aligned
// lines cover their pixels exactly and a polyline's pieces meet without gaps.
struct VectorLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// The end points must differ.
inline VectorLine VectorLineFor(Point from, Point to)
{
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    const double longer = std::max(std::abs(dx), std::abs(dy));
    // Half a pixel back along the line from each pixel's centre.
    const double backX = 0.5 - 0.5 * dx / longer;
    const double backY = 0.5 - 0.5 * dy / longer;
    return {from.X + backX, from.Y + backY, to.X + backX, to.Y + backY};
}

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};

}  // namespace quorvin
