#include "molweight/elementsymbol.h"

#include <cstring>

#include "data/elementstore.h"

namespace quorvin {

int ElementBySymbol(std::string_view symbol)
{
    if (symbol.empty() || symbol.size() > 3)
        return 0;
    for (int z = 1; z <= LastElement; ++z) {
        const char* const field = Element(z).Symbol;
        std::string_view stored(field, strnlen(field, sizeof Element(z).Symbol));
        if (!stored.empty() && stored.front() == ' ')
            stored.remove_prefix(1);
        if (stored == symbol)
            return z;
    }
    return 0;
}

}  // namespace quorvin
