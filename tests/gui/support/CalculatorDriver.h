#pragma once
// Drives a calculator dialog as a user does: opened from its menu entry in a
// document window, fields typed, lists chosen with the keyboard, toggles and
// buttons clicked; the controls are found through the dialog's binding by the
// keys of its tool description.
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/CMainFrame.h"
#include "app/Commands.h"
#include "base/CalculatorBinding.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"

namespace hv::test {

class CalculatorDriver {
public:
    CalculatorDriver(QDialog& dialog, CalculatorBinding& binding) : m_dialog(dialog), m_binding(binding) {}

    QDialog& dialog() const { return m_dialog; }
    CalculatorBinding& binding() const { return m_binding; }
    const calc::CalcTool& tool() const { return m_binding.Tool(); }

    QWidget* control(const std::string& key) const {
        QWidget* w = m_binding.Control(key);
        if (!w) w = m_binding.OutputControl(key);
        if (!w) qWarning("no control for %s", key.c_str());
        return w;
    }
    QLineEdit* field(const std::string& key) const { return qobject_cast<QLineEdit*>(control(key)); }
    QAbstractButton* toggle(const std::string& key) const { return qobject_cast<QAbstractButton*>(control(key)); }
    QComboBox* list(const std::string& key) const { return qobject_cast<QComboBox*>(control(key)); }
    QListWidget* listBox(const std::string& key) const { return qobject_cast<QListWidget*>(control(key)); }
    QTableWidget* grid(const std::string& key) const { return qobject_cast<QTableWidget*>(control(key)); }
    // The entries a list box shows, in order.
    QStringList entries(const std::string& key) const {
        QStringList t;
        if (QListWidget* l = listBox(key))
            for (int k = 0; k < l->count(); ++k) t << l->item(k)->text();
        return t;
    }
    QPushButton* button(const char* name) const { return m_dialog.findChild<QPushButton*>(name); }

    // The text a field shows (input or result).
    QString text(const std::string& key) const { return field(key) ? field(key)->text() : QString(); }
    // The texts of the outputs, in the order the dialog writes them.
    QStringList results() const {
        QStringList t;
        for (const calc::OutputSpec& out : tool().m_aOutputs) t << text(out.m_strKey);
        return t;
    }
    bool editable(const std::string& key) const {
        if (QLineEdit* e = field(key)) return !e->isReadOnly();
        QWidget* w = control(key);
        return w && w->isEnabled();
    }

    void type(const std::string& key, const QString& text) const { TypeInto(field(key), text); }
    void click(const std::string& key) const { QTest::mouseClick(toggle(key), Qt::LeftButton); }
    // Chooses a list entry (drop-down by keyboard; list box entry, grid row and
    // option by click).
    void choose(const std::string& key, int position) const {
        if (QComboBox* c = list(key)) {
            c->setFocus();
            for (int n = 0; n < 200 && c->currentIndex() < position; ++n) QTest::keyClick(c, Qt::Key_Down);
            for (int n = 0; n < 200 && c->currentIndex() > position; ++n) QTest::keyClick(c, Qt::Key_Up);
            return;
        }
        if (QListWidget* l = listBox(key)) {
            QListWidgetItem* item = l->item(position);
            QVERIFY(item);
            l->scrollToItem(item);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
            return;
        }
        if (QTableWidget* g = grid(key)) {
            QVERIFY(position >= 0 && position < g->rowCount());
            g->scrollTo(g->model()->index(position, 0));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(position, 0)).center());
            return;
        }
        QAbstractButton* option = m_binding.Option(key, position);
        QVERIFY(option);
        QTest::mouseClick(option, Qt::LeftButton);
    }
    // "计 算"; a dialog without it computes on its own after each change.
    bool hasCompute() const { return button("buttonCompute") != nullptr; }
    void compute() const { QTest::mouseClick(button("buttonCompute"), Qt::LeftButton); }
    // "关 闭", or Escape where the dialog has no such button.
    void close() const {
        if (QPushButton* b = button("buttonClose")) QTest::mouseClick(b, Qt::LeftButton);
        else QTest::keyClick(&m_dialog, Qt::Key_Escape);
    }

    // Every field's text, to see that a refusal changed nothing.
    QStringList allFieldTexts() const {
        QStringList t;
        for (QLineEdit* e : m_dialog.findChildren<QLineEdit*>()) t << e->objectName() + "=" + e->text();
        return t;
    }

private:
    QDialog& m_dialog;
    CalculatorBinding& m_binding;
};

// Opens the dialog of a 查询/工具 command from the menu of a new XTF window and
// runs script on it while it is shown. menuText is the entry as the menu shows
// it (with its accelerator), title the dialog's caption; either is checked
// only when given.
inline void RunCalculator(AppFixture& f, int commandId, const QString& menuText, const QString& title,
                          const std::function<void(CalculatorDriver&)>& script) {
    f.frame()->MenuAction(kCmdNewXtf)->trigger();
    bool ran = false;
    f.ui.modalScripts.push_back([&](QDialog& d) {
        ran = true;
        auto* binding = d.findChild<CalculatorBinding*>();
        if (!binding) return int(QDialog::Rejected);
        d.show();
        if (QTest::qWaitForWindowExposed(&d)) {
            CalculatorDriver driver(d, *binding);
            script(driver);
        }
        return d.result();
    });
    QAction* entry = f.frame()->MenuAction(commandId);
    QVERIFY(entry && entry->isEnabled());
    if (!menuText.isEmpty()) QCOMPARE(entry->text(), menuText);
    entry->trigger();
    QVERIFY(ran);
    if (!title.isEmpty()) QCOMPARE(f.ui.modalTitles.last(), title);
}

}  // namespace hv::test
