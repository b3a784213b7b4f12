#pragma once

#include <QString>

// The one way values enter SQL text. Apostrophes become blanks (the suite's own rule: stored text never
// holds one) and NUL characters, which would end the statement early, become blanks too; everything
// else is kept, so backslashes, line breaks, accents and characters beyond the Basic Multilingual Plane
// reach the column unchanged. Widths are counted in characters.

// Every apostrophe replaced by one blank; the length does not change.
QString StripQuotes(const QString& text);

namespace Sql {

// '{value}' with the value neutralised.
QString Text(const QString& value);

// '{value}' blank-padded on the right, or cut, to the column width.
QString Padded(const QString& value, int width);

// '{value}' zero-padded on the left to the width (codes made of digits); longer values are cut on the left.
QString ZeroPadded(const QString& value, int width);

// Values that must reach the column exactly as given, file paths above all ("proposta d'Ávila.txt" is not
// "proposta d Ávila.txt"), and values read from the database and compared back with what is stored:
// '{value}' with each apostrophe doubled inside the literal instead of blanked; NUL characters and broken
// surrogates are treated as above.
QString Verbatim(const QString& value);
// Verbatim, blank-padded on the right or cut to the width (counted in characters, before the doubling).
QString PaddedVerbatim(const QString& value, int width);

// The neutralised text, padded or cut to the width (for values compared or stored without quotes added here).
QString PadRight(const QString& value, int width);
QString PadLeftZeros(const QString& value, int width);

}  // namespace Sql
