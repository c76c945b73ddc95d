#!/usr/bin/env python3
"""Generate src/core/culvert/CulvertTableData.cpp, the four culvert capacity
tables (stone cover-slab, reinforced-concrete cover-slab, box, pipe).

The rows are defined by their keys (standard span, clear span, barrel height,
inlet height; for pipes the diameter, inlet height and the capacity). Every
other column is derived for free-surface flow:

  rectangular sections, n = 0.016
    H     = Hd/1.044 (inlet not raised) or Hd/(1.2*0.6435) (raised inlet)
    Q     = 1.581*B*H^1.5                  (broad-crested weir)
    inlet depth = 0.87*H, hk = 0.6435*H, hc = 0.9*hk
    vc    = sqrt(7.462686567164178*H), vk = 0.9*vc
    ik    = (n*vk/Rk^(2/3))^2,  Rk = hk*B/(2*hk + B)
    imax  = (n*V/Rv^(2/3))^2,   hv = Q/(V*B), Rv = hv*B/(2*hv + B)
    box outlet depth = Q/(4.5*B)

  pipes, n = 0.013, Vmax = 6.0 m/s, with the partial-flow table below
    K = Q^2/(9.81*d^5); hk/d, Q/Qf, v/vf from the table at K
    Kf = 24*d^(8/3), Wf = 30.5*d^(2/3)
    ik = (Q/(Kf*rQ))^2, vk = Wf*sqrt(ik)*rv
    hc = 0.9*hk; vc = rvc*Wf*Q/(Kf*rQc) at hc/d; H = hc + 0.07054449770554021*vc^2
    X = Q/(Vmax*pi*d^2/4): outlet depth = d*(h/d at area ratio X),
    imax = (Vmax/(Wf*(v/vf at X)))^2

Values are rounded as the reference tables print them: two decimals, slopes
(per mille) one decimal. The rows that the reference tables quote as samples
(SAMPLE_ROWS) are stored exactly as quoted, even where the relations above
reproduce them only to about 1 %.

Standard library only. Usage: scripts/gen_culvert_tables.py [--check]
(--check compares with the committed file instead of writing it).
"""

import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "core", "culvert", "CulvertTableData.cpp")

ABSENT = None

# --- row keys -------------------------------------------------------------


def heights(lo, hi):
    """lo, lo + 0.2, ... hi, as the decimal values the tables list."""
    n = round((hi - lo) / 0.2)
    return [round(lo + 0.2 * k, 1) for k in range(n + 1)]


# Raised inlet height by barrel height (rectangular sections).
RAISED_INLET = {0.6: 0.9, 0.8: 1.1, 1.0: 1.4, 1.2: 1.7, 1.4: 1.9, 1.6: 2.2, 1.8: 2.5,
                2.0: 2.7, 2.2: 3.0, 2.4: 3.3, 2.6: 3.5, 2.8: 3.7, 3.0: 3.9, 3.2: 4.2,
                3.4: 4.4}

# (standard span, clear span, barrel heights)
STONE_SIZES = [(0.75, 0.45, heights(0.6, 1.0)),
               (1.0, 0.6, heights(0.6, 1.2)),
               (1.25, 0.85, heights(0.6, 1.6))]
RC_SIZES = [(1.5, 1.1, heights(0.8, 1.8)),
            (2.0, 1.4, heights(1.0, 2.0)),
            (2.5, 1.9, heights(1.2, 2.6)),
            (3.0, 2.4, heights(1.4, 3.0)),
            (4.0, 3.4, heights(2.0, 3.4))]
# Maximum slope of the reinforced-concrete table: Vmax 4.5 m/s for the
# narrow spans, 6.0 m/s for the others (the other column is left empty).
RC_VMAX45_SPANS = (1.1, 1.4)
# (clear span, barrel heights) by inlet group
BOX_NOT_RAISED = [(2.0, heights(1.4, 2.6)), (2.5, heights(1.4, 2.8)), (3.0, heights(1.4, 2.8)),
                  (4.0, heights(2.0, 2.8)), (5.0, heights(2.0, 2.8))]
