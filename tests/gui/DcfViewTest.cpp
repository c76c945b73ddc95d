// The flood-survey window driven as a user would: calculation types, the
// frequency grid, computing, clearing, the file commands and the report.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/Archive.h"
#include "common/Gbk.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/ScriptedUi.h"
#include "support/UserActions.h"
#include "survey/CDCFVw.h"
#include "survey/DcfFrequencyGraph.h"

using namespace hv;
using hv::test::ClickGridCell;
using hv::test::TypeInto;
using hv::test::ScriptedUi;

namespace {

// The exact question OnClear asks, newline and tab included; the clear slot compares the recorded
// questions with it.
const QString kClearQuestion = QStringLiteral("此操作将删除所有文档内部数据!\n\t是否继续?");

// Pixels of one colour in a widget's rendering.
int CountColor(QWidget* w, const QColor& c) {
    // grab() renders the widget into a pixmap; RGB32 makes every pixel opaque so pixelColor
    // compares exactly, and only exact matches of c are counted, not blended edge shades.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}
// The colour counted to tell whether the frequency curve is drawn: 0 before any computation or
// after a clear, more than 100 once a curve is plotted.
const QColor kCurveGreen(0, 234, 58);

// If the open fails, QVERIFY records the failure and returns from this helper only; the calling
// test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The form's controls, found by name as a user finds them by their labels.
struct Form {
    QRadioButton *radioMode1, *radioMode2, *radioMode3;
    QComboBox* comboCombination;
    QLineEdit *editQ1, *editQ2, *editQ3, *editCsCv, *editKnownP, *editKnownQp, *editCs, *editCv, *editMean;
    QLineEdit* editFreqCount;
    CMSFlexGrid* gridFreq;
    QPushButton *btnCompute, *btnReport, *btnDwg;
    DcfFrequencyGraph* graphCurve;

    // Looks every control up by object name; a missing one ends the run with qFatal, since no
    // later check could use it.
    explicit Form(QWidget* v) {
        // The templated lambda takes its type from the pointer it fills, so one helper serves
        // radio buttons, the list, fields, the grid and the graph.
        auto get = [v]<class T>(T*& p, const char* name) {
            p = v->findChild<T*>(name);
            if (!p) qFatal("no control %s", name);
        };
        get(radioMode1, "radioMode1");
        get(radioMode2, "radioMode2");
        get(radioMode3, "radioMode3");
        get(comboCombination, "comboCombination");
        get(editQ1, "editQ1");
        get(editQ2, "editQ2");
        get(editQ3, "editQ3");
        get(editCsCv, "editCsCv");
        get(editKnownP, "editKnownP");
        get(editKnownQp, "editKnownQp");
        get(editCs, "editCs");
        get(editCv, "editCv");
        get(editMean, "editMean");
        get(editFreqCount, "editFreqCount");
        get(gridFreq, "gridFreq");
        get(btnCompute, "btnCompute");
        get(btnReport, "btnReport");
        get(btnDwg, "btnDwg");
        get(graphCurve, "graphCurve");
    }
};

}  // namespace

class DcfViewTest : public QObject {
    Q_OBJECT

    ScriptedUi* scripted = nullptr;
    // Recreated for each test function and data row by init, and deleted by cleanup together with
    // scripted.
    CDCFVw* view = nullptr;
    // Owns the Form for view; f is its raw alias used by the helpers.
    std::unique_ptr<Form> form;
    Form* f = nullptr;
    // One temporary folder for the whole test object; the slots and data rows use distinct file
    // names in it.
    QTemporaryDir dir;

    // InitialUpdate runs before show; typing and Tab go to the focused widget, so the window is
    // waited on until it is active, with only a warning if it never becomes active.
    CDCFVw* OpenView() {
        auto* v = new CDCFVw;
        v->SetTitle(QStringLiteral("DCF1"));
        v->InitialUpdate();
        v->show();
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
        return v;
    }
    // The grid's in-place editor, found under the view by its object name.
    CellEditor* Editor(CDCFVw* v) const { return v->findChild<CellEditor*>("CellEditor"); }

