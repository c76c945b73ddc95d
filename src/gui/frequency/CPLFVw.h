#pragma once
// The form of a frequency-analysis window: the flood series and the Cs/Cv
// ratio, the theoretical and fitted results, the three-curve graph, the report
// and the window's file commands.
#include <memory>
#include <string>

#include "base/CDocumentView.h"
#include "frequency/CPLFDoc.h"

namespace Ui {
class CPLFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;
class CMSFlexGrid;

class CPLFVw : public CDocumentView {
    Q_OBJECT
public:
    explicit CPLFVw(QWidget* parent = nullptr);
    ~CPLFVw() override;

    QString DocTypeName() const override { return QStringLiteral("PLF"); }
    bool LoadDocumentFile(const QString& path, QString& error) override;
    void InitialUpdate() override;
    QString DocumentPath() const override { return QString::fromStdString(m_doc.m_strFilePath); }
    bool IsModified() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    void OnFileOpen() override;

    const CPLFDoc& Document() const { return m_doc; }
    Ui::CPLFVw* Form() const { return ui.get(); }

    // The largest flood count the form takes (four digits).
    static constexpr int kMaxFloods = 9999;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ViewToDoc(CPLFDoc& d) const;
    void DocToView();
    void FillResults();
    // The count box was left (or Enter pressed in it): size the grid or say why not.
    void OnFloodCountChanged(bool amidFocusChange);
    void CommitEdits();
    SaveSetup FileSetup() const override;
    bool WriteDocument(const QString& path, QString& error) override;
    void AdoptPath(const QString& path) override;
    void MarkSaved() override;
    QList<QLineEdit*> ResultEdits() const;

    std::unique_ptr<Ui::CPLFVw> ui;
    CPLFDoc m_doc;
    CellEditor* m_cellEditor = nullptr;
    std::string m_savedBytes;  // the document as last loaded, saved or first shown
};

}  // namespace hv
