// "圆管涵水力计算" as a user meets it: the diameter and slope toggles, the
// slope kept as typed, the inlet box that does not matter for a given diameter
// in free-surface flow, and the pressure-flow refusal.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QStringList Split(const char* s) { return QString(s).split(' '); }
}  // namespace

class PipeCulvertDlgTest : public QObject {
    Q_OBJECT

private slots:
    void opensAndComputesWithTheDiameterAndSlopeToggles() {
        AppFixture f;
        RunCalculator(f, kCmdPipeCulvert, QString("圆管涵水力计算\tAlt+A"), "圆管涵水力计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(d.text("Q"), QString("2.40"));
            QCOMPARE(d.text("H"), QString("1.50"));
            QCOMPARE(d.text("v"), QString("3.50"));
            QVERIFY(d.toggle("raised")->isChecked());
            for (const char* n : {"d_user", "i_user"}) QCOMPARE(d.toggle(n)->text(), QString("反算"));
            for (const char* n : {"L", "d", "i"}) QVERIFY2(d.field(n)->isReadOnly() && d.text(n).isEmpty(), n);

            d.compute();
            QCOMPARE(d.results(), Split("1.521 1.148 0.861 2.824 0.556 0.775 3.251 0.895 0.000 0.000"));
            QVERIFY(d.text("i").isEmpty());  // the slope is never written

            d.click("d_user");
            d.click("i_user");
            QCOMPARE(d.toggle("d_user")->text(), QString("自定"));
            QVERIFY(!d.field("d")->isReadOnly() && !d.field("i")->isReadOnly());
            d.type("d", "1.5");
            d.type("i", "1");
            d.compute();
            const QStringList given = Split("1.289 1.500 0.815 2.473 0.370 0.733 2.805 0.898 0.602 3.616");
            QCOMPARE(d.results(), given);
            QCOMPARE(d.text("i"), QString("1"));

            // With the diameter given, the inlet only sized it: nothing changes.
            d.click("raised");
            QVERIFY(!d.toggle("raised")->isChecked());
            d.compute();
            QCOMPARE(d.results(), given);
            // Sized again, the lower inlet asks for a larger pipe.
            d.click("d_user");
            d.compute();
            QCOMPARE(d.text("d"), QString("1.371"));
            QCOMPARE(d.text("H"), QString("1.367"));
        });
        QVERIFY(f.ui.messages.empty());
    }

    void pressureFlowHoldsDiameterAndSlopeAndRefusesASmallPipe() {
        AppFixture f;
        RunCalculator(f, kCmdPipeCulvert, {}, {}, [&](CalculatorDriver& d) {
            d.choose("type", 2);
            for (const char* n : {"d_user", "i_user"}) {
                QVERIFY2(d.toggle(n)->isChecked() && !d.toggle(n)->isEnabled(), n);
                QCOMPARE(d.toggle(n)->text(), QString("自定"));
            }
            for (const char* n : {"L", "d", "i"}) QVERIFY2(!d.field(n)->isReadOnly(), n);
            // d = 1.5 m against 0.87·1.5 m: refused with either inlet.
            d.type("d", "1.5");
            for (int k = 0; k < 2; ++k) {
                const QStringList before = d.allFieldTexts();
                d.compute();
                QCOMPARE(f.ui.lastMessage(), QString("所选管径过小,请重新输入!"));
                QCOMPARE(d.allFieldTexts(), before);
                d.click("raised");
            }
            QCOMPARE(f.ui.messages.size(), size_t(2));

            d.choose("type", 0);
            for (const char* n : {"d_user", "i_user"}) {
                QVERIFY2(!d.toggle(n)->isChecked() && d.toggle(n)->isEnabled(), n);
                QCOMPARE(d.toggle(n)->text(), QString("反算"));
            }
            for (const char* n : {"L", "d", "i"}) QVERIFY2(d.field(n)->isReadOnly(), n);
        });
    }
};

QTEST_MAIN(PipeCulvertDlgTest)
#include "PipeCulvertDlgTest.moc"
