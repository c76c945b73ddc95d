#pragma once
// Ties a calculator dialog to its tool description in core (calc/CalcTool.h).
// The binding finds the dialog's controls by object name from the keys of the
// description, writes the opening state, keeps every field's editable state
// and every held toggle in line with the lists and toggles, and runs "计 算"
// through the description, so the dialog and the command line read and show
// the same things.
//
// Object names, for a key K (or its alias), tried as K and with the first
// letter capitalised:
//   number field, written output     editK            (editQ, editHd, editLambda)
//   count field (digits only)        editK            (editN)
//   drop-down list                   comboK or listK  (comboType, listSediment)
//   list box                         listK            (a QListWidget: listReach)
//   rows of a grid to click          gridK            (a QTableWidget whose row headings are the
//                                                      entries; the position is the current row)
//   option group                     radioK0, radioK1, … in the order of the entries
//   check box / push-like toggle     checkK or toggleK (checkRaised, toggleB_user)
//   grid of an output of rows        gridK            (a QTableWidget)
//   unit caption beside a field      unitK            (checked against the description)
// Buttons "buttonCompute" (计 算) and "buttonClose" (关 闭) are connected too.
// The lists of a cascade are filled by the binding and refilled, at their first
// entries, whenever a list above them changes. A dialog without "计 算" calls
// ComputeOnEveryChange(), or Compute() on its own events.
#include <functional>
#include <map>
#include <string>

#include <QList>
#include <QObject>
#include <QStringList>

#include "calc/CalcTool.h"

class QAbstractButton;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;

namespace hv {

class CalculatorBinding : public QObject {
    Q_OBJECT
public:
    // Call after the dialog's form is set up: binds every control, writes the
    // opening state and applies the editable states.
    CalculatorBinding(const calc::CalcTool& tool, QDialog* dialog);

    // A text input (such as a grid's rows as one line) is read through a
    // function the dialog gives; control, if given, is the widget the user
    // edits it in (the grid), enabled while the input is editable.
    void SetTextSource(const std::string& key, std::function<std::string()> source, QWidget* control = nullptr);

    // The controls as the computation reads them.
    calc::InputValues Read() const;
    // "计 算": runs the tool on the controls. A message that stops the
    // computation is shown and every field keeps its text (but the fields the
    // refusal empties); otherwise each output the state writes is written as
    // the description shows it, then a notice, if any, is shown. Returns false
    // when stopped.
    bool Compute();
    // Held toggles and editable states for the current lists and toggles;
    // changedKey is the control just changed (empty: all).
    void ApplyStates(const std::string& changedKey = {});
    // For a dialog without "计 算": computes now and after every change of a
    // list or toggle the user makes.
    void ComputeOnEveryChange();
    bool ComputesOnEveryChange() const { return m_computeOnChange; }
    // What the last Compute() gave (the fields as written).
    const calc::Outcome& LastOutcome() const { return m_lastOutcome; }

    // The control of an input (field, list, first option, toggle) or the field
    // of an output; nullptr when there is none.
    QWidget* Control(const std::string& key) const;
    QWidget* OutputControl(const std::string& key) const;
    // The button of one entry of an option group; nullptr for other inputs.
    QAbstractButton* Option(const std::string& key, int position) const;

    // What does not match the description: keys without a control, controls
    // of the wrong kind, list entries, captions or units that differ. Empty
    // when the dialog is complete.
    QStringList Problems() const;

    const calc::CalcTool& Tool() const { return m_tool; }

signals:
    // Compute() wrote the fields (it was not stopped by a message).
    void Computed();

private:
    struct BoundInput {
        QLineEdit* edit = nullptr;
        QComboBox* list = nullptr;
        QListWidget* listBox = nullptr;
        QTableWidget* grid = nullptr;
        QList<QAbstractButton*> options;
        QAbstractButton* toggle = nullptr;
        QLabel* unit = nullptr;
        QWidget* source = nullptr;  // the widget a text source reads
    };
    struct BoundOutput {
        QLineEdit* edit = nullptr;
        QTableWidget* grid = nullptr;
        QLabel* unit = nullptr;
    };
    template <class W>
    W* Find(const char* prefix, const std::string& key, const std::string& alias) const;
    void Bind();
    void WriteOpeningState();
    // A list or toggle changed by the user.
    void Changed(const std::string& key);
    // Fills a list of a cascade with its entries in the current state, at its
    // first entry (none where it has none).
    void Refill(const calc::InputSpec& in);
    QStringList ShownEntries(const BoundInput& c) const;

    const calc::CalcTool& m_tool;
    QDialog* m_dialog;
    std::map<std::string, BoundInput> m_inputs;
    std::map<std::string, BoundOutput> m_outputs;
    std::map<std::string, std::function<std::string()>> m_textSources;
    bool m_applying = false;
    bool m_computeOnChange = false;
    calc::Outcome m_lastOutcome;
};

}  // namespace hv
