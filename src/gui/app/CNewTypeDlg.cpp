/*
 * Builds a modal chooser that lists the given names with the first row preselected. OK, Enter or a
 * double-click on a row accepts, and Cancel rejects; after it closes, the caller reads the chosen
 * row through Selected.
 */
#include "app/CNewTypeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace hv {

CNewTypeDlg::CNewTypeDlg(QWidget* parent, const QStringList& names) : QDialog(parent) {
    setObjectName("CNewTypeDlg");
    setWindowTitle(QStringLiteral("新建"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("新建(&N)"), this);
    layout->addWidget(label);
    m_list = new QListWidget(this);
    // The label's N is the list's mnemonic (Alt+N), shown underlined.
    label->setBuddy(m_list);
    m_list->setObjectName("listTypes");
    m_list->addItems(names);
    // With row 0 preselected, OK picks the first type without a click; with no names there is no
    // row, and Selected gives -1.
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click makes that item current before accepting, so Selected returns the row that
    // was clicked.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Still returns the highlighted row after Cancel, so callers must check the dialog's result first.
int CNewTypeDlg::Selected() const { return m_list->currentRow(); }

}  // namespace hv
