#pragma once

// The View and Window menu commands: which display mode each View entry sets,
// and the two sets of View entries offered while the table or the graph is
// shown. The menu bar is changed in place, entry by entry, as the commands
// are chosen.

#include <QString>

#include "viewstate/displaymode.h"

class QMenu;
class QMenuBar;

namespace quorvin {

struct ViewCommand {
    int Id;
    const char* Text;  // menu text, '&' before the access key
    quorvin::DisplayMode DisplayMode;
};

// Every View entry in the order of the full menu.
inline constexpr ViewCommand ViewCommands[] = {
    {32772, "&Normal", DisplayMode::Normal},
    {32802, "&Atomic Mass", DisplayMode::AtomicMass},
    {32773, "&Density", DisplayMode::Density},
    {32774, "Heat of &Vaporization", DisplayMode::HeatOfVaporization},
    {32775, "Heat of &Fusion", DisplayMode::HeatOfFusion},
    {32776, "Specific &Heat", DisplayMode::SpecificHeat},
    {32777, "Thermal &Conductivity", DisplayMode::ThermalConductivity},
    {32778, "Linear E&xpansion Coeff", DisplayMode::ThermalExpansion},
    {32779, "Melting Point", DisplayMode::MeltingPoint},
    {32780, "Boiling Point", DisplayMode::BoilingPoint},
    {32781, "Atomic Radius", DisplayMode::AtomicRadius},
    {32782, "Covalent Radius", DisplayMode::CovalentRadius},
    {32783, "Magnetic Susceptibility", DisplayMode::MagneticSusceptibility},
    {32784, "Resistivity", DisplayMode::Resistivity},
    {32785, "Electron Affinity", DisplayMode::ElectronAffinity},
    {32786, "Electric Dipole Polarizability", DisplayMode::Polarizability},
    {32788, "&State", DisplayMode::State},
    {32789, "Photoelectric Work", DisplayMode::PhotoelectricWork},
    {32790, "Electronegativity", DisplayMode::Electronegativity},
    {32791, "Crystal Structure", DisplayMode::CrystalStructure},
    {32803, "Number of Isotopes", DisplayMode::NumberOfIsotopes},
};

inline constexpr int ShowTableCommand = 32801;  // Window -> &Periodic Table
inline constexpr int ShowGraphCommand = 32798;  // Window -> &Graph

// The zero-based position of the first entry of `menu` whose text equals
// `text` exactly (ampersands included), or -1. Separators never match.
int FindMenuItem(const QMenu* menu, const QString& text);

// The pop-up of the menu bar whose title is `text`, or nullptr.
QMenu* FindPopup(const QMenuBar* bar, const QString& text);

// Checks the View entry with command `id` and unchecks every other one that
// is in the menu bar; entries not in the menu are passed over.
void CheckDisplayModeItem(QMenuBar* bar, int id);

// Checks the Window menu entry `id`, unchecking the other.
void CheckWindowItem(QMenuBar* bar, int id);

}  // namespace quorvin
