#include "bridge/LocalScour.h"

#include <cmath>

namespace hv {

LocalScourResult ComputeLocalScour(const LocalScourInput& in) {
    LocalScourResult r;
    const double hp = in.m_dGeneralScour;
    const double d = in.m_dGrainSize;
    const double rho = in.m_dSedimentConcentration;
    const double K = in.m_dShapeCoefficient;
    const double B1 = in.m_dPierWidth;
    const double H = in.m_dDesignLevel;

    // Coefficient of the sediment concentration, as for general scour.
    const double E = rho < 1.0 ? 0.46 : (rho <= 10.0 ? 0.66 : 0.86);
    // Velocity at the pier once general scour has deepened the bed to hp.
    const double v = E * std::pow(d, 1.0 / 6.0) * std::pow(hp, 2.0 / 3.0);
    r.m_dApproachVelocity = v;
    const double widthTerm = std::pow(B1, 0.6);

    double hb = 0.0;
    if (in.m_bCohesive == 0) {
        // First formula: V0 the velocity that starts the bed moving, V0′ the one
        // that starts scour at the pier.
        {
            const double V0 = std::pow(hp / d, 0.14) * std::sqrt(29.0 * d + 6.05e-7 * (hp + 10.0) / std::pow(d, 0.72));
            const double V0s = 0.645 * std::pow(d / B1, 0.053) * V0;
            const double n = v <= V0 ? 1.0 : std::pow(V0 / v, 9.35 + 2.23 * std::log(d));
            r.m_dLocalScourA = 0.46 * K * widthTerm * std::pow(hp, 0.15) * std::pow(d, -0.068) *
                               std::pow((v - V0s) / (V0 - V0s), n);
        }
        // Second formula: clear-water scour grows linearly with v, live-bed scour by a power.
        {
            const double V0 = 0.0246 * std::pow(hp / d, 0.14) * std::sqrt(332.0 * d + (hp + 10.0) / std::pow(d, 0.72));
            const double Keta = 0.8 * (1.0 / std::pow(d, 0.45) + 1.0 / std::pow(d, 0.15));
            const double V0s = 0.462 * std::pow(d / B1, 0.06) * V0;
            if (v <= V0) {
                r.m_dLocalScourB = K * Keta * widthTerm * (v - V0s);
            } else {
                const double n = std::pow(V0 / v, 0.25 * std::pow(d, 0.19));
                r.m_dLocalScourB = K * Keta * widthTerm * (V0 - V0s) * std::pow((v - V0s) / (V0 - V0s), n);
            }
        }
        // The larger governs, the second on a tie, even when both are negative.
        hb = r.m_dLocalScourA > r.m_dLocalScourB ? r.m_dLocalScourA : r.m_dLocalScourB;
    } else {
        // The cohesive-bed formulas hold for liquidity indexes 0.16 … 1.48 only;
        // an index that is not a number is outside that range too.
        const double IL = in.m_dLiquidityIndex;
        if (!(IL >= 0.16 && IL <= 1.48)) {
            r.m_strMessage = kLocalScourLiquidityIndexRange;
            return r;
        }
        // A pier narrow against the flow depth scours independently of the depth.
        if (hp / B1 >= 2.5)
            hb = 0.83 * K * widthTerm * std::pow(IL, 1.25) * v;
        else
            hb = 0.55 * K * widthTerm * std::pow(hp, 0.1) * std::pow(IL, 1.25) * v;
    }
    r.m_dLocalScour = hb;
    r.m_dTotalScour = hb + hp;
    r.m_dScourLineElevation = H - r.m_dTotalScour;
    return r;
}

}  // namespace hv
