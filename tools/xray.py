"""X-ray emission line energies (keV) and electron binding energies (eV).

Binding energies are xraydb's absorption edges. Line energies are
xraylib's, xraydb's where xraylib has none, and tools/data/xray_values.tsv
where neither has the line or the program keeps a value of its own. Each
line and level has a coverage: elements outside it get 0.0.
"""

from properties import span

LINES = ["Ka1", "Ka2", "Kb1", "La1", "La2", "Lb1", "Lb2", "Lg1"]
LEVELS = ["K", "L1", "L2", "L3", "M1", "M2", "M3", "M4", "M5", "N1", "N2", "N3"]

LINE_COVERAGE = {
    "Ka1": "3 to 92", "Ka2": "10 to 92", "Kb1": "11 to 92", "La1": "20 to 95",
    "La2": "20 to 42, 44 to 53, 55 to 95", "Lb1": "20 to 53, 55 to 95",
    "Lb2": "40 to 42, 44 to 53, 55 to 84, 87, 88, 90 to 95", "Lg1": "40 to 42, 44 to 53, 55 to 95",
}
LEVEL_COVERAGE = {
    "K": "1 to 92", "L1": "7, 8, 10 to 92", "L2": "10 to 92", "L3": "10 to 92", "M1": "18 to 60, 62 to 92",
    "M2": "18 to 92", "M3": "18 to 92", "M4": "30 to 92", "M5": "30 to 92", "N1": "36 to 60, 62 to 92",
    "N2": "36 to 92", "N3": "36 to 92",
}


def read_hand(path):
    out = {}
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        body, _, note = line.partition("#")
        f = body.split()
        if not f:
            continue
        z, name, value = int(f[0]), f[1], float(f[2])
        if name not in LINES and name not in LEVELS:
            raise SystemExit(f"{path}:{n}: unknown line or level {name}")
        out[(z, name)] = (value, note.strip())
    return out


def xraylib_line(z, name):
    import xraylib
    code = {"Ka1": xraylib.KA1_LINE, "Ka2": xraylib.KA2_LINE, "Kb1": xraylib.KB1_LINE, "La1": xraylib.LA1_LINE,
            "La2": xraylib.LA2_LINE, "Lb1": xraylib.LB1_LINE, "Lb2": xraylib.LB2_LINE,
            "Lg1": xraylib.LG1_LINE}[name]
    try:
        e = xraylib.LineEnergy(z, code)
    except ValueError:
        return None
    return e or None


def xraydb_line(z, name):
    import xraydb
    try:
        lines = xraydb.xray_lines(z)
    except Exception:
        return None
    for key, line in lines.items():
        if key.split(",")[0] == name:
            return round(line.energy / 1000.0, 6)
    return None


def xraydb_edge(z, level):
    import xraydb
    try:
        edges = xraydb.xray_edges(z)
    except Exception:
        return None
    e = edges.get(level)
    return e.energy if e else None


def energies(hand_path):
    """({z: [8 keV]}, {z: [12 eV]}, {(z, name): source}) for z in 0..118."""
    hand = read_hand(hand_path)
    fluorescence, binding = {}, {}
    for z in range(119):
        row = []
        for name in LINES:
            value = 0.0
            if z in span(LINE_COVERAGE[name]):
                if (z, name) in hand:
                    value = hand[(z, name)][0]
                else:
                    value = xraylib_line(z, name) or xraydb_line(z, name)
                    if value is None:
                        raise SystemExit(f"X-ray line {name} of {z}: no source has it")
            row.append(float(value))
        fluorescence[z] = row
        row = []
        for level in LEVELS:
            value = 0.0
            if z in span(LEVEL_COVERAGE[level]):
                if (z, level) in hand:
                    value = hand[(z, level)][0]
                else:
                    value = xraydb_edge(z, level)
                    if value is None:
                        raise SystemExit(f"binding energy {level} of {z}: xraydb has none")
            row.append(float(value))
        binding[z] = row
    for (z, name) in hand:
        cover = LINE_COVERAGE.get(name) or LEVEL_COVERAGE[name]
        if z not in span(cover):
            raise SystemExit(f"xray_values.tsv: {name} of {z} lies outside the coverage")
    return fluorescence, binding


def header(generated, fluorescence, binding, table, number):
    text = f"""#pragma once

{generated.rstrip()}
//
// X-ray data, one row per element. FluorescenceTable: emission line energies
// in keV (K-alpha-1, K-alpha-2, K-beta-1, L-alpha-1, L-alpha-2, L-beta-1,
// L-beta-2, L-gamma-1). BindingTable: electron binding energies in eV (K, L1,
// L2, L3, M1 to M5, N1 to N3). 0.0 where the element has no value.

namespace quorvin {{

struct FluorescenceRow {{
    int Z;
    double Energies[8];
}};

struct BindingRow {{
    int Z;
    double Energies[12];
}};

"""
    for row_type, name, columns, values in (("FluorescenceRow", "FluorescenceTable", ["Z"] + LINES, fluorescence),
                                            ("BindingRow", "BindingTable", ["Z"] + LEVELS, binding)):
        cells = [columns]
        for z in range(119):
            texts = [number(float(v)) for v in values[z]]
            texts[0] = "{" + texts[0]
            texts[-1] += "}"
            cells.append([str(z)] + texts)
        widths = [max(len(r[i]) for r in cells) for i in range(len(columns))]
        lines = ["".join(c.rjust(widths[i]) + (", " if i < len(r) - 1 else "") for i, c in enumerate(r)) for r in cells]
        text += f"inline constexpr {row_type} {name}[] = {{\n    // " + lines[0].replace(",", " ") + "\n"
        text += "".join(f"    {{{ln}}},\n" for ln in lines[1:]) + "};\n\n"
    return text + "}  // namespace quorvin\n"
