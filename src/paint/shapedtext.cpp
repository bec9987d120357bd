#include "paint/shapedtext.h"

#include <deque>
#include <string>
#include <unordered_map>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QString>
#include <QTextLayout>

namespace quorvin {

namespace {

// Shaped texts by font, then by text. The fonts are the few shared cell
// fonts, the same objects paint after paint, so finding one is a pointer
// comparison; building a font's key string instead cost a quarter of a paint.
class ShapedTextCache {
public:
    const ShapedText& Get(const QFont& font, std::string_view text, QPaintDevice* device)
    {
        FontTexts& texts = TextsFor(font, device != nullptr ? device->logicalDpiY() : 0);
        auto found = texts.Texts.find(std::string(text));
        if (found != texts.Texts.end())
            return found->second;
        return texts.Texts.emplace(std::string(text), Shape(font, text, device)).first->second;
    }

private:
    struct FontTexts {
        QFont Font;
        int Dpi;
        std::unordered_map<std::string, ShapedText> Texts;
    };
    static constexpr std::size_t MaxFonts = 8;  // three cell fonts; a resize brings three more

    FontTexts& TextsFor(const QFont& font, int dpi)
    {
        for (FontTexts& entry : fonts_) {
            if (entry.Dpi == dpi && entry.Font == font)
                return entry;
        }
        if (fonts_.size() >= MaxFonts)
            fonts_.clear();
        fonts_.push_back({font, dpi, {}});
        return fonts_.back();
    }

    static ShapedText Shape(const QFont& font, std::string_view text, QPaintDevice* device)
    {
        ShapedText shaped;
        const QFontMetrics metrics(font, device);
        shaped.Ascent = metrics.ascent();
        shaped.Descent = metrics.descent();
        QTextLayout layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font, device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            shaped.LayoutAscent = line.ascent();
            shaped.Runs = layout.glyphRuns();
        }
        return shaped;
    }

    std::deque<FontTexts> fonts_;
};

}  // namespace

const ShapedText& Shaped(const QFont& font, std::string_view text, QPaintDevice* device)
{
    static ShapedTextCache cache;
    return cache.Get(font, text, device);
}

}  // namespace quorvin
