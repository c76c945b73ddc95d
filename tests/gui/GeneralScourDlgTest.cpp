// "桥梁墩台一般冲刷计算" as a user meets it: opened from the 工具 menu, Enter
// moving through the fields, the two lists, the bed toggle and the
// liquidity-index refusal.
#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Commands.h"
#include "bridge/CGeneralScourDlg.h"
#include "support/AppFixture.h"

using namespace hv;
using namespace hv::test;

namespace {
void RunFromMenu(AppFixture& f, const std::function<void(CGeneralScourDlg&)>& script) {
    f.frame()->MenuAction(kCmdNewXtf)->trigger();
    bool ran = false;
    f.ui.modalScripts.push_back([&](QDialog& d) {
        ran = true;
        auto* dlg = qobject_cast<CGeneralScourDlg*>(&d);
        if (!dlg) return int(QDialog::Rejected);
        d.show();
        if (QTest::qWaitForWindowExposed(&d)) script(*dlg);
        return d.result();
    });
    QAction* entry = f.frame()->MenuAction(kCmdGeneralScour);
    QVERIFY(entry && entry->isEnabled());
    entry->trigger();
    QVERIFY(ran);
    QCOMPARE(f.ui.modalTitles.last(), QString("桥梁墩台一般冲刷计算"));
}

QLineEdit* Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }

void Type(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QString Results(QDialog& d) { return Field(d, "edithpc")->text() + " " + Field(d, "edithpt")->text(); }

const char* const kNonCohesiveFields[] = {"editQc", "editBc", "editBcg", "editLambda", "editBz", "editHz", "edithtb"};
const char* const kCohesiveFields[] = {"editIL", "edithtq"};
}  // namespace

class GeneralScourDlgTest : public QObject {
    Q_OBJECT

private slots:
    void computesBothBedsAndEnterMovesOn() {
        AppFixture f;
        RunFromMenu(f, [&](CGeneralScourDlg& d) {
            QVERIFY2(d.Binding().Problems().isEmpty(), qPrintable(d.Binding().Problems().join("; ")));
            auto* sediment = d.findChild<QComboBox*>("listSediment");
            auto* reach = d.findChild<QComboBox*>("listReach");
            auto* bed = d.findChild<QPushButton*>("toggleCohesive");
            auto* compute = d.findChild<QPushButton*>("buttonCompute");
            // Opening state.
            QCOMPARE(sediment->currentText(), QString("中砂"));
            QCOMPARE(reach->currentText(), QString("山区的峡谷段"));
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(!bed->isChecked());
            QCOMPARE(Field(d, "editQ2")->text(), QString("3476.0"));
            QCOMPARE(Field(d, "editLambda")->text(), QString("0.03"));
            QCOMPARE(Field(d, "edithtb")->text(), QString("2.18"));
            QCOMPARE(Field(d, "editd")->text(), QString("2"));
            QCOMPARE(Field(d, "editRho")->text(), QString("3"));
            for (const char* n : kCohesiveFields) {
                QVERIFY2(Field(d, n)->text().isEmpty(), n);
                QVERIFY2(Field(d, n)->isReadOnly(), n);
            }
            for (const char* n : kNonCohesiveFields) QVERIFY2(!Field(d, n)->isReadOnly(), n);

            // Enter moves to the next field, selects it and never computes.
            Field(d, "editQ2")->setFocus();
            QTest::keyClick(Field(d, "editQ2"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), Field(d, "editQc"));
            QCOMPARE(Field(d, "editQc")->selectedText(), QString("3190.0"));
            compute->setFocus();
            QTest::keyClick(compute, Qt::Key_Return);
            QCOMPARE(Results(d), QString(" "));
            QVERIFY(d.isVisible());

            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("15.076 3.007"));
            QVERIFY(d.isVisible());

            // The reach class changes P: hp3 governs on a shifting piedmont reach.
            reach->setFocus();
            for (int k = 0; k < 3; ++k) QTest::keyClick(reach, Qt::Key_Down);
            QCOMPARE(reach->currentText(), QString("山前区的变迁性河段"));
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("18.027 3.007"));

            // Cohesive bed.
            QTest::mouseClick(bed, Qt::LeftButton);
            QCOMPARE(bed->text(), QString("粘性土"));
            QVERIFY(!sediment->isEnabled());
            QVERIFY(reach->isEnabled());
            for (const char* n : kNonCohesiveFields) QVERIFY2(Field(d, n)->isReadOnly(), n);
            for (const char* n : kCohesiveFields) QVERIFY2(!Field(d, n)->isReadOnly(), n);
            // An empty liquidity index reads 0: refused, results unchanged.
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(f.ui.messageTexts(), QStringList{"粘性土液性指数应在0.16～1.19范围内"});
            QCOMPARE(Results(d), QString("18.027 3.007"));
            Type(Field(d, "editIL"), "1.2");
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(f.ui.messages.size(), size_t(2));
            QCOMPARE(Results(d), QString("18.027 3.007"));
            Type(Field(d, "editIL"), "0.5");
            Type(Field(d, "edithtq"), "2.0");
            QTest::mouseClick(compute, Qt::LeftButton);
            QCOMPARE(Results(d), QString("16.194 3.235"));
            QCOMPARE(f.ui.messages.size(), size_t(2));

            // Released: the non-cohesive fields again.
            QTest::mouseClick(bed, Qt::LeftButton);
            QCOMPARE(bed->text(), QString("非粘土"));
            QVERIFY(sediment->isEnabled());
            for (const char* n : kNonCohesiveFields) QVERIFY2(!Field(d, n)->isReadOnly(), n);
            for (const char* n : kCohesiveFields) QVERIFY2(Field(d, n)->isReadOnly(), n);

            QTest::mouseClick(d.findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
    }
};

QTEST_MAIN(GeneralScourDlgTest)
#include "GeneralScourDlgTest.moc"
