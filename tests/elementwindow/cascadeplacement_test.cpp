#include <gtest/gtest.h>

#include "elementwindow/cascadeplacement.h"

using namespace quorvin;

namespace {

// Places n windows, the first where the window manager put it, and returns
// each window's offset from the first.
std::vector<Point> Cascade(int n, Point first)
{
    CascadePlacement cascade;
    std::vector<Point> offsets;
    for (int i = 0; i < n; ++i) {
        const Point at = cascade.NextPosition().value_or(first);
        cascade.Placed(at);
        offsets.push_back({at.X - first.X, at.Y - first.Y});
    }
    return offsets;
}

TEST(Cascade, TwelveWindowsStepTenAndStartAgainAfterTen)
{
    const std::vector<Point> expected = {{0, 0},   {10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50},
                                         {60, 60}, {70, 70}, {80, 80}, {90, 90}, {10, 10}, {20, 20}};
    EXPECT_EQ(Cascade(12, {100, 50}), expected);
}

TEST(Cascade, AFirstWindowAtTheTopOfTheScreenStillStartsTheCascade)
{
    const std::vector<Point> offsets = Cascade(3, {0, 0});
    EXPECT_EQ(offsets[1], (Point{10, 10}));
    EXPECT_EQ(offsets[2], (Point{20, 20}));
}

TEST(Cascade, FromTheEleventhOnTheCycleRepeatsEveryTenWindows)
{
    // Window w (1-based) of 11 to 30 sits 10 x ((w - 11) mod 10 + 1) from the first.
    const std::vector<Point> offsets = Cascade(30, {0, 0});
    for (int w = 11; w <= 30; ++w)
        EXPECT_EQ(offsets[static_cast<std::size_t>(w - 1)], (Point{((w - 11) % 10 + 1) * 10, ((w - 11) % 10 + 1) * 10}))
            << "window " << w;
}

TEST(Cascade, TheFirstWindowSettlesUntilASecondIsPlaced)
{
    CascadePlacement cascade;
    EXPECT_FALSE(cascade.NextPosition().has_value());
    cascade.Placed({0, 0});
    cascade.FirstWindowSettled({200, 100});
    EXPECT_EQ(cascade.NextPosition(), (Point{210, 110}));
    cascade.Placed({210, 110});
    cascade.FirstWindowSettled({500, 500});  // a later move of the first window changes nothing
    EXPECT_EQ(cascade.NextPosition(), (Point{220, 120}));
}

}  // namespace
