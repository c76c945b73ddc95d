// "桥梁墩台局部冲刷深度计算" as a user meets it: opened from the 工具 menu, the
// bed toggle giving the liquidity index, its range refused with the results
// kept, Enter moving through the fields.
#include <QLineEdit>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QString Results(const CalculatorDriver& d) { return d.results().join(' '); }
const char* const kRange = "此处液性指数应在0.16～1.48范围内!";
}  // namespace

class LocalScourDlgTest : public QObject {
    Q_OBJECT

private slots:
    void bothBedsAndTheLiquidityIndexRange() {
        AppFixture f;
        RunCalculator(f, kCmdLocalScour, QString("桥墩台局部冲刷\tAlt+7"), "桥梁墩台局部冲刷深度计算",
                      [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QAbstractButton* bed = d.toggle("cohesive");
            // Opening state: non-cohesive, the liquidity index empty and read-only.
            QStringList inputs;
            for (const char* k : {"H", "hp", "d", "ρ", "Kξ", "B1", "IL"}) inputs << d.text(k);
            QCOMPARE(inputs, (QStringList{"63.65", "15.17", "2", "3", "1", "1.2", ""}));
            QVERIFY(!bed->isChecked());
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(!d.editable("IL"));
            QCOMPARE(Results(d), QString("  "));

            // Enter moves on and selects; it never computes.
            d.field("H")->setFocus();
            QTest::keyClick(d.field("H"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("hp"));
            QCOMPARE(d.field("hp")->selectedText(), QString("15.17"));
            QCOMPARE(Results(d), QString("  "));

            // The second formula governs (the first gives a negative depth).
            d.compute();
            QCOMPARE(Results(d), QString("2.588 17.758 45.892"));
            QVERIFY(d.dialog().isVisible());

            // Cohesive bed: the index is typed; empty (0) or outside 0.16 … 1.48 is
            // refused and the results stay.
            d.click("cohesive");
            QCOMPARE(bed->text(), QString("粘性土"));
            QVERIFY(d.editable("IL"));
            for (const char* il : {"", "1.5", "0.15"}) {
                d.type("IL", il);
                d.compute();
                QCOMPARE(f.ui.lastMessage(), QString(kRange));
                QCOMPARE(Results(d), QString("2.588 17.758 45.892"));
            }
            QCOMPARE(f.ui.messages.size(), size_t(3));
            d.type("IL", "0.5");
            d.compute();
            QCOMPARE(Results(d), QString("1.767 16.937 46.713"));
            // A pier wide against the scoured depth (hp / B1 < 2.5).
            d.type("hp", "2.0");
            d.compute();
            QCOMPARE(Results(d), QString("0.325 2.325 61.325"));
            d.type("IL", "1.48");
            d.compute();
            QCOMPARE(f.ui.messages.size(), size_t(3));

            // Released: non-cohesive again, the index read-only and not read.
            d.click("cohesive");
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(!d.editable("IL"));
            d.type("hp", "3.0");
            d.compute();
            QCOMPARE(Results(d), QString("1.371 4.371 59.279"));
            QCOMPARE(f.ui.messages.size(), size_t(3));
            d.close();
            QVERIFY(!d.dialog().isVisible());
        });
    }
};

QTEST_MAIN(LocalScourDlgTest)
#include "LocalScourDlgTest.moc"
