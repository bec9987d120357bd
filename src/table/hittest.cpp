#include "table/hittest.h"

#include "data/elementstore.h"

namespace quorvin {

int ElementAt(int column, int row)
{
    for (int z = 1; z <= LastElement; ++z) {
        const ElementRecord& element = Element(z);
        if (element.TableColumn == column && element.TableRow == row)
            return z;
    }
    return 0;
}

int HitTestTable(const TableLayout& layout, const ViewState& view, int x, int y)
{
    if (view.GraphShown)
        return 0;
    // Contains() needs a rectangle of positive width and height, so neither
    // quotient below can divide by zero, however small the window.
    const Rect& main = layout.MainBlockRect;
    if (main.Contains(x, y))
        return ElementAt((x - main.Left) * 18 / main.Width(), (y - main.Top) * 7 / main.Height());
    const Rect& f = layout.FBlockRect;
    if (f.Contains(x, y))
        return ElementAt((x - f.Left) * 15 / f.Width() + 2, (y - f.Top) * 2 / f.Height() + 8);
    return 0;
}

}  // namespace quorvin
