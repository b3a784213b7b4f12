#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Windows ANSI code page of the suite's text files (configuration files).
namespace Windows1252 {

// Nothing when the bytes use a code the page leaves undefined.
std::optional<QString> Decode(const QByteArray& bytes);

// Nothing when the text holds a character the page cannot represent.
std::optional<QByteArray> Encode(const QString& text);

}  // namespace Windows1252
