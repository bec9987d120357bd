#include <cmath>

#include <gtest/gtest.h>

#include "table/sliderlayout.h"

namespace quorvin {
namespace {

TEST(SliderRect, AtTheDesignPlaceUpToTheDesignSizeAndGrownAbove)
{
    struct {
        int Cx;
        int Cy;
        Rect Slider;
    } cases[] = {
        {635, 499, {130, 90, 400, 110}},   {400, 300, {130, 90, 400, 110}},     {0, 0, {130, 90, 400, 110}},
        {1270, 998, {260, 180, 800, 220}}, {1920, 1080, {393, 194, 1209, 238}}, {901, 499, {184, 90, 567, 110}},
        {635, 998, {130, 180, 400, 220}},
    };
    for (auto c : cases)
        EXPECT_EQ(SliderRect(ComputeTableLayout(c.Cx, c.Cy)), c.Slider) << c.Cx << "x" << c.Cy;
}

TEST(SliderShown, OnlyWithTheTableInStateMode)
{
    EXPECT_TRUE(SliderShown({DisplayMode::State, false, 300.0}));
    EXPECT_FALSE(SliderShown({DisplayMode::State, true, 300.0}));
    EXPECT_FALSE(SliderShown({DisplayMode::Normal, false, 300.0}));
    EXPECT_FALSE(SliderShown({DisplayMode::CrystalStructure, false, 300.0}));
}

TEST(SliderPositionFor, HeldToTheRange)
{
    EXPECT_EQ(SliderPositionFor(300.0), 300);
    EXPECT_EQ(SliderPositionFor(299.6), 300);
    EXPECT_EQ(SliderPositionFor(0.0), 0);
    EXPECT_EQ(SliderPositionFor(-5.0), 0);
    EXPECT_EQ(SliderPositionFor(6000.0), 6000);
    EXPECT_EQ(SliderPositionFor(7000.0), 6000);
    EXPECT_EQ(SliderPositionFor(std::nan("")), 0);
}

}  // namespace
}  // namespace quorvin
