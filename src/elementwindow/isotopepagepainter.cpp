#include "elementwindow/isotopepagepainter.h"

#include <QFont>

#include "elementwindow/isotopepagelayout.h"
#include "elementwindow/windowpainter.h"
#include "paint/devicecontext.h"
#include "paint/textdrawing.h"

namespace quorvin {

void DrawDecayArrow(DeviceContext& dc, int& x, int y)
{
    dc.MoveTo(x, y + 6);
    dc.LineTo(x + 10, y + 6);
    dc.LineTo(x + 7, y + 8);
    dc.LineTo(x + 7, y + 4);
    dc.LineTo(x + 10, y + 6);
    x += DecayArrowWidth;
}

namespace {

constexpr FontNumber CellFont = FontNumber::TimesNewRoman20;

void DrawFills(DeviceContext& dc, const std::vector<FilledRect>& fills)
{
    for (const FilledRect& fill : fills)
        dc.FillRect(fill.Area, fill.Colour);
}

void DrawNuclideAndDecay(DeviceContext& dc, const IsotopeRow& row)
{
    int x = IsotopeTextX;
    for (const RunPiece& piece : row.Pieces) {
        switch (piece.What) {
        case RunPiece::Kind::Text:
            DrawTextRun(dc, x, row.Y + piece.Dy, MakeFont(piece.Font, piece.Size, false), piece.Text);
            break;
        case RunPiece::Kind::Arrow: DrawDecayArrow(dc, x, row.Y); break;
        case RunPiece::Kind::Gap: x += PieceGap; break;
        }
    }
}

void DrawRow(DeviceContext& dc, const IsotopeRow& row)
{
    DrawFills(dc, row.Grid);
    dc.SetTextColor(row.Colour);
    DrawNuclideAndDecay(dc, row);
    dc.SetTextColor(Black);
    const QFont cellFont = MakeFont(CellFont, 12, false);
    DrawTextInFont(dc, HalfLifeX, row.Y, cellFont, row.HalfLife);
    DrawTextInFont(dc, AbundanceX, row.Y, cellFont, row.Abundance);
}

}  // namespace

void PaintIsotopePage(DeviceContext& dc, const ElementRecord& element, PageHalf half)
{
    const IsotopePageLayout layout = LayOutIsotopePage(element, half, dc.ClientSize(), [&](const RunPiece& piece) {
        return TextExtentIn(dc, MakeFont(piece.Font, piece.Size, false), piece.Text).Width;
    });
    const Rgb previousColour = dc.SetTextColor(Black);
    const Pen previousPen = dc.SelectPen(BlackPen);
    DrawFills(dc, layout.Background);
    DrawTextsInFont(dc, layout.Titles, MakeFont("Times New Roman Bold", PixelHeightForPoints(10)));
    for (const IsotopeRow& row : layout.Rows)
        DrawRow(dc, row);
    if (layout.HasTurnCorner)
        DrawTurnCorner(dc);
    dc.SelectPen(previousPen);
    dc.SetTextColor(previousColour);
}

}  // namespace quorvin
