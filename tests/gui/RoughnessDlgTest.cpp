// The two roughness queries as a user meets them: the cascading lists refilled
// at their first entries, 1/n shown at once as an integer, closing by "确 定",
// Enter or Escape; and the cross-section form's three "查询" buttons, which
// take the last value shown into their box.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "bridge/RoughnessPick.h"
#include "support/CalculatorDriver.h"
#include "xtf/CXTFVw.h"

using namespace hv;
using namespace hv::test;

namespace {
// Lists of the channel query as printed.
const QStringList kReaches = {"河段顺直或下游略有扩散;断面宽阔、规则;水流通畅",
                              "河段上下游接弯道或下游有卡口、支流汇入等输水影响;复式断面;水流不够通畅",
                              "山区峡谷河段;急弯间的河段或弯曲河段;阻塞的复式断面;水流曲折不畅;流向紊乱"};
// Bed lists are named by the one-based position of the reach that fills them: the steps expect
// kBedsOfReach1 after reach 0 and kBedsOfReach3 after reach 2.
const QStringList kBedsOfReach1 = {"砂质或土质河床,河底平顺", "卵石、圆砾河床,河底较平顺", "卵石、块石河床;河床上有水生物"};
const QStringList kBedsOfReach3 = {"砂、圆砂河床;边滩、砂洲犬牙交错", "卵石、圆砾河床,起伏不平或长有水生植物",
                                   "卵石、块石、大漂石河床,石梁、跌水、孤石交错,或水生植物稠密,阻水严重"};
// Bank lists carry the one-based reach and bed positions: kBanks31 is expected after choosing
// reach 2, which refills bed at row 0, and kBanks33 after bed 2 under that reach.
const QStringList kBanks11 = {"平顺的土岸或人工堤防", "略有坍塌的土岸或杂草稀疏的平顺土岸"};
const QStringList kBanks31 = {"人工堤防强制弯曲者", "有矶石或丁坝挑流者"};
const QStringList kBanks33 = {"参差不齐的岩岸或灌丛中密的河岸", "两岸时有岩咀突出,很不平顺,形成强烈斜流、回水、死水的河岸"};
const QStringList kBanks22 = {"沿岸或不平整的卵石、圆砾河岸", "不平顺的岩岸或灌丛中密的河岸"};
const QStringList kVegetations = {"基本无植物或仅有稀疏草丛", "长有中等密度植物或已垦为耕地", "长有稠密灌木丛或杂草林木丛生,阻水严重"};
// kPlans1 follows vegetation 0 and kPlans2 vegetation 1; the third vegetation is expected to leave
// the plan list empty.
const QStringList kPlans1 = {"平面顺直,纵面平坦,水流通畅,没有串流且滩宽不大者", "下游有束水影响,水流不够通畅;水流虽通畅,但河宽甚窄者"};
const QStringList kPlans2 = {"下游有无水影响,河宽甚宽,或有束水影响,滩宽较窄", "平面不够平顺,下游有束水影响,河滩甚宽"};

// One user step and what the dialog shows after it: the value and the lists
// below (entries, selected row).
struct Step {
    // key names the list to choose in, and position is its zero-based row.
    const char* key;
    int position;
    // The text field "m" must show this after the choice; lists not named in a step are not
    // checked at all.
    const char* value;
    std::vector<std::pair<const char*, QStringList>> lists;  // lists refilled at their first entry
};

// Steps run in order against one open dialog, so each expected value depends on every choice
// before it.
void RunSteps(CalculatorDriver& d, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        d.choose(s.key, s.position);
        // A label such as "reach=2" that prefixes every failure message, so a mismatch names the
        // step that caused it.
        const QString where = QString("%1=%2").arg(s.key).arg(s.position);
        QCOMPARE(d.listBox(s.key)->currentRow(), s.position);
        QVERIFY2(d.text("m") == s.value, qPrintable(where + " shows " + d.text("m")));
        for (const auto& [key, entries] : s.lists) {
            QVERIFY2(d.entries(key) == entries, qPrintable(where + ": " + key + " shows " + d.entries(key).join('|')));
            // A refilled list must sit at row 0, or at -1 when it is empty, as the plan list is
            // after the third vegetation.
            QVERIFY2(d.listBox(key)->currentRow() == (entries.isEmpty() ? -1 : 0), qPrintable(where + ": " + key));
        }
    }
}

