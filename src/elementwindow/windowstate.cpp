#include "elementwindow/windowstate.h"

#include "elementwindow/isotopepagelayout.h"
#include "elementwindow/windowlayout.h"

namespace quorvin {

ElementWindowState InitialWindowState(const ElementRecord& element, ElementPage page)
{
    return {page, InitialIsotopeHalf(element), InitialXRayHalf(element)};
}

bool HasActiveCorner(const ElementWindowState& state)
{
    return (state.Page == ElementPage::IsotopePage && state.IsotopeHalf != PageHalf::Single) ||
           (state.Page == ElementPage::XRayPage && state.XRayHalf != PageHalf::Single);
}

namespace {

int ProductUnder(const ElementWindowState& state, const ElementRecord& element, Point point, Size client)
{
    if (state.Page != ElementPage::IsotopePage)
        return -1;
    const IsotopePageLayout layout = LayOutIsotopePage(element, state.IsotopeHalf, client);
    return ProductAt(layout, state.IsotopeHalf, point);
}

}  // namespace

ClickOutcome ApplyClick(ElementWindowState& state, const ElementRecord& element, Point point, Size client)
{
    ClickOutcome outcome;
    if (TurnCornerRect(client).Contains(point.X, point.Y) && HasActiveCorner(state)) {
        PageHalf& half = state.Page == ElementPage::IsotopePage ? state.IsotopeHalf : state.XRayHalf;
        half = Turned(half);
        outcome.Repaint = true;
        return outcome;
    }
    for (int i = 0; i < ElementPageCount; ++i) {
        const auto page = static_cast<ElementPage>(i);
        if (TabRect(page, client).Contains(point.X, point.Y)) {
            state.Page = page;
            outcome.ChosenTab = page;
            outcome.Repaint = true;
            return outcome;
        }
    }
    const int product = ProductUnder(state, element, point, client);
    if (product >= 0)
        outcome.OpenProduct = product;
    return outcome;
}

bool IsOverLink(const ElementWindowState& state, const ElementRecord& element, Point point, Size client)
{
    if (ProductUnder(state, element, point, client) >= 0)
        return true;
    return TurnCornerRect(client).Contains(point.X, point.Y) && HasActiveCorner(state);
}

}  // namespace quorvin
