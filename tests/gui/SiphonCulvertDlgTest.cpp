// "竖井式倒虹吸涵洞水力计算" as a user meets it: the four toggles and the
// section-change box, 反算 and 复核 with their capacity messages, the bends grid
// edited in place (type cycling, angle and radius, the radius only on a gentle
// bend), the bend count applied on leaving its field, and the not-found refusal.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "culvert/CSiphonCulvertDlg.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/CalculatorDriver.h"

using namespace hv;
using namespace hv::test;

namespace {
const QString kEnough = "此涵洞泄洪能力为1.314m^3/s>Qs=1.300,\n\t断面尺寸已够!";

CMSFlexGrid* Grid(const CalculatorDriver& d) { return d.dialog().findChild<CMSFlexGrid*>("gridBends"); }
CellEditor* Editor(const CalculatorDriver& d) { return d.dialog().findChild<CellEditor*>("CellEditor"); }

// The grid's rows, "number type angle radius" each.
QStringList Rows(const CalculatorDriver& d) {
    QStringList rows;
    CMSFlexGrid* g = Grid(d);
    for (int r = 1; r < g->Rows(); ++r)
        rows << QStringList{g->TextMatrix(r, 0), g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 3)}.join('|');
    return rows;
}

// Leaves the field just typed into, as a click elsewhere does.
void Leave(const CalculatorDriver& d) { QTest::mouseClick(d.field("L"), Qt::LeftButton); }

// The size core finds for the opening state with these grid rows.
QString CoreSize(const CalculatorDriver& d, const char* bends, const char* count) {
    calc::InputValues v = d.tool().Defaults();
    v.Set("bends", bends);
    v.Set("N", count);
    const calc::Outcome o = d.tool().Run(v);
    return o.m_strMessage ? QString::fromStdString(*o.m_strMessage)
                          : QString::fromStdString(calc::ShownText(*d.tool().FindOutput("D"), o.m_values.at("D")));
}
}  // namespace

class SiphonCulvertDlgTest : public QObject {
    Q_OBJECT

private slots:
    void opensChecksAndBackCalculates() {
        AppFixture f;
        RunCalculator(f, kCmdSiphonCulvert, QString("竖井式倒虹吸涵洞水力计算\tAlt+B"), "竖井式倒虹吸涵洞水力计算",
                      [&](CalculatorDriver& d) {
            QVERIFY2(d.binding().Problems().isEmpty(), qPrintable(d.binding().Problems().join("; ")));
            QCOMPARE(d.text("Q"), QString("1.30"));
            QCOMPARE(d.text("L"), QString("14.5"));
            QCOMPARE(d.text("ΔZ"), QString("0.60"));
            QCOMPARE(d.text("N"), QString("2"));
            QCOMPARE(d.toggle("circular")->text(), QString("圆形断面"));
            QCOMPARE(d.toggle("concrete")->text(), QString("混凝土"));
            QCOMPARE(d.toggle("contraction")->text(), QString("断面尺寸由大变小"));
            QCOMPARE(d.toggle("check")->text(), QString("反算"));
            QCOMPARE(d.list("edge")->currentText(), QString("边缘未作成圆弧形"));
            QVERIFY(!d.toggle("change")->isChecked());
            QVERIFY(!d.toggle("contraction")->isEnabled());
            for (const char* n : {"Dmax", "Dmin", "D"}) QVERIFY2(d.field(n)->isReadOnly(), n);
            CMSFlexGrid* g = Grid(d);
            QCOMPARE((QStringList{g->TextMatrix(0, 0), g->TextMatrix(0, 1), g->TextMatrix(0, 2), g->TextMatrix(0, 3)}),
                     (QStringList{"序号", "类  型", "转  角", "半  径"}));
            QCOMPARE(Rows(d), (QStringList{"1|急弯|90|", "2|急弯|90|"}));

            // 反算: the size is written, then its capacity said.
            d.compute();
            QCOMPARE(d.text("D"), QString("1.000"));
            QCOMPARE(f.ui.messageTexts(), QStringList{kEnough});

            // 复核 of 0.9 m: the size field is the user's and is not rewritten.
            d.click("check");
            QCOMPARE(d.toggle("check")->text(), QString("复核"));
            QVERIFY(!d.field("D")->isReadOnly());
            d.type("D", "0.9");
            d.compute();
            QCOMPARE(f.ui.lastMessage(), QString("此涵洞泄洪能力为1.059m^3/s<Qs=1.300,\n\t应加大断面尺寸!"));
            QCOMPARE(d.text("D"), QString("0.9"));
            d.click("check");
            QVERIFY(d.field("D")->isReadOnly());

            // The other toggles flip their captions.
            const std::pair<const char*, const char*> flips[] = {
                {"circular", "方形断面"}, {"concrete", "浆砌块石"}};
            for (const auto& [key, caption] : flips) {
                d.click(key);
                QCOMPARE(d.toggle(key)->text(), QString(caption));
                d.click(key);
            }

            // The section change opens its two sizes and the direction.
            d.click("change");
            for (const char* n : {"Dmax", "Dmin"}) QVERIFY2(!d.field(n)->isReadOnly(), n);
            QVERIFY(d.toggle("contraction")->isEnabled());
            d.click("contraction");
            QCOMPARE(d.toggle("contraction")->text(), QString("断面尺寸由小变大"));
            // Sizes in either order; the size found lies between them.
            d.type("Dmax", "1.2");
            d.type("Dmin", "0.8");
            d.compute();
            QVERIFY(d.text("D").toDouble() >= 0.8 && d.text("D").toDouble() <= 1.2);
            // Even the larger size too small: not found, and the size field emptied.
            d.type("Dmax", "0.85");
            const int said = static_cast<int>(f.ui.messages.size());
            d.compute();
            QCOMPARE(f.ui.lastMessage(), QString("设计流量过大,不适合设计竖井式倒虹吸涵洞,请选择其他结构!"));
            QCOMPARE(static_cast<int>(f.ui.messages.size()), said + 1);
            QVERIFY(d.text("D").isEmpty());
            d.click("change");
            QVERIFY(d.field("Dmax")->isReadOnly());
            QVERIFY(!d.toggle("contraction")->isEnabled());
        });
    }

