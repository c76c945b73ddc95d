#pragma once
// The splash window and the about box: a picture that closes at the first key
// or mouse press (the splash also after 3000 ms).
#include <QDialog>

namespace hv {

class CPictureDlg : public QDialog {
    Q_OBJECT
public:
    CPictureDlg(QWidget* parent, const QSize& size, const QString& caption);
    // Any key or mouse button press anywhere in the program closes the picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CSplashDlg : public CPictureDlg {
    Q_OBJECT
public:
    explicit CSplashDlg(QWidget* parent = nullptr);
    static constexpr int kTimeoutMs = 3000;

protected:
    void showEvent(QShowEvent* event) override;
};

class CAboutDlg : public CPictureDlg {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace hv
