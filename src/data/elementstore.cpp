#include "data/elementstore.h"

#include "data/abundanceloader.h"
#include "data/chemicalloader.h"
#include "data/elementloader.h"
#include "data/factsloader.h"
#include "data/identityloader.h"
#include "data/physicalloader.h"
#include "data/xrayloader.h"

namespace quorvin {

namespace {

// The loaders in the order the program has always run them. They write
// disjoint fields, so the order does not change the result.
constexpr ElementTable LoadElementDatabase()
{
    ElementTable store{};
    LoadIdentityFirstPart(store);
    LoadIdentitySecondPart(store);
    LoadPhysicalProperties(store);
    LoadFactsAndDescriptions(store);
    LoadFluorescenceEnergies(store);
    LoadBindingEnergies(store);
    LoadMagneticSusceptibility(store);
    LoadResistivity(store);
    LoadElectronAffinity(store);
    LoadPolarizability(store);
    LoadOxidationStates(store);
    LoadCrystalStructure(store);
    LoadElectronegativity(store);
    LoadIonizationPotentials(store);
    LoadCovalentRadius(store);
    LoadAbundances(store);
    return store;
}

}  // namespace

// Evaluated by the compiler: the program starts with the store in read-only data.
constinit const ElementTable ElementStore = LoadElementDatabase();

}  // namespace quorvin
