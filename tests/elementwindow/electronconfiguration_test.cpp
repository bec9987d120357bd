#include <numeric>

#include <gtest/gtest.h>

#include "elementwindow/electronconfiguration.h"

using namespace quorvin;

namespace {

struct ConfigurationCase {
    int z;
    const char* afterCore;
};

class RuleTableTest : public testing::TestWithParam<ConfigurationCase> {};

// One or two elements from every row of the rule table, written with their
// noble-gas core as chemists write them.
TEST_P(RuleTableTest, GivesTheConfigurationOfItsRow)
{
    EXPECT_EQ(ConfigurationText(GetParam().z, true), GetParam().afterCore);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RuleTableTest,
    testing::Values(
        ConfigurationCase{1, "1s1"}, ConfigurationCase{2, "1s2"}, ConfigurationCase{3, "[He] 2s1"},
        ConfigurationCase{4, "[He] 2s2"}, ConfigurationCase{5, "[He] 2s2 2p1"}, ConfigurationCase{10, "[He] 2s2 2p6"},
        ConfigurationCase{11, "[Ne] 3s1"}, ConfigurationCase{12, "[Ne] 3s2"}, ConfigurationCase{13, "[Ne] 3s2 3p1"},
        ConfigurationCase{18, "[Ne] 3s2 3p6"}, ConfigurationCase{19, "[Ar] 4s1"}, ConfigurationCase{20, "[Ar] 4s2"},
        ConfigurationCase{21, "[Ar] 3d1 4s2"}, ConfigurationCase{23, "[Ar] 3d3 4s2"},
        ConfigurationCase{24, "[Ar] 3d5 4s1"}, ConfigurationCase{25, "[Ar] 3d5 4s2"},
        ConfigurationCase{26, "[Ar] 3d6 4s2"}, ConfigurationCase{28, "[Ar] 3d8 4s2"},
        ConfigurationCase{29, "[Ar] 3d10 4s1"}, ConfigurationCase{30, "[Ar] 3d10 4s2"},
        ConfigurationCase{31, "[Ar] 3d10 4s2 4p1"}, ConfigurationCase{36, "[Ar] 3d10 4s2 4p6"},
        ConfigurationCase{37, "[Kr] 5s1"}, ConfigurationCase{38, "[Kr] 5s2"}, ConfigurationCase{39, "[Kr] 4d1 5s2"},
        ConfigurationCase{40, "[Kr] 4d2 5s2"}, ConfigurationCase{41, "[Kr] 4d4 5s1"},
        ConfigurationCase{45, "[Kr] 4d8 5s1"}, ConfigurationCase{46, "[Kr] 4d10"},
        ConfigurationCase{47, "[Kr] 4d10 5s1"}, ConfigurationCase{48, "[Kr] 4d10 5s2"},
        ConfigurationCase{49, "[Kr] 4d10 5s2 5p1"}, ConfigurationCase{54, "[Kr] 4d10 5s2 5p6"},
        ConfigurationCase{55, "[Xe] 6s1"}, ConfigurationCase{56, "[Xe] 6s2"}, ConfigurationCase{57, "[Xe] 5d1 6s2"},
        ConfigurationCase{58, "[Xe] 4f2 6s2"}, ConfigurationCase{63, "[Xe] 4f7 6s2"},
        ConfigurationCase{64, "[Xe] 4f7 5d1 6s2"}, ConfigurationCase{65, "[Xe] 4f9 6s2"},
        ConfigurationCase{70, "[Xe] 4f14 6s2"}, ConfigurationCase{71, "[Xe] 4f14 5d1 6s2"},
        ConfigurationCase{77, "[Xe] 4f14 5d7 6s2"}, ConfigurationCase{78, "[Xe] 4f14 5d9 6s1"},
        ConfigurationCase{79, "[Xe] 4f14 5d10 6s1"}, ConfigurationCase{80, "[Xe] 4f14 5d10 6s2"},
        ConfigurationCase{81, "[Xe] 4f14 5d10 6s2 6p1"}, ConfigurationCase{82, "[Xe] 4f14 5d10 6s2 6p2"},
        ConfigurationCase{86, "[Xe] 4f14 5d10 6s2 6p6"}, ConfigurationCase{87, "[Rn] 7s1"},
        ConfigurationCase{88, "[Rn] 7s2"}, ConfigurationCase{89, "[Rn] 6d1 7s2"}, ConfigurationCase{90, "[Rn] 6d2 7s2"},
        ConfigurationCase{91, "[Rn] 5f2 6d1 7s2"}, ConfigurationCase{93, "[Rn] 5f4 6d1 7s2"},
        ConfigurationCase{94, "[Rn] 5f6 7s2"}, ConfigurationCase{95, "[Rn] 5f7 7s2"},
        ConfigurationCase{96, "[Rn] 5f7 6d1 7s2"}, ConfigurationCase{97, "[Rn] 5f8 6d1 7s2"},
        ConfigurationCase{98, "[Rn] 5f10 7s2"}, ConfigurationCase{102, "[Rn] 5f14 7s2"},
        ConfigurationCase{103, "[Rn] 5f14 6d1 7s2"}, ConfigurationCase{109, "[Rn] 5f14 6d7 7s2"},
        // 110 to 118 continue filling 6d and then 7p.
        ConfigurationCase{110, "[Rn] 5f14 6d8 7s2"}, ConfigurationCase{111, "[Rn] 5f14 6d9 7s2"},
        ConfigurationCase{112, "[Rn] 5f14 6d10 7s2"}, ConfigurationCase{113, "[Rn] 5f14 6d10 7s2 7p1"},
        ConfigurationCase{118, "[Rn] 5f14 6d10 7s2 7p6"}),
    [](const testing::TestParamInfo<ConfigurationCase>& row) { return "Z" + std::to_string(row.param.z); });

TEST(ElectronConfiguration, WritesEverySubshellInDisplayOrder)
{
    EXPECT_EQ(ConfigurationText(26, false), "1s2 2s2 2p6 3s2 3p6 3d6 4s2");
    EXPECT_EQ(ConfigurationText(46, false), "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10");
}

TEST(ElectronConfiguration, HoldsZElectronsWithinEverySubshellsCapacity)
{
    for (int z = 1; z <= 118; ++z) {
        const SubshellCounts counts = SubshellOccupancy(z);
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), z) << "Z " << z;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const char kind = Subshells[i].Kind;
            const int capacity = kind == 's' ? 2 : kind == 'p' ? 6 : kind == 'd' ? 10 : 14;
            EXPECT_GE(counts[i], 0) << "Z " << z << " " << Subshells[i].Label;
            EXPECT_LE(counts[i], capacity) << "Z " << z << " " << Subshells[i].Label;
        }
    }
}

