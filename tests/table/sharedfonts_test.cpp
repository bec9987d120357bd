#include <gtest/gtest.h>

#include "table/sharedfonts.h"

namespace quorvin {
namespace {

TEST(SharedFonts, FollowTheClientHeight)
{
    const SharedFontSpecs design = SharedFontSpecsFor(499);
    EXPECT_EQ(design.Symbol, (SharedFontSpec{"Arial Bold", 14 * 8}));
    EXPECT_EQ(design.Mass, (SharedFontSpec{"Times New Roman", 9 * 8}));
    EXPECT_EQ(design.Number, (SharedFontSpec{"Arial", 10 * 8}));
    EXPECT_EQ(design.Heading, (SharedFontSpec{"Arial", 30 * 8}));
    // The symbol never shrinks below 11; the others may reach 0.
    EXPECT_EQ(SharedFontSpecsFor(392).Symbol.Tenths, 11 * 8);
    EXPECT_EQ(SharedFontSpecsFor(428).Symbol.Tenths, 12 * 8);
    EXPECT_EQ(SharedFontSpecsFor(10).Symbol.Tenths, 11 * 8);
    EXPECT_EQ(SharedFontSpecsFor(10).Mass.Tenths, 0);
}

}  // namespace
}  // namespace quorvin
