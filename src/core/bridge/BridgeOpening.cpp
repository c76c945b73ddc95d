/*
 * Returns the minimum clear opening length Lj for one reach type, chosen by a switch on
 * m_nReachType. Types 1 and 2 divide Qp by β·qc with β from the width-depth ratio, and type 3 does
 * the same with β from the channel-to-floodplain discharge ratio. Types 4 and 5 use the channel
 * discharge ratio when separable and a slope-and-grain formula otherwise; type 6 uses slope alone.
 */
#include "bridge/BridgeOpening.h"

#include <cmath>

namespace hv {

BridgeOpeningResult ComputeBridgeOpening(const BridgeOpeningInput& in) {
    BridgeOpeningResult r;
    const int type = in.m_nReachType;
    const double Qp = in.m_dDesignDischarge;
    const bool separable = in.m_bSeparable != 0;
    // Divisor of the stable-width formulas.
    const double widthDivisor = std::pow(1.1, 1.37);
    double Lj = 0.0;
    switch (type) {
    case kStableReach:
    case kSubStableReach: {
        // Unit-discharge formula; β grows with the channel's width-depth ratio.
        const double K = type == kStableReach ? 1.00 : 0.92;
        const double beta = K * std::pow(in.m_dChannelWidth / in.m_dChannelDepth, 0.06);
        Lj = Qp / (beta * in.m_dUnitDischarge);
        break;
    }
    case kWideFloodplainReach: {
        const double beta = 1.19 * std::pow(in.m_dChannelDischarge / in.m_dFloodplainDischarge, 0.10);
        Lj = Qp / (beta * in.m_dUnitDischarge);
        break;
    }
    case kShiftingReach:
    case kWanderingReach:
        if (separable) {
            const double K = type == kShiftingReach ? 1.85 : 2.2;
            Lj = K * std::pow(Qp / in.m_dChannelDischarge, 1.3) * std::pow(in.m_dChannelDepth, 0.2) *
                 std::pow(in.m_dChannelWidth, 0.3);
        } else {
            // The slope is entered in per cent, so 0.5 becomes I = 0.005 before its fourth root is
            // taken.
            const double I = in.m_dSlopePercent * 0.01;
            const double xi = (in.m_bWideBed != 0 ? 4.5 : 2.5) / std::pow(in.m_dGrainSize, 0.2);
            Lj = xi * std::sqrt(Qp) / std::pow(I, 0.25) / widthDivisor;
        }
        break;
    case kAlluvialFanReach: {
        const double I = in.m_dSlopePercent * 0.01;
        Lj = 2.25 * std::sqrt(Qp) / std::pow(I, 0.25) / widthDivisor;
        break;
    }
    // Any other type, including the default 0 of a blank input, stops here with the message and
    // leaves Lj at 0.
    default:
        r.m_strMessage = "河段类型无效";
        return r;
    }
    r.m_dOpeningLength = Lj;
    return r;
}

}  // namespace hv
