#include "table/fontrules.h"

#include <algorithm>

namespace quorvin {

std::string FaceNameForFont(FontNumber font, bool bold)
{
    std::string face;
    switch (font) {
    case FontNumber::Arial0:
    case FontNumber::Arial12:
    case FontNumber::Arial22:
    case FontNumber::Arial23: face = "Arial"; break;
    case FontNumber::TimesNewRoman1:
    case FontNumber::TimesNewRoman20:
    case FontNumber::TimesNewRoman21: face = "Times New Roman"; break;
    }
    if (bold)
        face += " Bold";
    return face;
}

SharedFontSpecs SharedFontSpecsFor(int cy, bool highColour)
{
    const int s = std::max(cy * 14 / 499, 11);
    const int m = cy * 9 / 499;
    const int n = cy * 10 / 499;
    const int h = cy * 30 / 499;
    if (highColour)
        return {{"Arial Bold", s * 8}, {"Times New Roman", m * 8}, {"Arial", n * 8}, {"Arial", h * 8}};
    return {{"Arial Bold", s * 8}, {"Times New Roman Bold", m * 10}, {"Arial Bold", n * 10}, {"Arial", h * 8}};
}

}  // namespace quorvin
