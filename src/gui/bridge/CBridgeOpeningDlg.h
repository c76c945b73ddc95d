#pragma once
// "桥孔长度计算": minimum clear opening length of a large or medium bridge.
#include <memory>

#include <QDialog>

#include "app/CalculatorSupport.h"

class QButtonGroup;

namespace Ui {
class CBridgeOpeningDlg;
}

namespace hv {

class CBridgeOpeningDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBridgeOpeningDlg(QWidget* parent = nullptr);
    ~CBridgeOpeningDlg() override;

    const CalculatorBinding& Binding() const { return m_binding; }

public slots:
    // "计 算" (also Enter): computes 桥孔净长; the dialog stays open.
    void compute();

private slots:
    void onReachTypeToggled(int reachType, bool checked);
    void onSeparableToggled(bool separable);

private:
    // Editable fields and enabled boxes of the reach type and the separable flag.
    void ApplyFieldStates();

    std::unique_ptr<::Ui::CBridgeOpeningDlg> m_ui;
    QButtonGroup* m_reachGroup;
    CalculatorBinding m_binding;
};

}  // namespace hv
