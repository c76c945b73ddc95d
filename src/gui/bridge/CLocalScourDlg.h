#pragma once
// "桥梁墩台局部冲刷深度计算": local scour at a pier, total scour and the lowest scour line.
#include <memory>

#include <QDialog>

namespace Ui {
class CLocalScourDlg;
}

namespace hv {

class CalculatorBinding;

class CLocalScourDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLocalScourDlg(QWidget* parent = nullptr);
    ~CLocalScourDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CLocalScourDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
