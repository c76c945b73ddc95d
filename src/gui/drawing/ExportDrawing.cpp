#include "drawing/ExportDrawing.h"

#include <QDir>
#include <QFileInfo>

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
    QString path = Ui().SaveFileName(view, QStringLiteral("保存澜石水文绘图数据"),
                                           DialogFolder(docView ? docView->DocumentPath() : QString()),
                                           QStringLiteral("澜石水文绘图数据文件|*.datpak|"), QStringLiteral("datpak"));
    if (path.isEmpty()) return false;
    // A name typed without the extension gets it; a name that is only the
    // extension is no name at all.
    const QFileInfo chosen(path);
    if (chosen.fileName().compare(QStringLiteral(".datpak"), Qt::CaseInsensitive) == 0) {
        Ui().Message(view, QStringLiteral("“%1”没有文件名,绘图数据未保存。").arg(chosen.fileName()));
        return false;
    }
    if (!IsDatpakPath(path)) path += QStringLiteral(".datpak");
    RememberDialogFolder(path);

    if (const Refusal error = ApplyDrawingParams(record, dialog.Params(), kind)) {
        Ui().Message(view, QString::fromStdString(*error));
        return false;
    }
    if (WriteDrawingData(path.toStdString(), record)) {
        Ui().Message(view, QStringLiteral("保存文件错误!"), QStringLiteral("错误"));
        return false;
    }
    Ui().Message(view, QStringLiteral("绘图数据已保存到:\n%1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                 QString(), UiServices::Icon::Information);
    return true;
}

}  // namespace hv
