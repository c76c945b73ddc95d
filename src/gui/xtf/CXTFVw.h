#pragma once
// The form of a cross-section window: the section and its parameters, the 21
// results, the section graph, the report, and the window's file commands.
#include <memory>
#include <string>

#include "base/CDocumentView.h"
#include "xtf/CXTFDoc.h"

namespace Ui {
class CXTFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;
struct SectionDrawing;

class CXTFVw : public CDocumentView {
    Q_OBJECT
public:
    explicit CXTFVw(QWidget* parent = nullptr);
    ~CXTFVw() override;

    QString DocTypeName() const override { return QStringLiteral("XTF"); }
    bool LoadDocumentFile(const QString& path, QString& error) override;
    void InitialUpdate() override;
    QString DocumentPath() const override { return QString::fromStdString(m_doc->m_strFilePath); }
    bool IsModified() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    void OnFileOpen() override;

    CXTFDoc& Document() { return *m_doc; }
    bool ResultShown() const { return m_bResultShown; }
    double ResultStage() const { return m_dResultStage; }
    Ui::CXTFVw* Form() const { return ui.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ViewToDoc(CXTFDoc& d) const;
    void DocToView();
    void ClearResults();
    void ShowResults();
    void OnModeToggled(bool checked);
    void OnCoordinateModeChanged(int index);
    void OnSectionPointsChanged();
    void UpdateDrawingControls();
    bool FillDrawing(SectionDrawing& d);
    SaveSetup FileSetup() const override;
    bool WriteDocument(const QString& path, QString& error) override;
    void AdoptPath(const QString& path) override;
    void MarkSaved() override;
    QList<QLineEdit*> ResultBoxes() const;

    std::unique_ptr<Ui::CXTFVw> ui;
    std::unique_ptr<CXTFDoc> m_doc;
    CellEditor* m_cellEditor = nullptr;
    bool m_bResultShown = false;
    double m_dResultStage = 0.0;
    std::string m_savedBytes;  // the document as last loaded or saved
};

}  // namespace hv
