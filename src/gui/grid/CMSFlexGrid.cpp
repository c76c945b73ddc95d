#include "grid/CMSFlexGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace hv {

CMSFlexGrid::CMSFlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        m_row = r + 1;
        m_col = c + 1;
        emit Click();
    });
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) m_corner->installEventFilter(this);
}

void CMSFlexGrid::SetCols(int cols) {
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

void CMSFlexGrid::SetRows(int rows) {
    const int old = rowCount();
    setRowCount(std::max(rows - 1, 0));
    for (int r = old; r < rowCount(); ++r)
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    if (m_row >= Rows()) m_row = Rows() - 1;
}

void CMSFlexGrid::SetTopRow(int row) {
    if (row >= 1 && row <= rowCount()) verticalScrollBar()->setValue(row - 1);
}

int CMSFlexGrid::TopRow() const { return verticalScrollBar()->value() + 1; }

QString CMSFlexGrid::TextMatrix(int row, int col) const {
    if (row == 0 && col == 0) return m_cornerText;
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col - 1);
        return h ? h->text() : QString();
    }
    if (col == 0) {
        const QTableWidgetItem* h = verticalHeaderItem(row - 1);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
    if (row == 0 && col == 0) {
        m_cornerText = text;
        if (m_corner) m_corner->update();
        return;
    }
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
        return;
    }
    if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row - 1, col - 1, it);
    }
    it->setText(text);
}

bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
    // Drawn only where the row-number column has room for the whole heading.
    if (watched == m_corner && event->type() == QEvent::Paint && !m_cornerText.isEmpty() &&
        m_corner->fontMetrics().horizontalAdvance(m_cornerText) + 4 <= m_corner->width()) {
        QStyleOptionHeader opt;
        opt.initFrom(m_corner);
        opt.rect = m_corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = m_cornerText;
        opt.textAlignment = Qt::AlignCenter;
        QPainter painter(m_corner);
        m_corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, m_corner);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

QRect CMSFlexGrid::CellRect() const {
    if (m_row < 1 || m_col < 1) return {};
    const QRect r = visualRect(model()->index(m_row - 1, m_col - 1));
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

bool CMSFlexGrid::RowIsVisible(int row) const {
    if (row < 1 || row > rowCount()) return false;
    const QRect r = visualRect(model()->index(row - 1, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() < viewport()->height();
}

}  // namespace hv
