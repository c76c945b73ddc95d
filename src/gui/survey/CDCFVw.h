#pragma once
// The form of a flood-survey window: the calculation type and its survey
// values, the requested frequencies in a grid, the computed parameters and
// discharges, the frequency curve, the report and the window's file commands.
#include <memory>
#include <string>

#include "base/CDocumentView.h"
#include "survey/CDCFDoc.h"

namespace Ui {
class CDCFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;

class CDCFVw : public CDocumentView {
    Q_OBJECT
public:
    explicit CDCFVw(QWidget* parent = nullptr);
    ~CDCFVw() override;

    QString DocTypeName() const override { return QStringLiteral("DCF"); }
    bool LoadDocumentFile(const QString& path, QString& error) override;
    void InitialUpdate() override;
    QString DocumentPath() const override { return QString::fromStdString(m_doc.m_strFilePath); }
    bool IsModified() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    void OnFileOpen() override;

    const CDCFDoc& Document() const { return m_doc; }

    // The largest number of requested frequencies the grid takes.
    static constexpr int kMaxFreqCount = 10000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CheckedMode() const;
    void ApplyModeStates(int mode);
    void ViewToDoc(CDCFDoc& d) const;
    // replacing: the document was opened or first shown, not just computed.
    void DocToView(bool replacing);
    void OnFreqCountChanged();
    SaveSetup FileSetup() const override;
    bool WriteDocument(const QString& path, QString& error) override;
    void AdoptPath(const QString& path) override;
    void MarkSaved() override;
    QList<QLineEdit*> ParameterEdits() const;

    std::unique_ptr<Ui::CDCFVw> ui;
    CDCFDoc m_doc;
    CellEditor* m_cellEditor = nullptr;
    std::string m_savedBytes;  // the document as last loaded, saved or first shown
};

}  // namespace hv
