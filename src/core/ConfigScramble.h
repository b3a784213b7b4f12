#pragma once

#include <QString>

// The scrambler of configuration-file values. Mode 1 scrambles, mode 2 unscrambles; the result has
// exactly `length` characters (trailing blanks of the input are dropped, the output is padded or cut).
QString ConfigScramble(const QString& text, int length, int mode, const QString& tableA, const QString& tableB);

// The same with the installed program keys.
QString ConfigScramble(const QString& text, int length, int mode);
