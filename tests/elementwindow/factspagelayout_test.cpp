#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include "elementwindow/factspagelayout.h"
#include "elementwindow/windowlayout.h"
#include "recordfixtures.h"

using namespace quorvin;
using namespace quorvin::test;

namespace {

std::size_t CodePoints(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// A paragraph of ordinary words, as long as the longest description.
const std::string Paragraph =
    "Iron is a silvery-white metal that rusts in moist air. It is the fourth most abundant element in "
    "the crust of the Earth and the main part of its core. Pure iron is soft, but with a little carbon "
    "it becomes steel, the most used of all metals. Iron takes part in carrying oxygen in the blood of "
    "animals, bound in haemoglobin. It has been smelted since about 1500 BC and gave its name to the Iron "
    "Age. Meteorites bring iron that is mixed with nickel.";

TEST(DescriptionWrap, LinesHoldAtMost56CharactersAndLoseNothing)
{
    ASSERT_EQ(Paragraph.size(), 447u);
    const std::vector<std::string> lines = WrapDescription(Paragraph);
    EXPECT_LE(lines.size(), 9u);
    for (const std::string& line : lines)
        EXPECT_LE(CodePoints(line), 56u) << line;
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].front(), ' ') << i;  // the blank of the break starts the next line
    EXPECT_EQ(Joined(lines), Paragraph);
}

struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksAsExpected)
{
    EXPECT_EQ(WrapDescription(GetParam().text), GetParam().lines);
}

const std::string A55(55, 'a');
const std::string B60(60, 'b');

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    testing::Values(WrapCase{"Empty", "", {""}}, WrapCase{"Exactly56", std::string(56, 'x'), {std::string(56, 'x')}},
                    // The 57th character is a blank: the break falls right there.
                    WrapCase{
                        "BlankAtTheLimit", "Ab" + std::string(54, 'c') + " dd", {"Ab" + std::string(54, 'c'), " dd"}},
                    // Otherwise back to the last blank before it.
                    WrapCase{"BackToTheLastBlank", "One " + A55, {"One", " " + A55}},
                    // A run of more than 55 characters without a blank is broken at the line's end.
                    WrapCase{"LongRun", B60 + " end", {B60.substr(0, 56), "bbbb end"}},
                    WrapCase{"LongRunAfterABreak", "Word " + B60, {"Word", " " + B60.substr(0, 55), "bbbbb"}},
                    // Multi-byte characters count once and are never split.
                    WrapCase{"Utf8", "Ö" + std::string(54, 'o') + "ö ab", {"Ö" + std::string(54, 'o') + "ö", " ab"}}),
    [](const testing::TestParamInfo<WrapCase>& row) { return row.param.name; });

TEST(DescriptionWrap, StopsAfterTwelveLines)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += std::string(50, 'w') + " ";
    EXPECT_EQ(WrapDescription(text).size(), 12u);
}

TEST(DescriptionWrap, ALineTooWideForThePageEndsAtAnEarlierBlank)
{
    // Wide letters: a line of "W" fits only 20 of them, by width.
    const auto fits = [](std::string_view line) { return std::count(line.begin(), line.end(), 'W') <= 20; };
    const std::string text = std::string(12, 'W') + " " + std::string(12, 'W') + " abc " + std::string(30, 'W');
    const std::vector<std::string> lines = WrapDescription(text, 56, 12, fits);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(12, 'W'));
    EXPECT_EQ(lines[1], " " + std::string(12, 'W') + " abc");
    EXPECT_EQ(lines[2], " " + std::string(30, 'W'));  // no blank to go back to: left as it is
    EXPECT_EQ(Joined(lines), text);
    // What fits stays as the character count wraps it.
    EXPECT_EQ(WrapDescription(Paragraph, 56, 12, [](std::string_view) { return true; }), WrapDescription(Paragraph));
}

TEST(DescriptionWrap, UppercaseLinesStartAtTenOthersAtSeven)
{
    EXPECT_EQ(DescriptionLineX("Iron"), 10);
    EXPECT_EQ(DescriptionLineX(" iron"), 7);
    EXPECT_EQ(DescriptionLineX("iron"), 7);
    EXPECT_EQ(DescriptionLineX(""), 7);
}

TEST(FactsPage, FactsTitleAndDescriptionPlaces)
{
    ElementRecord he = NamedRecord(2, "He", "Helium", 4.0026);
    std::strcpy(he.Discoverer, "Ramsay");
    std::strcpy(he.Description, "Helium is light. it floats");
    he.SolarSystemAbundance = 0.0025;
    he.SeaAbundance = 1.05;
    const Rect page = PageRect(ElementWindowClientSize);
    const FactsPageLayout layout = LayOutFactsPage(he, page);

    ASSERT_EQ(layout.Facts.size(), 6u);
    EXPECT_EQ(layout.Facts[0].Y, 154);
    EXPECT_EQ(layout.Facts[0].Value, " Ramsay");
    EXPECT_EQ(layout.Facts[1].Value, " ");  // a missing fact shows its label and a blank
    EXPECT_EQ(layout.Facts[3].Label, "Abundance in Solar System:");
    EXPECT_EQ(layout.Facts[3].Value, " 0.0025 %");
    EXPECT_EQ(layout.Facts[4].Value, " 1 mg/L");
    EXPECT_EQ(layout.Facts[5].Y, 154 + 90);
    EXPECT_EQ(layout.Facts[5].Value, "");  // a missing abundance shows the label alone
    EXPECT_EQ(layout.WhiteLines[0], (Rect{5, 170, 339, 171}));
    EXPECT_EQ(layout.WhiteLines[6], (Rect{5, 282, 339, 283}));
    EXPECT_EQ(layout.Title, (PlacedText{10, 264, "Facts about Helium"}));
    EXPECT_EQ(layout.Description, (std::vector<PlacedText>{{10, 284, "Helium is light. it floats"}}));
}

TEST(FactsPage, CrustAbundanceIsPerKilogram)
{
    ElementRecord o = NamedRecord(8, " O", "Oxygen", 15.9994);
    o.CrustAbundance = 461000;
    EXPECT_EQ(LayOutFactsPage(o, PageRect(ElementWindowClientSize)).Facts[5].Value, " 5e+05 mg/kg");
}

}  // namespace
