// "拱涵水力计算" as a user meets it: the inlet and material toggles with their
// captions, the worked example, pressure flow holding span and slope and
// refusing an unsubmerged inlet.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QStringList Split(const char* s) { return QString(s).split(' '); }
}  // namespace

class ArchCulvertDlgTest : public QObject {
    Q_OBJECT

private slots:
    void opensAndComputesWithTheInletAndMaterialToggles() {
        AppFixture f;
        RunCalculator(f, kCmdArchCulvert, QString("拱涵水力计算\tAlt+9"), "拱涵水力计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(d.text("Q"), QString("40.2"));
            QCOMPARE(d.text("f0"), QString("3.0"));
            QCOMPARE(d.text("H"), QString("3.90"));
            QCOMPARE(d.text("v"), QString("6.0"));
            for (const char* n : {"L", "B", "i", "Hd"}) QVERIFY2(d.field(n)->isReadOnly() && d.text(n).isEmpty(), n);
            QCOMPARE(d.list("type")->currentText(), QString("无压力式"));
            QCOMPARE(d.toggle("raised")->text(), QString("进口不升高"));
            QCOMPARE(d.toggle("stone")->text(), QString("砖拱涵"));
            QVERIFY(!d.toggle("raised")->isChecked() && !d.toggle("stone")->isChecked());

            // Brick arch, inlet not raised: the inlet depth 3.393 m ≥ 3 m gives Hd = 4.143.
            d.compute();
            const QStringList brick = Split("3.900 3.821 0.000 4.143 2.305 4.755 0.616 2.074 5.283 1.172 0.000 0.000 2.869");
            QCOMPARE(d.results(), brick);

            // Stone: n = 0.02 changes the two slopes and nothing else.
            d.click("stone");
            QCOMPARE(d.toggle("stone")->text(), QString("石拱涵"));
            d.compute();
            QStringList stone = brick;
            stone[6] = "0.853";
            stone[9] = "1.623";
            QCOMPARE(d.results(), stone);
            d.click("stone");
            QCOMPARE(d.toggle("stone")->text(), QString("砖拱涵"));

            // A raised inlet: weir coefficient 1.423 instead of 1.366, a wider
            // flow per metre, so a narrower span for the same depth.
            d.click("raised");
            QCOMPARE(d.toggle("raised")->text(), QString("进口升高"));
            d.compute();
            QCOMPARE(d.text("H"), QString("3.900"));
            QCOMPARE(d.text("B"), QString("3.668"));
        });
        QVERIFY(f.ui.messages.empty());
    }

    void pressureFlowHoldsSpanAndSlope() {
        AppFixture f;
        RunCalculator(f, kCmdArchCulvert, {}, {}, [&](CalculatorDriver& d) {
            d.click("Hd_user");  // the height stays the user's through flow-type changes
            d.choose("type", 2);
            for (const char* n : {"B_user", "i_user"}) {
                QVERIFY2(d.toggle(n)->isChecked() && !d.toggle(n)->isEnabled(), n);
                QCOMPARE(d.toggle(n)->text(), QString("自定"));
            }
            for (const char* n : {"L", "B", "i", "Hd"}) QVERIFY2(!d.field(n)->isReadOnly(), n);
            d.click("Hd_user");
            QVERIFY(d.field("Hd")->isReadOnly());

            // Span 3 m with a raised inlet: Hd = 2.567, and 1.4·Hd stands above 0.87·H.
            d.type("B", "3");
            d.click("raised");
            const QStringList before = d.allFieldTexts();
            d.compute();
            QCOMPARE(f.ui.messageTexts(), QStringList{"所选跨经过小,请重新输入!"});
            QCOMPARE(d.allFieldTexts(), before);

            // Not raised, the inlet is submerged; pressure flow needs the length
            // and the slope the user left empty.
            d.click("raised");
            d.compute();
            QCOMPARE(f.ui.lastMessage(), QString("请输入涵洞长度!\n请输入涵底纵坡!"));
            QCOMPARE(d.allFieldTexts(), before);
            // With them, the abutment height is Hd − B/f0.
            d.type("L", "20");
            d.type("i", "1");
            d.compute();
            QCOMPARE(f.ui.messages.size(), size_t(2));
            QCOMPARE(d.text("H"), QString("4.547"));
            QCOMPARE(d.text("Hd"), QString("2.567"));
            QCOMPARE(d.text("Ha"), QString("1.567"));
            QCOMPARE(d.text("hk"), QString("0.000"));

            d.choose("type", 1);
            for (const char* n : {"B_user", "i_user"}) QVERIFY2(!d.toggle(n)->isChecked() && d.toggle(n)->isEnabled(), n);
            for (const char* n : {"L", "B", "i"}) QVERIFY2(d.field(n)->isReadOnly(), n);
            // Half-pressure flow reports no abutment height.
            d.compute();
            QCOMPARE(d.text("Ha"), QString("0.000"));
        });
    }
};

QTEST_MAIN(ArchCulvertDlgTest)
#include "ArchCulvertDlgTest.moc"
