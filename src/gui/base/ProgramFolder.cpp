/*
 * Keeps two process-wide folders: the program's folder, set by the caller, and the folder last
 * chosen in a file dialog, which DialogFolder falls back on after the document's folder and before
 * the user's home.
 */
#include "base/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

namespace {
QString g_programFolder;
QString g_lastFolder;
}  // namespace

QString ProgramFolder() { return g_programFolder; }
void SetProgramFolder(const QString& folder) { g_programFolder = folder; }

QString DialogFolder(const QString& documentPath) {
    // "Untitled" is taken as a document never saved, with no folder of its own.
    if (!documentPath.isEmpty() && documentPath != "Untitled") {
        QFileInfo fi(documentPath);
        if (fi.absoluteDir().exists()) return fi.absolutePath();
    }
    // The last folder is checked again because it may have been removed since it was remembered.
    if (!g_lastFolder.isEmpty() && QDir(g_lastFolder).exists()) return g_lastFolder;
    return QDir::homePath();
}

void RememberDialogFolder(const QString& path) {
    if (!path.isEmpty()) g_lastFolder = QFileInfo(path).absolutePath();
}

}  // namespace hv
