// The drawing-parameter dialog and the drawing-data export driven as a user
// would: the dialog's opening state and scale rules, its text limits, and
// 输出DWG from a computed cross-section window with the file it writes.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "common/DocumentIo.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "drawing/CDrawParamDlg.h"
#include "drawing/DrawingData.h"
#include "frequency/CPLFDoc.h"
#include "frequency/CPLFVw.h"
#include "support/AppFixture.h"
#include "survey/CDCFDoc.h"
#include "survey/CDCFVw.h"
#include "xtf/CXTFVw.h"

using namespace hv;
using namespace hv::test;

namespace {

// Drives the drawing-parameter dialog and the drawing-data export end to end, through an
// application fixture that scripts the modal dialogs, file names and messages. The helpers find
// dialog widgets by object name and feed them clicks and key events, so length limits, validators
// and focus handling run as they do for a user. Each test slot gets a fresh fixture from init. The
// export tests open and compute a cross-section, survey or frequency document, queue a dialog
// script and set the save name, then read the written record back by byte offset. Byte checks
// compare against values the window or document shows, so the file and the screen must agree.
QLineEdit* Edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
QRadioButton* Radio(QWidget* w, const char* name) { return w->findChild<QRadioButton*>(name); }
// Presses a button or chooses an option as a click does.
void Click(QWidget* w, const char* name) { w->findChild<QAbstractButton*>(name)->click(); }

// Types into a box as a user would, one character at a time, replacing its
// text (key events carry the characters, Chinese ones too).
void Type(QLineEdit* e, const QString& text) {
    // Focus comes first so the keys reach this box, and Delete on the selected text empties it, so
    // the typed text replaces the old text rather than being inserted into it.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (QChar c : text) {
        // A key code of 0 with the character as the event text lets any character, including ones
        // with no key of their own, enter through the typing path, so the box's length limit
        // applies as it would for a user.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

}  // namespace

// Each private slot is one test, and init and cleanup run around every one, so no fixture, queued
// script or message carries over between tests. The temporary directory lives as long as the test
// object and holds every file the tests write.
class DrawingExportTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Recreated for every test by init and destroyed by cleanup.
    std::unique_ptr<AppFixture> f;
    // Set by OpenComputedSection to the section window whose shown results the export checks
    // compare against; null between tests.
    CXTFVw* view = nullptr;

    // A computed cross-section window. The file's points are relative distances
    // with elevations, so the drawing must get the running sums.
    void OpenComputedSection() {
        CXTFDoc d;
        d.m_nCoordinateMode = 3;
        d.m_dRoughLeft = 20;
        d.m_dRoughChannel = 40;
        d.m_dRoughRight = 25;
        d.m_dSlope = 0.1;
        d.m_nSectionPoints = 6;
        d.m_nLeftPoints = d.m_nRightPoints = 2;
        d.m_dHorizontalStep = 0.5;
        d.m_dVerticalStep = 0.01;
        d.m_dPrecision = 0.001;
        d.m_nComputeMode = 1;
        // The known value 10.5 reappears at offset 4 of the exported record.
        d.m_dKnownValue = 10.5;
        // Each station is the distance from the previous point, so the running sums are 0,
        // 0+50=50, 55, 65, 70 and 120; exportingAComputedSection expects these at the x offsets.
        d.m_aStations = {0, 50, 5, 10, 5, 50};
        d.m_aElevations = {11, 10, 5, 5, 10, 11};
        const QString path = dir.filePath("trapezoid.xtf");
        // SaveDocument gives a false value on success, hence the negation. The file must exist
        // before the scripted open dialog returns its path.
        QVERIFY(!SaveDocument(path.toStdString(), d));
        // The checks below read the opened and computed document through this new window, so the
        // file must be opened into it.
        f->frame()->MenuAction(kCmdNewXtf)->trigger();
        view = f->active<CXTFVw>();
        QVERIFY(view);
        // openNames is the answer the scripted open dialog gives, so File > Open loads this path
        // without a real dialog.
        f->ui.openNames = {path};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        f->frame()->MenuAction(kCmdCompute)->trigger();
        // Any message here means computing failed; the last one is printed with the failure.
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        QVERIFY(view->Document().m_bComputed);
    }

