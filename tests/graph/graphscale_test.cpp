#include <gtest/gtest.h>

#include "graph/graphscale.h"

using namespace quorvin;

namespace {

template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

GraphValues ValuesOf(std::initializer_list<std::pair<int, double>> entries)
{
    GraphValues values;
    for (const auto& [z, v] : entries)
        values[static_cast<std::size_t>(z)] = v;
    return values;
}

TEST(GraphBoundsTest, SpansTheValuesLeavingOutGaps)
{
    const GraphValues values = ValuesOf({{3, 4.5}, {7, -2.0}, {118, 30.0}, {60, 0.0}});
    EXPECT_EQ(ComputeGraphBounds(values, std::nullopt), (GraphBounds{-2.0, 30.0}));
}

TEST(GraphBoundsTest, FixedLowerBoundReplacesTheSmallest)
{
    // Heat of vaporization: 81 at the bottom whether the values reach below it or not.
    EXPECT_EQ(ComputeGraphBounds(ValuesOf({{1, 0.9}, {2, 500.0}}), 81.0), (GraphBounds{81.0, 500.0}));
    EXPECT_EQ(ComputeGraphBounds(ValuesOf({{1, 90.0}, {2, 500.0}}), 81.0), (GraphBounds{81.0, 500.0}));
}

TEST(GraphBoundsTest, NoValuesNoScale)
{
    EXPECT_EQ(ComputeGraphBounds(GraphValues{}, std::nullopt), std::nullopt);
    EXPECT_EQ(ComputeGraphBounds(GraphValues{}, 81.0), std::nullopt);
}

struct FormatRow {
    const char* name;
    GraphBounds bounds;
    BoundFormat format;
};

class BoundFormatTest : public testing::TestWithParam<FormatRow> {};

TEST_P(BoundFormatTest, ChosenFromBothBounds)
{
    EXPECT_EQ(ChooseBoundFormat(GetParam().bounds), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundFormatTest,
                         testing::Values(FormatRow{"WithinTenth", {-0.05, 0.09}, BoundFormat::Scientific2},
                                         FormatRow{"MinAtMinusTenth", {-0.1, 0.05}, BoundFormat::Fixed2},
                                         FormatRow{"MaxAtTenth", {0.0, 0.1}, BoundFormat::Fixed2},
                                         FormatRow{"WithinOne", {-0.5, 0.99}, BoundFormat::Fixed2},
                                         FormatRow{"MaxAtOne", {0.0, 1.0}, BoundFormat::Fixed1},
                                         FormatRow{"WithinTen", {-9.9, 9.9}, BoundFormat::Fixed1},
                                         FormatRow{"MaxAtTen", {0.0, 10.0}, BoundFormat::Fixed2},
                                         FormatRow{"LargeMin", {-10.0, 0.0}, BoundFormat::Fixed2},
                                         FormatRow{"AtomicMass", {1.0079, 269.0}, BoundFormat::Fixed2}),
                         RowName<FormatRow>);

struct TextRow {
    const char* name;
    double value;
    BoundFormat format;
    const char* text;
};

class FormatBoundTest : public testing::TestWithParam<TextRow> {};

TEST_P(FormatBoundTest, WritesLikePrintf)
{
    EXPECT_EQ(FormatBound(GetParam().value, GetParam().format), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatBoundTest,
                         testing::Values(TextRow{"Scientific", 1.536e-5, BoundFormat::Scientific2, "1.54E-05"},
                                         TextRow{"NegativeScientific", -0.05, BoundFormat::Scientific2, "-5.00E-02"},
                                         TextRow{"ZeroScientific", 0.0, BoundFormat::Scientific2, "0.00E+00"},
                                         TextRow{"TwoDecimals", 0.5, BoundFormat::Fixed2, "0.50"},
                                         TextRow{"OneDecimalRounded", 7.26, BoundFormat::Fixed1, "7.3"},
                                         TextRow{"LowerBoundOfHeatOfVaporization", 81.0, BoundFormat::Fixed2, "81.00"},
                                         TextRow{"Negative", -272.2, BoundFormat::Fixed2, "-272.20"}),
                         RowName<TextRow>);

TEST(GraphScaleTest, MapsMaxToTopAndMinToBottom)
{
    const GraphScale scale({10.0, 30.0}, 50, 250);
    EXPECT_DOUBLE_EQ(scale.Y(30.0), 50.0);
    EXPECT_DOUBLE_EQ(scale.Y(10.0), 250.0);
    EXPECT_DOUBLE_EQ(scale.Y(20.0), 150.0);
    EXPECT_DOUBLE_EQ(scale.Y(5.0), 300.0);  // below a fixed lower bound: below the plot
}

TEST(GraphScaleTest, EqualBoundsGiveAFlatLineInTheMiddle)
{
    // No range to divide by: every value sits halfway down instead of at
    // an infinite or undefined height.
    const GraphScale scale({7.0, 7.0}, 50, 251);
    EXPECT_DOUBLE_EQ(scale.Y(7.0), 150.5);
    const GraphScale inverted({81.0, 60.0}, 50, 250);
    EXPECT_DOUBLE_EQ(inverted.Y(60.0), 150.0);
}

}  // namespace
