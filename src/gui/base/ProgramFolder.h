#pragma once
#include <QString>

namespace hv {

// Folder of the running program, without a trailing separator; the base of the help path.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Start folder of the file dialogs: the folder of the active document, else the
// last folder used, else the user's home (the program's own folder is not
// writable on Linux).
QString DialogFolder(const QString& documentPath);
// Remembers the folder of a path chosen in a file dialog.
void RememberDialogFolder(const QString& path);

}  // namespace hv
