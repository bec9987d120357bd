// Prints libelemental's element data as JSON lines, one object per element,
// for tools/import_elements.py. Build and run:
//   g++ -std=c++17 tools/elemental_dump.cpp $(pkg-config --cflags --libs libelemental)
// Every value carries libelemental's qualifier (neutral, unknown, n/a,
// estimated, approximate, isotope) so that the importer can tell measured
// values from guesses.

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include <libelemental/element.hh>
#include <libelemental/properties.hh>
#include <libelemental/table.hh>

namespace {

const char* QualifierName(Elemental::Qualifier q)
{
    switch (q) {
    case Elemental::Q_NEUTRAL: return "neutral";
    case Elemental::Q_UNK: return "unknown";
    case Elemental::Q_NA: return "na";
    case Elemental::Q_EST: return "estimated";
    case Elemental::Q_CA: return "approximate";
    case Elemental::Q_ISO: return "isotope";
    }
    return "unknown";
}

std::string Quote(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Number(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void PutFloat(std::ostream& os, const char* key, const Elemental::Element& e,
              const Elemental::Property<Elemental::Float>& p)
{
    const Elemental::Float& v = e.get_property(p);
    os << ", " << Quote(key) << ": ";
    if (v.has_value())
        os << "{\"value\": " << Number(v.value) << ", \"q\": \"" << QualifierName(v.qualifier) << "\"}";
    else
        os << "null";
}

}  // namespace

int main()
{
    Elemental::initialize();
    for (const Elemental::Element* e : Elemental::get_table()) {
        std::ostringstream os;
        os << "{\"Z\": " << e->get_property(Elemental::P_NUMBER);
        os << ", \"symbol\": " << Quote(e->get_property(Elemental::P_SYMBOL));
        PutFloat(os, "density_solid", *e, Elemental::P_DENSITY_SOLID);
        PutFloat(os, "density_liquid", *e, Elemental::P_DENSITY_LIQUID);
        PutFloat(os, "density_gas", *e, Elemental::P_DENSITY_GAS);
        PutFloat(os, "melting_point", *e, Elemental::P_MELTING_POINT);
        PutFloat(os, "boiling_point", *e, Elemental::P_BOILING_POINT);
        PutFloat(os, "fusion_heat", *e, Elemental::P_FUSION_HEAT);
        PutFloat(os, "vaporization_heat", *e, Elemental::P_VAPORIZATION_HEAT);
        PutFloat(os, "specific_heat", *e, Elemental::P_SPECIFIC_HEAT);
        PutFloat(os, "thermal_conductivity", *e, Elemental::P_THERMAL_CONDUCTIVITY);
        PutFloat(os, "atomic_mass", *e, Elemental::P_ATOMIC_MASS);
        PutFloat(os, "atomic_radius", *e, Elemental::P_ATOMIC_RADIUS);
        PutFloat(os, "covalent_radius", *e, Elemental::P_COVALENT_RADIUS);
        PutFloat(os, "electronegativity", *e, Elemental::P_ELECTRONEGATIVITY);
        PutFloat(os, "electron_affinity", *e, Elemental::P_ELECTRON_AFFINITY);
        PutFloat(os, "first_energy", *e, Elemental::P_FIRST_ENERGY);
        const Elemental::Event& d = e->get_property(Elemental::P_DISCOVERY);
        os << ", \"discovery\": ";
        if (d.has_value())
            os << "{\"year\": " << d.when << ", \"place\": " << Quote(d.where) << ", \"q\": \""
               << QualifierName(d.qualifier) << "\"}";
        else
            os << "null";
        const Elemental::Message& by = e->get_property(Elemental::P_DISCOVERED_BY);
        os << ", \"discovered_by\": " << (by.has_value() ? Quote(by.get_string()) : std::string("null"));
        const Elemental::LatticeType& lt = e->get_property(Elemental::P_LATTICE_TYPE);
        os << ", \"lattice\": " << (lt.has_value() ? Quote(lt.get_string()) : std::string("null"));
        const Elemental::IntList& ox = e->get_property(Elemental::P_OXIDATION_STATES);
        os << ", \"oxidation_states\": [";
        for (std::size_t i = 0; ox.has_value() && i < ox.values.size(); ++i)
            os << (i ? ", " : "") << ox.values[i];
        os << "]}";
        std::cout << os.str() << '\n';
    }
}
