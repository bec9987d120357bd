"""Readers for the reference data that tools/import_elements.py merges.

Every reader returns plain Python values in the units of its source; the
importer converts them. Paths are those of the Debian packages named in
src/data/README.md.
"""

import json
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

BODR_ELEMENTS = "/usr/share/bodr/elements.xml"
BODR_ISOTOPES = "/usr/share/bodr/isotopes.xml"
KALZIUM_ISOTOPES = "/usr/share/libkdeedu/data/isotopes.xml"
CML = "{http://www.xml-cml.org/schema}"
# A year of the half-life tables is the Julian year of 365.25 days, the year
# the element window divides by.
SECONDS_PER_YEAR = 365.25 * 86400


def number(text):
    """The leading number of a data text ('3.14[1]', '~340', '7-86e-22')."""
    if text is None:
        return None
    text = text.strip().replace("7-86e", "7.86e")  # one typing slip in kalzium-data
    m = re.match(r"^[~<>]?\s*([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)", text)
    return float(m.group(1)) if m else None


def read_isotopes(path):
    """{(Z, A): {'mass', 'abundance', 'half_life', 'unit', 'modes': {key: percent}}}"""
    root = ET.fromstring(open(path, "rb").read().decode("utf-8", "replace"))
    out = {}
    for iso in root.iter(CML + "isotope"):
        if iso.get("number") is None:
            continue
        d = {"A": int(iso.get("number")), "modes": {}}
        for s in iso.findall(CML + "scalar"):
            ref = s.get("dictRef").split(":")[1]
            t = s.text
            if ref == "atomicNumber":
                d["Z"] = int(t)
            elif ref == "exactMass":
                d["mass"] = number(t)
            elif ref == "relativeAbundance":
                d["abundance"] = number(t)
            elif ref == "halfLife":
                d["half_life"] = number(t)
                d["unit"] = s.get("units")
            elif ref.endswith("DecayLikeliness"):
                d["modes"][ref[: -len("DecayLikeliness")]] = number(t) or 0.0
            elif ref.endswith("Decay"):
                d["modes"].setdefault(ref[: -len("Decay")], 0.0)
        out[(d["Z"], d["A"])] = d
    return out


def read_bodr_elements():
    """{Z: {dictRef: text or list}} from bodr's elements.xml."""
    root = ET.parse(BODR_ELEMENTS).getroot()
    out = {}
    for atom in root.iter(CML + "atom"):
        d = {}
        for child in atom:
            ref = child.get("dictRef")
            if ref is None:
                continue
            key = ref.split(":")[1]
            d[key] = child.get("value") if child.tag == CML + "label" else (child.text or "").strip()
        out[int(d["atomicNumber"])] = d
    return out


def read_libelemental(tools_dir):
    """{Z: record} from libelemental, through tools/elemental_dump.cpp."""
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "libelemental"], check=True,
                           capture_output=True, text=True).stdout.split()
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "elemental_dump")
        subprocess.run(["g++", "-std=c++17", "-w", os.path.join(tools_dir, "elemental_dump.cpp"), *flags, "-o", exe],
                       check=True)
        text = subprocess.run([exe], check=True, capture_output=True, text=True,
                              env={"LANG": "C", "LC_ALL": "C"}).stdout
    return {r["Z"]: r for r in map(json.loads, text.splitlines())}


def read_periodic_table_js(path):
    """{Z: record} from the npm package @exabyte-io/periodic-table.js."""
    data = json.load(open(path))
    return {int(v["atomic_number"]): v for v in data.values()}


def read_pymatgen():
    """{Z: record} from pymatgen's periodic_table.json."""
    import pymatgen.core
    path = os.path.join(os.path.dirname(pymatgen.core.__file__), "periodic_table.json")
    data = json.load(open(path))
    return {int(v["Atomic no"]): v for v in data.values()}
