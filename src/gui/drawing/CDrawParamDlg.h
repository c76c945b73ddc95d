#pragma once
// "图形参数设置": the title block and, for a cross-section, the drawing scales
// of a drawing-data export.
#include <array>
#include <memory>

#include <QDialog>

#include "drawing/DrawingParams.h"

class QLineEdit;

namespace Ui {
class CDrawParamDlg;
}

namespace hv {

class CDrawParamDlg : public QDialog {
    Q_OBJECT
public:
    // The scale group is offered for cross-section drawings only.
    explicit CDrawParamDlg(DrawingKind kind, QWidget* parent = nullptr);
    ~CDrawParamDlg() override;

    // What "确 定" took from the dialog.
    const DrawingParams& Params() const { return m_params; }

public slots:
    // "确 定": takes the texts and, with the scale group active, the scale
    // mode and scales; a text GBK cannot carry or a custom scale that is no
    // positive number is reported and the dialog stays open.
    void accept() override;

private:
    void OnScaleMode(int mode);
    int CheckedScaleMode() const;
    std::array<QLineEdit*, kDrawingTitleCount> TitleEdits() const;

    std::unique_ptr<::Ui::CDrawParamDlg> m_ui;
    DrawingKind m_kind;
    bool m_scaleActive;
    DrawingParams m_params;
};

}  // namespace hv
