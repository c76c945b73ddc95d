#pragma once
// The rating curve of a section: stage Z (vertical) against discharge Q
// (horizontal) for the rows of a rating table, the whole section's discharge
// as a solid line and the channel's as a dashed one.
#include <vector>

#include <QWidget>

#include "xtf/RatingTable.h"

namespace hv {

class RatingCurveGraph : public QWidget {
    Q_OBJECT
public:
    explicit RatingCurveGraph(QWidget* parent = nullptr);
    void SetRows(std::vector<RatingRow> rows);
    const std::vector<RatingRow>& Rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RatingRow> m_rows;
};

}  // namespace hv
