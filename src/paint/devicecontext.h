#pragma once

// A thin drawing surface over QPainter with the semantics the painting code
// is written against:
//  - a Rect (l, t, r, b) covers x from l to r - 1 and y from t to b - 1;
//  - FillRect fills exactly those pixels, FrameRect draws a one-pixel frame
//    on the rectangle's outermost pixels;
//  - there is a current position: MoveTo sets it, LineTo draws a line from it
//    that stops before its end point, then moves there;
//  - Ellipse and Rectangle use the current pen for the outline and the
//    current brush for the inside (a hollow brush leaves the inside alone);
//  - text is drawn at a reference point, at the top-left of the text's cell
//    or (with TextAlign::Bottom) its bottom-left, in the current text colour,
//    on a transparent background;
//  - shapes and lines are not anti-aliased, so every pixel lands where it is
//    asked; text may be.
//
// The painter is borrowed: the caller begins and ends it. The surface size is
// the size of the client area being painted, which some painting code measures.

#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QStyle>

#include "paint/geometry.h"

class QImage;
class QPainter;

namespace quorvin {

struct Pen {
    Rgb Colour = Black;
    int Width = 1;
    bool Null = false;  // draws nothing
};

struct Brush {
    Rgb Colour = White;
    bool Hollow = false;  // fills nothing
};

inline constexpr Pen BlackPen{};
inline constexpr Pen NullPen{Black, 1, true};
inline constexpr Brush BlackBrush{Black, false};
inline constexpr Brush WhiteBrush{White, false};
inline constexpr Brush HollowBrush{White, true};

constexpr Pen SolidPen(Rgb colour, int width = 1)
{
    return {colour, width, false};
}

constexpr Brush SolidBrush(Rgb colour)
{
    return {colour, false};
}

enum class TextAlign { Top, Bottom };

QColor ToQColor(Rgb colour);

class DeviceContext {
public:
    DeviceContext(QPainter& painter, Size clientSize);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Size ClientSize() const { return clientSize_; }
    // Device pixels per pixel of the drawing: 2 on a HiDPI screen.
    qreal DevicePixelRatio() const;

    // Limits all drawing to `r`, within any limit set before, until
    // ClearClip.
    void IntersectClip(const Rect& r);
    void ClearClip();

    void FillRect(const Rect& r, Rgb colour);
    void FrameRect(const Rect& r, Rgb colour);

    // Selects a pen or brush; returns the one selected before.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    Point CurrentPosition() const { return position_; }

    void Ellipse(const Rect& r);

    // Returns the font or alignment selected before.
    QFont SelectFont(const QFont& font);
    const QFont& CurrentFont() const { return font_; }
    Rgb SetTextColor(Rgb colour);
    TextAlign SetTextAlign(TextAlign align);

    // With false, the text operations below draw nothing and everything else
    // is drawn as before: comparing a drawing with and without its texts
    // shows where the texts land.
    void SetTextShown(bool shown) { textShown_ = shown; }
    // While set, the box of every text drawn (from its reference point, its
    // width by the font's cell height) is added to `boxes`: for checks that
    // texts keep out of each other's way. Not for upward text.
    void RecordTextBoxes(std::vector<Rect>* boxes) { textBoxes_ = boxes; }

    // Draws UTF-8 text with its reference point at (x, y).
    void TextOut(int x, int y, std::string_view text);
    // Draws like TextOut, from glyphs shaped once per font and text and kept
    // for the run: for the texts drawn again on every paint (the table's
    // cells), which would otherwise be shaped anew each time.
    void TextOutShaped(int x, int y, std::string_view text);
    // Draws text that runs upward, rotated 90 degrees counter-clockwise about
    // (x, y); the top of the glyphs faces left, so the text occupies x to
    // x + its height, going up from y.
    void TextOutVertical(int x, int y, std::string_view text);
    // The width of the text and the height of the current font's cell.
    Size GetTextExtent(std::string_view text) const;

    void DrawPicture(const Rect& r, const QImage& picture);

    // Draws a control, or a part of one, as the application's style paints a
    // widget of its kind filling `area`: for widgets shown in a drawing,
    // which has none. The option's rectangle is set to the area, whose
    // top-left is the control's origin; nothing is drawn outside the area.
    void DrawStyledControl(const Rect& area, QStyle::ComplexControl control, QStyleOptionComplex& option);
    void DrawStyledPrimitive(const Rect& area, QStyle::PrimitiveElement element, QStyleOption& option);

private:
    void DrawPixels(const std::vector<Point>& pixels);
    void RecordTextBox(int x, int y, std::string_view text);

    QPainter& painter_;
    Size clientSize_;
    Pen pen_ = BlackPen;
    Brush brush_ = WhiteBrush;
    Point position_;
    QFont font_;
    Rgb textColour_ = Black;
    TextAlign align_ = TextAlign::Top;
    bool textShown_ = true;
    std::vector<Rect>* textBoxes_ = nullptr;
};

}  // namespace quorvin
