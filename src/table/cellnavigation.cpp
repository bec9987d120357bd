#include "table/cellnavigation.h"

#include <array>
#include <cctype>

#include "data/elementstore.h"
#include "table/hittest.h"

namespace quorvin {

namespace {

constexpr int ColumnCount = 18;
// The grid rows from top to bottom of the screen; row 7 is never drawn.
constexpr std::array<int, 9> RowsDownwards{0, 1, 2, 3, 4, 5, 6, 8, 9};

int RowIndex(int row)
{
    for (std::size_t i = 0; i < RowsDownwards.size(); ++i)
        if (RowsDownwards[i] == row)
            return static_cast<int>(i);
    return -1;
}

char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i]))
            return false;
    return true;
}

}  // namespace

int MoveCellFocus(int z, CellMove move)
{
    if (z < 1 || z > LastElement)
        return 0;
    const int column = Element(z).TableColumn;
    const int rowIndex = RowIndex(Element(z).TableRow);
    if (rowIndex < 0)
        return z;
    switch (move) {
    case CellMove::Left:
    case CellMove::Right: {
        const int step = move == CellMove::Left ? -1 : 1;
        for (int c = column + step; c >= 0 && c < ColumnCount; c += step)
            if (const int found = ElementAt(c, Element(z).TableRow))
                return found;
        break;
    }
    case CellMove::Up:
    case CellMove::Down: {
        const int step = move == CellMove::Up ? -1 : 1;
        const int rows = static_cast<int>(RowsDownwards.size());
        for (int i = rowIndex + step; i >= 0 && i < rows; i += step)
            if (const int found = ElementAt(column, RowsDownwards[static_cast<std::size_t>(i)]))
                return found;
        break;
    }
    }
    return z;
}

int ElementForTypedText(std::string_view text)
{
    if (text.empty())
        return 0;
    for (int z = 1; z <= LastElement; ++z)
        if (BareSymbol(Element(z)).size() == text.size() && StartsWithIgnoringCase(BareSymbol(Element(z)), text))
            return z;
    for (int z = 1; z <= LastElement; ++z)
        if (StartsWithIgnoringCase(ElementName(Element(z)), text))
            return z;
    for (int z = 1; z <= LastElement; ++z)
        if (StartsWithIgnoringCase(BareSymbol(Element(z)), text))
            return z;
    return 0;
}

int TypeAhead::Type(char letter, std::int64_t time)
{
    if (time - last_ > timeout_ || time < last_)
        text_.clear();
    last_ = time;
    text_ += letter;
    int z = ElementForTypedText(text_);
    if (z == 0 && text_.size() > 1) {
        text_.assign(1, letter);
        z = ElementForTypedText(text_);
    }
    return z;
}

}  // namespace quorvin
