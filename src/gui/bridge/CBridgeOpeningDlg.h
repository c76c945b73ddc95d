#pragma once
// "桥孔长度计算": minimum clear opening length of a large or medium bridge.
#include <memory>

#include <QDialog>

namespace Ui {
class CBridgeOpeningDlg;
}

namespace hv {

class CalculatorBinding;

class CBridgeOpeningDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBridgeOpeningDlg(QWidget* parent = nullptr);
    ~CBridgeOpeningDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CBridgeOpeningDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
