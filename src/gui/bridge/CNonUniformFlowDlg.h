#pragma once
// "稳定非均匀流洪峰流量计算": peak discharge of steady non-uniform flow between two sections.
#include <memory>

#include <QDialog>

namespace Ui {
class CNonUniformFlowDlg;
}

namespace hv {

class CalculatorBinding;

class CNonUniformFlowDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNonUniformFlowDlg(QWidget* parent = nullptr);
    ~CNonUniformFlowDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CNonUniformFlowDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
