#pragma once

// The table's four shared fonts: the symbol, mass and atomic number of every
// cell and the heading, drawn 118 times per paint and recreated on every
// resize of the main window (sharedfonts.h gives their faces and sizes).

#include <QFont>

namespace quorvin {

class FontCache {
public:
    // Recreates the fonts for a main-window client height cy.
    void RecreateSharedFonts(int cy);

    QFont SymbolFont;
    QFont MassFont;
    QFont NumberFont;
    QFont HeadingFont;
};

}  // namespace quorvin
