#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "elementwindow/atomgeometry.h"
#include "elementwindow/nucleusrandom.h"

using namespace quorvin;

namespace {

TEST(NucleusRandom, StaysInRangeAndRepeatsFromItsSeed)
{
    NucleusRandom a;
    NucleusRandom b(1);
    std::set<int> seen;
    for (int i = 0; i < 100000; ++i) {
        const int u = a.Next();
        ASSERT_GE(u, 0);
        ASSERT_LE(u, NucleusRandom::Max);
        ASSERT_EQ(u, b.Next());
        seen.insert(u);
    }
    EXPECT_GT(seen.size(), 30000u);  // covers the range, not a short cycle
    NucleusRandom c(2);
    a.Seed(2);
    EXPECT_EQ(a.Next(), c.Next());
}

TEST(NucleusRandom, ContinuesRatherThanRestarting)
{
    NucleusRandom random;
    const int first = random.Next();
    const int second = random.Next();
    EXPECT_NE(first, second);
}

TEST(Atom, HydrogenHasOneCloseNucleonAndOneElectronOnTheRight)
{
    EXPECT_EQ(NucleonCount(1.0079), 1);
    EXPECT_EQ(OrbitRadius(1, 0), 12);
    EXPECT_EQ(ElectronCentres(12, 1), (std::vector<Point>{{187, 330}}));
    EXPECT_EQ(NucleonOffset(32767, 0, 1), (Point{2, 0}));
    EXPECT_EQ(NucleonOffset(0, 12345, 1), (Point{0, 0}));
    EXPECT_EQ(NucleonRect({0, 0}), (Rect{170, 325, 180, 335}));
}

TEST(Atom, IronHasFiftyFiveNucleonsAndFourOrbits)
{
    const int n = NucleonCount(55.847);
    EXPECT_EQ(n, 55);
    EXPECT_EQ(OrbitRadius(n, 0), 28);
    EXPECT_EQ(OrbitRadius(n, 1), 38);
    EXPECT_EQ(OrbitRadius(n, 2), 48);
    EXPECT_EQ(OrbitRadius(n, 3), 58);
}

TEST(Atom, NucleonsStayWithinTwiceTheRootOfTheirNumber)
{
    NucleusRandom random(7);
    for (int n : {1, 55, 294}) {
        const double limit = 2.0 * std::sqrt(static_cast<double>(n)) + 1.0;
        for (int k = 0; k < 2000; ++k) {
            const int u1 = random.Next();
            const Point p = NucleonOffset(u1, random.Next(), n);
            EXPECT_LE(std::hypot(p.X, p.Y), limit);
        }
    }
}

TEST(Atom, ElectronsGoClockwiseFromTheRight)
{
    const std::vector<Point> four = ElectronCentres(20, 4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], (Point{195, 330}));
    // A quarter turn on lies below the centre (y grows downward); the
    // truncated coordinates may fall one pixel short.
    EXPECT_NEAR(four[1].Y, 350, 1);
    EXPECT_NEAR(four[1].X, 175, 1);
    EXPECT_NEAR(four[2].X, 155, 1);
    EXPECT_NEAR(four[3].Y, 310, 1);
    EXPECT_TRUE(ElectronCentres(20, 0).empty());
}

}  // namespace