    void bendsAreEditedInTheGrid() {
        AppFixture f;
        RunCalculator(f, kCmdSiphonCulvert, {}, {}, [&](CalculatorDriver& d) {
            CMSFlexGrid* g = Grid(d);
            CellEditor* editor = Editor(d);
            QVERIFY(g && editor);

            // The type cycles 急弯 → 缓弯 → 急弯; a change of type clears the radius.
            ClickGridCell(g, 2, 1);
            QCOMPARE(g->TextMatrix(2, 1), QString("缓弯"));
            // The radius of a sharp bend cannot be edited.
            ClickGridCell(g, 1, 3);
            QVERIFY(!editor->isVisible());
            // A gentle bend's radius: the editor opens over the cell.
            ClickGridCell(g, 2, 3);
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->geometry().topLeft(),
                     g->mapTo(&d.dialog(), g->visualRect(g->model()->index(1, 2)).topLeft() +
                                               g->viewport()->geometry().topLeft()));
            QTest::keyClicks(editor, "2.5");
            // A click on another cell commits the radius and opens the editor there.
            ClickGridCell(g, 1, 2);
            QCOMPARE(g->TextMatrix(2, 3), QString("2.5"));
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->text(), QString("90"));
            QTest::keyClicks(editor, "45");  // the text was selected: replaced
            // Enter: on to the next editable cell, past the sharp bend's radius.
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(g->TextMatrix(1, 2), QString("45"));
            QCOMPARE(std::make_pair(editor->EditRow(), editor->EditCol()), std::make_pair(2, 2));
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(std::make_pair(editor->EditRow(), editor->EditCol()), std::make_pair(2, 3));
            QCOMPARE(editor->text(), QString("2.5"));
            Leave(d);  // the editor commits on losing the focus
            QVERIFY(!editor->isVisible());
            QCOMPARE(Rows(d), (QStringList{"1|急弯|45|", "2|缓弯|90|2.5"}));

            // 计 算 reads the grid.
            d.compute();
            QCOMPARE(d.text("D"), CoreSize(d, "急弯:45,缓弯:90:2.5", "2"));
            QVERIFY(d.text("D") != "1.000");

            // Back to sharp: the radius goes.
            ClickGridCell(g, 2, 1);
            QCOMPARE(Rows(d), (QStringList{"1|急弯|45|", "2|急弯|90|"}));

            // The count, applied on leaving its field: rows kept, new rows empty.
            d.type("N", "3");
            QCOMPARE(g->Rows(), 3);  // not yet
            Leave(d);
            QCOMPARE(Rows(d), (QStringList{"1|急弯|45|", "2|急弯|90|", "3|||"}));
            ClickGridCell(g, 3, 1);  // an untyped row becomes a sharp bend
            QCOMPARE(g->TextMatrix(3, 1), QString("急弯"));
            ClickGridCell(g, 3, 1);
            QCOMPARE(g->TextMatrix(3, 1), QString("缓弯"));
            d.compute();
            // A gentle bend without a radius leaves no size that carries the flow.
            QCOMPARE(f.ui.lastMessage(), QString("设计流量过大,不适合设计竖井式倒虹吸涵洞,请选择其他结构!"));
            QVERIFY(d.text("D").isEmpty());

            d.type("N", "1");
            Leave(d);
            QCOMPARE(Rows(d), (QStringList{"1|急弯|45|"}));
            d.compute();
            QCOMPARE(d.text("D"), CoreSize(d, "急弯:45", "1"));

            // Over 100 bends: a message, and the count goes back to the grid's rows.
            const int said = static_cast<int>(f.ui.messages.size());
            d.type("N", "150");
            Leave(d);
            QCOMPARE(static_cast<int>(f.ui.messages.size()), said + 1);
            QCOMPARE(f.ui.lastMessage(), QString("转弯个数不能超过100个,请重新输入!"));
            QCOMPARE(g->Rows(), 2);
            QCOMPARE(d.text("N"), QString("1"));

            // No bends at all.
            d.type("N", "0");
            Leave(d);
            QCOMPARE(g->Rows(), 1);
            d.compute();
            QCOMPARE(d.text("D"), QString("0.820"));
        });
    }
};

QTEST_MAIN(SiphonCulvertDlgTest)
#include "SiphonCulvertDlgTest.moc"
