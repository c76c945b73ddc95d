#pragma once
// "桥梁墩台一般冲刷计算": general scour under a bridge, channel and floodplain.
#include <memory>

#include <QDialog>

#include "app/CalculatorSupport.h"

namespace Ui {
class CGeneralScourDlg;
}

namespace hv {

class CGeneralScourDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGeneralScourDlg(QWidget* parent = nullptr);
    ~CGeneralScourDlg() override;

    const CalculatorBinding& Binding() const { return m_binding; }

public slots:
    // "计 算": computes both scour depths; the dialog stays open.
    void compute();

private slots:
    // "非粘土"/"粘性土": switches the fields each bed reads.
    void onCohesiveToggled(bool cohesive);

private:
    std::unique_ptr<::Ui::CGeneralScourDlg> m_ui;
    CalculatorBinding m_binding;
};

}  // namespace hv
