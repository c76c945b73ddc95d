#pragma once
// "盖板涵及箱涵水力计算": sizes or checks one cell of a box or cover-slab culvert.
#include <memory>

#include <QDialog>

#include "app/CalculatorSupport.h"

namespace Ui {
class CBoxCulvertDlg;
}

namespace hv {

class CBoxCulvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBoxCulvertDlg(QWidget* parent = nullptr);
    ~CBoxCulvertDlg() override;

    const CalculatorBinding& Binding() const { return m_binding; }

public slots:
    // "计 算": computes and writes the results; the dialog stays open.
    void compute();

private slots:
    // Pressure flow locks span and slope on "自定" and opens the length field.
    void onFlowTypeChanged(int flowType);
    void onSpanToggled(bool given);
    void onSlopeToggled(bool given);
    void onHeightToggled(bool given);

private:
    std::unique_ptr<::Ui::CBoxCulvertDlg> m_ui;
    CalculatorBinding m_binding;
};

}  // namespace hv
