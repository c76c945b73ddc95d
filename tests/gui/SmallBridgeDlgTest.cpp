// "小桥孔径及桥面标高计算" as a user meets it: opened from the 工具 menu for a
// multi-span bridge, the abutment forms, the span toggle and the fields it
// gives, the span count taking digits only, free and submerged outflow.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QString Results(const CalculatorDriver& d) { return d.results().join(' '); }
}  // namespace

class SmallBridgeDlgTest : public QObject {
    Q_OBJECT

private slots:
    void spansFlowStatesAndElevations() {
        AppFixture f;
        RunCalculator(f, kCmdSmallBridge, QString("小桥孔径及桥面标高\tAlt+4"), "小桥孔径及桥面标高计算",
                      [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QComboBox* form = d.list("form");
            QAbstractButton* spans = d.toggle("multi");
            // Opening state: cone-fill abutments, three spans with 0.6 m piers.
            QStringList forms;
            for (int k = 0; k < form->count(); ++k) forms << form->itemText(k);
            QCOMPARE(forms, (QStringList{"伸出锥坡以外", "八字翼墙", "锥坡填土"}));
            QCOMPARE(form->currentText(), QString("锥坡填土"));
            QVERIFY(spans->isChecked());
            QCOMPARE(spans->text(), QString("多孔小桥"));
            QStringList inputs;
            for (const char* k : {"Q", "ht", "m", "v", "Zmin", "Δh", "hs", "N", "t"}) inputs << d.text(k);
            QCOMPARE(inputs, (QStringList{"25.0", "1.4", "1.5", "2.1", "80.0", "0.5", "0.28", "3", "0.6"}));
            QVERIFY(d.editable("N") && d.editable("t"));
            QCOMPARE(Results(d), QString("    "));

            // Enter moves on and selects; it never computes.
            d.field("Q")->setFocus();
            QTest::keyClick(d.field("Q"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("ht"));
            QCOMPARE(d.field("ht")->selectedText(), QString("1.4"));
            QCOMPARE(Results(d), QString("    "));

            // 1.3 hk = 0.590 lies below the natural depth 1.4: submerged.
            d.compute();
            QCOMPARE(Results(d), QString("淹没出流 1.678 15.325 82.178 82.458"));
            QVERIFY(d.dialog().isVisible());

            // The span count takes digits only.
            d.type("N", "-2.5x");
            QCOMPARE(d.text("N"), QString("25"));
            d.type("N", "3");

            // A single span: no piers, count and thickness read-only.
            d.click("multi");
            QCOMPARE(spans->text(), QString("单孔小桥"));
            QVERIFY(!d.editable("N") && !d.editable("t"));
            d.compute();
            QCOMPARE(Results(d), QString("淹没出流 1.678 14.125 82.178 82.458"));
            d.click("multi");
            QCOMPARE(spans->text(), QString("多孔小桥"));
            QVERIFY(d.editable("N") && d.editable("t"));

            // A shallow stream: critical depth forms under the bridge.
            d.type("ht", "0.5");
            d.compute();
            QCOMPARE(Results(d), QString("自由出流 0.732 33.534 81.232 81.512"));
            // Without a bed elevation there are no elevations.
            d.type("Zmin", "0");
            d.compute();
            QCOMPARE(Results(d), QString("自由出流 0.732 33.534 0.000 0.000"));

            // Splayed wing walls: their own columns of the free-outflow table
            // (a 1.272 s/m², H 0.732 m, hk 0.454 m at 2.1 m/s).
            d.choose("form", 1);
            d.type("Zmin", "80.0");
            d.compute();
            QCOMPARE(Results(d), QString("自由出流 0.732 35.334 81.232 81.512"));
            QVERIFY(f.ui.messages.empty());
            d.close();
            QVERIFY(!d.dialog().isVisible());
        });
    }
};

QTEST_MAIN(SmallBridgeDlgTest)
#include "SmallBridgeDlgTest.moc"
