#pragma once
// A scripted user for GUI tests: records every message and question, answers
// questions and file dialogs from queues, and runs modal dialogs through a
// queued callback (or rejects them when none is queued).
#include <deque>
#include <functional>

#include <QDialog>
#include <QStringList>

#include "base/UiServices.h"

namespace hv::test {

class ScriptedUi : public UiServices {
public:
    struct Shown {
        QString text, caption;
        Icon icon;
    };
    std::vector<Shown> messages;          // every message box, in order
    QStringList questions;                // every yes/no question, in order
    std::deque<bool> answers;             // answers to questions (default: No)
    std::deque<Answer> saveAnswers;       // answers to save-before-closing questions (default: No)
    std::deque<QString> openNames;        // answers to open dialogs (default: cancel)
    std::deque<QString> saveNames;        // answers to save dialogs (default: cancel)
    QStringList fileDialogFilters;        // the filter of every file dialog asked
    std::deque<std::function<int(QDialog&)>> modalScripts;  // run instead of exec()
    QStringList modalTitles;              // window title of every dialog run modally
    QStringList reportsShown;             // paths given to ShowReport
    QStringList desktopOpens;             // paths given to OpenWithDesktop
    bool desktopOpenSucceeds = false;

    ScriptedUi() { UiServices::Install(this); }
    ~ScriptedUi() override { UiServices::Install(nullptr); }

    QStringList messageTexts() const {
        QStringList l;
        for (const auto& m : messages) l << m.text;
        return l;
    }
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    void Message(QWidget*, const QString& text, const QString& caption, Icon icon) override {
        messages.push_back({text, caption, icon});
    }
    bool AskYesNo(QWidget*, const QString& text, const QString&) override {
        questions << text;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    Answer AskYesNoCancel(QWidget*, const QString& text, const QString&) override {
        questions << text;
        if (saveAnswers.empty()) return Answer::No;
        const Answer a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString& filter, const QString&) override {
        fileDialogFilters << filter;
        if (openNames.empty()) return {};
        QString n = openNames.front();
        openNames.pop_front();
        return n;
    }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString& filter, const QString&) override {
        fileDialogFilters << filter;
        if (saveNames.empty()) return {};
        QString n = saveNames.front();
        saveNames.pop_front();
        return n;
    }
    int RunModal(QDialog& dialog) override {
        modalTitles << dialog.windowTitle();
        if (modalScripts.empty()) return QDialog::Rejected;
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        return script(dialog);
    }
    void ShowReport(QWidget*, const QString& path) override { reportsShown << path; }
    bool OpenWithDesktop(const QString& path) override {
        desktopOpens << path;
        return desktopOpenSucceeds;
    }
};

}  // namespace hv::test
