#pragma once
// "小桥孔径及桥面标高计算": opening length and elevations of a small bridge, free or submerged outflow.
#include <memory>

#include <QDialog>

namespace Ui {
class CSmallBridgeDlg;
}

namespace hv {

class CalculatorBinding;

class CSmallBridgeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSmallBridgeDlg(QWidget* parent = nullptr);
    ~CSmallBridgeDlg() override;

    CalculatorBinding& Binding() const { return *m_binding; }

private:
    std::unique_ptr<::Ui::CSmallBridgeDlg> m_ui;
    CalculatorBinding* m_binding;
};

}  // namespace hv
