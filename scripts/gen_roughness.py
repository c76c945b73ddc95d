#!/usr/bin/env python3
"""Generates src/core/bridge/RoughnessData.cpp, the lists of the channel and
floodplain roughness queries, from the section "Channel and floodplain roughness
queries" of the design document.

The entry texts are taken over byte for byte; nothing is retyped. Before writing,
the script checks the shape of the cascade (3 reaches x 3 beds x 2 banks; 3
vegetations with 2, 2 and no plan forms), that no list holds the same text
twice, and that the printed channel values follow the rule the document states
beside them, so that a slip in either shows up here.

Run by a developer after the document changes:
    python3 scripts/gen_roughness.py [--doc PATH] [--out PATH] [--check]
--check compares with the committed file instead of writing it.
"""
import argparse
import os
import re
import sys

HEADING = "Channel and floodplain roughness queries"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "src", "core", "bridge", "RoughnessData.cpp")


def fail(msg):
    sys.exit("gen_roughness: " + msg)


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


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def line_starting(lines, prefix):
    found = [l for l in lines if l.startswith(prefix)]
    if len(found) != 1:
        fail("expected one line starting with %r, found %d" % (prefix, len(found)))
    return found[0]


def table_after(lines, caption):
    """Body rows of the first table after the line starting with `caption`, as cell lists."""
    i = lines.index(line_starting(lines, caption))
    while not lines[i].startswith("|"):
        i += 1
    rows = []
    i += 2  # header and separator
    while i < len(lines) and lines[i].startswith("|"):
        cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
        rows.append(cells)
        i += 1
    return rows


def one_quoted(cell):
    q = quoted(cell)
    if len(q) != 1 or cell != '"%s"' % q[0]:
        fail("cell is not one quoted text: %r" % cell)
    return q[0]


def parse(lines):
    s = section(lines)
    d = {}

    titles = {}
    for cls in ("CChannelRoughnessDlg", "CFloodplainRoughnessDlg"):
        found = [l for l in s if l.startswith('- "') and "`%s`" % cls in l]
        if len(found) != 1:
            fail("title of %s" % cls)
        titles[cls] = quoted(found[0])[0]
    d["titles"] = titles

    ch = quoted(line_starting(s, "Channel dialog lists, from top to bottom:"))
    if len(ch) < 4:
        fail("channel list labels")
    d["channel_labels"], d["channel_result"] = ch[:3], ch[3]
    fp = quoted(line_starting(s, "Floodplain dialog lists:"))
    if len(fp) < 3:
        fail("floodplain list labels")
    d["floodplain_labels"], d["floodplain_result"] = fp[:2], fp[2]

    reaches = {}
    for cells in table_after(s, "Reach entries (fixed):"):
        reaches[int(cells[0])] = one_quoted(cells[1])
    d["reaches"] = [reaches[k] for k in sorted(reaches)]

    beds = {}
    for cells in table_after(s, "Bed entries, by reach:"):
        beds[int(cells[0])] = [one_quoted(c) for c in cells[1:]]
    d["beds"] = [beds[k] for k in sorted(beds)]

    banks = {}
    for cells in table_after(s, "Bank entries, by reach and bed:"):
        r, b = (int(x) for x in cells[0].split(","))
        banks[(r, b)] = [one_quoted(c) for c in cells[1:]]
    d["banks"] = banks

    values = {}
    for cells in table_after(s, "Channel value 1/n"):
        r = int(cells[0])
        for b, cell in enumerate(cells[1:], start=1):
            m = re.fullmatch(r"(\d+) / (\d+)", cell)
            if not m:
                fail("channel value cell %r" % cell)
            values[(r, b)] = [int(m.group(1)), int(m.group(2))]
    d["channel_values"] = values

    veg_line = line_starting(s, "Vegetation entries (fixed):")
    veg = re.findall(r'(\d) "([^"]*)"', veg_line)
    if [int(k) for k, _ in veg] != list(range(1, len(veg) + 1)):
        fail("vegetation entries out of order")
    d["vegetations"] = [t for _, t in veg]

    plans = {}
    for cells in table_after(s, "Plan-form entries, by vegetation:"):
        v = int(cells[0])
        if cells[1] == "(empty list)":
            plans[v] = []
        else:
            plans[v] = [one_quoted(c) for c in cells[1:]]
    d["plans"] = plans

    fv = line_starting(s, "Floodplain value 1/n:")
    m = re.fullmatch(
        r"Floodplain value 1/n: vegetation 1: (\d+) \(plan form 1\) or (\d+) \(plan form 2\); "
        r"vegetation 2: (\d+) or (\d+); vegetation 3: (\d+)\. Indices outside the table give 0\.",
        fv.strip())
    if not m:
        fail("floodplain value sentence changed: %r" % fv)
    g = [int(x) for x in m.groups()]
    d["floodplain_values"] = {1: [g[0], g[1]], 2: [g[2], g[3]], 3: g[4]}
    return d


