/*
 * Gives every calculator dialog and form the same small behaviours: Enter moves the focus forward
 * instead of pressing the default button, a checkable push button shows one caption per state,
 * read-only fields are greyed, and field text converts to and from numbers through the TextNumber
 * helpers. Each filter is created once, parented to the dialog or form so it is deleted with it,
 * and installed only on the children that exist at the time of the call, so controls added later
 * are not covered.
 */
#include "base/DialogSupport.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include "common/TextNumber.h"

namespace hv {

bool EnterMovesFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Return or Enter is taken; with Shift, Ctrl or another modifier the key goes
        // on as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                QWidget* next = w->nextInFocusChain();
                // Walks the focus chain past controls that take no Tab focus, are disabled or are
                // hidden; the walk stops if it comes back to the watched control, so a form with
                // one usable control keeps its focus there.
                while (next && next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() ||
                                             !next->isVisible()))
                    next = next->nextInFocusChain();
                if (next && next != w) {
                    next->setFocus(Qt::TabFocusReason);
                    if (auto* edit = qobject_cast<QLineEdit*>(next)) edit->selectAll();
                }
            }
            // The key is eaten even when no next control was found, so Enter can never reach the
            // dialog's default button.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void InstallEnterMovesFocus(QDialog* dialog) {
    auto* filter = new EnterMovesFocusFilter(dialog);
    for (QWidget* w : dialog->findChildren<QWidget*>()) w->installEventFilter(filter);
}

StateToggle::StateToggle(const QString& releasedCaption, const QString& pressedCaption, QWidget* parent)
    : QPushButton(releasedCaption, parent) {
    Setup(this, releasedCaption, pressedCaption);
}

void StateToggle::Setup(QPushButton* button, const QString& releasedCaption, const QString& pressedCaption) {
    button->setCheckable(true);
    button->setAutoDefault(false);
    // A button from a .ui form may already be checked, so the first caption comes from its current
    // state, not always the released one.
    button->setText(button->isChecked() ? pressedCaption : releasedCaption);
    // The button is the connection's context, so the lambda goes away with it; the captions are
    // captured by value and outlive the caller's strings.
    QObject::connect(button, &QPushButton::toggled, button, [button, releasedCaption, pressedCaption](bool on) {
        button->setText(on ? pressedCaption : releasedCaption);
    });
}

namespace {
// Style sheets do not look at the read-only state again by themselves: the
// field is polished anew whenever it changes.
class ReadOnlyRepolish : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange)
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                // Unpolishing and polishing again makes the style look at the :read-only selector
                // once more, after setReadOnly changed it.
                w->style()->unpolish(w);
                w->style()->polish(w);
                w->update();
            }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void ShowReadOnlyFieldsGrey(QWidget* form) {
    // Appends to the form's style sheet, keeping any rules it already has.
    form->setStyleSheet(form->styleSheet() + QStringLiteral("QLineEdit:read-only { background: palette(window); }"));
    auto* repolish = new ReadOnlyRepolish(form);
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) e->installEventFilter(repolish);
}

double FieldValue(const QLineEdit* edit) { return TextToDouble(edit->text().toStdString()); }
int FieldInt(const QLineEdit* edit) { return TextToInt(edit->text().toStdString()); }
QString Fmt3Q(double v) { return QString::fromStdString(Fmt3(v)); }
void SetFieldValue(QLineEdit* edit, double v) { edit->setText(Fmt3Q(v)); }

}  // namespace hv
