#pragma once
// "桥面高程计算": minimum deck elevation over the design flood level.
#include <memory>

#include <QDialog>

namespace Ui {
class CDeckElevationDlg;
}

namespace hv {

class CalculatorBinding;

class CDeckElevationDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeckElevationDlg(QWidget* parent = nullptr);
    ~CDeckElevationDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CDeckElevationDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
