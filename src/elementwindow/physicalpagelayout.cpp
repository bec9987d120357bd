#include "elementwindow/physicalpagelayout.h"

#include <fmt/printf.h>

#include "data/translation.h"


namespace quorvin {

std::vector<std::string> OxidationStateTexts(const std::int32_t (&states)[MaxOxidationStates])
{
    std::vector<std::string> texts;
    for (int k = 0; k < MaxOxidationStates - 1; ++k) {
        const int v = states[k];
        // The list shows the states an element takes in its compounds; the
        // noble gases' 0 alone leaves it empty.
        if (v == NoDataInt || v == 0)
            continue;
        if (states[k + 1] == -v) {
            texts.push_back(fmt::sprintf("±%d", v < 0 ? -v : v));
            ++k;
        } else {
            texts.push_back(fmt::sprintf("%d", v));
        }
    }
    return texts;
}

namespace {

constexpr int ExponentSize = 8;
constexpr int ExponentRaise = -4;

bool Missing(double value)
{
    return value == NoData;
}

// The value formatted, or empty when missing.
std::string Value(double value, const char* format)
{
    return Missing(value) ? std::string() : fmt::sprintf(format, value);
}

}  // namespace

PhysicalPageLayout LayOutPhysicalPage(const ElementRecord& e, Rect page)
{
    PhysicalPageLayout layout;
    const int t = page.Top;
    const int y0 = t + 2;
    const int xl = page.Width() / 2 - 140;
    const int xv = page.Width() / 2 + 20;

    for (int d = 0; d <= 285; d += PhysicalLinePitch)
        layout.WhiteLines.push_back({page.Left, t + d, page.Right, t + d + 1});
    layout.WhiteLines.push_back({xv - 10, t, xv - 9, page.Bottom});

    auto y = [&](int k) { return y0 + PhysicalLinePitch * k; };
    auto value = [&](int k, int dx, std::string text) {
        if (!text.empty())
            layout.Values.push_back({xv + dx, y(k), std::move(text)});
    };

    static constexpr const char* Labels[PhysicalLineCount] = {
        QUORVIN_TRANSLATABLE("PhysicalPage", "Crystal Structure:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Density:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Heat Of Vaporization:  "),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Heat Of Fusion:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Specific Heat:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Thermal Conductivity:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Linear Expansion Coef: "),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Melting Point: "),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Boiling Point:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Atomic Radius:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Covalent Radius:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Susceptibility:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Resistivity:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Electron Affinity:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Electric Dipole Polariz:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Photoelectric Work:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Pauling Electronegativity:"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Oxidation State(s):"),
        QUORVIN_TRANSLATABLE("PhysicalPage", "Ionization Potentials:"),
    };
    for (int k = 0; k < PhysicalLineCount; ++k)
        layout.Labels.push_back({xl, y(k), Translate("PhysicalPage", Labels[k])});

    value(0, 0, Translate("CrystalStructure", CrystalStructureText(e.CrystalStructure)));
    value(1, 0, Value(e.Density, "%g g/cm³"));
    value(2, 0, Value(e.HeatOfVaporization, "%g J/g"));
    value(3, 0, Value(e.HeatOfFusion, "%g J/g"));
    value(4, 0, Value(e.SpecificHeat, "%g J/kg K"));
    value(5, 0, Value(e.ThermalConductivity, "%g W/m/K"));
    value(6, 0, Value(e.ThermalExpansion, "%g /K"));
    const double points[2] = {e.MeltingPoint, e.BoilingPoint};
    for (int i = 0; i < 2; ++i) {
        if (!Missing(points[i])) {
            value(7 + i, 0, fmt::sprintf("%-6.1f °C", points[i]));
            value(7 + i, 65, fmt::sprintf("%-6.1f K", points[i] + 273.15));
        }
    }
    value(9, 0, Value(e.AtomicRadius, "%g Å"));
    value(10, 0, Value(e.CovalentRadius, "%3.2g Å"));
    value(11, 0,
          e.MagneticSusceptibility == Ferromagnetic
              ? Translate("PhysicalPage", "Ferromagnetic")
              : Value(e.MagneticSusceptibility, Translate("PhysicalPage", "%g microGauss").c_str()));
    value(12, 0, Value(e.Resistivity, Translate("PhysicalPage", "%g nanoOhm").c_str()));
    value(13, 0,
          e.ElectronAffinity == NotStableAffinity ? Translate("PhysicalPage", "Not Stable")
                                                  : Value(e.ElectronAffinity, "%4.3g eV"));
    // The exponent in a smaller size of the page's face: the superscript
    // characters are not in its fonts, and another face's would stand out.
    if (!Missing(e.Polarizability)) {
        layout.Runs.push_back(
            {xv,
             y(14),
             {{RunPiece::Kind::Text, PhysicalPageFont, PhysicalTextSize, 0, fmt::sprintf("%g ×10", e.Polarizability)},
              {RunPiece::Kind::Text, PhysicalPageFont, ExponentSize, ExponentRaise, "\u221224"},
              {RunPiece::Kind::Text, PhysicalPageFont, PhysicalTextSize, 0, " cm³"}}});
    }
    value(15, 0, Value(e.PhotoelectricWork, "%g eV"));
    value(16, 0, Value(e.Electronegativity, "%0.2g "));
    layout.OxidationX = xv;
    layout.OxidationY = y(17);
    layout.OxidationStates = OxidationStateTexts(e.OxidationStates);
    for (int i = 0; i < 3; ++i)
        value(18, 50 * i, Value(e.IonizationPotentials[i], "%.3f V"));
    return layout;
}

}  // namespace quorvin
