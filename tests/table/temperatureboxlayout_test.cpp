#include <gtest/gtest.h>

#include "data/elementstore.h"
#include "table/sliderlayout.h"
#include "table/tablecell.h"
#include "table/temperatureboxlayout.h"

namespace quorvin {
namespace {

struct BoxCase {
    const char* Name;
    int Cx;
    int Cy;
    Size Wanted;
    Rect Expected;
};

TEST(TemperatureBoxRect, LeftOfTheSliderOnItsBottomLine)
{
    const BoxCase cases[] = {
        {"design size: just fits between magnesium and the slider", 635, 499, {54, 23}, {74, 87, 128, 110}},
        {"design size, too wide: starts right of magnesium", 635, 499, {70, 23}, {74, 87, 128, 110}},
        {"design size, a lower box", 635, 499, {54, 17}, {74, 93, 128, 110}},
        {"wider: the slider has grown, the box keeps its size", 800, 499, {54, 23}, {107, 87, 161, 110}},
        {"twice as wide", 1270, 499, {54, 23}, {204, 87, 258, 110}},
        {"twice the size: in the middle of the taller slider", 1270, 998, {54, 23}, {204, 187, 258, 210}},
        {"nothing wanted", 635, 499, {0, 0}, {128, 110, 128, 110}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TemperatureBoxRect(ComputeTableLayout(c.Cx, c.Cy), c.Wanted), c.Expected);
    }
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool OverlapsACell(const TableLayout& layout, const Rect& r)
{
    for (int z = 1; z <= LastElement; ++z)
        if (Overlap(ElementCellRect(layout, z), r))
            return true;
    return false;
}

TEST(TemperatureBoxRect, ClearOfTheCellsWhereverTheSliderIs)
{
    int checked = 0;
    for (int cx = 400; cx <= 2000; cx += 7) {
        for (int cy = 300; cy <= 1400; cy += 11) {
            const TableLayout layout = ComputeTableLayout(cx, cy);
            const Rect slider = SliderRect(layout);
            if (OverlapsACell(layout, slider))
                continue;  // such a window has no free room beside the slider either
            ++checked;
            const Rect box = TemperatureBoxRect(layout, {54, 23});
            EXPECT_FALSE(OverlapsACell(layout, box)) << cx << "x" << cy;
            EXPECT_FALSE(Overlap(box, slider)) << cx << "x" << cy;
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace quorvin
