/*
 * Drives a calculator dialog from a calc::CalcTool description: it finds each input's and output's
 * widget among the dialog's children by object name, writes the opening values, and keeps the
 * controls in step with the description. The constructor runs Bind, WriteOpeningState and
 * ApplyStates in that order because the states are read from controls that already hold their
 * opening values. A user change goes through Changed, which refills the lists below it, re-applies
 * locks and editability, and may recompute; Compute reads every control into InputValues, runs the
 * tool and writes the outputs. m_applying stops signals fired by the binding's own writes from
 * re-entering this path. Problems compares what the dialog shows with the description.
 */
#include "base/CalculatorBinding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include "base/DialogSupport.h"
#include "base/UiServices.h"
#include "common/TextNumber.h"

namespace hv {

namespace {
// Reads the std::string as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// "type" → "Type"; keys that start with a Greek letter or a digit are left.
std::string Capitalised(std::string s) {
    // Only an ASCII lower-case first byte is raised; UTF-8 lead bytes of Greek letters are at
    // least 0x80 and digits are outside a–z, so both pass through.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}
}  // namespace

// Tries four object names in order and returns the first child found anywhere below the dialog:
// with prefix "edit", key "width" and no alias it looks up "editwidth" and then "editWidth".
template <class W>
W* CalculatorBinding::Find(const char* prefix, const std::string& key, const std::string& alias) const {
    for (const std::string& name : {key, alias, Capitalised(key), Capitalised(alias)}) {
        // An empty alias, and its capitalised form, which is also empty, are skipped rather than
        // matching the bare prefix.
        if (name.empty()) continue;
        if (W* w = m_dialog->findChild<W*>(Q(prefix + name))) return w;
    }
    return nullptr;
}

// Parented to the dialog, so the binding is deleted with it and its connections end there.
CalculatorBinding::CalculatorBinding(const calc::CalcTool& tool, QDialog* dialog)
    : QObject(dialog), m_tool(tool), m_dialog(dialog) {
    Bind();
    WriteOpeningState();
    ApplyStates();
}

void CalculatorBinding::Bind() {
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        // operator[] creates an entry for every input, even one with no widget found, so later
        // lookups by key always find an entry.
        BoundInput& c = m_inputs[in.m_strKey];
        const std::string& key = in.m_strKey;
        const std::string& alias = in.m_strAlias;
        c.unit = Find<QLabel>("unit", key, alias);
        switch (in.m_nKind) {
        case calc::InputKind::Number:
        case calc::InputKind::Text:
            c.edit = Find<QLineEdit>("edit", key, alias);
            break;
        case calc::InputKind::Integer:
            // A count: the field takes digits only.
            c.edit = Find<QLineEdit>("edit", key, alias);
            // The validator is parented to the field and deleted with it; "[0-9]*" also accepts an
            // empty field.
            if (c.edit)
                c.edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c.edit));
            break;
        case calc::InputKind::Choice:
            // Search order for a choice: combo box named "combo…", combo box named "list…", list
            // widget, grid, then numbered radio buttons; only the first kind found is bound.
            c.list = Find<QComboBox>("combo", key, alias);
            if (!c.list) c.list = Find<QComboBox>("list", key, alias);
            if (c.list) {
                connect(c.list, &QComboBox::currentIndexChanged, this, [this, key] { Changed(key); });
                break;
            }
            c.listBox = Find<QListWidget>("list", key, alias);
            if (c.listBox) {
                connect(c.listBox, &QListWidget::currentRowChanged, this, [this, key] { Changed(key); });
                break;
            }
            c.grid = Find<QTableWidget>("grid", key, alias);
            if (c.grid) {
                connect(c.grid, &QTableWidget::currentCellChanged, this, [this, key](int row, int, int previousRow, int) {
                    // Moving to another column of the same row is not a new choice, so only a row
                    // change counts.
                    if (row != previousRow) Changed(key);
                });
                break;
            }
            // Radio buttons are named after key and position: key "mode" with three choices gives
            // "radiomode0" to "radiomode2" (or "radioMode0"…); the search stops at the first
            // missing position.
            for (std::size_t k = 0; k < in.m_aChoices.size(); ++k) {
                auto* b = Find<QAbstractButton>("radio", key + std::to_string(k), alias.empty() ? "" : alias + std::to_string(k));
                if (!b) break;
                c.options << b;
                connect(b, &QAbstractButton::toggled, this, [this, key](bool on) {
                    // An exclusive group also emits toggled(false) for the button left, so
                    // reacting only to the checked one gives one Changed per switch.
                    if (on) Changed(key);
                });
            }
            break;
        case calc::InputKind::Toggle:
            c.toggle = Find<QAbstractButton>("check", key, alias);
            if (!c.toggle) c.toggle = Find<QAbstractButton>("toggle", key, alias);
            if (!c.toggle) break;
            // For a push-like toggle, choices 0 and 1 are handed over as its two captions;
            // Problems expects choice 0 while unchecked and choice 1 while checked.
            if (in.IsPushToggle())
                if (auto* push = qobject_cast<QPushButton*>(c.toggle))
                    StateToggle::Setup(push, Q(in.m_aChoices[0]), Q(in.m_aChoices[1]));
            connect(c.toggle, &QAbstractButton::toggled, this, [this, key] { Changed(key); });
            break;
        }
    }
    for (const calc::OutputSpec& out : m_tool.m_aOutputs) {
        BoundOutput& o = m_outputs[out.m_strKey];
        // Outputs of kind Rows bind a grid, every other output a line edit; outputs are looked up
        // by key only, with no alias.
        if (out.m_nKind == calc::OutputKind::Rows) o.grid = Find<QTableWidget>("grid", out.m_strKey, {});
        else o.edit = Find<QLineEdit>("edit", out.m_strKey, {});
        o.unit = Find<QLabel>("unit", out.m_strKey, {});
    }
    // Both buttons are optional; a dialog without "buttonCompute" computes only when told to.
    if (auto* compute = m_dialog->findChild<QPushButton*>("buttonCompute"))
        connect(compute, &QPushButton::clicked, this, [this] { Compute(); });
    if (auto* close = m_dialog->findChild<QPushButton*>("buttonClose"))
        connect(close, &QPushButton::clicked, m_dialog, &QDialog::reject);
}

