#include "paint/devicecontext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <QStyleOption>

#include "paint/shapedtext.h"

namespace quorvin {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QColor ToQColor(Rgb colour)
{
    return QColor(colour.R, colour.G, colour.B);
}

DeviceContext::DeviceContext(QPainter& painter, Size clientSize)
    : painter_(painter),
      clientSize_(clientSize),
      font_(painter.font())
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

qreal DeviceContext::DevicePixelRatio() const
{
    const QPaintDevice* device = painter_.device();
    return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

void DeviceContext::IntersectClip(const Rect& r)
{
    painter_.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()), Qt::IntersectClip);
}

void DeviceContext::ClearClip()
{
    painter_.setClipping(false);
}

void DeviceContext::FillRect(const Rect& r, Rgb colour)
{
    if (r.IsEmpty())
        return;
    painter_.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(colour));
}

void DeviceContext::FrameRect(const Rect& r, Rgb colour)
{
    if (r.IsEmpty())
        return;
    FillRect({r.Left, r.Top, r.Right, r.Top + 1}, colour);
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, colour);
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, colour);
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, colour);
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    Pen old = pen_;
    pen_ = pen;
    return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    Brush old = brush_;
    brush_ = brush;
    return old;
}

void DeviceContext::MoveTo(int x, int y)
{
    position_ = {x, y};
}

void DeviceContext::DrawPixels(const std::vector<Point>& pixels)
{
    if (pixels.empty())
        return;
    QPolygon points;
    points.reserve(static_cast<qsizetype>(pixels.size()));
    for (const Point& p : pixels)
        points.append(QPoint(p.X, p.Y));
    painter_.save();
    QPen pen(ToQColor(pen_.Colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawPoints(points);
    painter_.restore();
}

void DeviceContext::LineTo(int x, int y)
{
    if (!pen_.Null) {
        if (pen_.Width <= 1) {
            DrawPixels(LinePixels(position_.X, position_.Y, x, y));
        } else {
            painter_.save();
            painter_.setPen(QPen(ToQColor(pen_.Colour), pen_.Width, Qt::SolidLine, Qt::RoundCap));
            painter_.drawLine(position_.X, position_.Y, x, y);
            painter_.restore();
        }
    }
    position_ = {x, y};
}

namespace {

// A pen and brush set up on the painter for one outlined shape. Qt's aliased
// outline of a w x h shape covers w + 1 pixels, so shapes are given one pixel
// less to cover exactly the rectangle.
void SetUpShape(QPainter& painter, const Pen& pen, const Brush& brush)
{
    if (pen.Null)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(ToQColor(pen.Colour), pen.Width <= 1 ? 1 : pen.Width));
    if (brush.Hollow)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(ToQColor(brush.Colour));
}

}  // namespace

void DeviceContext::Ellipse(const Rect& r)
{
    if (r.IsEmpty())
        return;
    painter_.save();
    SetUpShape(painter_, pen_, brush_);
    painter_.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    painter_.restore();
}

QFont DeviceContext::SelectFont(const QFont& font)
{
    QFont old = font_;
    font_ = font;
    return old;
}

Rgb DeviceContext::SetTextColor(Rgb colour)
{
    Rgb old = textColour_;
    textColour_ = colour;
    return old;
}

TextAlign DeviceContext::SetTextAlign(TextAlign align)
{
    TextAlign old = align_;
    align_ = align;
    return old;
}

void DeviceContext::RecordTextBox(int x, int y, std::string_view text)
{
    if (textBoxes_ == nullptr || text.empty())
        return;
    const Size extent = GetTextExtent(text);
    const int top = align_ == TextAlign::Top ? y : y - extent.Height;
    textBoxes_->push_back({x, top, x + extent.Width, top + extent.Height});
}

void DeviceContext::TextOut(int x, int y, std::string_view text)
{
    RecordTextBox(x, y, text);
    if (text.empty() || !textShown_)
        return;
    painter_.setFont(font_);
    painter_.setPen(ToQColor(textColour_));
    const QFontMetrics metrics(font_, painter_.device());
    const int baseline = align_ == TextAlign::Top ? y + metrics.ascent() : y - metrics.descent();
    painter_.drawText(QPoint(x, baseline), ToQString(text));
}

void DeviceContext::TextOutShaped(int x, int y, std::string_view text)
{
    RecordTextBox(x, y, text);
    if (text.empty() || !textShown_)
        return;
    const ShapedText& shaped = Shaped(font_, text, painter_.device());
    const int baseline = align_ == TextAlign::Top ? y + shaped.Ascent : y - shaped.Descent;
    painter_.setPen(ToQColor(textColour_));
    const QPointF origin(x, baseline - shaped.LayoutAscent);
    for (const QGlyphRun& run : shaped.Runs)
        painter_.drawGlyphRun(origin, run);
}

void DeviceContext::TextOutVertical(int x, int y, std::string_view text)
{
    if (text.empty() || !textShown_)
        return;
    painter_.save();
    painter_.setFont(font_);
    painter_.setPen(ToQColor(textColour_));
    const QFontMetrics metrics(font_, painter_.device());
    painter_.translate(x, y);
    painter_.rotate(-90);
    painter_.drawText(QPoint(0, metrics.ascent()), ToQString(text));
    painter_.restore();
}

Size DeviceContext::GetTextExtent(std::string_view text) const
{
    const QFontMetrics metrics(font_, painter_.device());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void DeviceContext::DrawPicture(const Rect& r, const QImage& picture)
{
    painter_.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), picture);
}

namespace {

// Runs `draw` with the painter's origin at the area's top-left, clipped to it,
// and the option's rectangle covering it, as a widget's paint sees itself.
template <typename Draw>
void InArea(QPainter& painter, const Rect& area, QStyleOption& option, Draw draw)
{
    if (area.IsEmpty())
        return;
    painter.save();
    painter.translate(area.Left, area.Top);
    option.rect = QRect(0, 0, area.Width(), area.Height());
    painter.setClipRect(option.rect, Qt::IntersectClip);
    draw();
    painter.restore();
}

}  // namespace

void DeviceContext::DrawStyledControl(const Rect& area, QStyle::ComplexControl control, QStyleOptionComplex& option)
{
    InArea(painter_, area, option,
           [&] { QApplication::style()->drawComplexControl(control, &option, &painter_, nullptr); });
}

void DeviceContext::DrawStyledPrimitive(const Rect& area, QStyle::PrimitiveElement element, QStyleOption& option)
{
    InArea(painter_, area, option, [&] { QApplication::style()->drawPrimitive(element, &option, &painter_, nullptr); });
}


}  // namespace quorvin
