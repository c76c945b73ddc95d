// "桥梁墩台一般冲刷计算" as a user meets it: opened from the 工具 menu, Enter
// moving through the fields, the two lists, the bed toggle and the
// liquidity-index refusal.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
// Joins the two result fields with one space, so before any computation both are empty and the
// text is a single space, as the first checks expect.
QString Results(const CalculatorDriver& d) { return d.text("hpc") + " " + d.text("hpt"); }

// These fields are editable only while the bed toggle is off; the test checks that the toggle
// flips which of the two groups is read-only.
const char* const kNonCohesiveFields[] = {"Qc", "Bc", "Bcg", "λ", "Bz", "Hz", "htb"};
// These fields are editable only while the bed toggle is on, and they open empty.
const char* const kCohesiveFields[] = {"IL", "htq"};
}  // namespace

class GeneralScourDlgTest : public QObject {
    Q_OBJECT

private slots:
    // One dialog session walks the whole user path in order: opening defaults, Enter navigation,
    // compute, reach change, the cohesive bed with its refusals, and release back to non-cohesive.
    void computesBothBedsAndEnterMovesOn() {
        AppFixture f;
        RunCalculator(f, kCmdGeneralScour, {}, "桥梁墩台一般冲刷计算", [&](CalculatorDriver& d) {
            // Any problem the driver's binding reports is joined into the failure text, so a
            // missing or mismatched widget is named rather than crashing later.
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QComboBox* sediment = d.list("sediment");
            QComboBox* reach = d.list("reach");
            QAbstractButton* bed = d.toggle("cohesive");
            QPushButton* compute = d.button("buttonCompute");
            // Opening state.
            QCOMPARE(sediment->currentText(), QString("中砂"));
            QCOMPARE(reach->currentText(), QString("山区的峡谷段"));
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(!bed->isChecked());
            // These are the default inputs the computed results below are based on.
            QCOMPARE(d.field("Q2")->text(), QString("3476.0"));
            QCOMPARE(d.field("λ")->text(), QString("0.03"));
            QCOMPARE(d.field("htb")->text(), QString("2.18"));
            QCOMPARE(d.field("d")->text(), QString("2"));
            QCOMPARE(d.field("ρ")->text(), QString("3"));
            for (const char* n : kCohesiveFields) {
                QVERIFY2(d.field(n)->text().isEmpty(), n);
                QVERIFY2(d.field(n)->isReadOnly(), n);
            }
            for (const char* n : kNonCohesiveFields) QVERIFY2(!d.field(n)->isReadOnly(), n);

            // Enter moves to the next field, selects it and never computes.
            d.field("Q2")->setFocus();
            // Return in a field only moves focus to the next field and selects that field's own
            // default text.
            QTest::keyClick(d.field("Q2"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("Qc"));
            QCOMPARE(d.field("Qc")->selectedText(), QString("3190.0"));
            compute->setFocus();
            // Return on the focused compute button must not compute either: the results stay a
            // single space and the dialog stays open.
            QTest::keyClick(compute, Qt::Key_Return);
            QCOMPARE(Results(d), QString(" "));
            QVERIFY(d.dialog().isVisible());

            // Only a mouse click on the compute button computes, and the dialog stays open
            // afterwards.
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("15.076 3.007"));
            QVERIFY(d.dialog().isVisible());

            // The reach class changes P: hp3 governs on a shifting piedmont reach.
            reach->setFocus();
            // Three Down presses from the opening reach reach the piedmont entry; only the first
            // result changes, from 15.076 to 18.027, while the second stays 3.007.
            for (int k = 0; k < 3; ++k) QTest::keyClick(reach, Qt::Key_Down);
            QCOMPARE(reach->currentText(), QString("山前区的变迁性河段"));
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("18.027 3.007"));

            // Cohesive bed.
            QTest::mouseClick(bed, Qt::LeftButton);
            // The cohesive bed disables the sediment list but keeps the reach list, and swaps
            // which field group is read-only.
            QCOMPARE(bed->text(), QString("粘性土"));
            QVERIFY(!sediment->isEnabled());
            QVERIFY(reach->isEnabled());
            for (const char* n : kNonCohesiveFields) QVERIFY2(d.field(n)->isReadOnly(), n);
            for (const char* n : kCohesiveFields) QVERIFY2(!d.field(n)->isReadOnly(), n);
            // An empty liquidity index reads 0: refused, results unchanged.
            QTest::mouseClick(compute, Qt::LeftButton);
            // The refusal adds exactly one message, and the earlier results are left in place.
            QCOMPARE(f.ui.messageTexts(), QStringList{"粘性土液性指数应在0.16～1.19范围内"});
            QCOMPARE(Results(d), QString("18.027 3.007"));
            // A value of 1.2 lies just above the 1.19 limit, so it is refused a second time and
            // the results stay unchanged.
            d.type("IL", "1.2");
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(f.ui.messages.size(), size_t(2));
            QCOMPARE(Results(d), QString("18.027 3.007"));
            // With an index inside the range and a depth typed, the compute succeeds, and the
            // message count stays at two.
            d.type("IL", "0.5");
            d.type("htq", "2.0");
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("16.194 3.235"));
            QCOMPARE(f.ui.messages.size(), size_t(2));

            // Released: the non-cohesive fields again.
            QTest::mouseClick(bed, Qt::LeftButton);
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(sediment->isEnabled());
            for (const char* n : kNonCohesiveFields) QVERIFY2(!d.field(n)->isReadOnly(), n);
            for (const char* n : kCohesiveFields) QVERIFY2(d.field(n)->isReadOnly(), n);

            // Closing through the driver must hide the dialog.
            d.close();
            QVERIFY(!d.dialog().isVisible());
        });
    }
};

QTEST_MAIN(GeneralScourDlgTest)
#include "GeneralScourDlgTest.moc"
