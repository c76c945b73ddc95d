#pragma once
// "河滩糙率系数查询": 1/n of a floodplain from its vegetation and plan form.
// Every selection shows its value at once; "确 定", Enter and Escape close.
#include <memory>

#include <QDialog>

namespace Ui {
class CFloodplainRoughnessDlg;
}

namespace hv {

class CalculatorBinding;

class CFloodplainRoughnessDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFloodplainRoughnessDlg(QWidget* parent = nullptr);
    ~CFloodplainRoughnessDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CFloodplainRoughnessDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
