// The frequency-analysis form driven as a user would: typing a flood series
// into the grid, computing, the count box's check, clearing, the graph, and
// the window's file commands and report.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "common/DocumentIo.h"
#include "common/FileIo.h"
#include "common/Gbk.h"
#include "common/TextNumber.h"
#include "frequency/CPLFVw.h"
#include "frequency/PearsonIII.h"
#include "frequency/PlfComputation.h"
#include "frequency/PlfCurveGraph.h"
#include "grid/CMSFlexGrid.h"
#include "grid/CellEditor.h"
#include "support/AppFixture.h"
#include "support/UserActions.h"

using namespace hv;
using namespace hv::test;

namespace {
struct Flood {
    const char* year;
    const char* flow;
};
// 1998.7 is stored as the year 1998.
const Flood kSeries[] = {{"1995", "120"}, {"1996", "340.5"}, {"1997", "210"}, {"1998.7", "880"}, {"1999", "460"}};
const QString kTooFew = QStringLiteral("至少应有4年的洪水调查资料!");

const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kGreen(0, 234, 58);

// Counts pixels of one colour, optionally only below a given row.
int CountColour(const QImage& img, const QColor& c, int fromRow = 0) {
    int n = 0;
    for (int y = std::max(fromRow, 0); y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb()) ++n;
    return n;
}
// Whether a pixel of the colour lies within one pixel of (x, y).
bool Near(const QImage& img, int x, int y, const QColor& c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(x + dx, y + dy) && img.pixelColor(x + dx, y + dy).rgb() == c.rgb()) return true;
    return false;
}
}  // namespace

class PlfViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<AppFixture> f;
    CPLFVw* view = nullptr;

    QLineEdit* Edit(const char* name) { return view->findChild<QLineEdit*>(name); }
    CMSFlexGrid* Grid(const char* name = "gridFloods") { return view->findChild<CMSFlexGrid*>(name); }
    CellEditor* Editor() { return view->findChild<CellEditor*>("CellEditor"); }
    QImage GraphImage() { return view->findChild<QWidget*>("graphCurves")->grab().toImage(); }
    void Type(const char* name, const QString& text) { TypeInto(Edit(name), text); }
    void ClickCell(int row, int col) { ClickGridCell(Grid(), row, col); }
    // Leaves the count box for the Cs/Cv box; what the count box says follows the move.
    void LeaveCount() {
        Edit("editCsCv")->setFocus();
        QCoreApplication::processEvents();
    }
    void Compute() { QTest::mouseClick(view->findChild<QPushButton*>("btnCompute"), Qt::LeftButton); }
    // Cs/Cv 2 and the five floods, typed cell after cell with Enter.
    void EnterSeries() {
        Type("editFloodCount", "5");
        Type("editCsCv", "2");  // leaving the count sizes the grid
        QCOMPARE(Grid()->Rows(), 6);
        ClickCell(1, 1);
        QVERIFY(Editor()->isVisible());
        for (const Flood& fl : kSeries) {
            QTest::keyClicks(Editor(), fl.year);
            QTest::keyClick(Editor(), Qt::Key_Return);
            QCOMPARE(Editor()->EditCol(), 2);
            QTest::keyClicks(Editor(), fl.flow);
            QTest::keyClick(Editor(), Qt::Key_Return);
        }
        // Enter after the last discharge goes back to the first year
        QCOMPARE(Editor()->EditRow(), 1);
        QCOMPARE(Editor()->EditCol(), 1);
        QCOMPARE(Editor()->text(), QString("1995"));
        Edit("editCsCv")->setFocus();
        QVERIFY(!Editor()->isVisible());
        QCOMPARE(Grid()->TextMatrix(4, 1), QString("1998.7"));
        QCOMPARE(Grid()->TextMatrix(5, 2), QString("460"));
    }
    QString Fmt(double v) { return QString::fromStdString(Fmt3(v)); }