// A source replaces the field as the input's value in Read. When a control is given for a bound
// key it is enabled and disabled with the input, and the states are applied again at once.
void CalculatorBinding::SetTextSource(const std::string& key, std::function<std::string()> source, QWidget* control) {
    m_textSources[key] = std::move(source);
    if (auto it = m_inputs.find(key); it != m_inputs.end() && control) {
        it->second.source = control;
        ApplyStates();
    }
}

void CalculatorBinding::WriteOpeningState() {
    // With m_applying set, the signals fired by these writes reach Changed and return early.
    m_applying = true;  // the states follow once, after the whole opening state
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        const BoundInput& c = m_inputs[in.m_strKey];
        // The default read as a number: for a choice it is the entry position (default "2" selects
        // the third entry), for a toggle any non-zero value checks it.
        const int index = TextToInt(in.m_strDefault);
        switch (in.m_nKind) {
        case calc::InputKind::Number:
        case calc::InputKind::Integer:
        case calc::InputKind::Text:
            if (c.edit) c.edit->setText(Q(in.m_strDefault));
            break;
        case calc::InputKind::Choice:
            // Refill reads the values already written earlier in this loop, so a parent list must
            // come before its dependants among the inputs.
            if (in.m_entriesIn) Refill(in);  // under the parents just set
            if (c.list) c.list->setCurrentIndex(index);
            if (c.listBox) c.listBox->setCurrentRow(index);
            // No row current: the grid does not make its first cell current
            // when it gets the focus either.
            if (c.grid) c.grid->setCurrentCell(index, index < 0 ? -1 : 0);
            // A default outside the buttons' range checks none of them, and Read then reports -1.
            if (index >= 0 && index < c.options.size()) c.options[index]->setChecked(true);
            break;
        case calc::InputKind::Toggle:
            if (c.toggle) c.toggle->setChecked(index != 0);
            break;
        }
    }
    m_applying = false;
}

// Entries come from the current values of all controls; the list then points at its first entry,
// or at -1 when the new list is empty. Grids and radio buttons are not refilled.
void CalculatorBinding::Refill(const calc::InputSpec& in) {
    const BoundInput& c = m_inputs[in.m_strKey];
    const std::vector<std::string> entries = in.Entries(Read());
    QStringList texts;
    for (const std::string& e : entries) texts << Q(e);
    const int first = texts.isEmpty() ? -1 : 0;
    if (c.list) {
        c.list->clear();
        c.list->addItems(texts);
        c.list->setCurrentIndex(first);
    }
    if (c.listBox) {
        c.listBox->clear();
        c.listBox->addItems(texts);
        c.listBox->setCurrentRow(first);
    }
}

void CalculatorBinding::Changed(const std::string& key) {
    // Changes caused by the binding's own writes are ignored here.
    if (m_applying) return;
    // The lists below go back to their first entries, each under the one
    // above it just refilled.
    m_applying = true;
    // ListsBelow's order matters: each refill reads the values, including lists refilled just
    // before it.
    for (const calc::InputSpec* below : m_tool.ListsBelow(key)) Refill(*below);
    m_applying = false;
    // Passing the key lets a lock that mentions it give its toggle back.
    ApplyStates(key);
    if (m_computeOnChange) Compute();
}

