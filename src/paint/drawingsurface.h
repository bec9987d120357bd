#pragma once

// What a DeviceContext draws on. The DeviceContext keeps the drawing state
// (pen, brush, font, text colour and alignment, current position); a surface
// turns each primitive into pixels or shapes: PainterSurface on a QPainter
// (an image, a widget, a PDF file, a printer), SvgSurface into an SVG
// document. Coordinates are pixels of the drawing, x to the right and y down;
// rectangles exclude their right and bottom edges, as everywhere.

#include <functional>
#include <string_view>

#include <QFont>
#include <QFontMetrics>

#include "paint/devicecontext.h"
#include "paint/geometry.h"

class QPainter;

namespace quorvin {

class VectorPicture;

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Device pixels per pixel of the drawing.
    virtual qreal DevicePixelRatio() const = 0;
    // The font's metrics as this surface lays text out.
    virtual QFontMetrics Metrics(const QFont& font) const = 0;

    virtual void IntersectClip(const Rect& r) = 0;
    virtual void ClearClip() = 0;

    // The rectangles are not empty.
    virtual void FillRect(const Rect& r, Rgb colour) = 0;
    // A one-pixel frame on the rectangle's outermost pixels.
    virtual void FrameRect(const Rect& r, Rgb colour) = 0;
    // A line from `from` to `to` in a pen that draws; a one-pixel line
    // covers the pixels LinePixels lists, leaving out `to`.
    virtual void Line(Point from, Point to, const Pen& pen) = 0;
    // The pen's outline on the outermost pixels of `r` (not empty), the
    // brush inside it.
    virtual void Ellipse(const Rect& r, const Pen& pen, const Brush& brush) = 0;
    // Text (not empty) with its reference point at (x, y) as `align` says.
    // `repeated` marks the texts drawn again on every paint, which a raster
    // surface draws from glyphs shaped once for the run.
    virtual void Text(int x, int y, TextAlign align, std::string_view text, const QFont& font, Rgb colour,
                      bool repeated) = 0;
    // Text (not empty) running upward: rotated 90 degrees counter-clockwise
    // about (x, y), which is the top-left of its unrotated cell.
    virtual void VerticalText(int x, int y, std::string_view text, const QFont& font, Rgb colour) = 0;
    virtual void Picture(const Rect& r, const VectorPicture& picture) = 0;
    // Runs `paint` with a painter whose origin is the top-left of `area`
    // (not empty), clipped to it: for what only a QPainter can draw.
    virtual void PaintArea(const Rect& area, const std::function<void(QPainter&)>& paint) = 0;
};

}  // namespace quorvin
