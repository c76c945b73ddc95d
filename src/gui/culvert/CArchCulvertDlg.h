#pragma once
// "拱涵水力计算": sizes or checks a masonry arch culvert.
#include <memory>

#include <QDialog>

namespace Ui {
class CArchCulvertDlg;
}

namespace hv {

class CalculatorBinding;

class CArchCulvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CArchCulvertDlg(QWidget* parent = nullptr);
    ~CArchCulvertDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CArchCulvertDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
