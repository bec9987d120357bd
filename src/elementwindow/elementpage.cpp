#include "elementwindow/elementpage.h"

namespace quorvin {

const char* PageTitle(ElementPage page)
{
    switch (page) {
    case ElementPage::PhysicalPage: return QUORVIN_TRANSLATABLE("ElementWindow", "Physical");
    case ElementPage::XRayPage: return QUORVIN_TRANSLATABLE("ElementWindow", "X-Ray");
    case ElementPage::IsotopePage: return QUORVIN_TRANSLATABLE("ElementWindow", "Isotope");
    case ElementPage::ShellsPage: return QUORVIN_TRANSLATABLE("ElementWindow", "Shells");
    case ElementPage::MiscPage: return QUORVIN_TRANSLATABLE("ElementWindow", "Misc.");
    }
    return "";
}

PageHalf InitialIsotopeHalf(const ElementRecord& element)
{
    return element.IsotopeCount > IsotopeRowsPerHalf ? PageHalf::First : PageHalf::Single;
}

PageHalf InitialXRayHalf(const ElementRecord& element)
{
    constexpr int M3 = 6;
    return element.BindingEnergies[M3] == 0.0 ? PageHalf::Single : PageHalf::First;
}

}  // namespace quorvin
