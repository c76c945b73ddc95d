#pragma once
// Every message box, question, file dialog, modal run, report display and help
// request goes through here, so that tests can script the user's answers.
#include <QString>

class QDialog;
class QWidget;

namespace hv {

class UiServices {
public:
    enum class Icon { None, Information, Warning, Error };

    virtual ~UiServices() = default;

    // Modal message box with an OK button.
    virtual void Message(QWidget* parent, const QString& text, const QString& caption = QString(),
                         Icon icon = Icon::None) = 0;
    // Yes/No question; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& caption = QString()) = 0;
    // Yes/No/Cancel question (save before closing).
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text, const QString& caption = QString()) = 0;
    // File dialogs; filter in the "name|*.ext|name|*.ext|" form; an empty
    // result means cancelled. defaultSuffix is added to a name typed without one.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // Runs a dialog modally and returns its result code.
    virtual int RunModal(QDialog& dialog) = 0;
    // Shows a report file (GBK text) in the program's report window.
    virtual void ShowReport(QWidget* parent, const QString& path) = 0;
    // Opens a file with the desktop's default handler; false when it cannot.
    virtual bool OpenWithDesktop(const QString& path) = 0;

    static UiServices& Get();
    // Replaces the services (tests); nullptr restores the Qt implementation.
    static void Install(UiServices* services);
};

// "name|*.ext|name|*.ext|" → "name (*.ext);;name (*.ext)"; a pattern already
// named in its label is not repeated.
QString QtFilter(const QString& pipeFilter);

// Helpers for the common calls.
inline UiServices& Ui() { return UiServices::Get(); }

}  // namespace hv
