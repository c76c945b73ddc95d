#pragma once
// Reference values for the frequency tables, computed from the distributions
// themselves (regularised incomplete gamma function, complementary error
// function), independently of the tables under test.
#include <cmath>
namespace hv::reference {

// Regularised lower incomplete gamma function P(a, x): series below a + 1,
// continued fraction above.
inline double GammaP(double a, double x) {
    if (x <= 0) return 0.0;
    const double lead = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 100000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-17) break;
        }
        return sum * lead;
    }
    // Continued fraction for Q = 1 - P (modified Lentz).
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b; if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c; if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < 1e-17) break;
    }
    return 1.0 - lead * h;
}
// Value exceeded with probability q (0..1) by a unit-scale gamma variable of shape a.
inline double GammaExceeded(double a, double q) {
    double lo = 0, hi = a + 10;
    while (1 - GammaP(a, hi) > q) hi *= 2;
    for (int i = 0; i < 300; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (1 - GammaP(a, mid) > q) lo = mid; else hi = mid;
    }
    return 0.5 * (lo + hi);
}
// Standard normal deviate exceeded with probability q.
inline double NormalExceeded(double q) {
    double lo = -40, hi = 40;
    for (int i = 0; i < 300; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (0.5 * std::erfc(mid / std::sqrt(2.0)) > q) lo = mid; else hi = mid;
    }
    return 0.5 * (lo + hi);
}
// Frequency factor of the Pearson type III distribution at exceedance p percent:
// a unit gamma variable g of shape 4/Cs² standardised, Φ = g·Cs/2 − 2/Cs;
// negative skew mirrors positive skew.
inline double Phi(double p, double cs) {
    if (std::fabs(cs) < 1e-12) return NormalExceeded(p / 100);
    if (cs < 0) return -Phi(100 - p, -cs);
    const double a = 4 / (cs * cs);
    return GammaExceeded(a, p / 100) * cs / 2 - 2 / cs;
}
}  // namespace hv::reference
