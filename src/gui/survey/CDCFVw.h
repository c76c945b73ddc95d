#pragma once
// The form of a flood-survey window: the calculation type and its survey
// values, the requested frequencies in a grid, the computed parameters and
// discharges, the frequency curve, the report and the window's file commands.
#include <memory>
#include <string>

#include "base/CFormView.h"
#include "survey/CDCFDoc.h"

namespace Ui {
class CDCFVw;
}
class QLineEdit;

namespace hv {

class CellEditor;

class CDCFVw : public CFormView<CDCFDoc> {
    Q_OBJECT
public:
    explicit CDCFVw(QWidget* parent = nullptr);
    ~CDCFVw() override;

    QString DocTypeName() const override { return QStringLiteral("DCF"); }
    void InitialUpdate() override;

    void OnCompute() override;
    void OnReport() override;
    void OnClear() override;
    void OnExportDwg() override;
    bool DocumentFigure(Figure& f) override;


    // The largest number of requested frequencies the grid takes.
    static constexpr int kMaxFreqCount = 10000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReportSetup ReportSetupNow() const;
    void PrintCommand(bool preview) override;
    int CheckedMode() const;
    void ApplyModeStates(int mode);
    void ViewToDoc(CDCFDoc& d) const override;
    void CommitCellEdit() override;
    void ShowOpenedDocument() override;
    QString OpenFilter() const override;
    QString OpenFailureMessage(const LoadResult& r, const QString& path, bool intoWindow) const override;
    // replacing: the document was opened or first shown, not just computed.
    void DocToView(bool replacing);
    void OnFreqCountChanged();
    SaveSetup FileSetup() const override;
    QList<QLineEdit*> ParameterEdits() const;

    std::unique_ptr<Ui::CDCFVw> ui;
    CellEditor* m_cellEditor = nullptr;
};

}  // namespace hv
