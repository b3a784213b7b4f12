#pragma once

#include <QString>

namespace LogLine {

// The text with every control character written as an escape ("\r", "\n", "\t", "\x1b", "\u2028"), so
// that a value read from the queue can neither break a log line nor forge another one.
QString Printable(const QString& text);

}  // namespace LogLine
