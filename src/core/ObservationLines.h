#pragma once

#include <QString>
#include <QStringList>

// The observations the suite stores in numbered lines (those of the occurrences and of the commercial
// actions): 55 characters a line, 99 lines at most, typed in a field that wraps at the line's width.
namespace ObservationLines {

inline constexpr int ObservationPieceWidth = 55;
inline constexpr int ObservationMaxLines = 99;
// The observation field takes no more than fits in the stored lines.
inline constexpr int ObservationMaxCharacters = ObservationPieceWidth * ObservationMaxLines;

// The observation as it is stored: apostrophes and control characters become blanks.
QString CleanObservation(const QString& text);
// The stored pieces of a cleaned observation: 55 characters each (the last may be shorter), at most 99.
QStringList ObservationPieces(const QString& cleaned);
// Enter in the observation: the blanks that bring the caret to the start of the next 55-character line
// (one past the line's end, as the field wraps); a text that fills its last line exactly stays as it is.
QString PadObservationLine(const QString& text);

}  // namespace ObservationLines
