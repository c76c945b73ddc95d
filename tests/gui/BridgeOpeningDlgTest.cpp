// "桥孔长度计算" as a user meets it: opened from the 工具 menu, the reach type
// choosing the formula and the fields it reads, the two check boxes, Enter
// computing without closing.
#include <functional>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/Commands.h"
#include "bridge/CBridgeOpeningDlg.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;

namespace {
void RunFromMenu(AppFixture& f, const std::function<void(CBridgeOpeningDlg&)>& script) {
    f.frame()->MenuAction(kCmdNewXtf)->trigger();
    bool ran = false;
    f.ui.modalScripts.push_back([&](QDialog& d) {
        ran = true;
        auto* dlg = qobject_cast<CBridgeOpeningDlg*>(&d);
        if (!dlg) return int(QDialog::Rejected);
        d.show();
        if (QTest::qWaitForWindowExposed(&d)) script(*dlg);
        return d.result();
    });
    QAction* entry = f.frame()->MenuAction(kCmdBridgeOpening);
    QVERIFY(entry && entry->isEnabled());
    entry->trigger();
    QVERIFY(ran);
    QCOMPARE(f.ui.modalTitles.last(), QString("桥孔长度计算"));
}

QLineEdit* Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
QAbstractButton* Box(QDialog& d, const char* name) { return d.findChild<QAbstractButton*>(name); }

// Clicks a radio button or check box on its indicator, as a user would.
void ClickIndicator(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

void Type(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// "E" for each editable field, "R" for each read-only one: Qp Qc Qt qc Bc hc I d.
QString Editable(QDialog& d) {
    QString s;
    for (const char* n : {"editQp", "editQc", "editQt", "editqc", "editBc", "edithc", "editI", "editd"})
        s += Field(d, n)->isReadOnly() ? 'R' : 'E';
    return s;
}
}  // namespace

class BridgeOpeningDlgTest : public QObject {
    Q_OBJECT

private slots:
    void reachTypesChooseTheFieldsAndEnterComputes() {
        AppFixture f;
        RunFromMenu(f, [&](CBridgeOpeningDlg& d) {
            QVERIFY2(d.Binding().Problems().isEmpty(), qPrintable(d.Binding().Problems().join("; ")));
            // Opening state: sub-stable reach, separable, no wide bed, both boxes disabled.
            QVERIFY(Box(d, "radioType1")->isChecked());
            QVERIFY(Box(d, "checkSeparable")->isChecked());
            QVERIFY(!Box(d, "checkWide")->isChecked());
            QVERIFY(!Box(d, "checkSeparable")->isEnabled());
            QVERIFY(!Box(d, "checkWide")->isEnabled());
            QCOMPARE(Editable(d), QString("ERREEERR"));
            QCOMPARE(Field(d, "editQp")->text(), QString("3500.0"));
            QCOMPARE(Field(d, "editqc")->text(), QString("29.43"));
            QCOMPARE(Field(d, "editBc")->text(), QString("108.39"));
            QCOMPARE(Field(d, "edithc")->text(), QString("9.50"));
            QVERIFY(Field(d, "editLj")->isReadOnly());
            QVERIFY(Field(d, "editLj")->text().isEmpty());

            // Enter presses "计 算", which computes and leaves the dialog open.
            Field(d, "editQp")->setFocus();
            QTest::keyClick(Field(d, "editQp"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("111.700"));
            QVERIFY(d.isVisible());

            ClickIndicator(Box(d, "radioType0"));
            QTest::mouseClick(d.findChild<QPushButton*>("buttonCompute"), Qt::LeftButton);
            QCOMPARE(Field(d, "editLj")->text(), QString("102.764"));

            // Wide floodplain: discharge ratio of channel and floodplain.
            ClickIndicator(Box(d, "radioType2"));
            QCOMPARE(Editable(d), QString("EEEERRRR"));
            Type(Field(d, "editQc"), "3190");
            Type(Field(d, "editQt"), "310");
            QTest::keyClick(Field(d, "editQt"), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(Field(d, "editLj")->text(), QString("79.157"));

            // Shifting reach, separable.
            ClickIndicator(Box(d, "radioType3"));
            QVERIFY(Box(d, "checkSeparable")->isEnabled());
            QVERIFY(!Box(d, "checkWide")->isEnabled());
            QCOMPARE(Editable(d), QString("EERREERR"));
            QTest::keyClick(Field(d, "editQp"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("13.353"));

            // Not separable: stable-width formula from slope and grain size.
            ClickIndicator(Box(d, "checkSeparable"));
            QVERIFY(!Box(d, "checkSeparable")->isChecked());
            QVERIFY(Box(d, "checkWide")->isEnabled());
            QCOMPARE(Editable(d), QString("ERRRRREE"));
            Type(Field(d, "editI"), "0.5");
            Type(Field(d, "editd"), "2");
            QTest::keyClick(Field(d, "editd"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("424.930"));
            ClickIndicator(Box(d, "checkWide"));
            QTest::keyClick(Field(d, "editd"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("764.874"));

            // Type 1 disables both boxes and keeps their states; the stale
            // texts of fields it does not read change nothing.
            ClickIndicator(Box(d, "radioType0"));
            QVERIFY(!Box(d, "checkSeparable")->isEnabled());
            QVERIFY(!Box(d, "checkWide")->isEnabled());
            QVERIFY(!Box(d, "checkSeparable")->isChecked());
            QVERIFY(Box(d, "checkWide")->isChecked());
            QTest::keyClick(Field(d, "editQp"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("102.764"));
            // Back to type 4: the field states follow the unchanged flag.
            ClickIndicator(Box(d, "radioType3"));
            QCOMPARE(Editable(d), QString("ERRRRREE"));
            QVERIFY(Box(d, "checkWide")->isEnabled());

            ClickIndicator(Box(d, "radioType5"));
            QCOMPARE(Editable(d), QString("ERRRRRER"));
            QTest::keyClick(Field(d, "editI"), Qt::Key_Return);
            QCOMPARE(Field(d, "editLj")->text(), QString("439.305"));
            QVERIFY(d.isVisible());

            // Escape closes.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(f.ui.messages.empty());
    }
};

QTEST_MAIN(BridgeOpeningDlgTest)
#include "BridgeOpeningDlgTest.moc"