// Opens a pick from a button of the cross-section form; the script chooses
// and closes.
void PickFrom(AppFixture& f, QPushButton* button, const QString& title, const std::function<void(CalculatorDriver&)>& script) {
    // The script is queued before the click and runs inside it while the modal dialog is up, so
    // capturing these locals by reference holds only because the click returns after the script.
    bool ran = false;
    bool picking = false;
    f.ui.modalScripts.push_back([&](QDialog& d) {
        ran = true;
        // Read before the script acts, so it records the pick flag while the dialog is running
        // rather than after it closes.
        picking = SharedRoughnessPick().m_bActive;
        auto* binding = d.findChild<CalculatorBinding*>();
        // Without a binding the dialog is rejected unshown; ran is still set, so the checks below
        // fail on picking or on the title instead.
        if (!binding) return int(QDialog::Rejected);
        d.show();
        if (QTest::qWaitForWindowExposed(&d)) {
            CalculatorDriver driver(d, *binding);
            script(driver);
        }
        // The result the dialog was left with once the script closed it, handed back as the modal
        // call's return value.
        return d.result();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY2(picking, "pick flag set while the dialog runs");
    // The last queued title belongs to the dialog this click opened.
    QCOMPARE(f.ui.modalTitles.last(), title);
}
}  // namespace

class RoughnessDlgTest : public QObject {
    Q_OBJECT

private slots:
    void channelListsCascadeAndShowTheValue() {
        AppFixture f;
        RunCalculator(f, kCmdChannelRoughness, "河槽糙率\tCtrl+Alt+0", "河槽糙率系数1/n查询", [&](CalculatorDriver& d) {
            QCOMPARE(d.dialog().findChild<QLabel*>("labelReach")->text(), QString("河段平面及水流状态："));
            QCOMPARE(d.dialog().findChild<QLabel*>("labelBed")->text(), QString("河床组成及床面情况："));
            QCOMPARE(d.dialog().findChild<QLabel*>("labelBank")->text(), QString("岸壁及植被情况："));
            QCOMPARE(d.dialog().findChild<QLabel*>("labelM")->text(), QString("糙率系数:"));
            QVERIFY(d.field("m")->isReadOnly());
            // Opening: first entries everywhere, 55.
            QCOMPARE(d.entries("reach"), kReaches);
            QCOMPARE(d.entries("bed"), kBedsOfReach1);
            QCOMPARE(d.entries("bank"), kBanks11);
            QCOMPARE(d.text("m"), QString("55"));
            // From the opening 55: bank 1 gives 50; reach 2 refills bed and bank at row 0, giving
            // 35; bed 2 then gives 15. Returning to reach 0 restores 55 and the first lists.
            RunSteps(d, {
                {"bank", 1, "50", {}},
                {"reach", 2, "35", {{"bed", kBedsOfReach3}, {"bank", kBanks31}}},
                {"bed", 2, "15", {{"bank", kBanks33}}},
                {"bank", 1, "12", {}},
                {"reach", 1, "45", {{"bank", {"有坍塌的土岸或砂砾河岸;风化岩岸", "不平顺的岩岸或灌丛中密的河岸"}}}},
                {"bed", 1, "35", {{"bank", kBanks22}}},
                {"bank", 1, "30", {}},
                {"reach", 0, "55", {{"bed", kBedsOfReach1}, {"bank", kBanks11}}},
                {"bed", 2, "35", {}},
                {"bank", 1, "30", {}},
            });
            // A reach chosen with the keyboard refills as well.
            d.listBox("reach")->setFocus();
            // The last step left reach at row 0, so Down moves to reach 1, which gives 45 just as
            // the mouse step for reach 1 did.
            QTest::keyClick(d.listBox("reach"), Qt::Key_Down);
            QCOMPARE(d.text("m"), QString("45"));
            // The bed list is refilled and reset to row 0 by a keyboard move as well.
            QCOMPARE(d.listBox("bed")->currentRow(), 0);
            QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
            QVERIFY(!d.dialog().isVisible());
            QCOMPARE(d.dialog().result(), int(QDialog::Accepted));
        });
        QVERIFY(f.ui.messages.empty());
    }

    void floodplainThirdVegetationHasNoPlanForm() {
        AppFixture f;
        RunCalculator(f, kCmdFloodplainRoughness, "河滩糙率\tCtrl+Alt+1", "河滩糙率系数查询", [&](CalculatorDriver& d) {
            QCOMPARE(d.dialog().findChild<QLabel*>("labelVegetation")->text(), QString("滩底植被情况:"));
            QCOMPARE(d.dialog().findChild<QLabel*>("labelPlan")->text(), QString("平面及水流状态:"));
            QCOMPARE(d.entries("vegetation"), kVegetations);
            QCOMPARE(d.entries("plan"), kPlans1);
            QCOMPARE(d.text("m"), QString("25"));
            // Opening value 25; vegetation 2 gives 9 and empties plan, and vegetation 0 brings
            // back kPlans1 and 25.
            RunSteps(d, {
                {"plan", 1, "20", {}},
                {"vegetation", 1, "15", {{"plan", kPlans2}}},
                {"plan", 1, "11", {}},
                {"vegetation", 2, "9", {{"plan", {}}}},
                {"vegetation", 0, "25", {{"plan", kPlans1}}},
            });
            // Besides being emptied, the plan list is disabled under the third vegetation and
            // enabled again under the second.
            d.choose("vegetation", 2);
            QVERIFY(!d.listBox("plan")->isEnabled());
            d.choose("vegetation", 1);
            QVERIFY(d.listBox("plan")->isEnabled());
        });
    }

    // "确 定", Enter and Escape all close; Enter in a list does not stop at it.
    void enterAndEscapeClose() {
        // Two keys times two commands make four runs, each with its own AppFixture so no state
        // carries over.
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape)})
            for (int id : {int(kCmdChannelRoughness), int(kCmdFloodplainRoughness)}) {
                AppFixture f;
                RunCalculator(f, id, {}, {}, [&](CalculatorDriver& d) {
                    QListWidget* top = d.listBox(d.tool().m_aInputs[0].m_strKey);
                    d.choose(d.tool().m_aInputs[0].m_strKey, 1);
                    // The key goes to the list widget rather than the dialog, after a choice has
                    // been made in that list.
                    QTest::keyClick(top, Qt::Key(key));
                    QVERIFY2(!d.dialog().isVisible(), key == Qt::Key_Return ? "Enter" : "Escape");
                    // Return must accept and Escape must reject, yet both close the dialog.
                    QCOMPARE(d.dialog().result(), key == Qt::Key_Return ? int(QDialog::Accepted) : int(QDialog::Rejected));
                });
            }
    }

    // Each "查询" button of the cross-section form opens its query in pick mode;
    // the last value shown goes into its box however the dialog is closed, and
    // the pick ends with the dialog.
    void crossSectionButtonsPickTheLastValueShown() {
        AppFixture f;
        f.frame()->MenuAction(kCmdNewXtf)->trigger();
        auto* view = f.active<CXTFVw>();
        QVERIFY(view);
        auto edit = [&](const char* name) { return view->findChild<QLineEdit*>(name); };
        // All three boxes start at 7.000, so any box a pick wrongly touches shows a change.
        for (const char* box : {"editRoughLeft", "editRoughChannel", "editRoughRight"}) edit(box)->setText("7.000");
        struct Case {
            const char* button;
            const char* box;
            const char* title;
            std::vector<std::pair<const char*, int>> choices;
            int closeKey;  // 0: "确 定"
            const char* value;
        };
        // Channel reach 1, bed 1, bank 1 gives 30, as in the cascade steps. Vegetation 2 gives 9
        // even though Escape closes the dialog. Plan 1 gives 20, closed with Return.
        const Case cases[] = {
            {"btnQueryRoughChannel", "editRoughChannel", "河槽糙率系数1/n查询", {{"reach", 1}, {"bed", 1}, {"bank", 1}}, 0, "30"},
            {"btnQueryRoughLeft", "editRoughLeft", "河滩糙率系数查询", {{"vegetation", 2}}, Qt::Key_Escape, "9"},
            {"btnQueryRoughRight", "editRoughRight", "河滩糙率系数查询", {{"plan", 1}}, Qt::Key_Return, "20"},
            // Closed at once: the opening value.
            {"btnQueryRoughChannel", "editRoughChannel", "河槽糙率系数1/n查询", {}, Qt::Key_Escape, "55"},
        };
        for (const Case& c : cases) {
            // The two boxes a case does not target are kept, to show after the pick that only its
            // own box was written.
            QStringList others;
            for (const char* box : {"editRoughLeft", "editRoughChannel", "editRoughRight"})
                if (QString(box) != c.box) others << edit(box)->text();
            auto* button = view->findChild<QPushButton*>(c.button);
            QVERIFY(button->isEnabled());
            PickFrom(f, button, c.title, [&](CalculatorDriver& d) {
                // Choices apply in order; in the channel case reach 1 refills bed and bank before
                // they are chosen.
                for (const auto& [key, position] : c.choices) d.choose(key, position);
                if (c.closeKey == 0) QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
                else QTest::keyClick(&d.dialog(), Qt::Key(c.closeKey));
                QVERIFY(!d.dialog().isVisible());
            });
            QCOMPARE(edit(c.box)->text(), QString(c.value));
            QStringList after;
            for (const char* box : {"editRoughLeft", "editRoughChannel", "editRoughRight"})
                if (QString(box) != c.box) after << edit(box)->text();
            QCOMPARE(after, others);
            // After each pick the shared flag is cleared and its value is expected back at 0, so
            // nothing is left over for the next query.
            QVERIFY(!SharedRoughnessPick().m_bActive);
            QCOMPARE(SharedRoughnessPick().m_nValue, 0);
        }
        // From the menu afterwards: a plain query that hands nothing back.
        for (int id : {int(kCmdChannelRoughness), int(kCmdFloodplainRoughness)})
            RunCalculator(f, id, {}, {}, [&](CalculatorDriver& d) {
                // Choosing row 1 changes the shown value, yet the shared pick must stay inactive
                // and at 0.
                d.choose(d.tool().m_aInputs[0].m_strKey, 1);
                QVERIFY(!SharedRoughnessPick().m_bActive);
                QCOMPARE(SharedRoughnessPick().m_nValue, 0);
                QTest::mouseClick(d.button("buttonOK"), Qt::LeftButton);
            });
        // Still 55 from the last case: the two menu queries wrote nothing into the form.
        QCOMPARE(edit("editRoughChannel")->text(), QString("55"));
        QVERIFY(f.ui.messages.empty());
    }
};

QTEST_MAIN(RoughnessDlgTest)
#include "RoughnessDlgTest.moc"