def check(d):
    if len(d["reaches"]) != 3 or len(d["beds"]) != 3:
        fail("expected 3 reaches with bed lists")
    for r in range(1, 4):
        if len(d["beds"][r - 1]) != 3:
            fail("reach %d: expected 3 beds" % r)
        for b in range(1, 4):
            if len(d["banks"].get((r, b), [])) != 2:
                fail("reach %d bed %d: expected 2 banks" % (r, b))
            # The rule printed under the value table: 55, 45, 35 for beds 1-3 of
            # reach 1, 10 less per further reach; bank 2 is 5 less, except at
            # reach 3, bed 3 where it is 12.
            base = 55 - 10 * (b - 1) - 10 * (r - 1)
            expected = [base, 12 if (r, b) == (3, 3) else base - 5]
            if d["channel_values"].get((r, b)) != expected:
                fail("channel value (%d, %d) is %r, the rule gives %r"
                     % (r, b, d["channel_values"].get((r, b)), expected))
    if len(d["banks"]) != 9 or len(d["channel_values"]) != 9:
        fail("extra channel rows")
    if len(d["vegetations"]) != 3 or sorted(d["plans"]) != [1, 2, 3]:
        fail("expected 3 vegetations with plan-form rows")
    if [len(d["plans"][v]) for v in (1, 2, 3)] != [2, 2, 0]:
        fail("expected 2, 2 and no plan forms")

    lists = [d["reaches"], d["vegetations"]] + d["beds"] + list(d["banks"].values()) + \
        [p for p in d["plans"].values() if p]
    for lst in lists:
        if len(set(lst)) != len(lst):
            fail("a list holds the same text twice: %r" % lst)
    texts = [t for lst in lists for t in lst] + d["channel_labels"] + d["floodplain_labels"] + \
        [d["channel_result"], d["floodplain_result"]] + list(d["titles"].values())
    for t in texts:
        if not t or any(c in t for c in '"\\') or any(ord(c) < 0x20 for c in t):
            fail("unexpected text %r" % t)


def cpp(text):
    return '"%s"' % text


def generate(d):
    out = []
    w = out.append
    w("// Generated by scripts/gen_roughness.py from the design document; do not edit by hand.")
    w("// The lists of the channel and floodplain roughness queries and the value 1/n of")
    w("// every complete choice.")
    w('#include "bridge/Roughness.h"')
    w("")
    w("namespace hv {")
    w("")
    w("namespace {")
    w("")
    for r in range(1, 4):
        for b in range(1, 4):
            w("constexpr RoughnessEntry kChannelBanks%d%d[] = {" % (r, b))
            for k, t in enumerate(d["banks"][(r, b)]):
                w("    {%s, nullptr, 0, %d}," % (cpp(t), d["channel_values"][(r, b)][k]))
            w("};")
    w("")
    for r in range(1, 4):
        w("constexpr RoughnessEntry kChannelBeds%d[] = {" % r)
        for b, t in enumerate(d["beds"][r - 1], start=1):
            w("    {%s, kChannelBanks%d%d, 2, 0}," % (cpp(t), r, b))
        w("};")
    w("")
    w("constexpr RoughnessEntry kChannelReaches[] = {")
    for r, t in enumerate(d["reaches"], start=1):
        w("    {%s, kChannelBeds%d, 3, 0}," % (cpp(t), r))
    w("};")
    w("")
    for v in (1, 2):
        w("constexpr RoughnessEntry kFloodplainPlans%d[] = {" % v)
        for k, t in enumerate(d["plans"][v]):
            w("    {%s, nullptr, 0, %d}," % (cpp(t), d["floodplain_values"][v][k]))
        w("};")
    w("")
    w("constexpr RoughnessEntry kFloodplainVegetations[] = {")
    for v, t in enumerate(d["vegetations"], start=1):
        if d["plans"][v]:
            w("    {%s, kFloodplainPlans%d, %d, 0}," % (cpp(t), v, len(d["plans"][v])))
        else:
            w("    {%s, nullptr, 0, %d}," % (cpp(t), d["floodplain_values"][v]))
    w("};")
    w("")
    w("constexpr const char* kChannelLabels[] = {%s};" % ", ".join(cpp(t) for t in d["channel_labels"]))
    w("constexpr const char* kFloodplainLabels[] = {%s};" % ", ".join(cpp(t) for t in d["floodplain_labels"]))
    w("")
    w("}  // namespace")
    w("")
    w("const RoughnessQuery& ChannelRoughness() {")
    w("    static constexpr RoughnessQuery query{%s, kChannelLabels, %s, kChannelReaches};"
      % (cpp(d["titles"]["CChannelRoughnessDlg"]), cpp(d["channel_result"])))
    w("    return query;")
    w("}")
    w("")
    w("const RoughnessQuery& FloodplainRoughness() {")
    w("    static constexpr RoughnessQuery query{%s, kFloodplainLabels, %s, kFloodplainVegetations};"
      % (cpp(d["titles"]["CFloodplainRoughnessDlg"]), cpp(d["floodplain_result"])))
    w("    return query;")
    w("}")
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
        print("gen_roughness: %s is up to date" % a.out)
        return
    with open(a.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("gen_roughness: wrote %s" % a.out)


if __name__ == "__main__":
    main()