BOX_RAISED = [(b, heights(1.4, 2.0)) for b in (2.0, 2.5, 3.0, 4.0, 5.0)]
# Pipes: diameter -> capacities (inlet not raised, inlet height = diameter)
PIPE_NOT_RAISED = [(0.5, [0.10]), (0.75, [0.20, 0.39]), (1.0, [0.40, 0.60, 0.82]),
                   (1.25, [0.80, 1.00, 1.20, 1.40, 1.51]),
                   (1.5, [1.40, 1.60, 1.80, 2.00, 2.20, 2.40])]
# Pipes: diameter -> (capacity, inlet height) with a raised inlet
PIPE_RAISED = [(0.5, [(0.20, 0.60)]),
               (0.75, [(0.60, 0.95), (0.70, 1.03), (0.83, 1.16)]),
               (1.0, [(1.00, 1.10), (1.20, 1.23), (1.40, 1.36), (1.60, 1.47), (1.70, 1.54)]),
               (1.25, [(1.60, 1.30), (1.80, 1.40), (2.20, 1.59), (2.60, 1.78), (2.97, 1.94)]),
               (1.5, [(2.60, 1.56), (3.00, 1.74), (3.40, 1.90), (3.80, 2.02), (4.20, 2.15),
                      (4.68, 2.32)])]

# Sample rows quoted by the reference tables: (1-based row number, values).
SAMPLE_ROWS = {
    "stone": {
        1: [0.75, 0.45, 0.6, 0.6, 0.31, 0.57, 0.50, 0.37, 0.33, 1.86, 2.06, 12.2, 126.5],
        14: [0.75, 0.45, 0.6, 0.9, 0.49, 0.78, 0.68, 0.50, 0.45, 2.17, 2.41, 14.5, 90.6],
    },
    "rc": {
        1: [1.5, 1.1, 0.8, 0.8, 1.17, 0.77, 0.67, 0.49, 0.44, 2.16, 2.40, 7.2, 56.3, ABSENT],
        74: [4.0, 3.4, 3.4, 4.4, 49.68, 4.40, 3.83, 2.83, 2.55, 5.16, 5.74, 6.3, ABSENT, 9.2],
    },
    "box": {
        1: [2.0, 1.4, 1.4, 4.91, 1.34, 1.17, 0.86, 0.78, 0.55, 2.85, 3.15, 5.8, 20.6],
    },
    "pipe": {
        17: [1.5, 1.5, 2.40, 1.28, 1.12, 0.81, 0.73, 0.42, 2.49, 2.80, 3.8, 40.6],
        37: [1.5, 2.32, 4.68, 2.00, 1.74, 1.12, 1.01, 0.69, 3.23, 3.75, 5.1, 24.3],
    },
}

# --- relations --------------------------------------------------------------

N_RECT = 0.016
N_PIPE = 0.013


def slope_at_velocity(Q, V, B):
    hv = Q / (V * B)
    Rv = hv * B / (2.0 * hv + B)
    return math.pow(N_RECT * V / math.pow(Rv, 2.0 / 3.0), 2.0)


def rectangular(B, Hd, raised):
    """[Q, H, inlet depth, hk, hc, vk, vc, ik] of a rectangular barrel."""
    H = Hd / (1.2 * 0.6435) if raised else Hd / 1.044
    Q = 1.581 * B * math.pow(H, 1.5)
    hk = 0.6435 * H
    hc = 0.9 * hk
    vc = math.sqrt(7.462686567164178 * H)
    vk = 0.9 * vc
    Rk = hk * B / (2.0 * hk + B)
    ik = math.pow(N_RECT * vk / math.pow(Rk, 2.0 / 3.0), 2.0)
    return Q, H, 0.87 * H, hk, hc, vk, vc, ik