    // Click into a field, select what it holds and type over it.
    void Type(QLineEdit* e, const QString& text) { TypeInto(e, text); }
    // Sends Tab to whatever has focus so that widget loses focus, which is when the count field
    // applies its value and the cell editor writes its cell.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void ClickCell(CMSFlexGrid* grid, int row, int col) { ClickGridCell(grid, row, col); }
    // The count, then the frequencies typed into the grid from row 1 with Enter.
    void EnterFrequencies(const QStringList& freqs) {
        Type(f->editFreqCount, QString::number(freqs.size()));
        Tab();
        ClickCell(f->gridFreq, 1, 1);
        for (const QString& p : freqs) {
            QTest::keyClicks(Editor(view), p);
            QTest::keyClick(Editor(view), Qt::Key_Return);
        }
    }
    void Compute() { QTest::mouseClick(f->btnCompute, Qt::LeftButton); }
    // Row 0 holds headings; column 1 holds frequencies and column 2 the computed discharges.
    QString Cell(int row, int col) const { return f->gridFreq->TextMatrix(row, col); }

    // Type 3 with Cs 1.0, Cv 0.5, mean 100 at 1, 3 and 0.5 %.
    void ComputeTypeThree() {
        QTest::mouseClick(f->radioMode3, Qt::LeftButton);
        Type(f->editCs, "1.0");
        Type(f->editCv, "0.5");
        Type(f->editMean, "100");
        EnterFrequencies({"1", "3", "0.5"});
        Compute();
    }
    // Type 1 as a surveyed record: combination item, Q1..Q3, Cs/Cv.
    void ComputeTypeOne(int item, const QStringList& q, const QString& csCv, const QStringList& freqs) {
        QTest::mouseClick(f->radioMode1, Qt::LeftButton);
        f->comboCombination->setCurrentIndex(item);
        Type(f->editQ1, q[0]);
        Type(f->editQ2, q[1]);
        Type(f->editQ3, q[2]);
        Type(f->editCsCv, csCv);
        EnterFrequencies(freqs);
        Compute();
    }

private slots:
    // Runs before each test function and each data row, so every case starts from a fresh,
    // unmodified window with nothing recorded.
    void init() {
        QVERIFY(dir.isValid());
        scripted = new ScriptedUi;
        view = OpenView();
        form = std::make_unique<Form>(view);
        f = form.get();
    }
    // Form holds only pointers into the view's children, so it is dropped before the view that
    // owns them is deleted.
    void cleanup() {
        form.reset();
        delete view;
        delete scripted;
    }

    // An empty radio leaves the window in its opening type 1; only type 1 enables the combination
    // list.
    void editStatesFollowTheCalculationType_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("editable");
        QTest::addColumn<bool>("listEnabled");
        QTest::newRow("new document") << QString() << QStringList{"editQ1", "editQ2", "editQ3", "editCsCv"} << true;
        QTest::newRow("type 2") << "radioMode2" << QStringList{"editKnownP", "editKnownQp", "editCs", "editCv"}
                                << false;
        QTest::newRow("type 3") << "radioMode3" << QStringList{"editCs", "editCv", "editMean"} << false;
    }
    void editStatesFollowTheCalculationType() {
        QFETCH(QString, radio);
        QFETCH(QStringList, editable);
        QFETCH(bool, listEnabled);
        // Opening state, checked for every row before anything is changed.
        QVERIFY(f->radioMode1->isChecked());
        QCOMPARE(f->comboCombination->currentText(), QString("P1-2-3=1-50-99%"));
        QCOMPARE(f->comboCombination->count(), 6);
        QCOMPARE(f->comboCombination->itemText(4), QString("P1-2-3=2-20-70%"));
        QVERIFY(f->btnDwg->isEnabled());
        QCOMPARE(Cell(0, 1), QString("计算频率(%)"));

        // Typed before the type change so the last check can show that the change leaves texts
        // alone.
        Type(f->editQ1, "7");
        if (!radio.isEmpty()) QTest::mouseClick(view->findChild<QRadioButton*>(radio), Qt::LeftButton);
        for (const char* name : {"editQ1", "editQ2", "editQ3", "editCsCv", "editKnownP", "editKnownQp", "editCs",
                                 "editCv", "editMean"}) {
            auto* e = view->findChild<QLineEdit*>(name);
            // Each of the nine fields is read-only exactly when the row does not list it.
            QVERIFY2(e->isReadOnly() == !editable.contains(name), name);
        }
        QCOMPARE(f->comboCombination->isEnabled(), listEnabled);
        QCOMPARE(f->editQ1->text(), QString("7"));  // a type change leaves the texts alone
    }

