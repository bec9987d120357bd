#pragma once

// The calculator bar and the About box are laid out in dialog units of their
// 8-point font, whose base units are 6 x 13 pixels per 4 x 8 units.

#include <QRect>

#include "paint/textdrawing.h"

namespace quorvin {

inline constexpr int DialogFontPoints = 8;

constexpr QRect DialogUnits(int x, int y, int w, int h)
{
    return QRect(x * 6 / 4, y * 13 / 8, w * 6 / 4, h * 13 / 8);
}

}  // namespace quorvin
