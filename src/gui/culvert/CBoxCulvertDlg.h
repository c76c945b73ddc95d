#pragma once
// "盖板涵及箱涵水力计算": sizes or checks one cell of a box or cover-slab culvert.
#include <memory>

#include <QDialog>

namespace Ui {
class CBoxCulvertDlg;
}

namespace hv {

class CalculatorBinding;

class CBoxCulvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBoxCulvertDlg(QWidget* parent = nullptr);
    ~CBoxCulvertDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CBoxCulvertDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
