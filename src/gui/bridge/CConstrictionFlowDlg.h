/*
 * Declares the constriction peak-discharge dialog, which owns its generated form and exposes the
 * calculator binding its constructor creates.
 */
#pragma once
// "卡口洪峰流量计算": peak discharge through a constriction.
#include <memory>

#include <QDialog>

namespace Ui {
class CConstrictionFlowDlg;
}

namespace hv {

class CalculatorBinding;

class CConstrictionFlowDlg : public QDialog {
    Q_OBJECT
public:
    explicit CConstrictionFlowDlg(QWidget* parent = nullptr);
    ~CConstrictionFlowDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CConstrictionFlowDlg> m_ui;
    // The constructor sets this, and Binding dereferences it.
    CalculatorBinding* m_binding;
};

}  // namespace hv