# Partial filling of a circular pipe: h/d, Q^2/(g d^5) at critical depth h,
# Q/Q_full, v/v_full, A/A_full (the pipe calculator's table).
PARTIAL_FLOW = [
    (0, 0, 0, 0, 0),
    (0.05, 0, 0.004, 0.184, 0.022),
    (0.1, 0, 0.02, 0.398, 0.05),
    (0.15, 0, 0.046, 0.515, 0.089),
    (0.2, 0.001, 0.094, 0.624, 0.152),
    (0.25, 0.005, 0.133, 0.697, 0.192),
    (0.3, 0.009, 0.192, 0.778, 0.245),
    (0.35, 0.016, 0.254, 0.834, 0.304),
    (0.4, 0.025, 0.336, 0.911, 0.369),
    (0.45, 0.04, 0.412, 0.954, 0.432),
    (0.5, 0.06, 0.498, 1.002, 0.497),
    (0.55, 0.08, 0.567, 1.02, 0.557),
    (0.6, 0.121, 0.662, 1.073, 0.617),
    (0.65, 0.166, 0.761, 1.119, 0.68),
    (0.7, 0.22, 0.832, 1.12, 0.743),
    (0.75, 0.294, 0.927, 1.132, 0.818),
    (0.8, 0.382, 0.976, 1.137, 0.858),
    (0.85, 0.5, 1.028, 1.132, 0.907),
    (0.9, 0.685, 1.052, 1.112, 0.946),
    (0.95, 1.035, 1.051, 1.082, 0.971),
    (1, 1e10, 1, 1, 1),
]


def partial_flow_ratio(x, y, b):
    T = PARTIAL_FLOW
    if x > 4 or y > 4 or x == y or b < 0 or (y == 1 and b == 1.0) or (b > 1.0 and x != 1):
        return -1.0
    for i in range(20):
        if T[i][x] <= b <= T[i + 1][x]:
            return T[i][y] + (T[i + 1][y] - T[i][y]) / (T[i + 1][x] - T[i][x]) * (b - T[i][x])
    return -1.0


def pipe(d, Q):
    """[H, inlet depth, hk, hc, outlet depth, vk, vc, ik, imax] of a pipe."""
    K = Q * Q / (9.81 * math.pow(d, 5.0))
    hk = partial_flow_ratio(1, 0, K) * d
    rQ = partial_flow_ratio(1, 2, K)
    rv = partial_flow_ratio(1, 3, K)
    Kf = 24.0 * math.pow(d, 8.0 / 3.0)
    Wf = 30.5 * math.pow(d, 2.0 / 3.0)
    ik = math.pow(Q / (Kf * rQ), 2.0)
    vk = Wf * math.sqrt(ik) * rv
    hc = 0.9 * hk
    rQc = partial_flow_ratio(0, 2, hc / d)
    rvc = partial_flow_ratio(0, 3, hc / d)
    vc = rvc * Wf * Q / (Kf * rQc)
    H = hc + 0.07054449770554021 * vc * vc
    vmax = 6.0
    X = Q / (vmax * math.pi * d * d / 4.0)
    outlet = partial_flow_ratio(4, 0, X) * d
    imax = math.pow(vmax / (Wf * partial_flow_ratio(4, 3, X)), 2.0)
    return H, 0.87 * H, hk, hc, outlet, vk, vc, ik, imax


# --- rows: (raised, keys, derived); derived values unrounded, slopes as fractions


def stone_rows():
    rows = []
    for raised in (False, True):
        for span, B, hds in STONE_SIZES:
            for Hd in hds:
                Q, H, hin, hk, hc, vk, vc, ik = rectangular(B, Hd, raised)
                keys = [span, B, Hd, RAISED_INLET[Hd] if raised else Hd]
                rows.append((raised, keys, [Q, H, hin, hk, hc, vk, vc], [ik, slope_at_velocity(Q, 4.5, B)]))
    return rows


def rc_rows():
    rows = []
    for raised in (False, True):
        for span, B, hds in RC_SIZES:
            for Hd in hds:
                Q, H, hin, hk, hc, vk, vc, ik = rectangular(B, Hd, raised)
                keys = [span, B, Hd, RAISED_INLET[Hd] if raised else Hd]
                if B in RC_VMAX45_SPANS:
                    slopes = [ik, slope_at_velocity(Q, 4.5, B), ABSENT]
                else:
                    slopes = [ik, ABSENT, slope_at_velocity(Q, 6.0, B)]
                rows.append((raised, keys, [Q, H, hin, hk, hc, vk, vc], slopes))
    return rows


def box_rows():
    rows = []
    for raised, sizes in ((False, BOX_NOT_RAISED), (True, BOX_RAISED)):
        for B, hds in sizes:
            for Hd in hds:
                Q, H, hin, hk, hc, vk, vc, ik = rectangular(B, Hd, raised)
                keys = [B, Hd, RAISED_INLET[Hd] if raised else Hd]
                rows.append((raised, keys, [Q, H, hin, hk, hc, Q / (4.5 * B), vk, vc],
                             [ik, slope_at_velocity(Q, 4.5, B)]))
    return rows


