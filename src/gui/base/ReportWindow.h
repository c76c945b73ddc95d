#pragma once
// The program's own read-only report window: shows a GBK report file.
#include <QWidget>

class QPlainTextEdit;

namespace hv {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // Opens a new top-level window on the report; it deletes itself on close.
    static ReportWindow* Open(QWidget* parent, const QString& path);
    QString text() const;

private:
    ReportWindow(QWidget* parent, const QString& path);
    QPlainTextEdit* m_edit;
};

}  // namespace hv
