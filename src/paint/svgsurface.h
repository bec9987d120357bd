#pragma once

// A DeviceContext's surface that writes an SVG document: rectangles as
// rect elements, lines as path segments, ellipses as ellipse or circle
// elements, text as text elements in the fonts named, at the pixel sizes of
// the drawing. The document declares its size in pixels with a matching
// view box, so that viewers show it at the drawing's size, where its shapes
// cover the pixels the program's own rendering fills.
//
// Styles are written once: each text style (font and colour) is a class of
// the document's style sheet, and shapes drawn one after another in the same
// colours share a group that carries them. A picture's art is taken in once
// as a symbol and placed wherever it is drawn; what only a QPainter can draw
// (the style's controls) is embedded as a PNG image of its area.

#include <string>
#include <vector>

#include <QByteArray>

#include "paint/drawingsurface.h"

namespace quorvin {

class SvgSurface final : public DrawingSurface {
public:
    // A drawing of `size` pixels entitled `title`.
    SvgSurface(Size size, std::string_view title);

    // The document as UTF-8, with everything drawn so far.
    QByteArray Document();

    qreal DevicePixelRatio() const override { return 1.0; }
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
    // An element waiting to be written: drawn in the style of the current
    // run, it goes into the run's group, or carries the style itself when
    // it is the only one.
    struct Element {
        std::string Name;
        std::string Attributes;  // each with a leading space
        std::string Content;     // escaped
        std::string PathData;    // a path's segments, which the next line in the same style extends
    };
    struct TextClass {
        QFont Font;
        QFont Unhinted;  // the font as viewers lay it out
        Rgb Colour;
        std::string Name;
    };
    struct Symbol {
        const VectorPicture* Picture;
        std::string Id;
    };

    void Add(Element element, const std::string& style);
    void FlushRun();
    void AddText(std::string attributes, std::string_view text, const QFont& font, Rgb colour);
    const TextClass& TextClassFor(const QFont& font, Rgb colour);
    const std::string& SymbolFor(const VectorPicture& picture);

    Size size_;
    std::string title_;
    std::string body_;
    std::string defs_;
    std::string styleSheet_;
    std::string runStyle_;
    std::vector<Element> run_;
    int openClips_ = 0;
    int clipCount_ = 0;
    std::vector<TextClass> textClasses_;
    std::vector<Symbol> symbols_;
};

}  // namespace quorvin
