#pragma once
// The drawing-data record handed to the separate drafting program: one result
// with its graph data and the title block, in a fixed block of 4548 bytes.
// Little-endian, no padding; reals are 32-bit floats rounded to nearest from
// the documents' doubles, integers 32-bit signed, texts zero-terminated GBK in
// fixed fields.
//
// A record is built afresh for every export and starts all zero, so bytes a
// kind does not set and array entries beyond the count are always zero and the
// same result always gives the same file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Refusal.h"

namespace hv {

enum class DrawingKind : std::int32_t { Xtf = 1, Plf = 2, Dcf = 3 };

class DrawingData {
public:
    static constexpr std::size_t kSize = 4548;

    // Common part
    static constexpr std::size_t kCount = 0;  // entries in the main arrays
    static constexpr std::size_t kKind = 4128;
    // The title block; sizes include the terminator.
    static constexpr std::size_t kProjectName = 4132, kProjectNameSize = 128;
    static constexpr std::size_t kDrawingTitle = 4260, kDrawingTitleSize = 128;
    static constexpr std::size_t kDesigner = 4388, kDesignerSize = 32;
    static constexpr std::size_t kChecker = 4420, kCheckerSize = 32;
    static constexpr std::size_t kReviewer = 4452, kReviewerSize = 32;
    static constexpr std::size_t kDrawingNumber = 4484, kDrawingNumberSize = 32;
    static constexpr std::size_t kDate = 4516, kDateSize = 32;

    // Kind 1, cross-section; count = section points.
    struct Xtf {
        static constexpr int kCapacity = 500;
        static constexpr std::size_t kStage = 4, kScaleMode = 8, kHScale = 12, kVScale = 16;
        static constexpr std::size_t kStations = 20, kElevations = 2020;
        static constexpr std::size_t kMeanVelocity = 4020, kDischarge = 4024;
        // left floodplain, channel, right floodplain: six floats each
        // (velocity, discharge, mean depth, maximum depth, surface width, area)
        static constexpr std::size_t kZones = 4044;
    };
    // Kind 2, frequency analysis; count = measured floods.
    struct Plf {
        static constexpr int kCapacity = 100;
        static constexpr int kCurvePoints = 14;
        static constexpr std::size_t kMean = 4, kFitCv = 8, kCsTheory = 12, kFitCs = 16;
        static constexpr std::size_t kEmpiricalFreq = 20, kSortedFlows = 420;
        static constexpr std::size_t kDesignFreq = 820, kTheoryFlows = 876, kFitFlows = 932;
    };
    // Kind 3, flood survey; count = requested frequencies.
    struct Dcf {
        static constexpr int kCapacity = 500;
        static constexpr int kCurvePoints = 14;
        static constexpr std::size_t kCs = 4, kCv = 8, kMean = 12;
        static constexpr std::size_t kDesignFreq = 16, kCurveFlows = 72;
        static constexpr std::size_t kFreq = 128, kFreqFlows = 2128;
    };

    DrawingData() { m_bytes.fill(0); }
    // A record as read back from a file: nullopt unless bytes is exactly kSize long.
    static std::optional<DrawingData> FromBytes(const std::string& bytes);

    // Field writers. A field outside the record is a programming error and
    // throws std::out_of_range.
    void SetInt(std::size_t offset, std::int32_t v);
    void SetReal(std::size_t offset, double v);  // rounded to the nearest float
    // The first min(count, values.size()) entries, from offset on; capacity
    // limits the entries written.
    template <class Vec>
    void SetReals(std::size_t offset, int capacity, const Vec& values, int count) {
        const std::size_t n = std::min({static_cast<std::size_t>(count < 0 ? 0 : count), values.size(),
                                        static_cast<std::size_t>(capacity)});
        for (std::size_t i = 0; i < n; ++i) SetReal(offset + 4 * i, values[i]);
    }
    // GBK bytes into a fixed field of size bytes: cut to size − 1 bytes on a
    // character boundary, terminated, the rest of the field zeroed.
    void SetText(std::size_t offset, std::size_t size, const std::string& gbk);

    std::int32_t IntAt(std::size_t offset) const;
    float RealAt(std::size_t offset) const;
    std::string TextAt(std::size_t offset, std::size_t size) const;  // up to the terminator

    const std::array<unsigned char, kSize>& Bytes() const { return m_bytes; }
    std::string ByteString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    void Check(std::size_t offset, std::size_t size) const;
    std::array<unsigned char, kSize> m_bytes;
};

// A document's double as the record's float: rounded to nearest, ties to even;
// values beyond the float range become infinities or FLT_MAX as IEEE rounding
// gives them.
float ToDrawingFloat(double v);

// Writes the whole record in one piece (temporary file, then rename), so a
// failed write leaves no partial file. Refused with the reason.
Refusal WriteDrawingData(const std::string& path, const DrawingData& d);

}  // namespace hv
