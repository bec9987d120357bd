#include <gtest/gtest.h>

#include <array>

#include "data/elementstore.h"
#include "table/cellnavigation.h"

namespace quorvin {
namespace {

struct MoveCase {
    const char* Name;
    int From;
    CellMove Move;
    int To;
};

TEST(MoveCellFocus, FollowsTheDrawnGrid)
{
    using enum CellMove;
    const MoveCase cases[] = {
        {"hydrogen right passes the empty top row to helium", 1, Right, 2},
        {"helium left back to hydrogen", 2, Left, 1},
        {"beryllium right to boron", 4, Right, 5},
        {"magnesium right to aluminium", 12, Right, 13},
        {"barium right passes the empty column 2 to hafnium", 56, Right, 72},
        {"radium right to rutherfordium", 88, Right, 104},
        {"iron right to cobalt", 26, Right, 27},
        {"lanthanum right to cerium", 57, Right, 58},
        {"helium right stays at the row's end", 2, Right, 2},
        {"lutetium right stays", 71, Right, 71},
        {"lanthanum left stays", 57, Left, 57},
        {"hydrogen left stays", 1, Left, 1},
        {"hydrogen up stays", 1, Up, 1},
        {"hydrogen down to lithium", 1, Down, 3},
        {"helium down to neon", 2, Down, 10},
        {"scandium up stays: nothing above the transition metals", 21, Up, 21},
        {"beryllium up stays: nothing above it", 4, Up, 4},
        {"boron up stays", 5, Up, 5},
        {"iron down to ruthenium", 26, Down, 44},
        {"yttrium down passes the empty places to lanthanum", 39, Down, 57},
        {"hafnium down to rutherfordium", 72, Down, 104},
        {"rutherfordium down to the lanthanide row below it", 104, Down, 58},
        {"cerium down to thorium", 58, Down, 90},
        {"thorium down stays", 90, Down, 90},
        {"cerium up to rutherfordium", 58, Up, 104},
        {"lanthanum up to yttrium", 57, Up, 39},
        {"lutetium up to element 117", 71, Up, 117},
        {"francium down stays: no lanthanide below column 0", 87, Down, 87},
        {"element 118 down stays", 118, Down, 118},
        {"no element 0", 0, Right, 0},
        {"no element 119", 119, Left, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MoveCellFocus(c.From, c.Move), c.To);
    }
}

TEST(MoveCellFocus, EveryMoveLandsOnAnElementAndTheOppositeMoveReturns)
{
    constexpr std::array<std::pair<CellMove, CellMove>, 4> Opposites{{
        {CellMove::Left, CellMove::Right},
        {CellMove::Right, CellMove::Left},
        {CellMove::Up, CellMove::Down},
        {CellMove::Down, CellMove::Up},
    }};
    for (int z = 1; z <= LastElement; ++z) {
        for (const auto& [move, back] : Opposites) {
            const int to = MoveCellFocus(z, move);
            ASSERT_TRUE(to >= 1 && to <= LastElement) << z;
            if (to == z)
                continue;
            EXPECT_EQ(MoveCellFocus(to, back), z) << "from " << z << " to " << to;
            const bool horizontal = move == CellMove::Left || move == CellMove::Right;
            if (horizontal)
                EXPECT_EQ(Element(to).TableRow, Element(z).TableRow) << z;
            else
                EXPECT_EQ(Element(to).TableColumn, Element(z).TableColumn) << z;
        }
    }
}

TEST(MoveCellFocus, RightFromTheFirstCellOfARowVisitsTheWholeRow)
{
    for (const int first : {3, 19, 55, 87, 57, 89}) {
        int count = 1;
        for (int z = first, next = MoveCellFocus(z, CellMove::Right); next != z;
             z = next, next = MoveCellFocus(z, CellMove::Right))
            ++count;
        int expected = 0;
        for (int z = 1; z <= LastElement; ++z)
            expected += Element(z).TableRow == Element(first).TableRow;
        EXPECT_EQ(count, expected) << first;
    }
}

struct TypedCase {
    const char* Text;
    int Z;
};

TEST(ElementForTypedText, SymbolThenNameThenSymbolStart)
{
    const TypedCase cases[] = {
        {"c", 6},    {"C", 6},    {"ca", 20},  {"CA", 20},     {"cal", 20},  {"calif", 98}, {"car", 6},
        {"fe", 26},  {"iro", 26}, {"h", 1},    {"he", 2},      {"hel", 2},   {"n", 7},      {"ne", 10},
        {"nep", 93}, {"x", 54},   {"sil", 14}, {"silv", 47},   {"uun", 110}, {"uu", 110},   {"ununo", 118},
        {"", 0},     {"q", 0},    {"xyz", 0},  {"carbonx", 0},
    };
    for (const TypedCase& c : cases)
        EXPECT_EQ(ElementForTypedText(c.Text), c.Z) << '"' << c.Text << '"';
}

struct Keystroke {
    char Letter;
    std::int64_t Time;
};

struct TypeAheadCase {
    const char* Name;
    std::vector<Keystroke> Keys;
    int Z;
    const char* Text;
};

TEST(TypeAhead, BuildsATextUntilAPause)
{
    const TypeAheadCase cases[] = {
        {"quick letters make one text", {{'f', 0}, {'e', 100}}, 26, "fe"},
        {"a name spelled out", {{'i', 5000}, {'r', 5200}, {'o', 5400}}, 26, "iro"},
        {"a pause starts afresh", {{'f', 0}, {'e', 1500}}, 63, "e"},
        {"exactly the timeout still counts", {{'f', 0}, {'e', 1000}}, 26, "fe"},
        {"one millisecond over does not", {{'f', 0}, {'e', 1001}}, 63, "e"},
        {"a letter that names nothing more starts anew", {{'f', 0}, {'e', 10}, {'x', 20}}, 54, "x"},
        {"after a dead end the next letter starts anew", {{'q', 0}, {'h', 10}}, 1, "h"},
        {"a letter naming nothing alone", {{'q', 0}}, 0, "q"},
        {"a clock going back starts afresh", {{'f', 5000}, {'e', 100}}, 63, "e"},
    };
    for (const TypeAheadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeAhead typeAhead;
        int z = -1;
        for (const Keystroke& key : c.Keys)
            z = typeAhead.Type(key.Letter, key.Time);
        EXPECT_EQ(z, c.Z);
        EXPECT_EQ(typeAhead.Text(), c.Text);
    }
}

TEST(TypeAhead, ResetForgetsTheText)
{
    TypeAhead typeAhead;
    typeAhead.Type('f', 0);
    typeAhead.Reset();
    EXPECT_EQ(typeAhead.Type('e', 10), 63);
    EXPECT_EQ(typeAhead.Text(), "e");
}

}  // namespace
}  // namespace quorvin