private slots:
    void init() {
        f = std::make_unique<AppFixture>();
        f->frame()->MenuAction(kCmdNewPlf)->trigger();
        view = f->active<CPLFVw>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(f->frame()));
        QCOMPARE(view->Title(), QString("PLF1"));
    }
    void cleanup() {
        view = nullptr;
        f.reset();
    }

    void typedSeriesIsComputedAndShown() {
        QVERIFY(view->findChild<QPushButton*>("btnDwg")->isEnabled());
        QVERIFY(view->findChild<QPushButton*>("btnLookupCsCv")->isEnabled());
        QCOMPARE(CountColour(GraphImage(), Qt::black), GraphImage().width() * GraphImage().height());
        EnterSeries();
        Compute();
        QVERIFY2(f->ui.messages.empty(), qPrintable(f->ui.lastMessage()));
        QVERIFY(view->Document().m_bComputed);

        // an independent run of the computation on the series as typed
        CPLFDoc typed;
        typed.m_nFloods = 5;
        typed.m_dCsCvInput = 2;
        typed.m_aFlows = {120, 340.5, 210, 880, 460};
        const PlfResult r = ComputePlfResults(typed);
        QVERIFY(r.ok());
        QCOMPARE(Edit("editTheoryMean")->text(), QString("402.100"));
        const std::pair<const char*, double> fields[] = {
            {"editTheoryCsCv", r.csCv}, {"editTheoryCv", r.cv},     {"editTheoryCs", r.cs},
            {"editFitMean", r.fitMean}, {"editFitCsCv", r.fitCsCv}, {"editFitCv", r.fitCv},
            {"editFitCs", r.cv * 2}};
        for (const auto& [name, value] : fields) QCOMPARE(Edit(name)->text(), Fmt(value));
        QCOMPARE(Edit("editFitCsCv")->text(), QString("2.000"));
        for (const char* name : {"gridTheory", "gridFit"}) {
            CMSFlexGrid* g = Grid(name);
            QCOMPARE(g->Rows(), 15);
            const std::vector<double>& flows = QByteArray(name) == "gridTheory" ? r.theoryFlows : r.fitFlows;
            for (int i = 1; i <= 14; ++i) {
                QCOMPARE(g->TextMatrix(i, 0), QString::number(i));
                QCOMPARE(g->TextMatrix(i, 1), Fmt(DesignFrequencies[i - 1]));
                QCOMPARE(g->TextMatrix(i, 2), Fmt(flows[i - 1]));
            }
        }
        QCOMPARE(Grid("gridTheory")->TextMatrix(0, 1), QString("理论频率(%)  "));
        QCOMPARE(Grid("gridFit")->TextMatrix(0, 1), QString("适线频率(%)  "));
        // the form is refilled from the document: the year's fraction is gone
        QCOMPARE(view->Document().m_aYears, (std::vector<std::int32_t>{1995, 1996, 1997, 1998, 1999}));
        QCOMPARE(Grid()->TextMatrix(4, 1), QString("1998"));
        QCOMPARE(Grid()->TextMatrix(2, 2), QString("340.500"));
        QCOMPARE(Edit("editCsCv")->text(), QString("2.000"));

        // the three curves are on the graph
        const QImage img = GraphImage();
        QVERIFY(CountColour(img, kRed) > 50);
        QVERIFY(CountColour(img, kYellow) > 50);
        QVERIFY(CountColour(img, kGreen) > 50);

        // with four of the floods left, computing again gives the four-flood series
        Type("editFloodCount", "4");
        f->frame()->MenuAction(kCmdCompute)->trigger();  // the count box still has the focus
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(view->Document().m_aSortedFlows, (std::vector<double>{880, 340.5, 210, 120}));
        QCOMPARE(Edit("editTheoryMean")->text(), QString("387.625"));
    }

    void countBoxChecksAndKeepsRows() {
        Type("editFloodCount", "3");
        LeaveCount();
        QCOMPARE(f->ui.messageTexts(), QStringList{kTooFew});
        QCOMPARE(Grid()->Rows(), 1);
        Type("editFloodCount", "4");
        LeaveCount();
        QCOMPARE(f->ui.messages.size(), 1u);
        QCOMPARE(Grid()->Rows(), 5);
        for (int i = 1; i <= 4; ++i) QCOMPARE(Grid()->TextMatrix(i, 0), QString::number(i));
        // digits only
        Type("editFloodCount", "-1x");
        QCOMPARE(Edit("editFloodCount")->text(), QString("1"));

        // lowering the count from 10 to 6 keeps the first six rows
        Type("editFloodCount", "10");
        LeaveCount();
        for (int i = 1; i <= 10; ++i) {
            Grid()->SetTextMatrix(i, 1, QString::number(1990 + i));
            Grid()->SetTextMatrix(i, 2, QString::number(100 * i));
        }
        Type("editFloodCount", "6");
        LeaveCount();
        QCOMPARE(Grid()->Rows(), 7);
        QCOMPARE(Grid()->TextMatrix(6, 1), QString("1996"));
        QCOMPARE(Grid()->TextMatrix(6, 2), QString("600"));
        // raising it again brings the hidden rows back as they were
        Type("editFloodCount", "10");
        LeaveCount();
        QCOMPARE(Grid()->TextMatrix(7, 1), QString("1997"));
        QCOMPARE(Grid()->TextMatrix(10, 2), QString("1000"));

        // computing with too few floods changes nothing and says nothing more
        Type("editFloodCount", "2");
        QTest::mouseClick(view->findChild<QPushButton*>("btnCompute"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f->ui.messageTexts(), (QStringList{kTooFew, kTooFew}));
        QVERIFY(!view->Document().m_bComputed);
        QVERIFY(Edit("editTheoryMean")->text().isEmpty());
        // Ctrl+0 with the focus still in the count box says it at once
        Type("editFloodCount", "3");
        f->frame()->MenuAction(kCmdCompute)->trigger();
        QCOMPARE(f->ui.messageTexts(), (QStringList{kTooFew, kTooFew, kTooFew}));
        // closing the window from there asks about saving, and nothing else
        QVERIFY(Edit("editFloodCount")->hasFocus());
        f->frame()->MdiArea()->activeSubWindow()->close();
        view = nullptr;
        QCoreApplication::processEvents();
        QCOMPARE(f->windowCount(), 0);
        QCOMPARE(f->ui.questions, QStringList{"是否保存对 PLF1 的修改?"});
        QCOMPARE(f->ui.messages.size(), 3u);
    }

    void refusedSeriesIsSaid() {
        Type("editFloodCount", "4");
        LeaveCount();
        for (int i = 1; i <= 4; ++i) Grid()->SetTextMatrix(i, 2, "50");
        Compute();
        QCOMPARE(f->ui.lastMessage(), QString("各年洪水流量全部相等(Cv=0), 无法计算Cs!"));
        QVERIFY(!view->Document().m_bComputed);
    }

    void clearAsksAndEmptiesEverything() {
        EnterSeries();
        Compute();
        f->frame()->MenuAction(kCmdClear)->trigger();  // answered No
        QCOMPARE(f->ui.questions, QStringList{"此操作将删除所有文档内部数据!\n\t是否继续?"});
        QCOMPARE(Grid()->Rows(), 6);
        QVERIFY(view->Document().m_bComputed);
        f->ui.answers = {true};
        f->frame()->MenuAction(kCmdClear)->trigger();
        QCOMPARE(Grid()->Rows(), 1);
        QCOMPARE(Grid("gridTheory")->Rows(), 1);
        QCOMPARE(Grid("gridFit")->Rows(), 1);
        QCOMPARE(Edit("editFloodCount")->text(), QString("0"));
        QCOMPARE(Edit("editCsCv")->text(), QString("0.000"));
        for (const char* name : {"editTheoryMean", "editTheoryCs", "editFitCv", "editFitCs"})
            QVERIFY(Edit(name)->text().isEmpty());
        QVERIFY(!view->Document().m_bComputed);
        const QImage img = GraphImage();
        QCOMPARE(CountColour(img, Qt::black), img.width() * img.height());
    }

    void foreignDamagedAndMissingFilesLeaveTheWindow() {
        EnterSeries();
        Compute();
        CPLFDoc other;
        other.m_strFileId = "Hydrovanta DCF V1.0!";
        other.m_nFloods = 1;
        const QString foreign = dir.filePath("foreign.plf");
        QVERIFY(!WriteFileAtomic(foreign.toStdString(), DocumentBytes(other)));
        const QString damaged = dir.filePath("damaged.plf");
        QVERIFY(!WriteFileAtomic(damaged.toStdString(), std::string("\x14Hydrovanta PLF V1.0!\x05\x00", 23)));
        const QString missing = dir.filePath("missing.plf");
        f->ui.openNames = {foreign, damaged, missing};
        for (int i = 0; i < 3; ++i) f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QCOMPARE(f->ui.messages.size(), 3u);
        QCOMPARE(f->ui.messages[0].text, QString("无效的文件标识符!"));
        QVERIFY(!f->ui.messages[1].text.isEmpty());
        QCOMPARE(f->ui.messages[2].text, "无法打开文件:" + missing);
        QCOMPARE(f->ui.fileDialogFilters.first(), QString("频率法数据文件(*.plf)|*.plf|"));
        QCOMPARE(Grid()->Rows(), 6);
        QCOMPARE(Grid()->TextMatrix(5, 2), QString("460.000"));
        QCOMPARE(Edit("editTheoryMean")->text(), QString("402.100"));
        QVERIFY(view->Document().m_bComputed);
        QCOMPARE(view->Document().m_nFloods, 5);
        QCOMPARE(view->DocumentPath(), QString("Untitled"));
        QCOMPARE(view->Title(), QString("PLF1"));
        QCOMPARE(f->windowCount(), 1);
    }

    void saveAndReopen() {
        EnterSeries();
        Compute();
        QVERIFY(view->IsModified());
        const QString path = dir.filePath("series.plf");
        f->ui.saveNames = {path};
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(view->DocumentPath(), path);
        QCOMPARE(view->Title(), path);
        QVERIFY(!view->IsModified());
        std::string bytes;
        { auto read = ReadFileBytes(path.toStdString()); QVERIFY(read); bytes = read.value; }
        CPLFDoc saved = view->Document();
        QCOMPARE(bytes, DocumentBytes(saved));

        // a typed change is a modification; Save writes back without a dialog
        Type("editCsCv", "3");
        QVERIFY(view->IsModified());
        f->frame()->MenuAction(kCmdFileSave)->trigger();
        QVERIFY(!view->IsModified());
        QCOMPARE(view->Document().m_dCsCvInput, 3.0);

        // Save As into a folder that is not there is said
        const QString nowhere = dir.filePath("no/such/dir.plf");
        f->ui.saveNames = {nowhere};
        f->frame()->MenuAction(kCmdFileSaveAs)->trigger();
        QCOMPARE(f->ui.lastMessage(), "无法写文件:" + nowhere);
        QCOMPARE(view->DocumentPath(), path);

        // cleared and opened again: the series and the results come back
        f->ui.answers = {true};
        f->frame()->MenuAction(kCmdClear)->trigger();
        f->ui.openNames = {path};
        f->frame()->MenuAction(kCmdFileOpen)->trigger();
        QCOMPARE(f->windowCount(), 1);
        QCOMPARE(Grid()->Rows(), 6);
        QCOMPARE(Grid()->TextMatrix(4, 1), QString("1998"));
        QCOMPARE(Edit("editCsCv")->text(), QString("3.000"));
        QCOMPARE(Edit("editTheoryMean")->text(), QString("402.100"));
        QCOMPARE(Grid("gridFit")->Rows(), 15);
        QVERIFY(CountColour(GraphImage(), kRed) > 50);
        QVERIFY(!view->IsModified());

        // a copy opened from the main window comes up in its own window
        const QString copy = dir.filePath("copy.plf");
        f->ui.saveNames = {copy};
        f->frame()->MenuAction(kCmdFileSaveAs)->trigger();
        QCOMPARE(view->Title(), copy);
        const QString again = dir.filePath("again.plf");
        QVERIFY(QFile::copy(copy, again));
        QCOMPARE(f->app->OpenByExtension(again), 1);
        auto* second = f->active<CPLFVw>();
        QVERIFY(second && second != view);
        QCOMPARE(second->Title(), again);
        QCOMPARE(second->findChild<QLineEdit*>("editFitCs")->text(), Edit("editFitCs")->text());
        QVERIFY(!second->IsModified());
    }

    void reportIsWrittenAndShown() {
        f->frame()->MenuAction(kCmdReport)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("请先执行计算!"));
        EnterSeries();
        Compute();
        const QString report = dir.filePath("series.plx");
        f->ui.saveNames = {report};
        QTest::mouseClick(view->findChild<QPushButton*>("btnReport"), Qt::LeftButton);
        QCOMPARE(f->ui.fileDialogFilters.last(), QString("频率法输出文件(*.plx)|*.plx|所有文件|*.*|"));
        QCOMPARE(f->ui.reportsShown, QStringList{report});
        std::string bytes;
        { auto read = ReadFileBytes(report.toStdString()); QVERIFY(read); bytes = read.value; }
        const QString text = QString::fromStdString(*Gbk::Decode(bytes));
        QVERIFY(text.startsWith("\t\t\t\t频率法计算结果输出\r\n文件标识:Untitled\t\t时间:"));
        QVERIFY(text.contains("\t实测洪水个数:5\t\tCs/Cv=2.000\r\n"));
        QVERIFY(text.contains("\t1998\t\t880.000\r\n"));
        const QString empirical = text.section("二、经验频率计算结果", 1).section("三、", 0, 0);
        QCOMPARE(empirical.count(QRegularExpression("\r\n\t\\d+\\.\\d{3}\t\t\\d+\\.\\d{3}")), 5);

        // a report file that cannot be written
        f->ui.saveNames = {dir.filePath("no/such/dir.plx")};
        f->frame()->MenuAction(kCmdReport)->trigger();
        QCOMPARE(f->ui.lastMessage(), QString("无法打开指定文件输出!"));
        QCOMPARE(f->ui.reportsShown.size(), 1);
    }

    // The discharge scale is set by the two curves: a measured flood below
    // them is drawn below the plot rectangle (its marker, 5 pixels below the
    // bottom edge, still inside the image).
    void graphScaleIsSetByTheCurves() {
        PlfCurves c;
        c.designFreq = {1, 50, 99};
        c.theoryFlows = {300, 200, 100};
        c.fitFlows = {280, 200, 120};
        c.empiricalFreq = {5, 99};
        c.sortedFlows = {250, 95};
        QImage img(754, 220, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter p(&img);
            PlfCurveGraph::Draw(p, img.rect(), c);
        }
        const int bottom = 220 - 10;  // plot rectangle: 10 pixels in from the bottom
        QVERIFY(CountColour(img, kGreen, bottom + 1) > 0);
        QCOMPARE(CountColour(img, kRed, bottom + 1), 0);
        QCOMPARE(CountColour(img, kYellow, bottom + 1), 0);
        // the red curve starts at the top-left at P = 1 % and ends at the bottom at 99 %
        const int x1 = 5 + static_cast<int>(744 * ProbabilityAxis(1) / 7.44);
        const int x99 = 5 + static_cast<int>(744 * ProbabilityAxis(99) / 7.44);
        QVERIFY(Near(img, x1, 10, kRed));
        QVERIFY(Near(img, x99, bottom, kRed));
    }
};

QTEST_MAIN(PlfViewTest)
#include "PlfViewTest.moc"