    void userComputesTypeThreeFromTheGrid() {
        QCOMPARE(CountColor(f->graphCurve, kCurveGreen), 0);
        QTest::mouseClick(f->radioMode3, Qt::LeftButton);
        Type(f->editCs, "1.0");
        Type(f->editCv, "0.5");
        Type(f->editMean, "100");
        // The count, then straight into the grid: the click applies the count
        // first, as the count's focus loss would.
        Type(f->editFreqCount, "3");
        QTest::mouseClick(f->gridFreq->viewport(), Qt::LeftButton, {},
                          QPoint(f->gridFreq->columnViewportPosition(0) + 10, 5));
        // The heading row plus three frequency rows.
        QCOMPARE(f->gridFreq->Rows(), 4);
        CellEditor* editor = Editor(view);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->EditRow(), 1);
        for (const char* p : {"1", "3", "0.5"}) {
            QTest::keyClicks(editor, p);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCOMPARE(editor->EditRow(), 1);  // from the last row back to row 1, column 1
        QCOMPARE(editor->EditCol(), 1);
        Compute();

        QVERIFY(scripted->messages.empty());
        // Lower frequencies give larger discharges: 274.500 at 0.5 % lies above 251.000 at 1 % and
        // 216.000 at 3 %.
        QCOMPARE(Cell(1, 2), QString("251.000"));
        QCOMPARE(Cell(2, 2), QString("216.000"));
        QCOMPARE(Cell(3, 2), QString("274.500"));
        QCOMPARE(Cell(3, 1), QString("0.500"));
        // Cs/Cv is written back from the inputs: 1.0 / 0.5 = 2.000.
        QCOMPARE(f->editCsCv->text(), QString("2.000"));
        QCOMPARE(f->editMean->text(), QString("100.000"));
        QCOMPARE(f->editFreqCount->text(), QString("3"));
        // Computing closes the cell editor.
        QVERIFY(!editor->isVisible());
        QVERIFY(f->radioMode3->isChecked());
        QVERIFY(CountColor(f->graphCurve, kCurveGreen) > 100);
        QVERIFY(view->IsModified());
    }

