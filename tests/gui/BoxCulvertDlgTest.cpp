// "盖板涵及箱涵水力计算" as a user meets it: opened from the 工具 menu of a
// document window, toggles and the flow-type list, computing, the pressure-flow
// refusal and closing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

// Each slot builds its own AppFixture and makes its checks inside the callback given to
// RunCalculator, which hands it a CalculatorDriver for the opened dialog.
class BoxCulvertDlgTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuAndComputesTheWorkedExample() {
        AppFixture f;
        RunCalculator(f, kCmdBoxCulvert, QString("箱涵、盖板涵水力计算\tAlt+8"), "盖板涵及箱涵水力计算", [&](CalculatorDriver& d) {
            // A failed check lists every problem the binding reports, joined by "; ", so later
            // control look-ups do not fail first with less to go on.
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            // Opening state.
            QCOMPARE(d.field("Q")->text(), QString("18.50"));
            QCOMPARE(d.field("H")->text(), QString("2.50"));
            QCOMPARE(d.field("v")->text(), QString("4.50"));
            // These four start empty and read-only because each is computed while its toggle is
            // unchecked; checking B_user below makes B editable.
            for (const char* n : {"L", "B", "i", "Hd"}) {
                QVERIFY2(d.field(n)->text().isEmpty(), n);
                QVERIFY2(d.field(n)->isReadOnly(), n);
            }
            QCOMPARE(d.list("type")->currentText(), QString("无压力式"));
            QVERIFY(d.toggle("raised")->isChecked());
            // Each toggle reads 反算 while unchecked and 自定 once checked, as the click below shows.
            for (const char* n : {"B_user", "i_user", "Hd_user"}) {
                QCOMPARE(d.toggle(n)->text(), QString("反算"));
                QVERIFY(!d.toggle(n)->isChecked());
                QVERIFY(d.toggle(n)->isEnabled());
            }
            // Being the default button is what lets Return in a field compute, which the step with
            // i relies on.
            QVERIFY(d.button("buttonCompute")->isDefault());

            QTest::mouseClick(d.button("buttonCompute"), Qt::LeftButton);
            // Twelve values in the dialog's output order; the second is 0.000 here and becomes
            // 1.000 once i is typed as 1.
            QCOMPARE(d.results(), QString("2.500 0.000 1.930 2.960 1.609 3.887 0.547 1.448 4.319 0.809 0.000 0.000")
                                     .split(' '));
            QVERIFY(d.dialog().isVisible());  // computing leaves the dialog open

            // Span and slope user-defined: the outlet from the normal-depth table.
            QTest::mouseClick(d.toggle("B_user"), Qt::LeftButton);
            QCOMPARE(d.toggle("B_user")->text(), QString("自定"));
            QVERIFY(!d.field("B")->isReadOnly());
            QTest::mouseClick(d.toggle("i_user"), Qt::LeftButton);
            d.type("i", "1");
            // Enter in a field presses "计 算".
            QTest::keyClick(d.field("i"), Qt::Key_Return);
            // The first ten values agree with the first run to within 0.001 (1.930 to 1.931, 3.887
            // to 3.888); only the last two become nonzero once a slope is given.
            QCOMPARE(d.results(), QString("2.500 1.000 1.931 2.960 1.609 3.888 0.547 1.448 4.319 0.809 1.284 4.868")
                                     .split(' '));
            QVERIFY(d.dialog().isVisible());

            QTest::mouseClick(d.button("buttonClose"), Qt::LeftButton);
            QVERIFY(!d.dialog().isVisible());
            // Closing with buttonClose rejects the dialog rather than accepting it.
            QCOMPARE(d.dialog().result(), int(QDialog::Rejected));
        });
        // Checked after the dialog has gone: no message was shown during the whole session.
        QVERIFY(f.ui.messages.empty());
    }

    void pressureFlowLocksSpanAndSlopeAndRefusesASmallSpan() {
        AppFixture f;
        // An empty menu text is passed, so only the dialog's title is given here.
        RunCalculator(f, kCmdBoxCulvert, {}, "盖板涵及箱涵水力计算", [&](CalculatorDriver& d) {
            QComboBox* type = d.list("type");
            QTest::mouseClick(d.button("buttonCompute"), Qt::LeftButton);
            // The height toggle is the user's and survives flow-type changes.
            QTest::mouseClick(d.toggle("Hd_user"), Qt::LeftButton);
            type->setFocus();
            // Two Down presses from the opening entry reach index 2, the pressure-flow type of
            // this slot's name.
            QTest::keyClick(type, Qt::Key_Down);
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentIndex(), 2);
            // Under pressure flow, span and slope are forced to 自定, checked and disabled, so the
            // user must supply them; L opens as well.
            for (const char* n : {"B_user", "i_user"}) {
                QVERIFY(d.toggle(n)->isChecked());
                QVERIFY(!d.toggle(n)->isEnabled());
                QCOMPARE(d.toggle(n)->text(), QString("自定"));
            }
            for (const char* n : {"B", "i", "L"}) QVERIFY2(!d.field(n)->isReadOnly(), n);
            QVERIFY(d.toggle("Hd_user")->isChecked());

            // Span 2.0 m: Hd = 2.056, the raised inlet 2.878 m stands above 0.87·H.
            d.type("B", "2.0");
            // The toggle was checked before the type change, so this click unchecks it and Hd is
            // computed on the next run.
            QTest::mouseClick(d.toggle("Hd_user"), Qt::LeftButton);  // height computed again
            // Snapshot of every field, so the refusal can be shown to change none of them.
            const QStringList before = d.allFieldTexts();
            QTest::mouseClick(d.button("buttonCompute"), Qt::LeftButton);
            QCOMPARE(f.ui.messageTexts(), QStringList{"所选跨经过小,请重新输入!"});
            QCOMPARE(d.allFieldTexts(), before);

            // A wide enough span computes: friction slope in "最大坡度", the rest 0.
            d.type("B", "2.96");
            d.type("i", "1");
            d.type("L", "20");
            QTest::mouseClick(d.button("buttonCompute"), Qt::LeftButton);
            // Still only the refusal from before, so this run raised no message.
            QCOMPARE(f.ui.messages.size(), size_t(1));
            QCOMPARE(d.results(), QString("2.614 1.000 1.389 2.960 0.000 0.000 0.000 0.000 0.000 1.408 0.000 0.000")
                                     .split(' '));

            // Back to half-pressure flow: span and slope computed again, length closed.
            QTest::mouseClick(d.toggle("Hd_user"), Qt::LeftButton);
            QTest::keyClick(type, Qt::Key_Up);
            QCOMPARE(type->currentIndex(), 1);
            for (const char* n : {"B_user", "i_user"}) {
                QVERIFY(!d.toggle(n)->isChecked());
                QVERIFY(d.toggle(n)->isEnabled());
                QCOMPARE(d.toggle(n)->text(), QString("反算"));
            }
            // Leaving pressure flow closes B, i and L again, while Hd, being user-defined, stays
            // editable.
            for (const char* n : {"B", "i", "L"}) QVERIFY2(d.field(n)->isReadOnly(), n);
            QVERIFY(d.toggle("Hd_user")->isChecked());
            QVERIFY(!d.field("Hd")->isReadOnly());
        });
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(BoxCulvertDlgTest)
#include "BoxCulvertDlgTest.moc"
