#include "elementwindow/isotopepagepainter.h"

#include <deque>

#include <QFont>

#include "elementwindow/isotopepagelayout.h"
#include "elementwindow/windowpainter.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"

namespace quorvin {

void DrawDecayArrow(DeviceContext& dc, int& x, int y)
{
    dc.MoveTo(x, y + 6);
    dc.LineTo(x + 10, y + 6);
    dc.LineTo(x + 7, y + 8);
    dc.LineTo(x + 7, y + 4);
    dc.LineTo(x + 10, y + 6);
    x += 14;
}

namespace {

constexpr FontNumber CellFont = FontNumber::TimesNewRoman20;

// The few fonts of one paint's rows, each made once. The benchmark of the
// longest list (polonium) put its page near 1 ms while every text piece made
// its own font; the rows use four fonts among some 250 pieces.
class RowFonts {
public:
    const QFont& Get(FontNumber number, int size)
    {
        for (const Entry& entry : fonts_) {
            if (entry.Number == number && entry.Size == size)
                return entry.Font;
        }
        fonts_.push_back({number, size, MakeFont(FaceNameForFont(number, false), PixelHeightForSize(size))});
        return fonts_.back().Font;
    }

private:
    struct Entry {
        FontNumber Number;
        int Size;
        QFont Font;
    };
    std::deque<Entry> fonts_;
};

void DrawFills(DeviceContext& dc, const std::vector<FilledRect>& fills)
{
    for (const FilledRect& fill : fills)
        dc.FillRect(fill.Area, fill.Colour);
}

void DrawTitles(DeviceContext& dc, const IsotopePageLayout& layout)
{
    const QFont previous = dc.SelectFont(MakeFont("Times New Roman Bold", PixelHeightForPoints(10)));
    for (const PlacedText& title : layout.Titles)
        dc.TextOut(title.X, title.Y, title.Text);
    dc.SelectFont(previous);
}

void DrawNuclideAndDecay(DeviceContext& dc, const IsotopeRow& row, RowFonts& fonts)
{
    int x = IsotopeTextX;
    const QFont previous = dc.CurrentFont();
    for (const RunPiece& piece : row.Pieces) {
        switch (piece.What) {
        case RunPiece::Kind::Text:
            DrawRunInFont(dc, x, row.Y + piece.Dy, piece.Text, fonts.Get(piece.Font, piece.Size));
            break;
        case RunPiece::Kind::Arrow: DrawDecayArrow(dc, x, row.Y); break;
        case RunPiece::Kind::Gap: x += 3; break;
        }
    }
    dc.SelectFont(previous);
}

void DrawRow(DeviceContext& dc, const IsotopeRow& row, RowFonts& fonts)
{
    DrawFills(dc, row.Grid);
    dc.SetTextColor(row.Colour);
    DrawNuclideAndDecay(dc, row, fonts);
    dc.SetTextColor(Black);
    DrawTextInFont(dc, HalfLifeX, row.Y, fonts.Get(CellFont, 12), row.HalfLife);
    DrawTextInFont(dc, AbundanceX, row.Y, fonts.Get(CellFont, 12), row.Abundance);
}

}  // namespace

void PaintIsotopePage(DeviceContext& dc, const ElementRecord& element, PageHalf half)
{
    const IsotopePageLayout layout = LayOutIsotopePage(element, half, dc.ClientSize());
    const Rgb previousColour = dc.SetTextColor(Black);
    const Pen previousPen = dc.SelectPen(BlackPen);
    DrawFills(dc, layout.Background);
    DrawTitles(dc, layout);
    RowFonts fonts;
    for (const IsotopeRow& row : layout.Rows)
        DrawRow(dc, row, fonts);
    if (layout.HasTurnCorner)
        DrawTurnCorner(dc);
    dc.SelectPen(previousPen);
    dc.SetTextColor(previousColour);
}

}  // namespace quorvin
