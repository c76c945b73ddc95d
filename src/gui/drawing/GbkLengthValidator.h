#pragma once
// Keeps a text box within a fixed GBK field: an edit that would make the text
// longer than the field's bytes is not taken, as a box with a byte limit
// behaves. Characters GBK cannot carry count two bytes here; the dialog
// refuses them when it is confirmed.
#include <QValidator>

namespace hv {

class GbkLengthValidator : public QValidator {
    Q_OBJECT
public:
    GbkLengthValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}
    State validate(QString& input, int& pos) const override;

    // Bytes the text takes in GBK.
    static int GbkLength(const QString& text);

private:
    int m_maxBytes;
};

}  // namespace hv
