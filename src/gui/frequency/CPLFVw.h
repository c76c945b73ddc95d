#pragma once
// The form of a frequency-analysis window: the flood series and the Cs/Cv
// ratio, the theoretical and fitted results, the three-curve graph, the report
// and the window's file commands.
#include <memory>
#include <string>

#include "base/CFormView.h"
#include "frequency/CPLFDoc.h"

namespace Ui {
class CPLFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;
class CMSFlexGrid;

class CPLFVw : public CFormView<CPLFDoc> {
    Q_OBJECT
public:
    explicit CPLFVw(QWidget* parent = nullptr);
    ~CPLFVw() override;

    QString DocTypeName() const override { return QStringLiteral("PLF"); }
    void InitialUpdate() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    // 自动适线: Compute with the least-squares curve as the fitted curve.
    void OnAutoFit();
    bool DocumentFigure(Figure& f) override;

    Ui::CPLFVw* Form() const { return ui.get(); }

    // The largest flood count the form takes (four digits).
    static constexpr int kMaxFloods = 9999;
    // The largest number of extraordinary floods (three digits).
    static constexpr int kMaxExtraFloods = 999;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReportSetup ReportSetupNow() const;
    void PrintCommand(bool preview) override;
    void ViewToDoc(CPLFDoc& d) const override;
    void CommitCellEdit() override;
    void ShowOpenedDocument() override;
    QString OpenFilter() const override;
    QString OpenFailureMessage(const LoadResult& r, const QString& path, bool intoWindow) const override;
    void DocToView();
    void FillResults();
    // The count box was left (or Enter pressed in it): size the grid or say why not.
    void OnFloodCountChanged(bool amidFocusChange);
    void CommitEdits();
    // The extraordinary-flood count was entered: size their grid.
    void OnExtraCountChanged();
    SaveSetup FileSetup() const override;
    QList<QLineEdit*> ResultEdits() const;

    std::unique_ptr<Ui::CPLFVw> ui;
    CellEditor* m_cellEditor = nullptr;
    CellEditor* m_extraEditor = nullptr;
};

}  // namespace hv
