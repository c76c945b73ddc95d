#include "drawing/ExportDrawing.h"

#include "base/CDocumentView.h"
#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "drawing/CDrawParamDlg.h"
#include "drawing/DrawingFill.h"
#include "drawing/DrawingParams.h"

namespace hv {

bool IsDatpakPath(const QString& path) {
    return path.size() > 7 && path.right(7).toUpper() == QStringLiteral(".DATPAK");
}

bool ExportDrawing(QWidget* view, DrawingKind kind, bool computed,
                   const std::function<Refusal(DrawingData&)>& fill) {
    if (!computed) {
        Ui().Message(view, QString::fromUtf8(kDrawingNotComputed));
        return false;
    }
    // Every export builds its record afresh: bytes a kind does not set stay
    // zero, so the same result always gives the same file.
    DrawingData record;
    if (const Refusal error = fill(record)) {
        Ui().Message(view, QString::fromStdString(*error));
        return false;
    }

    CDrawParamDlg dialog(kind, view);
    if (Ui().RunModal(dialog) != QDialog::Accepted) return false;

    const auto* docView = qobject_cast<const CDocumentView*>(view);
    const QString path = Ui().SaveFileName(view, QStringLiteral("保存澜石水文绘图数据"),
                                           DialogFolder(docView ? docView->DocumentPath() : QString()),
                                           QStringLiteral("澜石水文绘图数据文件|*.datpak|"), QStringLiteral("datpak"));
    if (!IsDatpakPath(path)) return false;
    RememberDialogFolder(path);

    if (const Refusal error = ApplyDrawingParams(record, dialog.Params(), kind)) {
        Ui().Message(view, QString::fromStdString(*error));
        return false;
    }
    if (WriteDrawingData(path.toStdString(), record)) {
        Ui().Message(view, QStringLiteral("保存文件错误!"), QStringLiteral("错误"));
        return false;
    }
    return true;
}

}  // namespace hv
