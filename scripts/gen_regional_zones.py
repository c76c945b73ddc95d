#!/usr/bin/env python3
"""Generates src/core/bridge/RegionalZones.cpp, the table of hydrological zones
with the coefficients of the regional discharge formulas, from the section
"Regional empirical formulae and coefficient query" of the design document.

Zone numbers, names and figures are taken over as printed; nothing is retyped.
Before writing, the script checks the table against what the document says
about it elsewhere: the row count, the byte limits of number and name in GBK,
unique zone numbers, the one name that occurs twice, the range of every
column, the grid heading's column count, and the worked discharges.

Run by a developer after the document changes:
    python3 scripts/gen_regional_zones.py [--doc PATH] [--out PATH] [--check]
--check compares with the committed file instead of writing it.
"""
import argparse
import os
import re
import sys

HEADING = "Regional empirical formulae and coefficient query"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "src", "core", "bridge", "RegionalZones.cpp")
TABLE_HEADER = "| Zone | Name | C | n | K | n′ | Q1%/Q2% | Cs/Cv |"
NUMBER_RE = r"\d+(?:\.\d+)?"


def fail(msg):
    sys.exit("gen_regional_zones: " + msg)


def section(lines):
    start = None
    for i, line in enumerate(lines):
        if line.startswith("# ") and line.rstrip().endswith(": " + HEADING):
            start = i + 1
        elif start is not None and line.startswith("# "):
            return lines[start:i]
    if start is None:
        fail("section '%s' not found" % HEADING)
    return lines[start:]


def one_line(lines, pattern):
    found = [m for m in (re.search(pattern, l) for l in lines) if m]
    if len(found) != 1:
        fail("expected one line matching %r, found %d" % (pattern, len(found)))
    return found[0]


def parse(lines):
    s = section(lines)
    if s.count(TABLE_HEADER) != 1:
        fail("zone table header not found")
    i = s.index(TABLE_HEADER) + 2
    rows = []
    while i < len(s) and s[i].startswith("|"):
        cells = [c.strip() for c in s[i].strip().strip("|").split("|")]
        if len(cells) != 8:
            fail("row with %d cells: %r" % (len(cells), s[i]))
        number, name = cells[0], cells[1]
        if not re.fullmatch(r"\d+(?:-\d+)?", number):
            fail("zone number %r" % number)
        m = re.fullmatch(r'"([^"\\]+)"', name)
        if not m:
            fail("zone name %r" % name)
        for c in cells[2:]:
            if not re.fullmatch(NUMBER_RE, c):
                fail("figure %r in zone %s" % (c, number))
        rows.append({"number": number, "name": m.group(1), "figures": cells[2:]})
        i += 1

    d = {"rows": rows}
    d["count"] = int(one_line(s, r"^Zone table: (\d+) rows").group(1))
    d["grid_rows"] = int(one_line(s, r"zone grid .* with (\d+) rows").group(1))
    d["grid_heading"] = one_line(s, r'heading format "([^"]*)"').group(1)

    m = one_line(s, r'^Two names occur twice \("([^"]+)" as zones (\S+) and (\S+)\)')
    d["twice"] = (m.group(1), [m.group(2), m.group(3)])

    m = one_line(s, r"^Across the table (.*)\.$")
    ranges = re.findall(r"(\S+) (?:runs )?from (%s) to (%s)" % (NUMBER_RE, NUMBER_RE), m.group(1))
    d["ranges"] = [(float(lo), float(hi)) for _, lo, hi in ranges]
    if len(d["ranges"]) != 6:
        fail("column ranges sentence: %r" % m.group(1))

    d["examples"] = []
    for line in s:
        m = re.match(r'^- Area (%s) km², zone (\S+) "([^"]+)": Q (\S+), Q2%% (\S+), Q1%% (\S+)\.$' % NUMBER_RE, line)
        if m:
            d["examples"].append((float(m.group(1)), m.group(2), m.group(3), m.group(4), m.group(5), m.group(6)))
    if not d["examples"]:
        fail("no worked discharges found")
    return d