// Computes once immediately so the outputs are filled before the first change.
void CalculatorBinding::ComputeOnEveryChange() {
    m_computeOnChange = true;
    Compute();
}

// Locks run first because editability is then judged on the values the locked toggles now hold.
void CalculatorBinding::ApplyStates(const std::string& changedKey) {
    if (m_applying) return;
    m_applying = true;
    // Toggles held by a lock: held while it holds; given back in their opening
    // state when a control of the condition changes and it no longer holds.
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        if (!in.m_lock) continue;
        QAbstractButton* t = m_inputs[in.m_strKey].toggle;
        if (!t) continue;
        // Read is taken afresh for each locked toggle, so a toggle set earlier in this loop is
        // seen by later locks. When the lock stops holding, the toggle is checked again only if
        // its default is exactly "1".
        if (in.m_lock->Holds(Read())) t->setChecked(in.m_nLockValue != 0);
        else if (!changedKey.empty() && in.m_lock->Mentions(changedKey)) t->setChecked(in.m_strDefault == "1");
    }
    // One snapshot, taken after the locks, decides editability of every input.
    const calc::InputValues state = Read();
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        const BoundInput& c = m_inputs[in.m_strKey];
        const bool editable = m_tool.IsEditable(in, state);
        // A field that may not be edited is made read-only rather than disabled.
        if (c.edit) c.edit->setReadOnly(!editable);
        if (c.list) c.list->setEnabled(editable);
        if (c.listBox) c.listBox->setEnabled(editable);
        if (c.grid) c.grid->setEnabled(editable);
        for (QAbstractButton* b : c.options) b->setEnabled(editable);
        if (c.toggle) c.toggle->setEnabled(editable);
        if (c.source) c.source->setEnabled(editable);
    }
    m_applying = false;
}

// Per key the first present source wins: text source, field, combo box, list widget, grid, radio
// buttons, toggle. Inputs with none of them get no value. Choices are positions as text, e.g.
// combo entry 2 gives "2"; toggles give "1" or "0".
calc::InputValues CalculatorBinding::Read() const {
    calc::InputValues v;
    for (const auto& [key, c] : m_inputs) {
        if (auto source = m_textSources.find(key); source != m_textSources.end()) {
            v.Set(key, source->second());
        } else if (c.edit) {
            v.Set(key, c.edit->text().toStdString());
        } else if (c.list) {
            v.Set(key, std::to_string(c.list->currentIndex()));
        } else if (c.listBox) {
            v.Set(key, std::to_string(c.listBox->currentRow()));
        } else if (c.grid) {
            v.Set(key, std::to_string(c.grid->currentRow()));
        } else if (!c.options.isEmpty()) {
            // With no button checked the value is "-1"; if several were checked, the last one
            // wins.
            int checked = -1;
            for (int k = 0; k < c.options.size(); ++k)
                if (c.options[k]->isChecked()) checked = k;
            v.Set(key, std::to_string(checked));
        } else if (c.toggle) {
            v.Set(key, c.toggle->isChecked() ? "1" : "0");
        }
    }
    return v;
}

bool CalculatorBinding::Compute() {
    const calc::Outcome outcome = m_tool.Run(Read());
    // A stopping message empties only the outputs the outcome lists; every other field keeps its
    // text, and m_lastOutcome keeps the previous result.
    if (outcome.m_strMessage) {
        for (const std::string& key : outcome.m_aEmptied)
            if (auto field = m_outputs.find(key); field != m_outputs.end() && field->second.edit) field->second.edit->clear();
        Ui().Message(m_dialog, Q(*outcome.m_strMessage));
        return false;
    }
    m_lastOutcome = outcome;
    for (const calc::OutputSpec& out : m_tool.m_aOutputs) {
        const BoundOutput& field = m_outputs[out.m_strKey];
        auto value = outcome.m_values.find(out.m_strKey);
        // An output the outcome did not produce keeps what it showed before.
        if (value == outcome.m_values.end()) continue;
        if (field.edit) field.edit->setText(Q(calc::ShownText(out, value->second)));
        if (field.grid) {
            const auto& rows = value->second.m_aRows;
            // The grid gets exactly as many rows as the result; cells beyond its column count are
            // dropped, and each setItem replaces the cell's previous item.
            field.grid->setRowCount(static_cast<int>(rows.size()));
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                for (int k = 0; k < static_cast<int>(rows[r].size()) && k < field.grid->columnCount(); ++k)
                    field.grid->setItem(r, k, new QTableWidgetItem(Q(rows[r][k])));
        }
    }
    // A notice is shown after the outputs are written and does not stop the computation.
    if (outcome.m_strNotice) Ui().Message(m_dialog, Q(*outcome.m_strNotice));
    // Emitted only on success, once all outputs are written.
    emit Computed();
    return true;
}

