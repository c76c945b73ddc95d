#include "bridge/DeckElevation.h"

#include <cmath>
#include <cstddef>

namespace hv {

DeckElevationResult ComputeDeckElevation(const DeckElevationInput& in) {
    DeckElevationResult r;
    const int soil = in.m_nSoilType;
    if (soil < kSoftSoil || soil > kDenseSoil) {
        r.m_strMessage = kDeckSoilTypeInvalid;
        return r;
    }
    if (in.m_nBlockedRatio < 0 || in.m_nBlockedRatio >= static_cast<int>(kDeckBlockedRatios.size())) {
        r.m_strMessage = kDeckBlockedRatioInvalid;
        return r;
    }
    const double eta = kDeckBlockedRatios[static_cast<std::size_t>(in.m_nBlockedRatio)].m_dEta;
    const double vbar = in.m_dMeanVelocity;
    const double h = std::fabs(in.m_dMeanDepth);
    const double D = std::fabs(in.m_dWaveFetch);
    const double W = std::fabs(in.m_dWindSpeed);
    const double B = std::fabs(in.m_dBendWidth);
    const double R = std::fabs(in.m_dBendRadius);
    const double Hs = std::fabs(in.m_dDesignFloodLevel);
    const double dhj = std::fabs(in.m_dClearance);
    const double dhD = std::fabs(in.m_dSuperstructure);

    // Mean velocity under the bridge once the bed has scoured as far as the soil lets it.
    const double vc = DeckElevationReadsChannelVelocity(soil) ? in.m_dChannelVelocity : 0.0;
    const double vBridge = DeckElevationReadsDischargeAndArea(soil) ? in.m_dDesignDischarge / in.m_dClearArea : 0.0;
    const double vM = soil == kSoftSoil ? vc : (soil == kMediumSoil ? (vBridge + vc) * 0.5 : vBridge);

    // Backwater in front of the bridge; negative when the natural velocity is the larger.
    r.m_dBackwater = eta * (vM * vM - vbar * vbar);

    // Wind-wave height from depth, fetch and wind speed; no wind, fetch or depth, no wave.
    if (h != 0.0 && D != 0.0 && W != 0.0) {
        const double G = 9.81 / (W * W);
        const double A = 0.13 * std::tanh(0.7 * std::pow(G * h, 0.7));
        r.m_dWaveHeight = 2.3 * A * std::tanh(0.0018 * std::pow(G * D, 0.45) / A) / G;
    }

    // Superelevation of the outer bank of a bend.
    if (B != 0.0 && R != 0.0) r.m_dBendSuperelevation = B * vbar * vbar / (9.81 * R);

    r.m_dWaterLevel = Hs + 2.0 / 3.0 * r.m_dWaveHeight + 0.5 * r.m_dBackwater + r.m_dBendSuperelevation;
    r.m_dDeckElevation = r.m_dWaterLevel + dhD + dhj;
    return r;
}

}  // namespace hv
