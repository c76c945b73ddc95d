// "桥面高程计算" as a user meets it: opened from the 工具 menu, the soil type
// deciding which of discharge, area and channel velocity can be typed, the
// blocked-discharge ratio, Enter moving through the fields.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
QString Results(const CalculatorDriver& d) { return d.results().join(' '); }

QStringList Entries(const QComboBox* list) {
    QStringList t;
    for (int k = 0; k < list->count(); ++k) t << list->itemText(k);
    return t;
}

// "E" for each editable field, "R" for each read-only one: Qp Aj vc.
QString Editable(const CalculatorDriver& d) {
    QString s;
    for (const char* k : {"Qp", "Aj", "vc"}) s += d.editable(k) ? 'E' : 'R';
    return s;
}

const char* const kAlwaysEditable[] = {"v̄", "h̄", "D", "W", "B", "R", "Hs", "Δhj", "ΔhD"};
}  // namespace

class DeckElevationDlgTest : public QObject {
    Q_OBJECT

private slots:
    void soilTypesAndRatiosGiveTheDeckElevation() {
        AppFixture f;
        RunCalculator(f, kCmdDeckElevation, QString("桥面高程计算\tAlt+5"), "桥面高程计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QComboBox* soil = d.list("soil");
            QComboBox* ratio = d.list("ratio");
            QCOMPARE(Entries(soil), (QStringList{"松软土:淤泥、细砂、中砂、淤泥质亚粘土",
                                                 "中等土:粗砂、砾石、小卵石、亚粘土和粘土",
                                                 "密实土:大卵石、大漂石、粘土"}));
            QCOMPARE(Entries(ratio), (QStringList{"<10", "11～30", "31～50", ">50"}));
            // Opening state.
            QCOMPARE(soil->currentIndex(), 1);
            QCOMPARE(ratio->currentIndex(), 0);
            QStringList inputs;
            for (const char* k : {"Qp", "Aj", "vc", "v̄", "h̄", "D", "W", "B", "R", "Hs", "Δhj", "ΔhD"}) inputs << d.text(k);
            QCOMPARE(inputs, (QStringList{"3500.0", "1021.0", "3.10", "2.6", "11.50", "600.0", "17.0", "0.0", "0.0",
                                          "63.65", "0.50", "1.89"}));
            QCOMPARE(Editable(d), QString("EEE"));
            QCOMPARE(Results(d), QString("    "));

            // Enter moves on and selects; it never computes.
            d.field("Qp")->setFocus();
            QTest::keyClick(d.field("Qp"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d.field("Aj"));
            QCOMPARE(d.field("Aj")->selectedText(), QString("1021.0"));
            QCOMPARE(Results(d), QString("    "));

            // Medium soil: vM the mean of Qp / Aj and vc.
            d.compute();
            QCOMPARE(Results(d), QString("0.195 0.470 0.000 64.060 66.450"));
            QVERIFY(d.dialog().isVisible());

            // Soft soil scours until vM = vc; dense soil does not scour, vM = Qp / Aj.
            struct Case {
                int soil;
                const char* editable;
                const char* results;
            };
            for (const Case& c : {Case{0, "RRE", "0.143 0.470 0.000 64.034 66.424"},
                                  Case{2, "EER", "0.250 0.470 0.000 64.088 66.478"},
                                  Case{1, "EEE", "0.195 0.470 0.000 64.060 66.450"}}) {
                d.choose("soil", c.soil);
                QCOMPARE(Editable(d), QString(c.editable));
                for (const char* k : kAlwaysEditable) QVERIFY2(d.editable(k), k);
                d.compute();
                QCOMPARE(Results(d), QString(c.results));
            }

            // Embankments cutting off more than half the flood raise the backwater.
            d.choose("ratio", 3);
            d.compute();
            QCOMPARE(Results(d), QString("0.584 0.470 0.000 64.255 66.645"));
            d.choose("ratio", 0);
            // A bend adds its superelevation; no wind, no wave.
            d.type("B", "200");
            d.type("R", "1000");
            d.compute();
            QCOMPARE(Results(d), QString("0.195 0.470 0.138 64.198 66.588"));
            d.type("B", "0");
            d.type("W", "0");
            d.compute();
            QCOMPARE(Results(d), QString("0.195 0.000 0.000 63.747 66.137"));
            // No flow area under the bridge: no backwater can be computed; said,
            // and no field shows a number that is none.
            d.type("Aj", "0");
            const QStringList before = d.allFieldTexts();
            d.compute();
            QCOMPARE(f.ui.messageTexts(), QStringList{"桥下净过水面积应大于零!"});
            QCOMPARE(d.allFieldTexts(), before);
            d.close();
            QVERIFY(!d.dialog().isVisible());
        });
    }
};

QTEST_MAIN(DeckElevationDlgTest)
#include "DeckElevationDlgTest.moc"
