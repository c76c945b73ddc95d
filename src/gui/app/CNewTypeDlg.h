#pragma once
// 新建 with several document types: the user picks the type from a list.
#include <QDialog>
#include <QStringList>

class QListWidget;

namespace hv {

class CNewTypeDlg : public QDialog {
    Q_OBJECT
public:
    // names: the new-file name of each template, in registration order.
    CNewTypeDlg(QWidget* parent, const QStringList& names);
    // The row chosen (0-based), or -1.
    int Selected() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list;
};

}  // namespace hv
