#pragma once
// The graph of a frequency-analysis window: the empirical points, the
// theoretical curve and the fitted curve on a normal-probability axis, on
// black, with grey grid lines and a legend box in the top-right corner.
#include <functional>
#include <vector>

#include <QFrame>

namespace hv {

struct PlfCurves {
    std::vector<double> designFreq;     // the design frequencies, percent
    std::vector<double> theoryFlows;    // theoretical curve at each of them, m³/s
    std::vector<double> fitFlows;       // fitted curve at each of them, m³/s
    std::vector<double> empiricalFreq;  // empirical frequency of each measured flood, percent
    std::vector<double> sortedFlows;    // the measured floods, largest first
};

class PlfCurveGraph : public QFrame {
    Q_OBJECT
public:
    explicit PlfCurveGraph(QWidget* parent = nullptr);
    // Supplies the curves at each paint; false (not computed) leaves the area black.
    void SetSource(std::function<bool(PlfCurves&)> source) { m_source = std::move(source); }

    static constexpr const char* kEmpiricalLegend = "经验频率-流量曲线";
    static constexpr const char* kTheoryLegend = "理论频率-流量曲线";
    static constexpr const char* kFitLegend = "适线频率-流量曲线";
    // Draws into the area's client rectangle.
    static void Draw(QPainter& p, const QRect& client, const PlfCurves& curves);

    // Extraordinary floods of a non-continuous series (frequency %, discharge),
    // drawn over the curves as hollow magenta triangles; empty for none.
    void SetExtraordinaryPoints(std::vector<double> freq, std::vector<double> flows);
    static constexpr QRgb kExtraordinaryColour = 0xffff00ff;
    // The triangles on the scale Draw uses for the same curves.
    static void DrawExtraordinary(QPainter& p, const QRect& client, const PlfCurves& curves,
                                  const std::vector<double>& freq, const std::vector<double>& flows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool(PlfCurves&)> m_source;
    std::vector<double> m_extraFreq, m_extraFlows;
};

}  // namespace hv
