#include "elementwindow/xraypagepainter.h"

#include <QFont>

#include "elementwindow/xraypagelayout.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"

namespace quorvin {

namespace {

void DrawInFont(DeviceContext& dc, const std::vector<PlacedText>& texts, const QFont& font)
{
    const QFont previous = dc.SelectFont(font);
    for (const PlacedText& text : texts)
        dc.TextOut(text.X, text.Y, text.Text);
    dc.SelectFont(previous);
}

void DrawTableLines(DeviceContext& dc, const XRayPageLayout& layout)
{
    for (const Rect& line : layout.WhiteLines)
        dc.FillRect(line, White);
}

}  // namespace

void PaintXRayPage(DeviceContext& dc, const ElementRecord& element, Rect page, PageHalf half)
{
    const XRayPageLayout layout = LayOutXRayPage(element, page, half);
    DrawInFont(dc, layout.Headings, MakeFont("Times New Roman", PixelHeightForPoints(14)));
    DrawTableLines(dc, layout);
    DrawInFont(dc, layout.RowTexts, MakeFont("Times New Roman", PixelHeightForTenths(85)));
}

}  // namespace quorvin
