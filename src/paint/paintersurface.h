#pragma once

// A DeviceContext's surface over a QPainter. On a raster device (an image, a
// widget) it keeps the pixels exact: one-pixel lines are the pixels of
// LinePixels, shapes are not anti-aliased, pictures are rasters made at the
// device's pixel ratio. On a vector device (a PDF file, a printer, Qt's SVG
// generator) lines are lines and pictures their vector art, placed so that
// they cover the same pixels when drawn at the drawing's size.

#include "paint/drawingsurface.h"

namespace quorvin {

class PainterSurface final : public DrawingSurface {
public:
    // The painter is borrowed, already begun on its device.
    explicit PainterSurface(QPainter& painter);

    qreal DevicePixelRatio() const override;
    QFontMetrics Metrics(const QFont& font) const override;
    void IntersectClip(const Rect& r) override;
    void ClearClip() override;
    void FillRect(const Rect& r, Rgb colour) override;
    void FrameRect(const Rect& r, Rgb colour) override;
    void Line(Point from, Point to, const Pen& pen) override;
    void Ellipse(const Rect& r, const Pen& pen, const Brush& brush) override;
    void Text(int x, int y, TextAlign align, std::string_view text, const QFont& font, Rgb colour,
              bool repeated) override;
    void VerticalText(int x, int y, std::string_view text, const QFont& font, Rgb colour) override;
    void Picture(const Rect& r, const VectorPicture& picture) override;
    void PaintArea(const Rect& area, const std::function<void(QPainter&)>& paint) override;

private:
    QPainter& painter_;
    bool vector_;
};

}  // namespace quorvin
