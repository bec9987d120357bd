#include "molweight/elementsymbol.h"

#include <array>
#include <cstdint>

#include "data/elementstore.h"

namespace quorvin {

namespace {

// Symbols are an upper-case letter and up to two lower-case ones; each
// spelling gets a slot: 26 first letters x (none, a..z) x (none, a..z).
constexpr int SymbolSlots = 26 * 27 * 27;

// The slot of a spelling, or -1 when no symbol can be spelt so.
int SymbolSlot(std::string_view symbol)
{
    if (symbol.empty() || symbol.size() > 3 || !IsUpper(symbol[0]))
        return -1;
    int slot = symbol[0] - 'A';
    for (std::size_t i = 1; i < 3; ++i) {
        int next = 0;
        if (i < symbol.size()) {
            if (!IsLower(symbol[i]))
                return -1;
            next = symbol[i] - 'a' + 1;
        }
        slot = slot * 27 + next;
    }
    return slot;
}

using SymbolIndex = std::array<std::uint8_t, SymbolSlots>;

// Searching the 118 store symbols took about 0.5 us per symbol, several
// times the rest of an evaluation (bench/molweight_bench), so the symbols are
// indexed once, on first use. The store never changes after start-up.
const SymbolIndex& Index()
{
    static const SymbolIndex index = [] {
        SymbolIndex built{};
        // Ascending, so that were a symbol ever spelt twice the higher
        // atomic number would win.
        for (int z = 1; z <= LastElement; ++z) {
            const int slot = SymbolSlot(BareSymbol(Element(z)));
            if (slot >= 0)
                built[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(z);
        }
        return built;
    }();
    return index;
}

}  // namespace

int ElementBySymbol(std::string_view symbol)
{
    const int slot = SymbolSlot(symbol);
    return slot < 0 ? 0 : Index()[static_cast<std::size_t>(slot)];
}

}  // namespace quorvin
