#pragma once

// The legends above the transition metals: what each one says and where.
//
// The category and crystal legends have eight entries on four lines in two
// columns, placed by the layout (they scale with the window). The property
// legend's title, unit, range and colour bar sit at fixed pixels that do not
// scale; the State legend is placed by the layout.

#include <array>
#include <string>

#include "data/elementrecord.h"
#include "paint/geometry.h"
#include "table/tablelayout.h"

namespace quorvin {

// One of the eight legend places: column 0 at LegendX1, 1 at LegendX2; line 0
// to 3 at LegendY1 to LegendY4.
struct LegendPlace {
    int Column;
    int Line;
};
Point LegendPoint(const TableLayout& layout, LegendPlace place);

// Normal mode: a label with a swatch of its sample element's colour.
struct CategoryLegendEntry {
    const char* Label;
    int SampleElement;
    LegendPlace Place;
};
extern const std::array<CategoryLegendEntry, 8> CategoryLegend;

// The swatch left of a category label at (x, y); framed one pixel wide.
constexpr Rect LegendSwatchRect(Point label)
{
    return {label.X - 14, label.Y + 3, label.X - 4, label.Y + 15};
}

// Crystal Structure mode: a lattice name with its picture.
struct CrystalLegendEntry {
    quorvin::CrystalStructure Structure;
    LegendPlace Place;
};
extern const std::array<CrystalLegendEntry, 8> CrystalLegend;

// The 16 x 16 picture ending one pixel left of a lattice name at (x, y).
constexpr Rect CrystalLegendPictureRect(Point label)
{
    return {label.X - 17, label.Y, label.X - 1, label.Y + 16};
}

// The property legend, in fixed pixels.
namespace propertylegend {
inline constexpr int CentreX = 260;
inline constexpr int TitleY = 69;
inline constexpr int TitleSize = 22;
inline constexpr int UnitY = 113;
inline constexpr int UnitSize = 16;
inline constexpr int SmallestEndX = 180;  // the smallest value ends here
inline constexpr int LargestX = 340;      // the largest value starts here
inline constexpr int ValueY = 95;
inline constexpr int ValuePixelHeight = 16;  // Liberation Sans Bold
inline constexpr int BarTop = 94;
inline constexpr int BarBottom = 110;  // each column's line stops before it
inline constexpr Rect BarFrame{199, 93, 321, 111};
inline constexpr Point ZeroMarkTop{260, 79};  // magnetic susceptibility's zero
inline constexpr int ZeroMarkBottom = 96;
inline constexpr Point SpecialLabel{230, 43};  // "Ferromagnetic", "Not Stable"
inline constexpr int SpecialLabelSize = 16;
inline constexpr Rect SpecialSwatch{200, 43, 220, 63};
}  // namespace propertylegend

// The State legend: the heading, the three state names and the temperature
// line, centred on fractions of LegendX1 + LegendX2.
struct StateLegendLayout {
    Point Heading;  // "State"
    Point Solid;
    Point Liquid;
    Point Gas;
    Point Temperature;
};
StateLegendLayout StateLegendFor(const TableLayout& layout);

// "300K   27C   81F": kelvin, Celsius (kelvin - 273) and Fahrenheit, whole
// numbers, three blanks apart.
std::string TemperatureLine(double kelvin);

}  // namespace quorvin
