#!/usr/bin/env python3
"""Generate src/core/bridge/SmallBridgeTables.cpp from the design document.

The small-bridge tables (free outflow F, submerged grids SA and SB) are read
from the printed tables of the design document, so that no cell is retyped by
hand. Four kinds of cell are settled here rather than copied:

- F, row v = 2.25, column H "伸出锥坡以外" (not printed): 0.88.
- SB, the four cells marked x: the cell above plus 0.50.
- F, row v = 4.25, columns H "八字翼墙" and "锥坡填土": printed 2.89, used 2.98.

Each is checked against what the document prints before it is changed, so a
revised document makes this script stop instead of silently overriding it.

Usage (run by a developer, not by the build):
    python3 scripts/gen_small_bridge_tables.py DOCUMENT [OUTPUT]
DOCUMENT is the design document (Markdown); OUTPUT defaults to
src/core/bridge/SmallBridgeTables.cpp beside this script's folder.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if len(sys.argv) < 2:
    sys.exit("usage: gen_small_bridge_tables.py DOCUMENT [OUTPUT]")
DOCUMENT = sys.argv[1]
OUTPUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "src", "core", "bridge", "SmallBridgeTables.cpp")

FORMS = ["伸出锥坡以外", "八字翼墙", "锥坡填土"]
VELOCITIES = [2.0 + 0.25 * i for i in range(15)]
DEPTHS = [0.5 * (j + 1) for j in range(8)]
OPEN_F_CELL = "(see Left to the implementer)"


def fail(msg):
    sys.exit("gen_small_bridge_tables: " + msg)


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def table_after(lines, start, header_prefix):
    """The data rows of the first markdown table whose header starts with header_prefix, at or after start."""
    i = start
    while i < len(lines) and not lines[i].startswith(header_prefix):
        i += 1
    if i == len(lines):
        fail("table not found: " + header_prefix)
    header = cells(lines[i])
    if not lines[i + 1].startswith("|---"):
        fail("no separator under " + header_prefix)
    rows = []
    i += 2
    while i < len(lines) and lines[i].startswith("|"):
        rows.append(cells(lines[i]))
        i += 1
    return header, rows, i


def number(text, where):
    try:
        return float(text)
    except ValueError:
        fail("not a number at %s: %r" % (where, text))


def main():
    with open(DOCUMENT, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        start = next(i for i, l in enumerate(lines) if l.startswith("Free-outflow table F"))
    except StopIteration:
        fail("free-outflow table not found")

    # Table F.
    header, rows, end = table_after(lines, start, "| v | a, ")
    expected = ["v"] + ['a, "%s"' % f for f in FORMS] + ["hk"] + ['H, "%s"' % f for f in FORMS]
    if header != expected:
        fail("unexpected header of F: %r" % header)
    if len(rows) != 15:
        fail("F has %d rows" % len(rows))
    F = []
    for k, r in enumerate(rows):
        if len(r) != 8 or number(r[0], "F key") != VELOCITIES[k]:
            fail("bad F row %r" % r)
        row = []
        for c, text in enumerate(r[1:]):
            if k == 1 and c == 4:
                if text != OPEN_F_CELL:
                    fail("F row 2.25 column H 伸出锥坡以外 is no longer open: %r" % text)
                row.append(None)
            else:
                row.append(number(text, "F row %s" % r[0]))
        F.append(row)

    # Grids SA and SB.
    grids = []
    for caption in ("Grid SA", "Grid SB"):
        try:
            s = next(i for i in range(end, len(lines)) if lines[i].startswith(caption))
        except StopIteration:
            fail(caption + " not found")
        header, rows, end = table_after(lines, s, "| ht \\ v |")
        if [number(x, caption + " header") for x in header[1:]] != VELOCITIES:
            fail("unexpected header of " + caption)
        if len(rows) != 8:
            fail("%s has %d rows" % (caption, len(rows)))
        grid = []
        for j, r in enumerate(rows):
            if len(r) != 16 or number(r[0], caption + " key") != DEPTHS[j]:
                fail("bad %s row %r" % (caption, r))
            grid.append([None if (caption == "Grid SB" and t == "x") else number(t, caption) for t in r[1:]])
        grids.append(grid)
    SA, SB = grids

    notes = {}  # (table, row) -> comment at the end of that row

    # F, row 2.25, H "伸出锥坡以外": in every other row this column is 1.68 to 1.70 times hk
    # (H = hk + v²/2gφ² with φ = 0.85) and 1.04 to 1.05 times the other two forms' H;
    # 1.69 × 0.52 = 0.879 and 1.045 × 0.84 = 0.878 both round to 0.88.
    F[1][4] = 0.88
    notes[("F", 1)] = "H 伸出锥坡以外 not printed: 1.69 hk, as in every other row"

    # F, row 4.25, H "八字翼墙" and "锥坡填土": printed 2.89; every other row has these columns
    # at 1.62 hk (φ = 0.90) and 0.957 times the "伸出锥坡以外" column, which gives 2.98 here.
    for c in (5, 6):
        if F[9][c] != 2.89:
            fail("F row 4.25 column %d is %r, not the printed 2.89" % (c, F[9][c]))
        F[9][c] = 2.98
    notes[("F", 9)] = "H 八字翼墙, 锥坡填土 printed 2.89, a transposed 2.98 (1.62 hk as in every other row)"

    # SB: every printed column rises by exactly 0.50 from one depth to the next
    # (H = ht + v²/2gφ²); a missing cell is the cell above plus 0.50, or the cell below minus 0.50.
    missing = [(j, i) for j in range(8) for i in range(15) if SB[j][i] is None]
    if missing != [(0, 13), (4, 4), (4, 5), (7, 3)]:
        fail("unexpected open cells in SB: %r" % missing)
    filled = {}
    for j, i in missing:
        if j > 0:
            SB[j][i] = round(SB[j - 1][i] + 0.5, 2)
            how = "the depth above + 0.50"
        else:
            SB[j][i] = round(SB[j + 1][i] - 0.5, 2)
            how = "the depth below - 0.50"
        filled.setdefault((j, how), []).append("%g" % VELOCITIES[i])
    for (j, how), keys in filled.items():
        notes[("SB", j)] = "v %s not printed: %s, as every column steps" % (", ".join(keys), how)

    # Sanity of what is written: SA rows strictly decreasing, SB columns in steps of 0.50.
    for j in range(8):
        for i in range(14):
            if not SA[j][i] > SA[j][i + 1]:
                fail("SA row %g not decreasing at v %g" % (DEPTHS[j], VELOCITIES[i]))
    for j in range(7):
        for i in range(15):
            if abs(SB[j + 1][i] - SB[j][i] - 0.5) > 1e-9:
                fail("SB column %g does not step by 0.50 at ht %g" % (VELOCITIES[i], DEPTHS[j]))

    write(F, SA, SB, notes)


def g(x):
    return repr(float(x)) if x != int(x) else "%.1f" % x


def write(F, SA, SB, notes):
    out = []
    w = out.append
    w("// Generated by scripts/gen_small_bridge_tables.py from the design document's")
    w("// printed tables; do not edit by hand. Cells not taken as printed are marked.")
    w('#include "bridge/SmallBridgeTables.h"')
    w("")
    w("namespace hv {")
    w("")
    w("// Free outflow (F).")
    w("// v | a: 伸出锥坡以外, 八字翼墙, 锥坡填土 | hk | H: 伸出锥坡以外, 八字翼墙, 锥坡填土")
    w("const std::array<FreeOutflowRow, kSmallBridgeVelocityCount> kFreeOutflowTable = {{")
    for k, row in enumerate(F):
        a = ", ".join(g(x) for x in row[0:3])
        H = ", ".join(g(x) for x in row[4:7])
        comment = ("  // " + notes[("F", k)]) if ("F", k) in notes else ""
        w("    {%s, {%s}, %s, {%s}},%s" % (g(VELOCITIES[k]), a, g(row[3]), H, comment))
    w("}};")
    w("")
    w("const std::array<double, kSmallBridgeVelocityCount> kSmallBridgeVelocities = {")
    w("    " + ", ".join(g(v) for v in VELOCITIES) + ",")
    w("};")
    w("")
    w("const std::array<double, kSmallBridgeDepthCount> kSmallBridgeDepths = {")
    w("    " + ", ".join(g(h) for h in DEPTHS) + ",")
    w("};")
    for name, grid, key, what in (
        ("kSubmergedUnitLength", SA, "SA", "opening length per unit discharge for 八字翼墙, s/m²"),
        ("kSubmergedFrontDepth", SB, "SB", "depth in front of the bridge, m"),
    ):
        w("")
        w("// Submerged outflow (%s), %s;" % (key, what))
        w("// one row per natural depth ht, one column per velocity v.")
        w("const SmallBridgeGrid %s = {{" % name)
        for j, row in enumerate(grid):
            comment = ("; " + notes[(key, j)]) if (key, j) in notes else ""
            w("    {{%s}},  // ht %g%s" % (", ".join(g(x) for x in row), DEPTHS[j], comment))
        w("}};")
    w("")
    w("}  // namespace hv")
    text = "\n".join(out) + "\n"
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote " + OUTPUT)


if __name__ == "__main__":
    main()
