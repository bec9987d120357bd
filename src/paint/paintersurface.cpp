#include "paint/paintersurface.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include "paint/qtgeometry.h"
#include "paint/shapedtext.h"
#include "paint/vectorpicture.h"

namespace quorvin {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Devices that keep what is drawn as shapes rather than pixels.
bool IsVectorDevice(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG:
    case QPaintEngine::MacPrinter: return true;
    default: return false;
    }
}

// The font in pixels at the screen's resolution. A vector device has its
// own (72 dots per inch for a PDF file, the printer's), at which a
// point-sized font (the style's, in State mode's kelvin box) would come out
// another size than on screen; the program's own fonts are pixel-sized.
QFont InScreenPixels(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font;
    QFont pixels = font;
    pixels.setPixelSize(QFontInfo(font).pixelSize());
    return pixels;
}

void DrawPixels(QPainter& painter, const std::vector<Point>& pixels, Rgb colour)
{
    if (pixels.empty())
        return;
    QPolygon points;
    points.reserve(static_cast<qsizetype>(pixels.size()));
    for (const Point& p : pixels)
        points.append(QPoint(p.X, p.Y));
    painter.save();
    QPen pen(ToQColor(colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawPoints(points);
    painter.restore();
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter), vector_(IsVectorDevice(painter))
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

qreal PainterSurface::DevicePixelRatio() const
{
    const QPaintDevice* device = painter_.device();
    return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

QFontMetrics PainterSurface::Metrics(const QFont& font) const
{
    return QFontMetrics(vector_ ? InScreenPixels(font) : font, painter_.device());
}

void PainterSurface::IntersectClip(const Rect& r)
{
    painter_.setClipRect(ToQRect(r), Qt::IntersectClip);
}

void PainterSurface::ClearClip()
{
    painter_.setClipping(false);
}

void PainterSurface::FillRect(const Rect& r, Rgb colour)
{
    painter_.fillRect(ToQRect(r), ToQColor(colour));
}

void PainterSurface::FrameRect(const Rect& r, Rgb colour)
{
    FillRect({r.Left, r.Top, r.Right, r.Top + 1}, colour);
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, colour);
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, colour);
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, colour);
}

void PainterSurface::Line(Point from, Point to, const Pen& pen)
{
    if (pen.Width > 1) {
        painter_.save();
        painter_.setPen(QPen(ToQColor(pen.Colour), pen.Width, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(from.X, from.Y, to.X, to.Y);
        painter_.restore();
        return;
    }
    if (!vector_) {
        DrawPixels(painter_, LinePixels(from.X, from.Y, to.X, to.Y), pen.Colour);
        return;
    }
    if (from == to)
        return;
    const VectorLine line = VectorLineFor(from, to);
    painter_.save();
    painter_.setPen(QPen(ToQColor(pen.Colour), 1, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QLineF(line.X1, line.Y1, line.X2, line.Y2));
    painter_.restore();
}

void PainterSurface::Ellipse(const Rect& r, const Pen& pen, const Brush& brush)
{
    painter_.save();
    if (pen.Null)
        painter_.setPen(Qt::NoPen);
    else
        painter_.setPen(QPen(ToQColor(pen.Colour), pen.Width <= 1 ? 1 : pen.Width));
    if (brush.Hollow)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(ToQColor(brush.Colour));
    if (vector_) {
        // The outline's middle runs through the outermost pixels' centres.
        painter_.drawEllipse(QRectF(r.Left + 0.5, r.Top + 0.5, r.Width() - 1, r.Height() - 1));
    } else {
        // Qt's aliased outline of a w x h shape covers w + 1 pixels, so the
        // shape is given one pixel less to cover exactly the rectangle.
        painter_.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    }
    painter_.restore();
}

void PainterSurface::Text(int x, int y, TextAlign align, std::string_view text, const QFont& font, Rgb colour,
                          bool repeated)
{
    if (repeated && !vector_) {
        const ShapedText& shaped = Shaped(font, text, painter_.device());
        const int baseline = align == TextAlign::Top ? y + shaped.Ascent : y - shaped.Descent;
        painter_.setPen(ToQColor(colour));
        const QPointF origin(x, baseline - shaped.LayoutAscent);
        for (const QGlyphRun& run : shaped.Runs)
            painter_.drawGlyphRun(origin, run);
        return;
    }
    painter_.setFont(vector_ ? InScreenPixels(font) : font);
    painter_.setPen(ToQColor(colour));
    const QFontMetrics metrics = Metrics(font);
    const int baseline = align == TextAlign::Top ? y + metrics.ascent() : y - metrics.descent();
    painter_.drawText(QPoint(x, baseline), ToQString(text));
}

void PainterSurface::VerticalText(int x, int y, std::string_view text, const QFont& font, Rgb colour)
{
    painter_.save();
    painter_.setFont(vector_ ? InScreenPixels(font) : font);
    painter_.setPen(ToQColor(colour));
    const QFontMetrics metrics = Metrics(font);
    painter_.translate(x, y);
    painter_.rotate(-90);
    painter_.drawText(QPoint(0, metrics.ascent()), ToQString(text));
    painter_.restore();
}

void PainterSurface::Picture(const Rect& r, const VectorPicture& picture)
{
    if (vector_) {
        picture.Render(painter_, QRectF(r.Left, r.Top, r.Width(), r.Height()));
        return;
    }
    if (const QImage* raster = picture.Raster(r.Width(), r.Height(), DevicePixelRatio()))
        painter_.drawImage(ToQRect(r), *raster);
}

void PainterSurface::PaintArea(const Rect& area, const std::function<void(QPainter&)>& paint)
{
    painter_.save();
    painter_.translate(area.Left, area.Top);
    painter_.setClipRect(QRect(0, 0, area.Width(), area.Height()), Qt::IntersectClip);
    paint(painter_);
    painter_.restore();
}

}  // namespace quorvin
