#pragma once
// "竖井式倒虹吸涵洞水力计算": checks the section of a vertical-shaft inverted
// siphon (复核) or finds the smallest one that carries the design discharge
// (反算). The bends are listed in a grid, one row per bend.
#include <memory>
#include <string>

#include <QDialog>

namespace Ui {
class CSiphonCulvertDlg;
}

namespace hv {

class CalculatorBinding;
class CellEditor;
class CMSFlexGrid;

class CSiphonCulvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSiphonCulvertDlg(QWidget* parent = nullptr);
    ~CSiphonCulvertDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }
    CMSFlexGrid* BendsGrid() const;

private:
    // "转弯个数" left: the grid gets one row per bend.
    void ApplyBendCount();
    // A click on the type column cycles the bend type.
    void OnBendCellClicked();
    // The grid's rows as the computation reads them.
    std::string BendsText() const;

    std::unique_ptr<::Ui::CSiphonCulvertDlg> m_ui;
    CalculatorBinding* m_binding;
    CellEditor* m_cellEditor;
};

}  // namespace hv
