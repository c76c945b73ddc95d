#pragma once
// Outlet depth of a rectangular barrel: the depth of uniform (Manning) flow that
// carries the design discharge at the given bed slope, found by interpolation in
// a table of depths 0, 0.01, ... 9.99 m.

namespace hv {

struct OutletFlow {
    double m_dDepth = 0.0;     // h_o, m
    double m_dVelocity = 0.0;  // v_o, m/s
};

// Slope (a fraction) at which uniform flow of depth h in a rectangular barrel
// of span B runs at velocity v: (n·v / R^(2/3))² with R = h·B/(2h + B).
double ManningSlope(double n, double v, double h, double B);

// Q discharge (m³/s), B span (m), i bed slope as a fraction, n Manning roughness.
// Outside the table the depth is extrapolated from the first or the last pair
// of rows.
OutletFlow NormalDepthTable(double Q, double B, double i, double n);

}  // namespace hv
