#include "elementwindow/physicalpagepainter.h"

#include "elementwindow/physicalpagelayout.h"
#include "paint/devicecontext.h"
#include "paint/textdrawing.h"

namespace quorvin {

namespace {

constexpr FontNumber PageFont = FontNumber::TimesNewRoman1;
constexpr int PageTextSize = 12;

void DrawGrid(DeviceContext& dc, const PhysicalPageLayout& layout)
{
    for (const Rect& line : layout.WhiteLines)
        dc.FillRect(line, White);
}

void DrawTexts(DeviceContext& dc, const std::vector<PlacedText>& texts)
{
    for (const PlacedText& text : texts)
        DrawTextAt(dc, text.X, text.Y, PageFont, PageTextSize, TextStyle::Regular, text.Text);
}

void DrawOxidationStates(DeviceContext& dc, const PhysicalPageLayout& layout)
{
    int x = layout.OxidationX;
    for (const std::string& state : layout.OxidationStates) {
        DrawTextRun(dc, x, layout.OxidationY, PageFont, PageTextSize, false, state);
        x += OxidationStateGap;
    }
}

}  // namespace

void PaintPhysicalPage(DeviceContext& dc, const ElementRecord& element, Rect page)
{
    const PhysicalPageLayout layout = LayOutPhysicalPage(element, page);
    DrawGrid(dc, layout);
    DrawTexts(dc, layout.Labels);
    DrawTexts(dc, layout.Values);
    DrawOxidationStates(dc, layout);
}

}  // namespace quorvin
