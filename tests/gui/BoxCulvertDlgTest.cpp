// "盖板涵及箱涵水力计算" as a user meets it: opened from the 工具 menu of a
// document window, toggles and the flow-type list, computing, the pressure-flow
// refusal and closing.
#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Commands.h"
#include "culvert/CBoxCulvertDlg.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;

namespace {
// Opens the dialog from its menu entry in a new XTF window and runs script on
// it while it is shown.
void RunFromMenu(AppFixture& f, const std::function<void(CBoxCulvertDlg&)>& script) {
    f.frame()->MenuAction(kCmdNewXtf)->trigger();
    bool ran = false;
    f.ui.modalScripts.push_back([&](QDialog& d) {
        ran = true;
        auto* dlg = qobject_cast<CBoxCulvertDlg*>(&d);
        if (!dlg) return int(QDialog::Rejected);
        d.show();
        if (QTest::qWaitForWindowExposed(&d)) script(*dlg);
        return d.result();
    });
    QAction* entry = f.frame()->MenuAction(kCmdBoxCulvert);
    QVERIFY(entry && entry->isEnabled());
    QCOMPARE(entry->text(), QString("箱涵、盖板涵水力计算\tAlt+8"));
    entry->trigger();
    QVERIFY(ran);
    QCOMPARE(f.ui.modalTitles.last(), QString("盖板涵及箱涵水力计算"));
}

QLineEdit* Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
QPushButton* Button(QDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }

void Type(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The texts of the twelve fields the computation writes, in its order.
QStringList Results(QDialog& d) {
    QStringList t;
    for (const char* n : {"editH", "editi", "editHd", "editB", "edithk", "editvk", "editik", "edithc", "editvc",
                          "editimax", "editho", "editvo"})
        t << Field(d, n)->text();
    return t;
}

QStringList AllFieldTexts(QDialog& d) {
    QStringList t;
    for (QLineEdit* e : d.findChildren<QLineEdit*>()) t << e->objectName() + "=" + e->text();
    return t;
}
}  // namespace

class BoxCulvertDlgTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuAndComputesTheWorkedExample() {
        AppFixture f;
        RunFromMenu(f, [&](CBoxCulvertDlg& d) {
            QVERIFY2(d.Binding().Problems().isEmpty(), qPrintable(d.Binding().Problems().join("; ")));
            // Opening state.
            QCOMPARE(Field(d, "editQ")->text(), QString("18.50"));
            QCOMPARE(Field(d, "editH")->text(), QString("2.50"));
            QCOMPARE(Field(d, "editv")->text(), QString("4.50"));
            for (const char* n : {"editL", "editB", "editi", "editHd"}) {
                QVERIFY2(Field(d, n)->text().isEmpty(), n);
                QVERIFY2(Field(d, n)->isReadOnly(), n);
            }
            QCOMPARE(d.findChild<QComboBox*>("comboType")->currentText(), QString("无压力式"));
            QVERIFY(d.findChild<QAbstractButton*>("checkRaised")->isChecked());
            for (const char* n : {"toggleB", "togglei", "toggleHd"}) {
                QCOMPARE(Button(d, n)->text(), QString("反算"));
                QVERIFY(!Button(d, n)->isChecked());
                QVERIFY(Button(d, n)->isEnabled());
            }
            QVERIFY(Button(d, "buttonCompute")->isDefault());

            QTest::mouseClick(Button(d, "buttonCompute"), Qt::LeftButton);
            QCOMPARE(Results(d), QString("2.500 0.000 1.930 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000")
                                     .split(' '));
            QVERIFY(d.isVisible());  // computing leaves the dialog open

            // Span and slope user-defined: the outlet from the normal-depth table.
            QTest::mouseClick(Button(d, "toggleB"), Qt::LeftButton);
            QCOMPARE(Button(d, "toggleB")->text(), QString("自定"));
            QVERIFY(!Field(d, "editB")->isReadOnly());
            QTest::mouseClick(Button(d, "togglei"), Qt::LeftButton);
            Type(Field(d, "editi"), "1");
            // Enter in a field presses "计 算".
            QTest::keyClick(Field(d, "editi"), Qt::Key_Return);
            QCOMPARE(Results(d), QString("2.500 1.000 1.931 2.960 1.609 3.888 0.547 1.448 4.319 0.809 1.284 4.868")
                                     .split(' '));
            QVERIFY(d.isVisible());

            QTest::mouseClick(Button(d, "buttonClose"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
        });
        QVERIFY(f.ui.messages.empty());
    }

    void pressureFlowLocksSpanAndSlopeAndRefusesASmallSpan() {
        AppFixture f;
        RunFromMenu(f, [&](CBoxCulvertDlg& d) {
            auto* type = d.findChild<QComboBox*>("comboType");
            QTest::mouseClick(Button(d, "buttonCompute"), Qt::LeftButton);
            // The height toggle is the user's and survives flow-type changes.
            QTest::mouseClick(Button(d, "toggleHd"), Qt::LeftButton);
            type->setFocus();
            QTest::keyClick(type, Qt::Key_Down);
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentIndex(), 2);
            for (const char* n : {"toggleB", "togglei"}) {
                QVERIFY(Button(d, n)->isChecked());
                QVERIFY(!Button(d, n)->isEnabled());
                QCOMPARE(Button(d, n)->text(), QString("自定"));
            }
            for (const char* n : {"editB", "editi", "editL"}) QVERIFY2(!Field(d, n)->isReadOnly(), n);
            QVERIFY(Button(d, "toggleHd")->isChecked());

            // Span 2.0 m: Hd = 2.056, the raised inlet 2.878 m stands above 0.87·H.
            Type(Field(d, "editB"), "2.0");
            QTest::mouseClick(Button(d, "toggleHd"), Qt::LeftButton);  // height computed again
            const QStringList before = AllFieldTexts(d);
            QTest::mouseClick(Button(d, "buttonCompute"), Qt::LeftButton);
            QCOMPARE(f.ui.messageTexts(), QStringList{"所选跨经过小,请重新输入!"});
            QCOMPARE(AllFieldTexts(d), before);

            // A wide enough span computes: friction slope in "最大坡度", the rest 0.
            Type(Field(d, "editB"), "2.96");
            Type(Field(d, "editi"), "1");
            Type(Field(d, "editL"), "20");
            QTest::mouseClick(Button(d, "buttonCompute"), Qt::LeftButton);
            QCOMPARE(f.ui.messages.size(), size_t(1));
            QCOMPARE(Results(d), QString("2.614 1.000 1.389 2.960 0.000 0.000 0.000 0.000 0.000 1.408 0.000 0.000")
                                     .split(' '));

            // Back to half-pressure flow: span and slope computed again, length closed.
            QTest::mouseClick(Button(d, "toggleHd"), Qt::LeftButton);
            QTest::keyClick(type, Qt::Key_Up);
            QCOMPARE(type->currentIndex(), 1);
            for (const char* n : {"toggleB", "togglei"}) {
                QVERIFY(!Button(d, n)->isChecked());
                QVERIFY(Button(d, n)->isEnabled());
                QCOMPARE(Button(d, n)->text(), QString("反算"));
            }
            for (const char* n : {"editB", "editi", "editL"}) QVERIFY2(Field(d, n)->isReadOnly(), n);
            QVERIFY(Button(d, "toggleHd")->isChecked());
            QVERIFY(!Field(d, "editHd")->isReadOnly());
        });
    }
};

QTEST_MAIN(BoxCulvertDlgTest)
#include "BoxCulvertDlgTest.moc"
