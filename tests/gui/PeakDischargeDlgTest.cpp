// The three peak-discharge dialogs as a user meets them: opened from the 工具
// menu, the two lists of the non-uniform flow dialog, Enter computing there
// and moving on in the other two, the constriction's report button that is
// never enabled.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QStringList Entries(const QComboBox* list) {
    QStringList t;
    for (int k = 0; k < list->count(); ++k) t << list->itemText(k);
    return t;
}

QStringList Texts(const CalculatorDriver& d, std::initializer_list<const char*> keys) {
    QStringList t;
    for (const char* k : keys) t << d.text(k);
    return t;
}

const QStringList kSectionDefaults = {"1000.0", "900.0", "100.0", "95.0", "8.7", "7.2", "1124.0", "0.02"};
}  // namespace

class PeakDischargeDlgTest : public QObject {
    Q_OBJECT

private slots:
    void nonUniformFlowListsAndEnterComputes() {
        AppFixture f;
        RunCalculator(f, kCmdNonUniformFlow, QString("稳定非均匀流洪峰流量\tAlt+0"), "稳定非均匀流洪峰流量计算",
                      [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(Texts(d, {"A1", "A2", "Z1", "Z2", "h1", "h2", "L", "n"}), kSectionDefaults);
            QCOMPARE(Entries(d.list("change")), (QStringList{"向下游收缩", "向下游逐渐扩散", "向下游突然扩散"}));
            QCOMPARE(Entries(d.list("reach")), (QStringList{"收缩河段", "扩散河段"}));
            QCOMPARE(d.list("change")->currentIndex(), 0);
            QCOMPARE(d.list("reach")->currentIndex(), 0);

            // Enter presses "计 算", which computes and leaves the dialog open.
            d.field("A1")->setFocus();
            QTest::keyClick(d.field("A1"), Qt::Key_Return);
            QCOMPARE(d.text("Q"), QString("10683.714"));
            QVERIFY(d.dialog().isVisible());

            // A contracting reach adds the local loss, an expanding one recovers it.
            struct Case {
                int change, reach;
                const char* q;
            };
            for (const Case& c : {Case{0, 1, "10832.561"}, Case{1, 0, "10207.311"}, Case{1, 1, "11407.147"},
                                  Case{2, 0, "9789.436"}, Case{2, 1, "12084.075"}}) {
                d.choose("change", c.change);
                d.choose("reach", c.reach);
                d.compute();
                QCOMPARE(d.text("Q"), QString(c.q));
            }
            // Equal levels: no fall, no flow.
            d.type("Z2", "100");
            d.compute();
            QCOMPARE(d.text("Q"), QString("0.000"));
            QVERIFY(f.ui.messages.empty());
            d.close();
        });
    }

    void rapidsNarrowAndWideSections() {
        AppFixture f;
        RunCalculator(f, kCmdRapidsCriticalFlow, QString("急滩临界流量\tAlt+1"), "急滩临界流量计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(Texts(d, {"Ak", "Bk", "Rk", "n"}), (QStringList{"3476.0", "108.39", "12.39", "0.02"}));
            // Enter moves on and selects; it never computes.
            d.field("Ak")->setFocus();
            QTest::keyClick(d.field("Ak"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("Bk"));
            QCOMPARE(d.field("Bk")->selectedText(), QString("108.39"));
            QCOMPARE(Texts(d, {"Qk", "Ik"}), (QStringList{"", ""}));
            // Narrow for its depth: the radius as entered.
            d.compute();
            QCOMPARE(Texts(d, {"Qk", "Ik"}), (QStringList{"61653.757", "0.439"}));
            // Wide: the mean depth 3 m stands for the radius.
            d.type("Ak", "300");
            d.type("Bk", "100");
            d.type("Rk", "2.5");
            d.compute();
            QCOMPARE(Texts(d, {"Qk", "Ik"}), (QStringList{"1627.483", "0.272"}));
            d.type("Rk", "7");
            d.compute();
            QCOMPARE(Texts(d, {"Qk", "Ik"}), (QStringList{"1627.483", "0.272"}));
            d.close();
        });
    }

    void constrictionWithAndWithoutFriction() {
        AppFixture f;
        RunCalculator(f, kCmdConstrictionFlow, QString("卡口洪峰流量\tAlt+2"), "卡口洪峰流量计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(Texts(d, {"A1", "A2", "Z1", "Z2", "h1", "h2", "L", "n"}), kSectionDefaults);
            QPushButton* report = d.button("buttonReport");
            QVERIFY(report);
            QCOMPARE(report->text(), QString("计算书"));
            QVERIFY(!report->isEnabled());
            d.field("n")->setFocus();
            QTest::keyClick(d.field("n"), Qt::Key_Return);
            QVERIFY(d.text("Q").isEmpty());
            d.compute();
            QCOMPARE(d.text("Q"), QString("10705.378"));
            d.type("L", "0");
            d.compute();
            QCOMPARE(d.text("Q"), QString("20450.325"));
            QVERIFY(!report->isEnabled());
            d.close();
        });
    }
};

QTEST_MAIN(PeakDischargeDlgTest)
#include "PeakDischargeDlgTest.moc"
