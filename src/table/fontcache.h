#pragma once

// Fonts and the text-drawing operations of the painting code.
//
// Each Draw* call makes the font it needs for the one text it draws; only the
// four shared cell and heading fonts persist, recreated on every resize of the
// main window. Faces: "Arial" is Liberation Sans and "Times New Roman" is
// Liberation Serif; " Bold" asks for the bold weight. The operations change
// the surface's font only for their own duration, never its text colour or
// alignment, which stay the caller's.

#include <string_view>

#include <QFont>

#include "table/fontrules.h"

namespace quorvin {

class DeviceContext;

// The Qt font for a face name of FaceNameForFont at a pixel height. A height
// of 0 keeps the default height. A face that cannot be had is reported once
// on standard error and drawn in the default face.
QFont MakeFont(const std::string& faceName, int pixelHeight);

// The rotated font of style 2: Arial with a cell height of `size` pixels.
QFont MakeVerticalFont(int size);

void DrawTextAt(DeviceContext& dc, int x, int y, FontNumber font, int size, TextStyle style, std::string_view text);
// Draws like DrawTextAt and advances x by the text's width, so consecutive
// calls write one line in pieces of different fonts.
void DrawTextRun(DeviceContext& dc, int& x, int y, FontNumber font, int size, bool bold, std::string_view text);
// Draws so that the text's horizontal middle lies at centreX (it starts
// trunc(width / 2) left of it). Style Regular or Bold.
void DrawTextCentered(DeviceContext& dc, int centreX, int y, FontNumber font, int size, TextStyle style,
                      std::string_view text);
void DrawTextInFont(DeviceContext& dc, int x, int y, const QFont& font, std::string_view text);

class FontCache {
public:
    // Recreates the four shared fonts for a main-window client height cy.
    void RecreateSharedFonts(int cy, bool highColour = true);

    QFont SymbolFont;
    QFont MassFont;
    QFont NumberFont;
    QFont HeadingFont;
};

}  // namespace quorvin
