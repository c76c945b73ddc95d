// Every calculator dialog of the 查询 and 工具 menus against its tool
// description, driven as a user would: it opens in the description's opening
// state with every control the description names; in every state the user can
// bring its lists and toggles into, exactly the fields the description calls
// editable are editable and the held toggles are held; and "计 算" shows what
// the computation (and so the command line) gives for the same inputs. A
// dialog without "计 算" shows it after the change itself; the lists of a
// cascade show the entries of the state; a field the computation does not
// write keeps its text.
#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

#include "base/ToolRegistry.h"
#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The state of the dialog's lists and toggles, as the description reads them.
calc::InputValues StateOf(const CalculatorDriver& d) { return d.binding().Read(); }

// Brings one list or toggle to a position, as a user would; false when the
// control is disabled (the user cannot).
bool SetControl(const CalculatorDriver& d, const calc::InputSpec& in, int position) {
    QWidget* w = d.control(in.m_strKey);
    if (!w || !w->isEnabled()) return false;
    if (in.m_nKind == calc::InputKind::Toggle) {
        if (d.toggle(in.m_strKey)->isChecked() != (position != 0)) d.click(in.m_strKey);
    } else {
        if (auto* option = d.binding().Option(in.m_strKey, position); option && !option->isEnabled()) return false;
        d.choose(in.m_strKey, position);
    }
    return true;
}

// What the dialog must show for the current state: editable fields, held toggles.
void CheckStates(const CalculatorDriver& d, const QString& where) {
    const calc::InputValues state = StateOf(d);
    for (const calc::InputSpec& in : d.tool().m_aInputs) {
        const bool expected = d.tool().IsEditable(in, state);
        QVERIFY2(d.editable(in.m_strKey) == expected, qPrintable(where + ": " + Q(in.m_strKey)));
        if (in.m_lock && in.m_lock->Holds(state))
            QVERIFY2(state.Index(in.m_strKey) == in.m_nLockValue, qPrintable(where + ": held " + Q(in.m_strKey)));
    }
}

// Every field's text after "计 算", as core computes it for what the dialog
// reads: the outputs written as core shows them, the fields a refusal empties
// blank, every other field as it was; and the message, if any.
QStringList Expected(const CalculatorDriver& d, QString* message) {
    const calc::Outcome o = d.tool().Run(d.binding().Read());
    if (o.m_strMessage) *message = Q(*o.m_strMessage);
    QMap<QString, QString> changed;  // by the field's object name
    for (const calc::OutputSpec& out : d.tool().m_aOutputs) {
        QWidget* field = d.binding().OutputControl(out.m_strKey);
        if (!field) continue;
        if (auto v = o.m_values.find(out.m_strKey); v != o.m_values.end())
            changed[field->objectName()] = Q(calc::ShownText(out, v->second));
        if (std::count(o.m_aEmptied.begin(), o.m_aEmptied.end(), out.m_strKey)) changed[field->objectName()] = "";
    }
    QStringList t;
    for (QLineEdit* e : d.dialog().findChildren<QLineEdit*>())
        t << e->objectName() + "=" + changed.value(e->objectName(), e->text());
    return t;
}
}  // namespace

class CalculatorDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void everyDialogFollowsItsDescription() {
        int dialogs = 0;
        std::vector<int> commands = QueryCommands();
        commands.insert(commands.end(), ToolCommands().begin(), ToolCommands().end());
        for (int id : commands) {
            AppFixture f;
            if (!HasTool(id)) continue;
            RunCalculator(f, id, {}, {}, [&](CalculatorDriver& d) {
                ++dialogs;
                const QString name = Q(d.tool().m_strName);
                QCOMPARE(d.dialog().windowTitle(), Q(d.tool().m_strTitle));
                QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(name + ": " + d.binding().Problems().join("; ")));
                // Opening state.
                QCOMPARE(StateOf(d), d.tool().WithLocks(d.tool().Defaults()));
                CheckStates(d, name + " opening");

                // Every list entry and toggle position, one control at a time, and
                // back: the states follow each change.
                for (const calc::InputSpec& in : d.tool().m_aInputs) {
                    if (in.m_nKind != calc::InputKind::Choice && in.m_nKind != calc::InputKind::Toggle) continue;
                    const int n = in.m_nKind == calc::InputKind::Toggle ? 2 : static_cast<int>(in.Entries(StateOf(d)).size());
                    const int start = StateOf(d).Index(in.m_strKey);
                    for (int k = 0; k < n; ++k) {
                        if (!SetControl(d, in, k)) continue;
                        const QString where = name + " " + Q(in.m_strKey) + "=" + QString::number(k);
                        CheckStates(d, where);
                        QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(where + ": " + d.binding().Problems().join("; ")));
                        // What 计 算 (or the change itself) shows is what the computation gives.
                        QString message;
                        const QStringList expected = Expected(d, &message);
                        if (d.hasCompute()) d.compute();
                        if (!message.isEmpty()) QCOMPARE(f.ui.lastMessage(), message);
                        QCOMPARE(d.allFieldTexts(), expected);
                    }
                    // The user cannot go back to no entry (a grid row once clicked).
                    if (start >= 0) SetControl(d, in, start);
                }
                d.close();
            });
        }
        QVERIFY(dialogs >= 6);
    }

    // A field the computation reads, left empty or holding letters or "nan":
    // 计 算 shows the refusal of the description (which names the field unless
    // the computation has its own word for it) and no field changes.
    void fieldsThatAreNoValueAreRefused() {
        int checked = 0;
        std::vector<int> commands = QueryCommands();
        commands.insert(commands.end(), ToolCommands().begin(), ToolCommands().end());
        for (int id : commands) {
            AppFixture f;
            if (!HasTool(id)) continue;
            RunCalculator(f, id, {}, {}, [&](CalculatorDriver& d) {
                const calc::InputValues state = StateOf(d);
                for (const calc::InputSpec& in : d.tool().m_aInputs) {
                    if (!d.hasCompute() || in.m_nKind != calc::InputKind::Number || !d.tool().IsRead(in, state) ||
                        !d.editable(in.m_strKey))
                        continue;
                    const QString name = Q(d.tool().m_strName + " " + in.m_strKey);
                    for (const char* bad : {"", "abc", "nan"}) {
                        d.type(in.m_strKey, bad);
                        const calc::Outcome expected = d.tool().Run(StateOf(d));
                        QVERIFY2(expected.m_strMessage, qPrintable(name + "=" + bad));
                        const QStringList before = d.allFieldTexts();
                        d.compute();
                        QCOMPARE(f.ui.lastMessage(), Q(*expected.m_strMessage));
                        QCOMPARE(d.allFieldTexts(), before);
                    }
                    ++checked;
                    break;  // one field per dialog
                }
                d.close();
            });
        }
        QVERIFY(checked >= 8);
    }
};

QTEST_MAIN(CalculatorDialogsTest)
#include "CalculatorDialogsTest.moc"
