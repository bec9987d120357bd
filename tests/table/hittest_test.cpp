#include <gtest/gtest.h>

#include "data/elementstore.h"
#include "table/hittest.h"
#include "table/tablecell.h"

namespace quorvin {
namespace {

const TableLayout Design = ComputeTableLayout(DesignClientWidth, DesignClientHeight);
const ViewState Table{};

struct HitCase {
    const char* Name;
    int X;
    int Y;
    int Z;
};

TEST(HitTestTable, PointsAtTheDesignSize)
{
    const HitCase cases[] = {
        {"hydrogen", 20, 20, 1},
        {"helium, column 17", 630, 20, 2},
        {"main block's top-left pixel", 2, 5, 1},
        {"main block's last pixel", 632, 313, 118},
        {"iron, column 7 row 3", 264, 159, 26},
        {"the legend above the transition metals", 200, 80, 0},
        {"the heading above the table", 100, 3, 0},
        {"left of the table", 1, 20, 0},
        {"right of the table", 633, 20, 0},
        {"gap above the lanthanides, first row", 300, 314, 0},
        {"gap above the lanthanides, last row", 300, 321, 0},
        {"lanthanum, first lanthanide column", 72, 322, 57},
        {"lutetium, last lanthanide column", 597, 322, 71},
        {"actinium", 80, 410, 89},
        {"left of the lanthanides", 71, 340, 0},
        {"below the actinides", 300, 411, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HitTestTable(Design, Table, c.X, c.Y), c.Z);
    }
}

TEST(HitTestTable, NothingWhileTheGraphIsShown)
{
    const ViewState graph{DisplayMode::AtomicMass, true, InitialTemperature};
    EXPECT_EQ(HitTestTable(Design, graph, 20, 20), 0);
    EXPECT_EQ(HitTestTable(Design, graph, 72, 322), 0);
}

TEST(HitTestTable, EveryCellsCentreHitsItsElement)
{
    for (auto [cx, cy] : {std::pair{635, 499}, {1920, 1080}, {3840, 2160}, {800, 600}, {400, 300}}) {
        const TableLayout layout = ComputeTableLayout(cx, cy);
        for (int z = 1; z <= LastElement; ++z) {
            const Rect cell = ElementCellRect(layout, z);
            const int x = (cell.Left + cell.Right) / 2;
            const int y = (cell.Top + cell.Bottom) / 2;
            EXPECT_EQ(HitTestTable(layout, Table, x, y), z) << cx << "x" << cy << " z " << z;
        }
    }
}

TEST(HitTestTable, TinyWindowsNeverDivideByZero)
{
    // Down to an empty client area the rectangles shrink to nothing or turn
    // inside out; a click anywhere must simply miss or hit an element.
    for (int cx = 0; cx <= 40; cx += 4) {
        for (int cy = 0; cy <= 120; cy += 6) {
            const TableLayout layout = ComputeTableLayout(cx, cy);
            for (int x = -2; x <= cx + 2; ++x) {
                for (int y = -2; y <= cy + 2; y += 3) {
                    const int z = HitTestTable(layout, Table, x, y);
                    ASSERT_TRUE(z >= 0 && z <= LastElement) << cx << "x" << cy;
                }
            }
        }
    }
}

TEST(ElementAt, GridPositions)
{
    EXPECT_EQ(ElementAt(0, 0), 1);
    EXPECT_EQ(ElementAt(7, 3), 26);
    EXPECT_EQ(ElementAt(2, 8), 57);
    EXPECT_EQ(ElementAt(16, 9), 103);
    EXPECT_EQ(ElementAt(5, 0), 0) << "the empty area above the transition metals";
    EXPECT_EQ(ElementAt(5, 7), 0) << "row 7 stays empty";
    EXPECT_EQ(ElementAt(0, 8), 0) << "the lanthanides start at column 2";
    EXPECT_EQ(ElementAt(-1, 0), 0);
}

}  // namespace
}  // namespace quorvin
