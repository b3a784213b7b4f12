#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString that differs as its text rather than as its bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
