#include "paint/fontrules.h"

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

}  // namespace quorvin
