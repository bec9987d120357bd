#pragma once

// The four fonts of the table drawn 118 times per paint (symbol, mass and
// atomic number of every cell) and its heading, sized from the main window's
// client height.

#include <string>

namespace quorvin {

// A face ("Arial Bold", "Times New Roman", ...) and a height in tenths of a
// point.
struct SharedFontSpec {
    const char* Face;
    int Tenths;
    friend bool operator==(const SharedFontSpec& a, const SharedFontSpec& b)
    {
        return std::string(a.Face) == b.Face && a.Tenths == b.Tenths;
    }
};

struct SharedFontSpecs {
    SharedFontSpec Symbol;
    SharedFontSpec Mass;
    SharedFontSpec Number;
    SharedFontSpec Heading;
};

// The fonts for a main-window client height cy.
SharedFontSpecs SharedFontSpecsFor(int cy);

}  // namespace quorvin