def check(d):
    rows = d["rows"]
    if len(rows) != d["count"] or d["grid_rows"] != d["count"] + 1:
        fail("%d rows, the document says %d (grid %d)" % (len(rows), d["count"], d["grid_rows"]))
    if len(d["grid_heading"].split("|")) != 8:
        fail("grid heading does not have 8 columns")
    numbers = [r["number"] for r in rows]
    if len(set(numbers)) != len(numbers):
        fail("a zone number occurs twice")
    for r in rows:
        if len(r["number"].encode("gbk")) > 15 or len(r["name"].encode("gbk")) > 127:
            fail("zone %s: number or name too long in GBK" % r["number"])
    names = [r["name"] for r in rows]
    twice = sorted({n for n in names if names.count(n) > 1})
    name, zones = d["twice"]
    if twice != [name] or [r["number"] for r in rows if r["name"] == name] != zones:
        fail("names occurring twice: %r" % twice)
    for col, (lo, hi) in enumerate(d["ranges"]):
        values = [float(r["figures"][col]) for r in rows]
        if min(values) != lo or max(values) != hi:
            fail("column %d runs from %g to %g, the document says %g to %g"
                 % (col + 2, min(values), max(values), lo, hi))
    by_number = {r["number"]: r for r in rows}
    for area, number, name, q, q2, q1 in d["examples"]:
        r = by_number.get(number)
        if r is None or r["name"] != name:
            fail("worked example zone %s %s not in the table" % (number, name))
        c, n, k, n2, ratio, _ = (float(x) for x in r["figures"])
        got = ["%.3f" % (c * area ** n), "%.3f" % (k * area ** n2), "%.3f" % (k * area ** n2 * ratio)]
        if got != [q, q2, q1]:
            fail("zone %s at %g km² gives %r, the document says %r" % (number, area, got, [q, q2, q1]))


def literal(figure):
    return figure if "." in figure else figure + ".0"


def generate(d):
    out = []
    w = out.append
    w("// Generated by scripts/gen_regional_zones.py from the design document; do not edit by hand.")
    w("// Hydrological zones with the coefficients of Q = C·F^n and Q2% = K·F^n′, the ratio")
    w("// Q1%/Q2% and Cs/Cv, in table order.")
    w('#include "bridge/RegionalZones.h"')
    w("")
    w("namespace hv {")
    w("")
    w('const char* const kRegionalZoneGridHeading = "%s";' % d["grid_heading"])
    w("")
    w("namespace {")
    w("constexpr std::array<RegionalZone, kRegionalZoneCount> kZones = {{")
    w("    // number, name, C, n, K, n', Q1%/Q2%, Cs/Cv")
    for r in d["rows"]:
        w('    {"%s", "%s", %s},' % (r["number"], r["name"], ", ".join(literal(f) for f in r["figures"])))
    w("}};")
    w("}  // namespace")
    w("")
    w("const std::array<RegionalZone, kRegionalZoneCount>& RegionalZones() { return kZones; }")
    w("")
    w("}  // namespace hv")
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--doc", required=True, help="the design document (Markdown)")
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true", help="compare with --out instead of writing it")
    a = ap.parse_args()
    with open(a.doc, encoding="utf-8") as f:
        lines = f.read().split("\n")
    d = parse(lines)
    check(d)
    text = generate(d)
    if a.check:
        with open(a.out, encoding="utf-8") as f:
            if f.read() != text:
                fail("%s is not what the document gives; run without --check" % a.out)
        print("gen_regional_zones: %s is up to date" % a.out)
        return
    with open(a.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("gen_regional_zones: wrote %s (%d zones)" % (a.out, len(d["rows"])))


if __name__ == "__main__":
    main()
