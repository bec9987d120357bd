#include "table/sharedfonts.h"

#include <algorithm>

namespace quorvin {

SharedFontSpecs SharedFontSpecsFor(int cy)
{
    const int s = std::max(cy * 14 / 499, 11);
    const int m = cy * 9 / 499;
    const int n = cy * 10 / 499;
    const int h = cy * 30 / 499;
    return {{"Arial Bold", s * 8}, {"Times New Roman", m * 8}, {"Arial", n * 8}, {"Arial", h * 8}};
}

}  // namespace quorvin
