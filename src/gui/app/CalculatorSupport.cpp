/*
 * Ties a calculator tool's declared inputs and outputs to dialog controls by key. The Bind calls
 * record controls in two maps, and WriteOpeningState loads the tool's defaults into them. Read
 * turns the control states back into string values, and Compute runs the tool on them, then fills
 * the output fields or shows the tool's message. Problems lists, as text, every mismatch between
 * the bindings and the tool's specs.
 */
#include "app/CalculatorSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app/DialogSupport.h"
#include "app/UiServices.h"
#include "common/TextNumber.h"

namespace hv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Binds to one key fill the same Control, and binding the same kind again replaces the earlier
// control.
void CalculatorBinding::BindNumber(const std::string& key, QLineEdit* edit) { m_inputs[key].edit = edit; }
void CalculatorBinding::BindChoice(const std::string& key, QComboBox* list) { m_inputs[key].list = list; }
void CalculatorBinding::BindChoice(const std::string& key, const QList<QAbstractButton*>& options) {
    m_inputs[key].options = options;
}
void CalculatorBinding::BindToggle(const std::string& key, QAbstractButton* button) { m_inputs[key].toggle = button; }
void CalculatorBinding::BindOutput(const std::string& key, QLineEdit* edit) { m_outputs[key] = edit; }

void CalculatorBinding::WriteOpeningState() const {
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        auto it = m_inputs.find(in.m_strKey);
        if (it == m_inputs.end()) continue;
        const Control& c = it->second;
        // Each default is parsed as an integer, but only Choice and Toggle use it: a default of
        // "2" selects the third list entry and checks options[2].
        const int index = TextToInt(in.m_strDefault);
        switch (in.m_nKind) {
        case calc::InputKind::Number:
            if (c.edit) c.edit->setText(Q(in.m_strDefault));
            break;
        case calc::InputKind::Choice:
            if (c.list) c.list->setCurrentIndex(index);
            // An index outside the option buttons leaves all of them as they were.
            if (index >= 0 && index < c.options.size()) c.options[index]->setChecked(true);
            break;
        case calc::InputKind::Toggle:
            if (c.toggle) c.toggle->setChecked(index != 0);
            break;
        }
    }
}

calc::InputValues CalculatorBinding::Read() const {
    calc::InputValues v;
    // Gives one value per key, taken from the first bound control in the order edit, list, option
    // buttons, toggle; a key bound to both a list and buttons reports the list index.
    for (const auto& [key, c] : m_inputs) {
        if (c.edit) {
            v.Set(key, c.edit->text().toStdString());
        } else if (c.list) {
            v.Set(key, std::to_string(c.list->currentIndex()));
        } else if (!c.options.isEmpty()) {
            int checked = -1;
            // If several buttons are checked, the last one wins; if none is checked, the value is
            // -1.
            for (int k = 0; k < c.options.size(); ++k)
                if (c.options[k]->isChecked()) checked = k;
            v.Set(key, std::to_string(checked));
        } else if (c.toggle) {
            v.Set(key, c.toggle->isChecked() ? "1" : "0");
        }
    }
    return v;
}

bool CalculatorBinding::Compute(QWidget* parent) const {
    const calc::Outcome outcome = m_tool.Run(Read());
    // A message means failure, and the output fields keep their previous contents.
    if (outcome.m_strMessage) {
        Ui().Message(parent, Q(*outcome.m_strMessage));
        return false;
    }
    for (const calc::OutputSpec& out : m_tool.m_aOutputs) {
        auto field = m_outputs.find(out.m_strKey);
        auto value = outcome.m_values.find(out.m_strKey);
        // Outputs without a bound field or without a computed value are skipped silently; Problems
        // reports the unbound ones.
        if (field != m_outputs.end() && value != outcome.m_values.end()) SetFieldValue(field->second, value->second);
    }
    return true;
}

QStringList CalculatorBinding::Problems() const {
    QStringList problems;
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        const QString key = Q(in.m_strKey);
        auto it = m_inputs.find(in.m_strKey);
        if (it == m_inputs.end()) {
            problems << "input " + key + " has no control";
            continue;
        }
        const Control& c = it->second;
        switch (in.m_nKind) {
        case calc::InputKind::Number:
            if (!c.edit) problems << "input " + key + " is not a field";
            break;
        case calc::InputKind::Choice: {
            QStringList shown;
            if (c.list)
                for (int k = 0; k < c.list->count(); ++k) shown << c.list->itemText(k);
            for (QAbstractButton* b : c.options) shown << b->text();
            QStringList expected;
            for (const std::string& e : in.m_aChoices) expected << Q(e);
            // List entries come first, then button texts, and together they must equal the choices
            // in order, so choices a|b bound to a list showing a,b match.
            if (shown != expected) problems << "list " + key + " shows " + shown.join('|');
            break;
        }
        case calc::InputKind::Toggle:
            if (!c.toggle || !c.toggle->isCheckable()) problems << "input " + key + " is not a toggle";
            break;
        }
    }
    // The reverse check catches controls bound under keys the tool does not declare.
    for (const auto& [key, c] : m_inputs)
        if (!m_tool.FindInput(key)) problems << "control bound to unknown input " + Q(key);
    for (const calc::OutputSpec& out : m_tool.m_aOutputs)
        if (!m_outputs.count(out.m_strKey) || !m_outputs.at(out.m_strKey))
            problems << "output " + Q(out.m_strKey) + " has no field";
    return problems;
}

}  // namespace hv
