#pragma once
// "急滩临界流量计算": critical discharge and slope at a rapid.
#include <memory>

#include <QDialog>

namespace Ui {
class CRapidsCriticalFlowDlg;
}

namespace hv {

class CalculatorBinding;

class CRapidsCriticalFlowDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRapidsCriticalFlowDlg(QWidget* parent = nullptr);
    ~CRapidsCriticalFlowDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CRapidsCriticalFlowDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