    std::string ReadBytes(const QString& path) {
        return ReadFileBytes(path.toStdString()).value;
    }

private slots:
    void init() {
        // Each test gets a new fixture, so its frame, queued scripts and message log start out
        // empty.
        f = std::make_unique<AppFixture>();
        // Messages recorded while the fixture starts up are dropped, so each test sees only the
        // messages it causes.
        f->ui.messages.clear();
    }
    void cleanup() {
        // The pointer refers to a window owned by the fixture, so it is cleared before the fixture
        // goes and cannot be used after that window is freed.
        view = nullptr;
        f.reset();
    }

    // Only the cross-section kind gets working scale controls; the frequency and survey rows
    // expect them disabled.
    void dialogOpensWithTheDefaults_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("scaleActive");
        QTest::newRow("XTF") << int(DrawingKind::Xtf) << true;
        QTest::newRow("PLF") << int(DrawingKind::Plf) << false;
        QTest::newRow("DCF") << int(DrawingKind::Dcf) << false;
    }
    void dialogOpensWithTheDefaults() {
        QFETCH(int, kind);
        QFETCH(bool, scaleActive);
        CDrawParamDlg dlg(static_cast<DrawingKind>(kind));
        QCOMPARE(dlg.windowTitle(), QString("图形参数设置"));
        const std::pair<const char*, const char*> defaults[] = {
            {"editProjectName", "K100示例段高速公路"}, {"editDrawingTitle", "跨沟大桥桥位形态断面图"},
            {"editDesigner", "赵  甲"},                  {"editChecker", "钱  乙"},
            {"editReviewer", "孙  丙"},                  {"editDrawingNumber", "SV-1"},
            {"editDate", "99.10"}};
        // fromUtf8 is needed because the expected texts are UTF-8 literals holding Chinese
        // characters.
        for (const auto& [name, text] : defaults) QCOMPARE(Edit(&dlg, name)->text(), QString::fromUtf8(text));
        for (const char* r : {"radioScaleDefault", "radioScaleCustom", "radioScaleAuto"})
            QCOMPARE(Radio(&dlg, r)->isEnabled(), scaleActive);
        for (const char* e : {"editHScale", "editVScale"}) QCOMPARE(Edit(&dlg, e)->isEnabled(), scaleActive);
        // In 默认 mode the boxes show fixed values, 1000 and 200, and the horizontal one is
        // read-only.
        if (scaleActive) {
            QVERIFY(Radio(&dlg, "radioScaleDefault")->isChecked());
            QCOMPARE(Edit(&dlg, "editHScale")->text(), QString("1000"));
            QCOMPARE(Edit(&dlg, "editVScale")->text(), QString("200"));
            QVERIFY(Edit(&dlg, "editHScale")->isReadOnly());
        }
        // OK must accept the untouched defaults for every kind, and the default scale mode is
        // recorded even where the scale controls are disabled.
        Click(&dlg, "btnOk");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The third title slot holds the designer's name.
        QCOMPARE(dlg.Params().titles[2], std::string("赵  甲"));
        QCOMPARE(dlg.Params().scaleMode, int(kScaleDefault));
    }

    void scaleModesFollowTheRadioButtons() {
        CDrawParamDlg dlg(DrawingKind::Xtf);
        // The dialog is shown so that focus, key input and staying visible after a refused OK
        // behave as in a live window.
        dlg.show();
        QLineEdit* h = Edit(&dlg, "editHScale");
        QLineEdit* v = Edit(&dlg, "editVScale");
        Click(&dlg, "radioScaleCustom");
        QVERIFY(!h->isReadOnly() && !v->isReadOnly() && h->isEnabled());
        QCOMPARE(h->text(), QString("1000"));  // contents kept
        Type(h, "500");
        Type(v, "50");
        // Switching to 自动 throws away the 500 and 50 just typed.
        Click(&dlg, "radioScaleAuto");
        QVERIFY(h->text().isEmpty() && v->text().isEmpty());
        QVERIFY(!h->isEnabled() && h->isReadOnly() && !v->isEnabled());
        Click(&dlg, "radioScaleCustom");
        QVERIFY(h->isEnabled() && !h->isReadOnly());
        QVERIFY(h->text().isEmpty());  // still what 自动 left
        Type(h, "750");
        Type(v, "0");
        Click(&dlg, "btnOk");  // a zero scale is no scale
        // A refused OK reports through the fixture's message log and leaves the dialog open for
        // correction.
        QCOMPARE(f->ui.lastMessage(), QString("自定义的水平比例和垂直比例应为大于0的数值!"));
        QVERIFY(dlg.isVisible());
        // 1e39 parses as a finite double but is above the largest float, about 3.4e38, so the
        // range check is separate from the check for a positive value.
        Type(v, "1e39");  // infinite as the record's float
        Click(&dlg, "btnOk");
        QCOMPARE(f->ui.lastMessage(), QString("自定义的水平比例和垂直比例超出绘图数据能保存的范围,请修改!"));
        QVERIFY(dlg.isVisible());
        // OK accepts only once both values are positive and fit a float, and 750 and 75.5 come
        // back exactly as typed.
        Type(v, "75.5");
        Click(&dlg, "btnOk");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Params().scaleMode, int(kScaleCustom));
        QCOMPARE(dlg.Params().hscale, 750.0);
        QCOMPARE(dlg.Params().vscale, 75.5);

        // A separate dialog checks that going back to 默认 discards a typed custom value: 300
        // becomes 1000 and the box is read-only again.
        CDrawParamDlg again(DrawingKind::Xtf);
        again.show();
        Click(&again, "radioScaleCustom");
        Type(Edit(&again, "editHScale"), "300");
        Click(&again, "radioScaleDefault");
        QCOMPARE(Edit(&again, "editHScale")->text(), QString("1000"));
        QVERIFY(Edit(&again, "editHScale")->isReadOnly());
    }

    void textBoxesHoldWhatTheirFieldsCarry() {
        CDrawParamDlg dlg(DrawingKind::Dcf);
        dlg.show();
        // 32-byte fields take 31 bytes: 15 double-byte characters, or 31 ASCII
        Type(Edit(&dlg, "editDesigner"), QString(20, QChar(0x4E2D)));  // 中 × 20
        // Twenty characters of two GBK bytes each would need 40 bytes. Fifteen use 30 bytes, and a
        // sixteenth would make 32, one past the 31 allowed.
        QCOMPARE(Edit(&dlg, "editDesigner")->text(), QString(15, QChar(0x4E2D)));
        Type(Edit(&dlg, "editDate"), QString(40, 'x'));
        // Single-byte characters stop at 31, the whole byte budget.
        QCOMPARE(Edit(&dlg, "editDate")->text().size(), 31);
        Type(Edit(&dlg, "editProjectName"), QString(70, QChar(0x4E2D)));
        // 63 double-byte characters make 126 bytes, and a 64th would make 128, the full 128-byte
        // field the export test reads at offset 4132.
        QCOMPARE(Edit(&dlg, "editProjectName")->text().size(), 63);

        // Enter moves to the next box and does not confirm
        Edit(&dlg, "editDesigner")->setFocus();
        // Return goes to the designer box, and focus then landing on the checker box shows that
        // Enter moves between boxes.
        QTest::keyClick(Edit(&dlg, "editDesigner"), Qt::Key_Return);
        QCOMPARE(dlg.focusWidget(), Edit(&dlg, "editChecker"));
        QVERIFY(dlg.isVisible());

        // a character GBK cannot carry is refused on 确 定
        Edit(&dlg, "editChecker")->setText(QString::fromUtf8("钱 \xF0\x9F\x98\x80"));
        Click(&dlg, "btnOk");
        // The message names the box by its label, 复核人, which is the checker's box.
        QCOMPARE(f->ui.lastMessage(), QString("“复核人”中含有无法用GBK编码保存的字符,请修改!"));
        QVERIFY(dlg.isVisible());
        // Cancel still closes the dialog as Rejected after a refused OK.
        Click(&dlg, "btnCancel");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void exportingAComputedSection() {
        OpenComputedSection();
        // The menu command is enabled once the section is computed, but this export is started
        // from the window's own button.
        QVERIFY(f->frame()->MenuAction(kCmdExportDwg)->isEnabled());
        // The script runs when the parameter dialog opens. It returns the dialog's own result, so
        // a refused OK would show up as not accepted.
        f->ui.modalScripts.push_back([](QDialog& dlg) {
            Click(&dlg, "radioScaleAuto");
            Edit(&dlg, "editDesigner")->setText(QString::fromUtf8("周  丁"));
            Click(&dlg, "btnOk");
            return dlg.result();
        });
        // An upper-case extension counts as .datpak, so nothing is added and the file is read back
        // under this exact name.
        const QString path = dir.filePath("result.DatPak");
        f->ui.saveNames = {path};
        QTest::mouseClick(view->findChild<QPushButton*>("btnDwg"), Qt::LeftButton);
        // the user is told where the file went
        QCOMPARE(f->ui.messageTexts(),
                 QStringList{"绘图数据已保存到:\n" + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())});
        QCOMPARE(f->ui.messages.back().icon, UiServices::Icon::Information);
        // Exactly one modal dialog opens, the parameter dialog; the save dialog is recorded
        // separately, through its filter.
        QCOMPARE(f->ui.modalTitles, QStringList{"图形参数设置"});
        QCOMPARE(f->ui.fileDialogFilters.last(), QString("澜石水文绘图数据文件|*.datpak|"));

        const std::string bytes = ReadBytes(path);
        // The record has a fixed length; the refused and ignored export test expects the same 4548
        // bytes.
        QCOMPARE(bytes.size(), std::size_t(4548));
        const DrawingData d = *DrawingData::FromBytes(bytes);
        // Offset 0 holds the point count and offset 4128 the drawing kind: 1 for a section, 2 for
        // a frequency analysis and 3 for a survey, as the other export tests check.
        QCOMPARE(d.IntAt(0), 6);
        QCOMPARE(d.IntAt(4128), 1);
        QCOMPARE(d.RealAt(4), 10.5f);
        // Offset 8 holds the scale mode chosen in the dialog, and with 自动 the two scale values at
        // 12 and 16 stay zero.
        QCOMPARE(d.IntAt(8), 2);  // 自动
        QCOMPARE(d.RealAt(12), 0.0f);
        QCOMPARE(d.RealAt(16), 0.0f);
        // The x values are the running sums of the relative stations. The elevations are written
        // unchanged, 2000 bytes after the x values.
        const float xs[] = {0, 50, 55, 65, 70, 120}, ys[] = {11, 10, 5, 5, 10, 11};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(d.RealAt(20 + 4 * i), xs[i]);
            QCOMPARE(d.RealAt(2020 + 4 * i), ys[i]);
        }
        // The seventh x slot is zero: slots past the point count are left empty.
        QCOMPARE(d.RealAt(20 + 4 * 6), 0.0f);
        // Values are compared as the window shows them, to three decimals, so the float rounding
        // in the record does not matter.
        QCOMPARE(QString::number(d.RealAt(4024), 'f', 3), Edit(view, "editResDesignDischarge")->text());
        QCOMPARE(QString::number(d.RealAt(4068 + 20), 'f', 3), Edit(view, "editResChannelArea")->text());
        // Text fields hold GBK bytes. The designer is the name the script typed, and the project
        // name is the untouched default.
        QCOMPARE(d.TextAt(4388, 32), *Gbk::Encode("周  丁"));
        QCOMPARE(d.TextAt(4132, 128), *Gbk::Encode("K100示例段高速公路"));

        // the same result again gives the same file, byte for byte
        f->ui.modalScripts.push_back([](QDialog& dlg) {
            Click(&dlg, "radioScaleAuto");
            Edit(&dlg, "editDesigner")->setText(QString::fromUtf8("周  丁"));
            Click(&dlg, "btnOk");
            return dlg.result();
        });
        const QString again = dir.filePath("again.datpak");
        f->ui.saveNames = {again};
        // This time the export runs through the menu command with a different file name. The
        // byte-for-byte match shows that neither the way export starts nor the file name changes
        // the output.
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        QCOMPARE(ReadBytes(again), bytes);
    }

    // Opened from a form that greys its read-only boxes, the scale boxes look
    // like the other editable boxes in 自定义 and grey in 默认.
    void customScaleBoxesLookEditable() {
        OpenComputedSection();
        // The script fills these in. If the dialog never becomes exposed all three stay 0, and the
        // check that the default look differs then fails.
        QRgb defaultLook = 0, customLook = 0, editableLook = 0;
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            // The dialog must be on screen for grab to render it with its live style.
            dlg.show();
            if (!QTest::qWaitForWindowExposed(&dlg)) return int(QDialog::Rejected);
            // the background just inside the frame, at the right end (no text there)
            const auto look = [](QLineEdit* e) { return e->grab().toImage().pixel(e->width() - 4, e->height() / 2); };
            defaultLook = look(Edit(&dlg, "editHScale"));
            Click(&dlg, "radioScaleCustom");
            customLook = look(Edit(&dlg, "editHScale"));
            editableLook = look(Edit(&dlg, "editDate"));
            // Rejected, so no save dialog follows.
            return int(QDialog::Rejected);
        });
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        QCOMPARE(customLook, editableLook);
        QVERIFY(defaultLook != editableLook);
    }

    void exportingAComputedSurvey() {
        CDCFDoc d;
        d.m_nMode = 1;
        d.m_nCombination = 1;
        d.m_dQ1 = 251;
        d.m_dQ2 = 92;
        d.m_dQ3 = 20.5;
        d.m_nFreqCount = 2;
        d.m_aFreq = {1, 0.5};
        const QString file = dir.filePath("survey.dcf");
        QVERIFY(!SaveDocument(file.toStdString(), d));
        f->frame()->MenuAction(kCmdNewDcf)->trigger();
        auto* survey = f->active<CDCFVw>();
        QVERIFY(survey);
        f->ui.openNames = {file};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        f->frame()->MenuAction(kCmdCompute)->trigger();
        const CDCFDoc& doc = survey->Document();
        QVERIFY(doc.m_bComputed);

        // Starts true, so the check fails if the script never ran.
        bool scaleOffered = true;
        f->ui.modalScripts.push_back([&](QDialog& dlg) {
            // Either the 默认 button or the scale box being usable counts as offering a scale.
            scaleOffered = dlg.findChild<QRadioButton*>("radioScaleDefault")->isEnabled() ||
                           Edit(&dlg, "editHScale")->isEnabled();
            Click(&dlg, "btnOk");
            return dlg.result();
        });
        const QString path = dir.filePath("survey.datpak");
        f->ui.saveNames = {path};
        QTest::mouseClick(survey->findChild<QPushButton*>("btnDwg"), Qt::LeftButton);
        QVERIFY(!scaleOffered);
        const auto rec = DrawingData::FromBytes(ReadBytes(path));
        QVERIFY(rec);
        // Kind 3 is the survey, and offset 0 holds the two frequencies given.
        QCOMPARE(rec->IntAt(4128), 3);
        QCOMPARE(rec->IntAt(0), 2);
        // offsets 4 to 16 hold the curve's parameters, not scales
        QCOMPARE(rec->RealAt(4), ToDrawingFloat(doc.m_dCs));
        QCOMPARE(rec->RealAt(8), ToDrawingFloat(doc.m_dCv));
        QCOMPARE(rec->RealAt(12), ToDrawingFloat(doc.m_dMean));
        QVERIFY(rec->RealAt(12) > 0);
        QCOMPARE(rec->RealAt(16), ToDrawingFloat(doc.m_aDesignFreq.at(0)));
        // The given frequencies 1 and 0.5 follow at offsets 128 and 132, one float each.
        QCOMPARE(rec->RealAt(128), 1.0f);
        QCOMPARE(rec->RealAt(132), 0.5f);
        QCOMPARE(rec->RealAt(2132), ToDrawingFloat(doc.m_aFreqFlows.at(1)));
        // No script changed the designer, so the default name is written.
        QCOMPARE(rec->TextAt(4388, 32), *Gbk::Encode("赵  甲"));
    }

    void exportingAComputedFrequencyAnalysis() {
        CPLFDoc d;
        d.m_nFloods = 5;
        d.m_dCsCvInput = 2;
        d.m_aYears = {1998, 1999, 2000, 2001, 2002};
        d.m_aFlows = {820, 2150, 630, 1460, 1040};
        const QString file = dir.filePath("flood.plf");
        QVERIFY(!SaveDocument(file.toStdString(), d));
        f->frame()->MenuAction(kCmdNewPlf)->trigger();
        auto* freq = f->active<CPLFVw>();
        QVERIFY(freq);
        f->ui.openNames = {file};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        f->frame()->MenuAction(kCmdCompute)->trigger();
        const CPLFDoc& doc = freq->Document();
        QVERIFY(doc.m_bComputed);

        f->ui.modalScripts.push_back([](QDialog& dlg) {
            Click(&dlg, "btnOk");
            return dlg.result();
        });
        const QString path = dir.filePath("flood.DATPAK");
        f->ui.saveNames = {path};
        // Exported with every default; this kind has no scale controls.
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        const auto rec = DrawingData::FromBytes(ReadBytes(path));
        QVERIFY(rec);
        QCOMPARE(rec->IntAt(4128), 2);
        // Offset 0 holds the five floods. Offsets 4 to 16 take the mean, the fitted Cv, the
        // theoretical Cs and the fitted Cs, in that order.
        QCOMPARE(rec->IntAt(0), 5);
        QCOMPARE(rec->RealAt(4), ToDrawingFloat(doc.m_dMean));
        QCOMPARE(rec->RealAt(8), ToDrawingFloat(doc.m_dFitCv));
        QCOMPARE(rec->RealAt(12), ToDrawingFloat(doc.m_dCsTheory));
        QCOMPARE(rec->RealAt(16), ToDrawingFloat(doc.m_dFitCs));
        // Flows are written largest first: 2150, 1460, 1040, 820, 630. The fifth, 630, sits 4 × 4
        // = 16 bytes after the first, at offset 436.
        QCOMPARE(rec->RealAt(420), 2150.0f);  // largest flood first
        QCOMPARE(rec->RealAt(436), 630.0f);
        // The fitted values start at offset 932, so index 13 is at 932 + 52 = 984.
        QCOMPARE(rec->RealAt(932 + 13 * 4), ToDrawingFloat(doc.m_aFitFlows.at(13)));
    }

    void refusedCancelledAndIgnoredExports() {
        // no result yet: the message, nothing asked
        f->frame()->MenuAction(kCmdNewXtf)->trigger();
        // The new window has computed nothing, so the button only reports this and no parameter
        // dialog opens.
        QTest::mouseClick(f->active<CXTFVw>()->findChild<QPushButton*>("btnDwg"), Qt::LeftButton);
        QCOMPARE(f->ui.messageTexts(), QStringList{"请先计算再输出DWG文件!"});
        QVERIFY(f->ui.modalTitles.isEmpty());
        // Cleared so that OpenComputedSection's check for no messages starts from empty.
        f->ui.messages.clear();

        OpenComputedSection();
        const auto confirm = [](QDialog& dlg) {
            Click(&dlg, "btnOk");
            return dlg.result();
        };
        // the dialog cancelled: no file dialog
        const qsizetype asked = f->ui.fileDialogFilters.size();
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        QCOMPARE(f->ui.modalTitles.size(), 1);
        QCOMPARE(f->ui.fileDialogFilters.size(), asked);

        // a cancelled file dialog: silently nothing
        f->ui.modalScripts.push_back(confirm);
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));

        // a name without the extension gets it; a name that is only the
        // extension is refused with the reason
        struct Named {
            QString typed, written, message;
        } names[] = {
            {dir.filePath("bad.txt"), dir.filePath("bad.txt.datpak"), {}},
            {dir.filePath("plain"), dir.filePath("plain.datpak"), {}},
            {dir.filePath(".datpak"), {}, "“.datpak”没有文件名,绘图数据未保存。"},
        };
        for (const Named& n : names) {
            f->ui.messages.clear();
            f->ui.modalScripts.push_back(confirm);
            f->ui.saveNames = {n.typed};
            f->frame()->MenuAction(kCmdExportDwg)->trigger();
            // The name exactly as typed is never created, whether the extension is added or the
            // export is refused.
            QVERIFY(!QFile::exists(n.typed));
            if (n.written.isEmpty()) {
                QCOMPARE(f->ui.messageTexts(), QStringList{n.message});
                continue;
            }
            QCOMPARE(ReadBytes(n.written).size(), std::size_t(4548));
            QCOMPARE(f->ui.messageTexts(),
                     QStringList{"绘图数据已保存到:\n" + QDir::toNativeSeparators(n.written)});
        }
        f->ui.messages.clear();

        // a file that cannot be created
        f->ui.modalScripts.push_back(confirm);
        // The parent folder does not exist. The export reports the failure and leaves no folder
        // behind.
        f->ui.saveNames = {dir.filePath("missing/a.datpak")};
        f->frame()->MenuAction(kCmdExportDwg)->trigger();
        QCOMPARE(f->ui.messageTexts(), QStringList{"保存文件错误!"});
        QCOMPARE(f->ui.messages.back().caption, QString("错误"));
        QVERIFY(!QFile::exists(dir.filePath("missing")));
    }
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(DrawingExportTest)
#include "DrawingExportTest.moc"
