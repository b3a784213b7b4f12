#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Widths counted in characters (code points), never in UTF-16 units: a character outside the Basic
// Multilingual Plane is one character, and no cut ever falls between the two halves of its pair.
namespace Characters {

qsizetype Count(QStringView text);

// The UTF-16 position where the character at index `characters` starts (the text's size when shorter).
qsizetype Offset(QStringView text, qsizetype characters);

// The first `width` characters.
QString Left(QStringView text, qsizetype width);

// Cut to `width` characters, or padded on the right with blanks to exactly `width`.
QString PadRight(QStringView text, qsizetype width);

// Consecutive pieces of `width` characters (the last may be shorter), at most `maxPieces` of them.
QStringList Pieces(QStringView text, qsizetype width, qsizetype maxPieces);

}  // namespace Characters
