/*
 * Declares the view that binds a CXTFDoc to its form, overriding the base form view's hooks for
 * computing, reporting, clearing, DWG export, the rating table, printing, opening and saving. It
 * keeps whether a result is shown and at what stage, read back through ResultShown and
 * ResultStage, and owns the generated form through ui.
 */
#pragma once
// The form of a cross-section window: the section and its parameters, the 21
// results, the section graph, the report, and the window's file commands.
#include <memory>
#include <string>

#include "base/CFormView.h"
#include "xtf/CXTFDoc.h"

namespace Ui {
class CXTFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;
struct SectionDrawing;

class CXTFVw : public CFormView<CXTFDoc> {
    Q_OBJECT
public:
    explicit CXTFVw(QWidget* parent = nullptr);
    // Declared here and defined out of line because ui is a std::unique_ptr to Ui::CXTFVw, which
    // is only forward-declared in this header and must be a complete type wherever the pointer is
    // destroyed.
    ~CXTFVw() override;

    QString DocTypeName() const override { return QStringLiteral("XTF"); }
    void InitialUpdate() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    // Returns true unconditionally; OnRatingTable is the matching handler.
    bool HasRatingTable() const override { return true; }
    void OnRatingTable() override;
    bool DocumentFigure(Figure& f) override;

    bool ResultShown() const { return m_bResultShown; }
    double ResultStage() const { return m_dResultStage; }
    Ui::CXTFVw* Form() const { return ui.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ViewToDoc(CXTFDoc& d) const override;
    void CommitCellEdit() override;
    void ShowOpenedDocument() override;
    QString OpenFilter() const override;
    QString OpenFailureMessage(const LoadResult& r, const QString& path, bool intoWindow) const override;
    void DocToView();
    void ClearResults();
    void ShowResults();
    void OnModeToggled(bool checked);
    void OnCoordinateModeChanged(int index);
    void OnSectionPointsChanged();
    void UpdateDrawingControls();
    bool FillDrawing(SectionDrawing& d);
    ReportSetup ReportSetupNow() const;
    std::string ReportTextNow();
    void PrintCommand(bool preview) override;
    SaveSetup FileSetup() const override;
    QList<QLineEdit*> ResultBoxes() const;

    std::unique_ptr<Ui::CXTFVw> ui;
    CellEditor* m_cellEditor = nullptr;
    bool m_bResultShown = false;
    double m_dResultStage = 0.0;
};

}  // namespace hv
