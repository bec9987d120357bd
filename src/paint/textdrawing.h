#pragma once

// Fonts and the text-drawing operations of the painting code, over a
// DeviceContext.
//
// Faces are named as the painting code knows them: "Arial" is Liberation
// Sans and "Times New Roman" Liberation Serif; " Bold" asks for the bold
// weight. Heights are pixels (fontrules.h turns point sizes into them).
//
// One rule for every operation here: it puts back the font it found selected
// on the surface, and never changes the surface's text colour or alignment,
// which stay the caller's.

#include <string_view>

#include <QFont>

#include "paint/fontrules.h"
#include "paint/geometry.h"

namespace quorvin {

class DeviceContext;

// The Qt font for a face name (see above) at a pixel height; 0 keeps the
// default height. A face that cannot be had is reported once on standard
// error and drawn in the default face.
QFont MakeFont(std::string_view faceName, int pixelHeight);

// The font of `number` at `size` units of 0.8 point.
QFont MakeFont(FontNumber number, int size, bool bold);

// The font of upward text (style Vertical): Arial with a cell height of
// `size` pixels.
QFont MakeVerticalFont(int size);

// The text's width and the font's cell height.
Size TextExtentIn(DeviceContext& dc, const QFont& font, std::string_view text);

// Draws the text with its reference point at (x, y).
void DrawTextInFont(DeviceContext& dc, int x, int y, const QFont& font, std::string_view text);
// Draws like DrawTextInFont and advances x by the text's width, so that
// consecutive calls write one line in pieces of different fonts.
void DrawTextRun(DeviceContext& dc, int& x, int y, const QFont& font, std::string_view text);
// Draws so that the text's horizontal middle lies at centreX (it starts
// trunc(width / 2) left of it).
void DrawTextCentered(DeviceContext& dc, int centreX, int y, const QFont& font, std::string_view text);

// The same, in the font of `number` at `size` units of 0.8 point. Style
// Vertical draws upward text in its own font, whatever the number.
void DrawTextAt(DeviceContext& dc, int x, int y, FontNumber font, int size, TextStyle style, std::string_view text);
void DrawTextRun(DeviceContext& dc, int& x, int y, FontNumber font, int size, bool bold, std::string_view text);
// Style Regular or Bold.
void DrawTextCentered(DeviceContext& dc, int centreX, int y, FontNumber font, int size, TextStyle style,
                      std::string_view text);

}  // namespace quorvin
