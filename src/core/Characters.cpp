/*
 * Measures and cuts text in code points rather than UTF-16 units. Offset does the walk that Left,
 * PadRight and Pieces share, stepping over each high/low surrogate pair as one character. A lone
 * surrogate counts as one character.
 */
#include "Characters.h"

qsizetype Characters::Count(QStringView text)
{
    qsizetype count = 0;
    // For "a😀b" the size is 4 and the count is 3. Offset(text, 2) is 3, the position of 'b'.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

qsizetype Characters::Offset(QStringView text, qsizetype characters)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < characters && i < text.size(); ++n, ++i)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return i;
}

QString Characters::Left(QStringView text, qsizetype width)
{
    return text.left(Offset(text, width)).toString();
}

QString Characters::PadRight(QStringView text, qsizetype width)
{
    const qsizetype end = Offset(text, width);
    QString out = text.left(end).toString();
    const qsizetype count = Count(out);
    // Padding is computed from the character count, so a pair that is cut in fully still counts as
    // one.
    if (count < width)
        out.append(QString(width - count, QLatin1Char(' ')));
    return out;
}

QStringList Characters::Pieces(QStringView text, qsizetype width, qsizetype maxPieces)
{
    QStringList pieces;
    while (!text.isEmpty() && pieces.size() < maxPieces) {
        const qsizetype end = Offset(text, width);
        pieces << text.left(end).toString();
        text = text.mid(end);
    }
    return pieces;
}
