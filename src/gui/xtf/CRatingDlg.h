#pragma once
// 水位流量关系: the rating table of the section the cross-section form holds,
// for a stage range and step the user chooses, as a grid, a Q–Z curve and a
// CSV file.
#include <QDialog>

#include "xtf/CXTFDoc.h"
#include "xtf/RatingTable.h"

class QLineEdit;
class QPushButton;

namespace hv {

class CMSFlexGrid;
class RatingCurveGraph;

class CRatingDlg : public QDialog {
    Q_OBJECT
public:
    // doc: the form's values as its own 计算 reads them; range: the default
    // range shown in the fields (see DefaultRatingRange); table: its table.
    CRatingDlg(const CXTFDoc& doc, const RatingRange& range, RatingTable table, QWidget* parent = nullptr);

    // 计算: the table for the fields' range; false (with the message shown)
    // when it is refused, the grid and curve then emptied.
    bool Compute();
    const RatingTable& Table() const { return m_table; }

private:
    void ShowTable();
    void OnCopy();
    void OnExportCsv();
    // A field still showing its default stands for the exact default value
    // (the lowest or highest point, which "%.3f" may round out of the section).
    double FieldOrDefault(const QLineEdit* edit, double exact) const;

    CXTFDoc m_doc;
    RatingRange m_range;
    RatingTable m_table;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QLineEdit* m_step = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_export = nullptr;
    CMSFlexGrid* m_grid = nullptr;
    RatingCurveGraph* m_graph = nullptr;
};

}  // namespace hv
