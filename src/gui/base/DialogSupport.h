#pragma once
// Pieces every calculator dialog and form shares.
#include <QObject>
#include <QPushButton>
#include <QString>

class QLineEdit;
class QDialog;

namespace hv {

// Enter in a control moves the focus to the next control in tab order and
// selects its whole text; the key goes no further, so it never presses the
// default button. Install with InstallEnterMovesFocus(dialog).
class EnterMovesFocusFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
void InstallEnterMovesFocus(QDialog* dialog);

// A push-like toggle whose caption names its current state.
class StateToggle : public QPushButton {
    Q_OBJECT
public:
    StateToggle(const QString& releasedCaption, const QString& pressedCaption, QWidget* parent = nullptr);
    // For buttons created from a .ui form.
    static void Setup(QPushButton* button, const QString& releasedCaption, const QString& pressedCaption);
};

// Read-only fields take the window's background, as the platform shows
// read-only edit boxes, so the user sees where to type and what is computed.
void ShowReadOnlyFieldsGrey(QWidget* form);

// Field text ↔ number with the program's rules.
double FieldValue(const QLineEdit* edit);
int FieldInt(const QLineEdit* edit);
void SetFieldValue(QLineEdit* edit, double v);  // "%.3f"
QString Fmt3Q(double v);

}  // namespace hv
