#include "data/elementstore.h"

#include "data/elementloader.h"
#include "data/identityloader.h"

namespace quorvin {

namespace {

// Writes the atomic numbers (the first values of the physical property loader).
constexpr void LoadAtomicNumbers(ElementTable& store)
{
    for (int z = 0; z <= LastElement; ++z)
        store[static_cast<std::size_t>(z)].AtomicNumber = z;
}

// The loaders in the order the program has always run them. They write
// disjoint fields, so the order does not change the result.
constexpr ElementTable LoadElementDatabase()
{
    ElementTable store{};
    LoadIdentityFirstPart(store);
    LoadIdentitySecondPart(store);
    LoadAtomicNumbers(store);
    return store;
}

}  // namespace

// Evaluated by the compiler: the program starts with the store in read-only data.
constinit const ElementTable ElementStore = LoadElementDatabase();

}  // namespace quorvin
