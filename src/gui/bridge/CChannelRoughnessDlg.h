#pragma once
// "河槽糙率系数1/n查询": 1/n of a main channel from its reach, bed and banks.
// Every selection shows its value at once; "确 定", Enter and Escape close.
#include <memory>

#include <QDialog>

namespace Ui {
class CChannelRoughnessDlg;
}

namespace hv {

class CalculatorBinding;

class CChannelRoughnessDlg : public QDialog {
    Q_OBJECT
public:
    explicit CChannelRoughnessDlg(QWidget* parent = nullptr);
    ~CChannelRoughnessDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CChannelRoughnessDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