    // typed is what the keys send, shown is what the field keeps, and rows is the grid's row count
    // after Tab, always count+1: "-2x5" keeps only the digits 25 and gives 26, "123456" stops at
    // four digits, 1234, giving 1235, and "0" or "" leave only the heading.
    void countFieldRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rows");
        QTest::newRow("three") << "3" << "3" << 4;
        QTest::newRow("zero cuts to the heading") << "0" << "0" << 1;
        QTest::newRow("empty cuts to the heading") << "" << "" << 1;
        QTest::newRow("digits only") << "-2x5" << "25" << 26;
        QTest::newRow("four digits at most") << "123456" << "1234" << 1235;
    }
    void countFieldRules() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        // Five rows with "20" in row 2 first, so each case can show whether a changed count keeps
        // what was typed.
        Type(f->editFreqCount, "5");
        Tab();
        QCOMPARE(f->gridFreq->Rows(), 6);
        ClickCell(f->gridFreq, 2, 1);
        QTest::keyClicks(Editor(view), "20");
        Tab();  // focus loss writes the cell

        Type(f->editFreqCount, typed);
        QCOMPARE(f->editFreqCount->text(), shown);
        Tab();
        QCOMPARE(f->gridFreq->Rows(), rows);
        // Samples the row numbers with step max(1, rows/7): every row for 4 rows, every 176th for
        // 1235, and none when only the heading is left.
        for (int r = 1; r < rows; r += std::max(1, rows / 7)) QCOMPARE(Cell(r, 0), QString::number(r));
        if (rows > 2) QCOMPARE(Cell(2, 1), QString("20"));  // a longer grid keeps what was typed
        // The document is not touched and nothing is said.
        QCOMPARE(view->Document().m_nFreqCount, 0);
        QVERIFY(scripted->messages.empty());
    }

    void clearAsksAndOnlyYesResets() {
        ComputeTypeThree();
        // The first answer is no, so the window, grid, computed flag and type all stay as
        // computed.
        scripted->answers = {false};
        view->OnClear();
        QCOMPARE(scripted->questions, QStringList{kClearQuestion});
        QCOMPARE(f->editMean->text(), QString("100.000"));
        QCOMPARE(f->gridFreq->Rows(), 4);
        QCOMPARE(view->Document().m_bComputed, 1);
        QVERIFY(f->radioMode3->isChecked());

        // Moved off entry 0 so the reset back to it can be seen.
        f->comboCombination->setCurrentIndex(2);
        scripted->answers = {true};
        view->OnClear();
        // The second clear asks again, and the yes answer resets everything to the new-document
        // state checked below.
        QCOMPARE(scripted->questions.size(), 2);
        QVERIFY(f->radioMode1->isChecked());
        QVERIFY(f->comboCombination->isEnabled());
        QCOMPARE(f->comboCombination->currentIndex(), 0);
        QVERIFY(!f->editQ1->isReadOnly());
        QVERIFY(f->editMean->isReadOnly());
        for (QLineEdit* e : {f->editQ1, f->editQ2, f->editQ3, f->editCsCv, f->editKnownP, f->editKnownQp, f->editCs,
                             f->editCv, f->editMean})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QCOMPARE(f->editFreqCount->text(), QString("0"));
        QCOMPARE(f->gridFreq->Rows(), 1);
        QCOMPARE(view->Document().m_bComputed, 0);
        QCOMPARE(view->Document().m_nMode, 1);
        QCOMPARE(CountColor(f->graphCurve, kCurveGreen), 0);
    }

    void unusableFileLeavesTheWindowAsItWas_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: no such file
        QTest::addColumn<QString>("message");    // what the message says (path: the file's path)
        // A file whose identifier string differs from the survey one, so it is refused on the
        // identifier.
        ArchiveWriter plf;
        plf.WriteString("Hydrovanta PLF V1.0!");
        plf.WriteInt32(2);
        plf.WriteDouble(2.0);
        // The survey identifier followed by two integers and nothing more, so reading runs out and
        // the file counts as damaged.
        ArchiveWriter truncated;
        truncated.WriteString("Hydrovanta DCF V1.0!");
        truncated.WriteInt32(1);
        truncated.WriteInt32(3);
        QTest::newRow("frequency-analysis file")
            << QByteArray::fromStdString(plf.Bytes()) << QStringLiteral("无效的文件标识符!");
        // "path" is replaced by the file's real path before the message is compared.
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("无法打开文件:path");
        QTest::newRow("truncated survey file") << QByteArray::fromStdString(truncated.Bytes())
                                               << QStringLiteral("已损坏");
    }
    void unusableFileLeavesTheWindowAsItWas() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Each data row gets its own file named after its tag; removing it first makes sure the
        // no-such-file row finds none.
        const QString path = dir.filePath(QString("%1.dcf").arg(QTest::currentDataTag()));
        QFile::remove(path);
        if (!bytes.isEmpty()) WriteBytes(path, bytes);
        message.replace("path", path);

        // Computed first so that the checks after the refused open can show nothing was replaced.
        ComputeTypeThree();
        scripted->openNames = {path};
        view->OnFileOpen();
        // The filter is recorded from the open dialog; exactly one message was shown, and it holds
        // the expected words.
        QCOMPARE(scripted->fileDialogFilters.last(), QStringLiteral("调查法数据文件(*.dcf)|*.dcf|"));
        QCOMPARE(scripted->messages.size(), std::size_t(1));
        QVERIFY2(scripted->lastMessage().contains(message), qPrintable(scripted->lastMessage()));
        QVERIFY(f->radioMode3->isChecked());
        // The value typed as "1.0" is shown as 1.000 after computing.
        QCOMPARE(f->editCs->text(), QString("1.000"));
        QCOMPARE(Cell(2, 2), QString("216.000"));
        // The title and path remain those of the unsaved window.
        QCOMPARE(view->Title(), QString("DCF1"));
        QCOMPARE(view->DocumentPath(), QString("Untitled"));
        QCOMPARE(view->Document().m_dMean, 100.0);
        QVERIFY(CountColor(f->graphCurve, kCurveGreen) > 0);

        // Opened as a new window, the same file is refused with the same words.
        CDCFVw other;
        // LoadDocumentFile returns the error text, empty on success, so a freshly built window
        // refuses the same file with the same words.
        const std::optional<QString> error = other.LoadDocumentFile(path);
        QVERIFY(error);
        QVERIFY(error->contains(message));
    }

    void saveAndReopenKeepEverything() {
        // The three-point record 1-50-99 %: S = 0.3796, Cs = 0.999, Cv = 0.499, mean 100.039.
        ComputeTypeOne(0, {"251", "92", "20.5"}, "2", {"1", "50"});
        QVERIFY(scripted->messages.empty());
        QCOMPARE(f->editCs->text(), QString("0.999"));
        QCOMPARE(f->editCv->text(), QString("0.499"));
        QCOMPARE(f->editMean->text(), QString("100.039"));
        QCOMPARE(Cell(1, 2), QString("250.886"));

        const QString path = dir.filePath("survey.dcf");
        // Saving the untitled window asks for a name, taken from saveNames; the title and path
        // then become the full path and the modified flag clears.
        scripted->saveNames = {path};
        view->OnFileSave();
        QVERIFY(QFile::exists(path));
        QCOMPARE(view->Title(), path);
        QCOMPARE(view->DocumentPath(), path);
        QVERIFY(!view->IsModified());

        // Changed and saved again: to the same file, without asking.
        Type(f->editCsCv, "2.5");
        QVERIFY(view->IsModified());
        // The number of file dialogs shown so far; an unchanged count shows that the second save
        // asked for no name.
        const int dialogs = scripted->fileDialogFilters.size();
        view->OnFileSave();
        QCOMPARE(scripted->fileDialogFilters.size(), dialogs);
        QVERIFY(!view->IsModified());

        // Builds its own Form on the given window and is used for both reopened windows.
        auto check = [](CDCFVw* v, const QString& title) {
            Form form(v);
            Form* g = &form;
            QVERIFY(g->radioMode1->isChecked());
            QCOMPARE(g->comboCombination->currentIndex(), 0);
            QVERIFY(!g->editQ1->isReadOnly());
            QCOMPARE(g->editQ3->text(), QString("20.500"));
            QCOMPARE(g->editCsCv->text(), QString("2.500"));  // the input as saved
            QCOMPARE(g->editMean->text(), QString("100.039"));  // the results as computed
            QCOMPARE(g->editFreqCount->text(), QString("2"));
            QCOMPARE(g->gridFreq->Rows(), 3);
            QCOMPARE(g->gridFreq->TextMatrix(2, 1), QString("50.000"));
            QCOMPARE(g->gridFreq->TextMatrix(1, 2), QString("250.886"));
            QCOMPARE(v->Title(), title);
            QVERIFY(!v->IsModified());
            QVERIFY(CountColor(g->graphCurve, kCurveGreen) > 100);
        };
        // Into another window with 打开 ...
        CDCFVw* second = OpenView();
        scripted->openNames = {path};
        second->OnFileOpen();
        QVERIFY(scripted->messages.empty());
        check(second, path);
        QCOMPARE(second->DocumentPath(), path);
        delete second;
        // ... and as a document opened in a new window.
        CDCFVw third;
        QVERIFY(!third.LoadDocumentFile(path));
        third.InitialUpdate();
        check(&third, path);
    }

    void failedSavesSaySoAndKeepTheName() {
        ComputeTypeThree();
        // The folders do not exist, so writing fails; the message names the file, and the window
        // keeps its old name and title.
        const QString nowhere = dir.filePath("missing/folder/x.dcf");
        scripted->saveNames = {nowhere};
        view->OnFileSaveAs();
        QCOMPARE(scripted->lastMessage(), QStringLiteral("无法写文件:") + nowhere);
        QCOMPARE(view->DocumentPath(), QString("Untitled"));
        QCOMPARE(view->Title(), QString("DCF1"));

        // A file whose folder has gone since it was saved.
        QDir(dir.path()).mkdir("gone");
        const QString path = dir.filePath("gone/s.dcf");
        scripted->saveNames = {path};
        view->OnFileSaveAs();
        QCOMPARE(view->DocumentPath(), path);
        QVERIFY(QDir(dir.filePath("gone")).removeRecursively());
        view->OnFileSave();
        QCOMPARE(scripted->lastMessage(), QStringLiteral("无法打开现有文件:") + path);
    }

    void reportIsWrittenAndShown() {
        // Before any computation the report is refused and no file dialog is shown.
        view->OnReport();
        QCOMPARE(scripted->messageTexts(), QStringList{"请先执行计算!"});
        QVERIFY(scripted->fileDialogFilters.isEmpty());

        // Combination 4 surveys the floods of 10, 50 and 90 %.
        ComputeTypeOne(3, {"300", "120", "40"}, "2", {"1"});
        // Still only the earlier refusal, so the computation itself raised no message.
        QCOMPARE(scripted->messages.size(), std::size_t(1));
        const QString path = dir.filePath("survey.dcx");
        scripted->saveNames = {path};
        view->OnReport();
        // The report is written to the chosen file, and that file is passed on to be shown.
        QCOMPARE(scripted->fileDialogFilters.last(), QStringLiteral("调查法输出文件(*.dcx)|*.dcx|所有文件|*.*|"));
        QCOMPARE(scripted->reportsShown, QStringList{path});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The report is GBK text with CRLF line ends; a failed decode fails the test.
        const auto text = Gbk::Decode(file.readAll().toStdString());
        QVERIFY(text.has_value());
        const QStringList lines = QString::fromStdString(*text).split("\r\n");
        QCOMPARE(lines[0], QStringLiteral("\t\t\t\t调查法计算结果输出"));
        QVERIFY(lines[1].startsWith(QStringLiteral("文件标识:Untitled\t\t时间:")));
        QCOMPARE(lines[4], QStringLiteral("\t计算类型:由三点频率、流量及Cs/Cv值推算"));
        // The three surveyed points follow the calculation-type line, one per line, as P and Qp.
        QCOMPARE(lines.mid(5, 3), (QStringList{"\tP=10%\tQp=300.000", "\tP=50%\tQp=120.000", "\tP=90%\tQp=40.000"}));
        // The line for frequency 1 carries the same discharge that the grid shows.
        QVERIFY(lines.contains("\t1.000\t\t" + Cell(1, 2)));

        // A report file that cannot be written.
        scripted->saveNames = {dir.filePath("missing/r.dcx")};
        view->OnReport();
        QCOMPARE(scripted->lastMessage(), QStringLiteral("无法打开指定文件输出!"));
        QCOMPARE(scripted->reportsShown.size(), 1);
    }

    void warningIsShownAndTheValuesStill_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("entries");  // field=text
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("discharge");    // shown in the grid
        QTest::addColumn<QString>("csCv");
        QTest::addColumn<bool>("curve");
        // Cv = 0: Cs/Cv has no value, every discharge is the mean; the flat
        // curve is drawn across the middle.
        QTest::newRow("Cv zero") << "radioMode3" << QStringList{"editCs=1", "editCv=0", "editMean=100"} << "Cv为0"
                                 << "100.000" << "inf" << true;
        // Q1 = Q3: the skewness is 0/0 and every value undefined; no curve.
        QTest::newRow("equal outer discharges")
            << "radioMode1" << QStringList{"editQ1=50", "editQ2=40", "editQ3=50", "editCsCv=2"}
            << "对应流量1与对应流量3相等" << "nan" << "2.000" << false;
    }
    // Runs with two frequencies; the warning is shown with the warning icon, yet the values are
    // still written and the document counts as computed.
    void warningIsShownAndTheValuesStill() {
        QFETCH(QString, radio);
        QFETCH(QStringList, entries);
        QFETCH(QString, warning);
        QFETCH(QString, discharge);
        QFETCH(QString, csCv);
        QFETCH(bool, curve);
        QTest::mouseClick(view->findChild<QRadioButton*>(radio), Qt::LeftButton);
        // Each entry is field=text, split at the first '='.
        for (const QString& e : entries) Type(view->findChild<QLineEdit*>(e.section('=', 0, 0)), e.section('=', 1));
        EnterFrequencies({"1", "10"});
        Compute();
        QCOMPARE(scripted->messages.size(), std::size_t(1));
        QVERIFY2(scripted->lastMessage().contains(warning), qPrintable(scripted->lastMessage()));
        QCOMPARE(scripted->messages.back().icon, UiServices::Icon::Warning);
        // The check uses contains rather than equality, so the exact formatting around inf or nan
        // does not matter.
        QVERIFY2(Cell(1, 2).contains(discharge), qPrintable(Cell(1, 2)));
        QVERIFY(Cell(2, 2).contains(discharge));
        QCOMPARE(f->editCsCv->text(), csCv);
        QCOMPARE(view->Document().m_bComputed, 1);
        // A curve is drawn only for the Cv-zero row.
        QCOMPARE(CountColor(f->graphCurve, kCurveGreen) > 100, curve);
        QVERIFY(CountColor(f->graphCurve, QColor(255, 255, 0)) > 0);  // the title still
    }
};

// QTEST_MAIN supplies main for this Q_OBJECT class, whose moc output is included below.
QTEST_MAIN(DcfViewTest)
#include "DcfViewTest.moc"
