#pragma once
// "圆管涵水力计算": sizes or checks a circular pipe culvert.
#include <memory>

#include <QDialog>

namespace Ui {
class CPipeCulvertDlg;
}

namespace hv {

class CalculatorBinding;

class CPipeCulvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPipeCulvertDlg(QWidget* parent = nullptr);
    ~CPipeCulvertDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CPipeCulvertDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
