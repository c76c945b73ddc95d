#pragma once
// "流量系数及常用流量查询": the zone table of the regional discharge formulas;
// a click on a zone computes the mean, 2 % and 1 % discharges for the
// catchment area given. Opened from the frequency form's "查表>>" it hands back
// the Cs/Cv of the zone picked.
#include <memory>

#include <QDialog>

namespace Ui {
class CRegionalFormulaDlg;
}

namespace hv {

class CalculatorBinding;

// Shared between the frequency form and the dialog for one modal run: while
// m_bActive, each click on a zone stores its Cs/Cv.
struct CsCvPick {
    bool m_bActive = false;
    double m_dValue = 0.0;
};
CsCvPick& SharedCsCvPick();
// Runs the dialog modally in pick mode; the Cs/Cv of the zone last clicked, 0
// when none was.
double PickCsCv(QWidget* parent);

class CRegionalFormulaDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRegionalFormulaDlg(QWidget* parent = nullptr);
    ~CRegionalFormulaDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    void FillGrid();
    // A zone clicked, made current or double-clicked (row and column of the
    // grid's current cell, data from 0).
    void OnZone(int row, int column);
    void OnAreaToggled(bool checked);

    std::unique_ptr<::Ui::CRegionalFormulaDlg> m_ui;
    CalculatorBinding* m_binding = nullptr;
};

}  // namespace hv
