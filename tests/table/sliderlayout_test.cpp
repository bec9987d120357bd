#include <cmath>

#include <gtest/gtest.h>

#include "table/sliderlayout.h"

namespace quorvin {
namespace {

TEST(SliderRect, ByClientWidth)
{
    struct {
        int Width;
        Rect Slider;
    } cases[] = {
        {1920, {280, 130, 550, 150}}, {901, {280, 130, 550, 150}}, {900, {180, 105, 450, 125}},
        {661, {180, 105, 450, 125}},  {660, {130, 90, 400, 110}},  {635, {130, 90, 400, 110}},
        {0, {130, 90, 400, 110}},
    };
    for (auto c : cases)
        EXPECT_EQ(SliderRect(c.Width), c.Slider) << c.Width;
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
