#pragma once
// The frequency curve of a flood-survey window: the 14 design discharges of the
// computed Pearson type III curve on a normal-probability axis, on black, with
// grey grid lines and the title box "频率P-流量Q曲线".
#include <functional>
#include <vector>

#include <QFrame>

namespace hv {

struct DcfCurve {
    std::vector<double> freq;  // design frequencies, percent
    std::vector<double> flow;  // discharge at each of them, m³/s
};

class DcfFrequencyGraph : public QFrame {
    Q_OBJECT
public:
    explicit DcfFrequencyGraph(QWidget* parent = nullptr);
    // Supplies the curve at each paint; false (not computed) leaves the area black.
    void SetSource(std::function<bool(DcfCurve&)> source) { m_source = std::move(source); }

    static constexpr const char* kTitle = "频率P-流量Q曲线";
    // Draws into the area's client rectangle.
    static void Draw(QPainter& p, const QRect& client, const DcfCurve& curve);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool(DcfCurve&)> m_source;
};

}  // namespace hv
