/*
 * Makes a line edit whose input mask is a date or a time, and reads or writes its value as the
 * bare digits.
 */
#include "MaskedEdit.h"

MaskedEdit::MaskedEdit(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind)
{
    setInputMask(kind == Kind::Date ? QStringLiteral("00/00/0000;_") : QStringLiteral("00:00;_"));
}

QString MaskedEdit::digits() const
{
    QString d;
    for (QChar c : text())
        if (c.isDigit())
            d.append(c);
    return d;
}

void MaskedEdit::setDigits(const QString& digits)
{
    setText(digits);
}