TEST(ElectronConfiguration, NoElectronsOutsideTheTable)
{
    for (int z : {0, -1, 119}) {
        EXPECT_EQ(ConfigurationText(z, false), "") << z;
        EXPECT_EQ(ShellOccupancy(z), ShellTotals{}) << z;
    }
}

struct ShellCase {
    int z;
    ShellTotals shells;
};

class ShellOccupancyTest : public testing::TestWithParam<ShellCase> {};

TEST_P(ShellOccupancyTest, SumsTheSubshellsByShell)
{
    EXPECT_EQ(ShellOccupancy(GetParam().z), GetParam().shells);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ShellOccupancyTest,
    testing::Values(ShellCase{1, {1, 0, 0, 0, 0, 0, 0}}, ShellCase{26, {2, 8, 14, 2, 0, 0, 0}},
                    ShellCase{46, {2, 8, 18, 18, 0, 0, 0}}, ShellCase{86, {2, 8, 18, 32, 18, 8, 0}},
                    ShellCase{110, {2, 8, 18, 32, 32, 16, 2}}, ShellCase{112, {2, 8, 18, 32, 32, 18, 2}},
                    ShellCase{118, {2, 8, 18, 32, 32, 18, 8}}),
    [](const testing::TestParamInfo<ShellCase>& row) { return "Z" + std::to_string(row.param.z); });

// Labels 8 pixels a character, counts 4.
int FakeWidth(std::string_view text, bool superscript)
{
    return static_cast<int>(text.size()) * (superscript ? 4 : 8);
}

TEST(ConfigurationLine, CountAfterSOrPTucksThreePixelsCloser)
{
    // Scandium: ... 3p6 3d1 4s2; compare the gap after 3p with the one after 3d.
    const std::vector<ConfigurationPiece> pieces = LayOutConfigurationLine(21, 1000, FakeWidth);
    auto gapAfter = [&](const char* label) {
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            if (pieces[i].Text == label)
                return pieces[i + 1].X - (pieces[i].X + FakeWidth(label, false));
        }
        return 999;
    };
    EXPECT_EQ(gapAfter("3p"), -3);
    EXPECT_EQ(gapAfter("3d"), 0);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().X, 10);
    EXPECT_EQ(pieces.front().Y, 178);
    EXPECT_EQ(pieces[1].Y, 170);
    EXPECT_TRUE(pieces[1].Superscript);
}

TEST(ConfigurationLine, TooLongALineIsWrittenAfterItsCore)
{
    // Rutherfordium: eighteen subshells end at x = 354 with these widths.
    const std::vector<ConfigurationPiece> full = LayOutConfigurationLine(104, 1000, FakeWidth);
    EXPECT_EQ(full.front().Text, "1s");
    const std::vector<ConfigurationPiece> narrow = LayOutConfigurationLine(104, 339, FakeWidth);
    ASSERT_EQ(narrow.size(), 7u);
    EXPECT_EQ(narrow[0].Text, "[Rn] ");
    EXPECT_EQ(narrow[1].Text, "5f");
    EXPECT_EQ(narrow[1].X, 10 + FakeWidth("[Rn] ", false));
    EXPECT_EQ(narrow[2].Text, "14");
    // A line that fits keeps every subshell.
    EXPECT_EQ(LayOutConfigurationLine(26, 339, FakeWidth).front().Text, "1s");
}

}  // namespace
