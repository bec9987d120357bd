#pragma once

// The five pages of the element window and the halves of the two long ones.

#include "data/elementrecord.h"

namespace quorvin {

enum class ElementPage : int {
    PhysicalPage = 0,
    XRayPage = 1,
    IsotopePage = 2,
    ShellsPage = 3,
    MiscPage = 4,
};

inline constexpr int ElementPageCount = 5;

// The tab label of a page: "Physical", "X-Ray", "Isotope", "Shells", "Misc.",
// in English; shown translated (context "ElementWindow").
const char* PageTitle(ElementPage page);

// Which half of the X-Ray or Isotope page is shown. Single marks a page that
// fits in one: it has no turned-page corner and never changes.
enum class PageHalf : int {
    Second = 0,
    First = 1,
    Single = 2,
};

// First and Second swap; Single stays.
constexpr PageHalf Turned(PageHalf half)
{
    switch (half) {
    case PageHalf::First: return PageHalf::Second;
    case PageHalf::Second: return PageHalf::First;
    case PageHalf::Single: break;
    }
    return PageHalf::Single;
}

// Isotope entries shown on one half, and the most ever shown.
inline constexpr int IsotopeRowsPerHalf = 16;
inline constexpr int MaxIsotopesShown = 30;

// Two halves exactly when the element has more than 16 isotope entries.
PageHalf InitialIsotopeHalf(const ElementRecord& element);

// Two halves exactly when the element has an M3 binding energy (entry 6).
PageHalf InitialXRayHalf(const ElementRecord& element);

}  // namespace quorvin
