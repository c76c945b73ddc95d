#pragma once
// Ties a calculator dialog's controls to the keys of its tool description in
// core (calc/CalcTool.h). The dialog binds each field, list, option group and
// toggle to its key; reading, computing and writing the results then go the
// same way as on the command line, so the two cannot show different numbers.
#include <map>
#include <string>

#include <QList>
#include <QStringList>

#include "calc/CalcTool.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace hv {

class CalculatorBinding {
public:
    explicit CalculatorBinding(const calc::CalcTool& tool) : m_tool(tool) {}

    // Inputs: a number field, a list, an option group (its buttons in the
    // order of the entries), a check box or push-like toggle.
    void BindNumber(const std::string& key, QLineEdit* edit);
    void BindChoice(const std::string& key, QComboBox* list);
    void BindChoice(const std::string& key, const QList<QAbstractButton*>& options);
    void BindToggle(const std::string& key, QAbstractButton* button);
    // A field the computation writes (it may also be an input).
    void BindOutput(const std::string& key, QLineEdit* edit);

    // The opening state of the description: field texts, list entries, toggles.
    // Signals fire as for a user's change, so the dialog's slots follow.
    void WriteOpeningState() const;
    // The controls as the computation reads them.
    calc::InputValues Read() const;
    // "计 算": runs the tool on the controls. A message that stops the
    // computation is shown and every field keeps its text; otherwise each
    // output is written with "%.3f". Returns false when stopped.
    bool Compute(QWidget* parent) const;

    // What does not match the description: keys without a control, controls of
    // the wrong kind, list entries or option captions that differ. Empty when
    // the dialog is complete.
    QStringList Problems() const;

    const calc::CalcTool& Tool() const { return m_tool; }

private:
    struct Control {
        QLineEdit* edit = nullptr;
        QComboBox* list = nullptr;
        QList<QAbstractButton*> options;
        QAbstractButton* toggle = nullptr;
    };
    const calc::CalcTool& m_tool;
    std::map<std::string, Control> m_inputs;
    std::map<std::string, QLineEdit*> m_outputs;
};

}  // namespace hv
