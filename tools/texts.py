"""Discovery facts (tools/data/discovery.tsv) and descriptions
(tools/data/descriptions.txt), checked against the sizes of their fields."""

PLACES = {
    "Ancient", "Austria", "Denmark", "England", "England & France", "England & Sweden", "Finland", "France",
    "France & Germany", "Germany", "Germany & England", "Great Britain", "Italy", "Romania", "Russia", "Scotland",
    "South America", "Spain", "Sweden", "Sweden & Germany", "Switzerland", "United States", "United States & USSR",
}
MAX_DISCOVERER = 41
MAX_DATE = 7
MAX_PLACE = 20
MAX_DESCRIPTION = 466
BLANK_DESCRIPTION = (0, 105)  # a single blank: the neutron, and element 105


# The discoverers that are no person's name.
NON_PERSON_DISCOVERERS = {"Ancient", "Team", "Teams"}


def read_facts(path):
    facts = {}
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.startswith("#") or not line.strip():
            continue
        f = [x.strip() for x in line.split("|")]
        z, who, date, place = int(f[0]), f[1], f[2], f[3]
        where = f"{path}:{n}"
        if place not in PLACES:
            raise SystemExit(f"{where}: {place!r} is not one of the place texts")
        if len(who) > MAX_DISCOVERER or len(who.encode()) > 47:
            raise SystemExit(f"{where}: discoverer longer than {MAX_DISCOVERER} characters")
        if not (date == "Ancient" or (date.isdigit() and len(date) == 4)):
            raise SystemExit(f"{where}: date must be a year or Ancient")
        if (who == "Ancient") != (date == "Ancient") or (date == "Ancient") != (place == "Ancient"):
            raise SystemExit(f"{where}: Ancient in one field but not in all three")
        if z in facts:
            raise SystemExit(f"{where}: element {z} twice")
        facts[z] = (who, date, place)
    return facts


def read_descriptions(path):
    """{z: paragraph}; blocks start with a line '## Z Name'."""
    out, z, lines = {}, None, []

    def flush():
        if z is not None:
            text = " ".join(" ".join(lines).split())
            if len(text) > MAX_DESCRIPTION:
                raise SystemExit(f"{path}: description of {z} has {len(text)} characters, more than "
                                 f"{MAX_DESCRIPTION}")
            out[z] = text
    for line in open(path, encoding="utf-8"):
        if line.startswith("## "):
            flush()
            z, lines = int(line.split()[1]), []
        elif not line.startswith("#"):
            lines.append(line.strip())
    flush()
    return out


def facts_header(generated, facts, quote, align):
    def shown(text, translated):
        # The texts a reader reads in the own language are marked for the
        # translators: the places, and the words that stand for a date or a
        # discoverer; years and people's names are not translated.
        return f'QUORVIN_TRANSLATABLE("DiscoveryFact", {quote(text)})' if text and translated else quote(text)

    rows = []
    for z in range(119):
        who, date, place = facts.get(z, ("", "", ""))
        rows.append([str(z), shown(who, who in NON_PERSON_DISCOVERERS), shown(date, not date.isdigit()),
                     shown(place, True)])
    lines = align(rows)
    return f"""#pragma once

{generated.rstrip()}
//
// Discovery facts, one row per element: who discovered it (several names
// joined with " & " or ", "; "Ancient" for the elements known since
// antiquity), the year or "Ancient", and the country. Empty texts where the
// element has none (the neutron, 113, 115 and 117). Places and the words for
// a date or a discoverer are shown translated (data/translation.h).

#include "data/translation.h"

namespace quorvin {{

struct FactsRow {{
    int Z;
    const char* Discoverer;
    const char* Date;
    const char* Place;
}};

inline constexpr FactsRow FactsTable[] = {{
""" + "".join(f"    {{{ln}}},\n" for ln in lines) + "};\n\n}  // namespace quorvin\n"


def description_header(generated, descriptions, quote):
    out = [f"""#pragma once

{generated.rstrip()}
//
// One paragraph about each element, at most {MAX_DESCRIPTION} characters; a single blank for
// the neutron and element 105, empty for the elements without one. Written
// for this program; the source text is tools/data/descriptions.txt. Shown
// translated (data/translation.h).

#include "data/translation.h"

namespace quorvin {{

inline constexpr const char* DescriptionTable[] = {{
"""]
    for z in range(119):
        text = " " if z in BLANK_DESCRIPTION else descriptions.get(z, "")
        shown = f'QUORVIN_TRANSLATABLE("ElementDescription", {quote(text)})' if text.strip() else quote(text)
        out.append(f"    /* {z:3} */ {shown},\n")
    out.append("};\n\n}  // namespace quorvin\n")
    return "".join(out)