// Returns the input's main widget in the order field, text-source control, combo, list widget,
// grid, first radio button, toggle; null for an unknown key or an input with no widget.
QWidget* CalculatorBinding::Control(const std::string& key) const {
    auto it = m_inputs.find(key);
    if (it == m_inputs.end()) return nullptr;
    const auto& c = it->second;
    if (c.edit) return c.edit;
    if (c.source) return c.source;
    if (c.list) return c.list;
    if (c.listBox) return c.listBox;
    if (c.grid) return c.grid;
    if (!c.options.isEmpty()) return c.options.first();
    return c.toggle;
}

QAbstractButton* CalculatorBinding::Option(const std::string& key, int position) const {
    auto it = m_inputs.find(key);
    // Null for an unknown key or a position outside the bound buttons.
    if (it == m_inputs.end() || position < 0 || position >= it->second.options.size()) return nullptr;
    return it->second.options[position];
}

QWidget* CalculatorBinding::OutputControl(const std::string& key) const {
    auto it = m_outputs.find(key);
    if (it == m_outputs.end()) return nullptr;
    if (it->second.edit) return it->second.edit;
    return it->second.grid;
}

// Collects the captions of every bound kind in one list; a grid row without a vertical header
// counts as an empty caption.
QStringList CalculatorBinding::ShownEntries(const BoundInput& c) const {
    QStringList shown;
    if (c.list)
        for (int k = 0; k < c.list->count(); ++k) shown << c.list->itemText(k);
    if (c.listBox)
        for (int k = 0; k < c.listBox->count(); ++k) shown << c.listBox->item(k)->text();
    if (c.grid)
        for (int k = 0; k < c.grid->rowCount(); ++k)
            shown << (c.grid->verticalHeaderItem(k) ? c.grid->verticalHeaderItem(k)->text() : QString());
    for (QAbstractButton* b : c.options) shown << b->text();
    return shown;
}

QStringList CalculatorBinding::Problems() const {
    QStringList problems;
    // A unit label whose text differs is reported, and so is a missing label when a unit is
    // expected; with no expected unit a missing label passes, while a present label must be empty.
    auto checkUnit = [&](const QString& key, const QLabel* unit, const std::string& expected) {
        if (unit && unit->text() != Q(expected)) problems << key + " shows the unit " + unit->text();
        if (!unit && !expected.empty()) problems << key + " has no unit caption " + Q(expected);
    };
    for (const calc::InputSpec& in : m_tool.m_aInputs) {
        const QString key = Q(in.m_strKey);
        // at() always finds the entry, since Bind created one for each input.
        const BoundInput& c = m_inputs.at(in.m_strKey);
        switch (in.m_nKind) {
        case calc::InputKind::Number:
        case calc::InputKind::Integer:
            if (!c.edit) problems << "input " + key + " has no field";
            checkUnit(key, c.unit, in.m_strUnit);
            break;
        case calc::InputKind::Text:
            // A text input is complete with either a field or a text source.
            if (!c.edit && !m_textSources.count(in.m_strKey)) problems << "text input " + key + " has no source";
            break;
        case calc::InputKind::Choice: {
            const QStringList shown = ShownEntries(c);
            QStringList expected;
            // Expected entries are computed from the current values, so a dependent list is
            // checked against its parents' present selection.
            for (const std::string& e : in.Entries(Read())) expected << Q(e);
            if (shown != expected) problems << "list " + key + " shows " + shown.join('|');
            break;
        }
        case calc::InputKind::Toggle:
            if (!c.toggle || !c.toggle->isCheckable()) {
                problems << "input " + key + " is not a toggle";
            } else if (in.IsPushToggle()) {
                // The expected caption follows the state: choice 0 while unchecked, choice 1 while
                // checked.
                const QString caption = Q(in.m_aChoices[c.toggle->isChecked() ? 1 : 0]);
                if (c.toggle->text() != caption) problems << key + " shows " + c.toggle->text();
            } else if (c.toggle->text() != Q(in.m_strLabel)) {
                problems << key + " is captioned " + c.toggle->text();
            }
            break;
        }
    }
    for (const calc::OutputSpec& out : m_tool.m_aOutputs) {
        const BoundOutput& o = m_outputs.at(out.m_strKey);
        if (!o.edit && !o.grid) problems << "output " + Q(out.m_strKey) + " has no field";
        // An output that is not also an input must be read-only.
        if (o.edit && !m_inputs.count(out.m_strKey) && !o.edit->isReadOnly())
            problems << "result " + Q(out.m_strKey) + " is editable";
        checkUnit(Q(out.m_strKey), o.unit, out.m_strUnit);
    }
    return problems;
}

}  // namespace hv
