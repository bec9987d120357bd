#include <gtest/gtest.h>

#include "elementwindow/windowlayout.h"
#include "elementwindow/xraypagelayout.h"
#include "recordfixtures.h"

using namespace quorvin;
using namespace quorvin::test;

namespace {

const Rect Page = PageRect(ElementWindowClientSize);  // top T = 154

std::vector<std::string> RowAt(const XRayPageLayout& layout, int y)
{
    std::vector<std::string> texts;
    for (const PlacedText& t : layout.RowTexts) {
        if (t.Y == y)
            texts.push_back(t.Text);
    }
    return texts;
}

TEST(XRayWavelength, IsHcOverE)
{
    EXPECT_NEAR(WavelengthAngstrom(8047.78), 1.5406, 5e-5);
    EXPECT_NEAR(WavelengthAngstrom(12398.424349428935), 1.0, 1e-12);
}

TEST(XRayPage, FirstHalfShowsEmissionLinesAndLevelsKToM2)
{
    const ElementRecord cu = CopperLike();
    ASSERT_EQ(InitialXRayHalf(cu), PageHalf::First);
    const XRayPageLayout layout = LayOutXRayPage(cu, Page, PageHalf::First);
    EXPECT_EQ(layout.EmissionRows, 8);
    EXPECT_EQ(layout.BindingRows, 6);
    EXPECT_EQ(RowAt(layout, 154 + 20), (std::vector<std::string>{"Kα1", "8047.78", "eV", " 1.5406", "Å"}));
    EXPECT_EQ(RowAt(layout, 154 + 125)[0], "Lγ1");
    EXPECT_EQ(RowAt(layout, 154 + 170)[0], "K");
    EXPECT_EQ(RowAt(layout, 154 + 245)[0], "M2");
    EXPECT_TRUE(RowAt(layout, 154 + 260).empty());
    // Each row's rule two pixels above it, and the rules that close the tables.
    const std::vector<Rect>& lines = layout.WhiteLines;
    EXPECT_EQ(lines.front(), (Rect{5, 172, 339, 173}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), Rect{5, 154 + 140 - 2, 339, 154 + 140 - 1}), lines.end());
    EXPECT_EQ(lines.back(), (Rect{5, 154 + 260 - 2, 333, 154 + 260 - 1}));
}

TEST(XRayPage, SecondHalfShowsLevelsM3ToN3)
{
    const XRayPageLayout layout = LayOutXRayPage(CopperLike(), Page, PageHalf::Second);
    EXPECT_EQ(layout.EmissionRows, 0);
    EXPECT_EQ(layout.Headings.size(), 2u);
    EXPECT_EQ(layout.WhiteLines.front(), (Rect{5, 154 + 18, 339, 154 + 19}));  // the emission table's closing rule
    EXPECT_EQ(RowAt(layout, 154 + 170)[0], "M3");
    EXPECT_EQ(RowAt(layout, 154 + 245)[0], "N3");
}

TEST(XRayPage, AZeroEndsItsTableANegativeLeavesItsRowBlank)
{
    ElementRecord e = CopperLike();
    e.FluorescenceEnergies[2] = 0.0;
    e.BindingEnergies[1] = -5.0;
    const XRayPageLayout layout = LayOutXRayPage(e, Page, PageHalf::First);
    EXPECT_EQ(layout.EmissionRows, 2);
    EXPECT_EQ(RowAt(layout, 154 + 185), (std::vector<std::string>{"L1"}));
    EXPECT_EQ(RowAt(layout, 154 + 200)[3], "13.0195");  // L2 at 952.3 eV, its own wavelength
}

TEST(XRayPage, NoDataShowsHeadingsAndClosingRules)
{
    const ElementRecord e = NamedRecord(0, " n", "Neutron", 1.0);
    EXPECT_EQ(InitialXRayHalf(e), PageHalf::Single);
    const XRayPageLayout layout = LayOutXRayPage(e, Page, PageHalf::Single);
    EXPECT_TRUE(layout.RowTexts.empty());
    EXPECT_EQ(layout.WhiteLines, (std::vector<Rect>{{5, 172, 339, 173}, {5, 322, 333, 323}}));
}

TEST(XRayPage, DataUpToM2HasOneHalf)
{
    ElementRecord e = CopperLike();
    for (int i = 6; i < 12; ++i)
        e.BindingEnergies[i] = 0.0;
    EXPECT_EQ(InitialXRayHalf(e), PageHalf::Single);
}

}  // namespace
