#include "bridge/GeneralScour.h"

#include <algorithm>
#include <cmath>

namespace hv {

namespace {
// Contraction coefficient of the flow between piers; spans over 50 m do not contract.
double Contraction(double velocity, double span) { return span > 50.0 ? 1.0 : 1.0 - 0.375 * velocity / span; }
}  // namespace

GeneralScourResult ComputeGeneralScour(const GeneralScourInput& in) {
    GeneralScourResult r;
    const double Q2 = in.m_dChannelDesignDischarge;
    const double hcm = in.m_dChannelMaxDepth;
    const double hcq = in.m_dChannelMeanDepth;
    const double Ljc = in.m_dChannelOpening;
    const double Q1 = in.m_dFloodplainDischarge;
    const double Ljt = in.m_dFloodplainOpening;
    const double htm = in.m_dFloodplainMaxDepth;
    const double d = in.m_dGrainSize;
    const double rho = in.m_dSedimentConcentration;

    // Coefficient of the sediment concentration.
    const double E = rho < 1.0 ? 0.46 : (rho <= 10.0 ? 0.66 : 0.86);
    const double muc = Contraction(in.m_dChannelVelocity, in.m_dChannelSpan);
    const double mut = Contraction(in.m_dFloodplainVelocity, in.m_dFloodplainSpan);

    if (in.m_bCohesive == 0) {
        if (in.m_nSedimentClass < 0 || in.m_nSedimentClass >= static_cast<int>(kScourSedimentClasses.size()) ||
            in.m_nReachClass < 0 || in.m_nReachClass >= static_cast<int>(kScourReachClasses.size())) {
            r.m_strMessage = "泥沙类型或河段类型无效";
            return r;
        }
        const double Qc = in.m_dNaturalChannelDischarge;
        const double Bc = in.m_dNaturalChannelWidth;
        const double Bcg = in.m_dChannelWidthAfter;
        const double lambda = in.m_dBlockedRatio;
        const double Bz = in.m_dBankfullWidth;
        const double Hz = in.m_dBankfullDepth;
        const double htb = in.m_dFloodplainDepthAtBridge;
        const double VH1 = kScourSedimentClasses[static_cast<std::size_t>(in.m_nSedimentClass)].m_dValue;
        const double P = kScourReachClasses[static_cast<std::size_t>(in.m_nReachClass)].m_dValue;

        // Ad: width-depth shape coefficient of the bankfull channel.
        const double Ad = std::pow(std::sqrt(Bz) / Hz, 0.15);
        r.m_dHp1 = std::pow(Ad * Q2 / (muc * Ljc) * std::pow(hcm / hcq, 5.0 / 3.0) / (E * std::pow(d, 1.0 / 6.0)), 0.6);
        r.m_dHp2 = 1.04 * std::pow(Ad * Q2 / Qc, 0.90) * std::pow(Bc / ((1.0 - lambda) * muc * Bcg), 0.66) * hcm;
        r.m_dHp3 = (1.0 - lambda) * P * hcm;
        // A candidate that is not a number leaves the depth undetermined
        // rather than dropping out of the maximum.
        r.m_dChannelScour = std::isnan(r.m_dHp1) || std::isnan(r.m_dHp2) || std::isnan(r.m_dHp3)
                                ? NAN
                                : std::max({r.m_dHp1, r.m_dHp2, r.m_dHp3});
        r.m_dFloodplainScour = std::pow(Q1 / (mut * Ljt) * std::pow(htm / htb, 5.0 / 3.0) / VH1, 5.0 / 6.0);
        return r;
    }

    // Cohesive bed: the formulas hold for liquidity indexes 0.16 … 1.19 only;
    // an index that is not a number is outside that range too.
    const double IL = in.m_dLiquidityIndex;
    if (!(IL >= 0.16 && IL <= 1.19)) {
        r.m_strMessage = kLiquidityIndexRange;
        return r;
    }
    const double htq = in.m_dFloodplainMeanDepth;
    r.m_dChannelScour = std::pow(1.1 * (Q2 / (muc * Ljc)) * std::pow(hcm / hcq, 5.0 / 3.0) * IL / 0.33, 0.625);
    r.m_dFloodplainScour = std::pow((Q1 / (mut * Ljt)) * std::pow(htm / htq, 5.0 / 3.0) * IL / 0.33, 6.0 / 7.0);
    return r;
}

}  // namespace hv