def pipe_rows():
    rows = []
    for d, qs in PIPE_NOT_RAISED:
        for Q in qs:
            H, hin, hk, hc, outlet, vk, vc, ik, imax = pipe(d, Q)
            rows.append((False, [d, d, Q], [H, hin, hk, hc, outlet, vk, vc], [ik, imax]))
    for d, pairs in PIPE_RAISED:
        for Q, inlet in pairs:
            H, hin, hk, hc, outlet, vk, vc, ik, imax = pipe(d, Q)
            rows.append((True, [d, inlet, Q], [H, hin, hk, hc, outlet, vk, vc], [ik, imax]))
    return rows


# --- output -----------------------------------------------------------------


def literal(v):
    """A stored value as a C++ literal: the shortest decimal that reads back as it."""
    if v is ABSENT:
        return "kAbsent"
    return repr(float(v))


def rounded(derived, slopes):
    vals = [round(float("%.2f" % v), 2) for v in derived]
    vals += [ABSENT if s is ABSENT else round(float("%.1f" % (s * 1000.0)), 1) for s in slopes]
    return vals


def table(name, rows, samples, width):
    out = []
    report = []
    n_not_raised = sum(1 for r in rows if not r[0])
    values = []
    for k, (raised, keys, derived, slopes) in enumerate(rows, start=1):
        row = [float(x) for x in keys] + rounded(derived, slopes)
        if k in samples:
            sample = samples[k]
            diffs = []
            for j, (a, b) in enumerate(zip(row, sample)):
                if a != b:
                    diffs.append("col %d: relations %s, sample %s" % (j, literal(a), literal(b)))
            report.append("%s row %d: %s" % (name, k, "; ".join(diffs) if diffs else "agrees"))
            row = list(sample)
        assert len(row) == width, (name, k, len(row))
        values.append((k, raised, row))
    out.append("constexpr std::optional<double> k%sValues[%d * %d] = {" % (name, len(rows), width))
    for k, raised, row in values:
        if k == 1:
            out.append("    // 进水口不升高")
        if k == n_not_raised + 1:
            out.append("    // 进水口升高")
        mark = " (sample)" if k in samples else ""
        out.append("    %s,  // %d%s" % (", ".join(literal(v) for v in row), k, mark))
    out.append("};")
    return out, n_not_raised, len(rows), report


HEADER = """\
// Generated by scripts/gen_culvert_tables.py; do not edit, run the script.
//
// The four culvert capacity tables, row after row. Sample rows are stored as
// the reference tables quote them; every other row is derived from its keys
// for free-surface flow and rounded as those tables print (two decimals,
// slopes in per mille to one decimal). kAbsent marks a cell with no value.
#include "culvert/CulvertTableData.h"

namespace hv::culvert_table_data {

namespace {
constexpr std::optional<double> kAbsent = std::nullopt;
"""


def generate():
    tables = [("StoneSlab", stone_rows(), SAMPLE_ROWS["stone"], 13),
              ("RcSlab", rc_rows(), SAMPLE_ROWS["rc"], 14),
              ("Box", box_rows(), SAMPLE_ROWS["box"], 13),
              ("Pipe", pipe_rows(), SAMPLE_ROWS["pipe"], 12)]
    lines = [HEADER]
    tail = []
    reports = []
    for name, rows, samples, width in tables:
        body, n_not_raised, n_rows, report = table(name, rows, samples, width)
        lines += body
        lines.append("")
        tail.append("const TableValues k%s = {k%sValues, %d, %d};" % (name, name, width, n_not_raised))
        reports += report
    lines.append("}  // namespace")
    lines.append("")
    lines += tail
    lines.append("")
    lines.append("}  // namespace hv::culvert_table_data")
    return "\n".join(lines) + "\n", reports


def main():
    text, reports = generate()
    for r in reports:
        print(r, file=sys.stderr)
    if "--check" in sys.argv[1:]:
        with open(OUT, encoding="utf-8") as f:
            same = f.read() == text
        print("up to date" if same else "differs from the relations", file=sys.stderr)
        return 0 if same else 1
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
