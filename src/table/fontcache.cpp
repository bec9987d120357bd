#include "table/fontcache.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <QFontInfo>
#include <QFontMetrics>

#include "paint/devicecontext.h"

namespace quorvin {

namespace {

constexpr std::string_view BoldSuffix = " Bold";

QString FamilyForFace(std::string_view face)
{
    if (face == "Arial")
        return QStringLiteral("Liberation Sans");
    if (face == "Times New Roman")
        return QStringLiteral("Liberation Serif");
    return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

// Checks once per run whether a face can be had, and reports it once when
// not: painting asks for the same faces for every text of every paint, and
// one line is enough to tell the user what is missing.
void CheckFaceOnce(const QFont& font, const QString& family)
{
    static std::set<QString> checked;
    if (!checked.insert(family).second)
        return;
    if (QFontInfo(font).family() != family)
        std::fprintf(stderr, "quorvin: font \"%s\" is not installed; drawing in the default font\n",
                     family.toUtf8().constData());
}

}  // namespace

QFont MakeFont(const std::string& faceName, int pixelHeight)
{
    std::string_view face = faceName;
    bool bold = false;
    if (face.size() > BoldSuffix.size() && face.substr(face.size() - BoldSuffix.size()) == BoldSuffix) {
        face.remove_suffix(BoldSuffix.size());
        bold = true;
    }
    const QString family = FamilyForFace(face);
    QFont font(family);
    if (pixelHeight > 0)
        font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    CheckFaceOnce(font, family);
    return font;
}

QFont MakeVerticalFont(int size)
{
    // The size is the height of the whole character cell (ascent plus
    // descent), not the em height: scale it down by the face's cell ratio.
    QFont font = MakeFont("Arial", 0);
    font.setWeight(QFont::Medium);
    if (size > 0) {
        font.setPixelSize(100);
        const int cell = QFontMetrics(font).height();
        font.setPixelSize(std::max(1, size * 100 / cell));
    }
    return font;
}

namespace {

QFont PointFont(FontNumber number, int size, bool bold)
{
    return MakeFont(FaceNameForFont(number, bold), PixelHeightForSize(size));
}

}  // namespace

void DrawTextAt(DeviceContext& dc, int x, int y, FontNumber font, int size, TextStyle style, std::string_view text)
{
    if (style == TextStyle::Vertical) {
        const QFont previous = dc.SelectFont(MakeVerticalFont(size));
        dc.TextOutVertical(x, y, text);
        dc.SelectFont(previous);
        return;
    }
    const QFont previous = dc.SelectFont(PointFont(font, size, style == TextStyle::Bold));
    dc.TextOut(x, y, text);
    dc.SelectFont(previous);
}

void DrawTextRun(DeviceContext& dc, int& x, int y, FontNumber font, int size, bool bold, std::string_view text)
{
    const QFont previous = dc.SelectFont(PointFont(font, size, bold));
    dc.TextOut(x, y, text);
    x += dc.GetTextExtent(text).Width;
    dc.SelectFont(previous);
}

void DrawTextCentered(DeviceContext& dc, int centreX, int y, FontNumber font, int size, TextStyle style,
                      std::string_view text)
{
    const bool bold = style == TextStyle::Bold;
    const QFont previous = dc.SelectFont(PointFont(font, size, bold));
    const int width = dc.GetTextExtent(text).Width;
    dc.TextOut(centreX - width / 2, y, text);
    dc.SelectFont(previous);
}

void DrawTextInFont(DeviceContext& dc, int x, int y, const QFont& font, std::string_view text)
{
    const QFont previous = dc.SelectFont(font);
    dc.TextOut(x, y, text);
    dc.SelectFont(previous);
}

void FontCache::RecreateSharedFonts(int cy, bool highColour)
{
    const SharedFontSpecs specs = SharedFontSpecsFor(cy, highColour);
    SymbolFont = MakeFont(specs.Symbol.Face, PixelHeightForTenths(specs.Symbol.Tenths));
    MassFont = MakeFont(specs.Mass.Face, PixelHeightForTenths(specs.Mass.Tenths));
    NumberFont = MakeFont(specs.Number.Face, PixelHeightForTenths(specs.Number.Tenths));
    HeadingFont = MakeFont(specs.Heading.Face, PixelHeightForTenths(specs.Heading.Tenths));
}

}  // namespace quorvin
