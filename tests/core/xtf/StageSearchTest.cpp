// The stage search that passes over stages by running sums against the plain
// walk over every stage: on random sections in all four coordinate modes,
// with vertical walls at zone ends, wide flat floodplains and discharges set
// right at the edges of the tolerance, the same stage is found and every
// result is the same to the last bit.
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "ReferenceStageSearch.h"
#include "xtf/CXTFDoc.h"
#include "xtf/CrossSection.h"

using namespace hv;

namespace {

// A random section entered in the given coordinate mode.
CXTFDoc RandomSection(std::mt19937& rng, int mode) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int left = 2 + static_cast<int>(u(rng) * 4);
    const int right = 2 + static_cast<int>(u(rng) * 4);
    const int channel = 2 + static_cast<int>(u(rng) * 6);
    const int n = left + right + channel - 2;
    std::vector<double> x, y;
    double station = u(rng) * 100.0;
    const double bank = 100.0 + u(rng) * 5.0;
    for (int i = 0; i < n; ++i) {
        // a vertical wall now and then: a point on the station of the last
        const bool wall = i > 0 && u(rng) < 0.15;
        if (!wall) station += 0.3 + u(rng) * (u(rng) < 0.3 ? 60.0 : 8.0);
        x.push_back(station);
        const bool inChannel = i >= left - 1 && i <= n - right;
        double elevation = inChannel ? bank - 1.0 - u(rng) * 6.0 : bank - u(rng) * 1.5;
        if (u(rng) < 0.1) elevation = bank - 0.5;  // flat stretches at one elevation
        y.push_back(elevation);
    }
    CXTFDoc d;
    d.m_nCoordinateMode = mode;
    d.m_nSectionPoints = n;
    d.m_nLeftPoints = left;
    d.m_nRightPoints = right;
    // enter the absolute points in the mode's own way
    for (int i = 0; i < n; ++i) {
        const bool relativeX = mode == 2 || mode == 3;
        const bool relativeY = mode == 2 || mode == 4;
        d.m_aStations.push_back(relativeX && i > 0 ? x[i] - x[i - 1] : x[i]);
        d.m_aElevations.push_back(relativeY && i > 0 ? y[i] - y[i - 1] : y[i]);
    }
    d.m_dRoughLeft = 15 + u(rng) * 20;
    d.m_dRoughChannel = 25 + u(rng) * 30;
    d.m_dRoughRight = 15 + u(rng) * 20;
    d.m_dSlope = 0.01 + u(rng) * 0.5;
    const double steps[] = {0.1, 0.37, 1.0, 0.5};
    d.m_dHorizontalStep = steps[static_cast<int>(u(rng) * 4)];
    const double vsteps[] = {0.002, 0.01, 0.013, 0.05};
    d.m_dVerticalStep = vsteps[static_cast<int>(u(rng) * 4)];
    const double precisions[] = {0.0001, 0.001, 0.01, 0.05};
    d.m_dPrecision = precisions[static_cast<int>(u(rng) * 4)];
    return d;
}

// Whether a stage was found.
bool ExpectSameAsReference(CXTFDoc d, const std::string& what) {
    SCOPED_TRACE(what);
    const test::ReferenceRun reference = test::ReferenceStageSearch(d);
    const CrossSectionRun run = ComputeCrossSection(d);
    if (!reference.result) {
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.message, reference.message);
        return false;
    }
    const test::ReferenceResult* want = &*reference.result;
    EXPECT_TRUE(run.ok) << run.message;
    EXPECT_EQ(std::memcmp(&d.m_dDesignStage, &want->stage, sizeof(double)), 0)
        << d.m_dDesignStage << " vs " << want->stage;
    EXPECT_EQ(std::memcmp(&d.m_dDesignDischarge, &want->discharge, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&d.m_dMeanVelocity, &want->meanVelocity, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(d.m_dZoneResults, want->zones, sizeof want->zones), 0);
    return true;
}

}  // namespace

TEST(StageSearch, SameStageAndResultsAsTheWalkOverEveryStage) {
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int searched = 0, found = 0;
    for (int c = 0; c < 160; ++c) {
        CXTFDoc d = RandomSection(rng, 1 + c % 4);
        // the discharge of a stage between bed and bank tops …
        CXTFDoc at = d;
        at.m_nComputeMode = 1;
        double lo = 1e300, hi = -1e300;
        const SectionCoordinates abs = AbsoluteCoordinates(d);
        for (double y : abs.ys) {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        at.m_dKnownValue = lo + (0.05 + 0.9 * u(rng)) * (hi - lo);
        ASSERT_TRUE(ComputeCrossSection(at).ok);
        const double q = at.m_dDesignDischarge;
        if (!(q > 0.0)) continue;
        d.m_nComputeMode = 0;
        // … taken as it is, and right at either edge of the tolerance around it
        const double p = d.m_dPrecision;
        const double targets[] = {q, q * (1.0 + p), q * (1.0 - p), q / (1.0 + p), q * (1.0 + p) * (1.0 + 1e-15)};
        for (double t : targets) {
            d.m_dKnownValue = t;
            found += ExpectSameAsReference(d, "case " + std::to_string(c) + " mode " + std::to_string(d.m_nCoordinateMode) +
                                         " target " + std::to_string(t));
            ++searched;
        }
    }
    EXPECT_GT(searched, 600);
    EXPECT_GT(found, searched / 3);  // many end in a stage; coarse steps and tight tolerances are refused alike
}

// Roughness or slope that make velocities negative, zero or not numbers give
// no discharge to search for: refused before any search, naming the box.
TEST(StageSearch, UnusualRoughnessAndSlopeAreRefusedBeforeSearching) {
    std::mt19937 rng(7);
    for (int c = 0; c < 12; ++c) {
        CXTFDoc d = RandomSection(rng, 1);
        d.m_nComputeMode = 0;
        d.m_dKnownValue = 50;
        const char* box = c % 3 == 0 ? "河槽糙率" : c % 3 == 1 ? "河床比降" : "左滩糙率";
        if (c % 3 == 0) d.m_dRoughChannel = c % 2 ? -30 : NAN;
        if (c % 3 == 1) d.m_dSlope = c % 2 ? -0.1 : 0;
        if (c % 3 == 2) d.m_dRoughLeft = c % 2 ? 0 : -INFINITY;
        const CrossSectionRun run = ComputeCrossSection(d);
        EXPECT_FALSE(run.ok);
        EXPECT_FALSE(run.cleared);
        EXPECT_EQ(run.message, std::string(box) + "应大于零!") << c;
    }
}
