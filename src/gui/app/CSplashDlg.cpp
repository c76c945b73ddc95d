/*
 * Shows a fixed-size dialog centred on its screen and painted with TitlePicture at the dialog's
 * size. While it is shown, it filters every event of the application, so the first key or mouse
 * press anywhere accepts it. The splash adds a frameless window and a timed accept, and the about
 * box adds only its caption.
 */
#include "app/CSplashDlg.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/Artwork.h"

namespace hv {

CPictureDlg::CPictureDlg(QWidget* parent, const QSize& size, const QString& caption) : QDialog(parent) {
    setWindowTitle(caption);
    setFixedSize(size);
}

void CPictureDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring waits for showEvent because the screen is known only then; if screen() returns
    // null, the dialog keeps its default position.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // The filter is installed on the application so presses in every window reach it, and
    // hideEvent removes it so a hidden dialog stops reacting to presses.
    qApp->installEventFilter(this);
}

void CPictureDlg::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool CPictureDlg::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // close once the event has been delivered, as a posted close request does
        QTimer::singleShot(0, this, &QDialog::accept);
        // Only the key press is consumed, so the dismissing key does nothing else; mouse presses
        // and shortcut overrides still reach their targets.
        return event->type() == QEvent::KeyPress;
    default: return QDialog::eventFilter(watched, event);
    }
}

void CPictureDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, TitlePicture(size()));
}

// 400×220 dialog units at the usual 1.5 pixels a unit horizontally, 1.625 vertically.
CSplashDlg::CSplashDlg(QWidget* parent) : CPictureDlg(parent, QSize(600, 358), QStringLiteral("Hydrovanta")) {
    setObjectName("CSplashDlg");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void CSplashDlg::showEvent(QShowEvent* event) {
    CPictureDlg::showEvent(event);
    // The timer starts at each showing, so the 3000 ms count from when the splash appears, not
    // from its construction.
    QTimer::singleShot(kTimeoutMs, this, &QDialog::accept);
}

// 343×203 dialog units.
CAboutDlg::CAboutDlg(QWidget* parent) : CPictureDlg(parent, QSize(515, 330), QStringLiteral("关于 Hydrovanta")) {
    setObjectName("CAboutDlg");
}

}  // namespace hv
