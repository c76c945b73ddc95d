// The three peak-discharge dialogs of the 工具 menu: their worked examples,
// their lists, what Enter does in each, the constriction dialog's "计算书"
// that stays disabled, and impossible inputs shown without a message.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
// Matches the texts an infinite or NaN result shows in a result field, because these dialogs
// display impossible results instead of refusing them.
bool NonFinite(const QString& t) { return t == "inf" || t == "-inf" || t == "nan" || t == "-nan"; }
}  // namespace

class PeakDischargeDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Runs every pair of the two lists, three changes by two reaches, and checks the discharge
    // each pair gives for the default inputs.
    void nonUniformFlowEveryListCombination() {
        AppFixture f;
        RunCalculator(f, kCmdNonUniformFlow, "稳定非均匀流洪峰流量\tAlt+0", "稳定非均匀流洪峰流量计算", [&](CalculatorDriver& d) {
            QCOMPARE(d.dialog().findChild<QGroupBox*>("groupInput")->title(), QString("基本参数"));
            QStringList opening;
            for (const char* k : {"A1", "A2", "Z1", "Z2", "h1", "h2", "L", "n"}) opening << d.text(k);
            // These defaults are the inputs behind every expected discharge in the cases below.
            QCOMPARE(opening, QString("1000.0 900.0 100.0 95.0 8.7 7.2 1124.0 0.02").split(' '));
            QCOMPARE(d.list("change")->currentText(), QString("向下游收缩"));
            QCOMPARE(d.list("reach")->currentText(), QString("收缩河段"));
            QVERIFY(d.text("Q").isEmpty());
            // The indexes chosen in the change and reach lists, and the discharge text expected
            // for that pair.
            struct Case {
                int change, reach;
                const char* q;
            };
            const Case cases[] = {{0, 0, "10683.714"}, {0, 1, "10832.561"}, {1, 0, "10207.311"},
                                  {1, 1, "11407.147"}, {2, 0, "9789.436"},  {2, 1, "12084.075"}};
            for (const Case& c : cases) {
                d.choose("change", c.change);
                d.choose("reach", c.reach);
                // Enter in a field presses "计 算" and leaves the dialog open.
                d.field("L")->setFocus();
                QTest::keyClick(d.field("L"), Qt::Key_Return);
                QCOMPARE(d.text("Q"), QString(c.q));
                QVERIFY(d.dialog().isVisible());
            }
            // Water running uphill: shown as the computation gives it, no message.
            d.type("Z2", "101");
            d.compute();
            QVERIFY2(NonFinite(d.text("Q")), qPrintable(d.text("Q")));
            d.close();
            QVERIFY(!d.dialog().isVisible());
        });
        QVERIFY(f.ui.messages.empty());
    }

    // Checks the defaults, Enter navigation that does not compute, two worked cases on either side
    // of the radius rule, and a zero width.
    void rapidsRadiusRuleAndEnterMovesOn() {
        AppFixture f;
        RunCalculator(f, kCmdRapidsCriticalFlow, "急滩临界流量\tAlt+1", "急滩临界流量计算", [&](CalculatorDriver& d) {
            QCOMPARE(d.dialog().findChild<QGroupBox*>("groupInput")->title(), QString("输入参数"));
            QCOMPARE(QStringList({d.text("Ak"), d.text("Bk"), d.text("Rk"), d.text("n")}),
                     QStringList({"3476.0", "108.39", "12.39", "0.02"}));
            // Enter moves to the next field with its text selected; nothing is computed.
            d.field("Ak")->setFocus();
            QTest::keyClick(d.field("Ak"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("Bk"));
            QCOMPARE(d.field("Bk")->selectedText(), QString("108.39"));
            // Before any computation both result fields are empty.
            QCOMPARE(d.results(), QStringList({"", ""}));
            struct Case {
                const char *ak, *bk, *rk;
                QStringList shown;
            };
            const Case cases[] = {
                {"3476.0", "108.39", "12.39", {"61653.757", "0.439"}},  // Bk/hk ≈ 3.4: Rk used
                {"300", "100", "2.5", {"1627.483", "0.272"}},          // Bk/hk = 33.3: R = hk = 3
            };
            for (const Case& c : cases) {
                d.type("Ak", c.ak);
                d.type("Bk", c.bk);
                d.type("Rk", c.rk);
                d.compute();
                QCOMPARE(d.results(), c.shown);
            }
            // A zero width gives a non-finite Qk and no message.
            d.type("Bk", "0");
            d.compute();
            QVERIFY2(NonFinite(d.text("Qk")), qPrintable(d.text("Qk")));
        });
        QVERIFY(f.ui.messages.empty());
    }

    // The report button exists with its caption but stays disabled before computing, after
    // computing and after the inputs change.
    void constrictionWithoutReport() {
        AppFixture f;
        RunCalculator(f, kCmdConstrictionFlow, "卡口洪峰流量\tAlt+2", "卡口洪峰流量计算", [&](CalculatorDriver& d) {
            QCOMPARE(d.dialog().findChild<QGroupBox*>("groupInput")->title(), QString("基本参数"));
            auto* report = d.button("buttonReport");
            QVERIFY(report);
            QCOMPARE(report->text(), QString("计算书"));
            QVERIFY(!report->isEnabled());
            d.compute();
            QCOMPARE(d.text("Q"), QString("10705.378"));
            // Enter in a field moves on and does not compute.
            d.type("L", "0");
            QTest::keyClick(d.field("L"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("n"));
            QCOMPARE(d.text("Q"), QString("10705.378"));
            d.compute();  // no friction: only the velocity heads
            QCOMPARE(d.text("Q"), QString("20450.325"));
            QVERIFY(!report->isEnabled());
            // A downstream level above the upstream one gives a non-finite discharge and no
            // message.
            d.type("Z2", "101");
            d.compute();
            QVERIFY2(NonFinite(d.text("Q")), qPrintable(d.text("Q")));
        });
        QVERIFY(f.ui.messages.empty());
    }
};

QTEST_MAIN(PeakDischargeDlgTest)
#include "PeakDischargeDlgTest.moc"
