// "桥孔长度计算" as a user meets it: opened from the 工具 menu, the reach type
// choosing the formula and the fields it reads, the two check boxes, Enter
// computing without closing.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
// Clicks a radio button or check box on its indicator, as a user would.
void ClickIndicator(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// "E" for each editable field, "R" for each read-only one: Qp Qc Qt qc Bc hc I d.
QString Editable(const CalculatorDriver& d) {
    QString s;
    for (const char* k : {"Qp", "Qc", "Qt", "qc", "Bc", "hc", "I", "d"}) s += d.editable(k) ? 'E' : 'R';
    return s;
}
}  // namespace

class BridgeOpeningDlgTest : public QObject {
    Q_OBJECT

private slots:
    void reachTypesChooseTheFieldsAndEnterComputes() {
        AppFixture f;
        RunCalculator(f, kCmdBridgeOpening, QString("大中桥梁孔径计算\tAlt+3"), "桥孔长度计算", [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            // Opening state: sub-stable reach, separable, no wide bed, both boxes disabled.
            QVERIFY(d.binding().Option("type", 1)->isChecked());
            QVERIFY(d.toggle("separable")->isChecked());
            QVERIFY(!d.toggle("wide")->isChecked());
            QVERIFY(!d.toggle("separable")->isEnabled());
            QVERIFY(!d.toggle("wide")->isEnabled());
            QCOMPARE(Editable(d), QString("ERREEERR"));
            QCOMPARE(d.field("Qp")->text(), QString("3500.0"));
            QCOMPARE(d.field("qc")->text(), QString("29.43"));
            QCOMPARE(d.field("Bc")->text(), QString("108.39"));
            QCOMPARE(d.field("hc")->text(), QString("9.50"));
            QVERIFY(d.field("Lj")->isReadOnly());
            QVERIFY(d.field("Lj")->text().isEmpty());

            // Enter presses "计 算", which computes and leaves the dialog open.
            d.field("Qp")->setFocus();
            QTest::keyClick(d.field("Qp"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("111.700"));
            QVERIFY(d.dialog().isVisible());

            ClickIndicator(d.binding().Option("type", 0));
            d.compute();
            QCOMPARE(d.field("Lj")->text(), QString("102.764"));

            // Wide floodplain: discharge ratio of channel and floodplain.
            ClickIndicator(d.binding().Option("type", 2));
            QCOMPARE(Editable(d), QString("EEEERRRR"));
            d.type("Qc", "3190");
            d.type("Qt", "310");
            QTest::keyClick(d.field("Qt"), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(d.field("Lj")->text(), QString("79.157"));

            // Shifting reach, separable.
            ClickIndicator(d.binding().Option("type", 3));
            QVERIFY(d.toggle("separable")->isEnabled());
            QVERIFY(!d.toggle("wide")->isEnabled());
            QCOMPARE(Editable(d), QString("EERREERR"));
            QTest::keyClick(d.field("Qp"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("13.353"));

            // Not separable: stable-width formula from slope and grain size.
            ClickIndicator(d.toggle("separable"));
            QVERIFY(!d.toggle("separable")->isChecked());
            QVERIFY(d.toggle("wide")->isEnabled());
            QCOMPARE(Editable(d), QString("ERRRRREE"));
            d.type("I", "0.5");
            d.type("d", "2");
            QTest::keyClick(d.field("d"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("424.930"));
            ClickIndicator(d.toggle("wide"));
            QTest::keyClick(d.field("d"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("764.874"));

            // Type 1 disables both boxes and keeps their states; the stale
            // texts of fields it does not read change nothing.
            ClickIndicator(d.binding().Option("type", 0));
            QVERIFY(!d.toggle("separable")->isEnabled());
            QVERIFY(!d.toggle("wide")->isEnabled());
            QVERIFY(!d.toggle("separable")->isChecked());
            QVERIFY(d.toggle("wide")->isChecked());
            QTest::keyClick(d.field("Qp"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("102.764"));
            // Back to type 4: the field states follow the unchanged flag.
            ClickIndicator(d.binding().Option("type", 3));
            QCOMPARE(Editable(d), QString("ERRRRREE"));
            QVERIFY(d.toggle("wide")->isEnabled());

            ClickIndicator(d.binding().Option("type", 5));
            QCOMPARE(Editable(d), QString("ERRRRRER"));
            QTest::keyClick(d.field("I"), Qt::Key_Return);
            QCOMPARE(d.field("Lj")->text(), QString("439.305"));
            QVERIFY(d.dialog().isVisible());

            // Escape closes.
            QTest::keyClick(&d.dialog(), Qt::Key_Escape);
            QVERIFY(!d.dialog().isVisible());
        });
        QVERIFY(f.ui.messages.empty());
    }
};

QTEST_MAIN(BridgeOpeningDlgTest)
#include "BridgeOpeningDlgTest.moc"
