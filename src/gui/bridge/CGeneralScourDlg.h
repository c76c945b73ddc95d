#pragma once
// "桥梁墩台一般冲刷计算": general scour depth under a bridge, channel and floodplain.
#include <memory>

#include <QDialog>

namespace Ui {
class CGeneralScourDlg;
}

namespace hv {

class CalculatorBinding;

class CGeneralScourDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGeneralScourDlg(QWidget* parent = nullptr);
    ~CGeneralScourDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CGeneralScourDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
