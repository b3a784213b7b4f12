/*
 * Prepares observation text for the numbered 55-character stored lines: it cleans the text, cuts
 * it into pieces and pads it when Enter is pressed.
 */
#include "ObservationLines.h"

#include "Characters.h"
#include "SqlQuote.h"
#include "Values.h"

namespace ObservationLines {

QString CleanObservation(const QString& text)
{
    return BlankControlChars(StripQuotes(text));
}

QStringList ObservationPieces(const QString& cleaned)
{
    return Characters::Pieces(cleaned, ObservationPieceWidth, ObservationMaxLines);
}

QString PadObservationLine(const QString& text)
{
    const qsizetype length = Characters::Count(text);
    if (length < ObservationPieceWidth)
        return Characters::PadRight(text, ObservationPieceWidth + 1);
    if (length % ObservationPieceWidth == 0)
        return text;
    // With 60 characters, 60 % 55 = 5, so 51 blanks are added to make 111, one past the second
    // line's end.
    return text + QString(ObservationPieceWidth + 1 - length % ObservationPieceWidth, QLatin1Char(' '));
}

}  // namespace ObservationLines
