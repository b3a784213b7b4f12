/*
 * Converts between Windows-1252 bytes and text: bytes 0x00–0x7F and 0xA0–0xFF equal the code
 * points of the same value, and only 0x80–0x9F go through the HighControls table, in both
 * directions. Either direction fails whole on the first unit it cannot map.
 */
#include "Windows1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five codes the page leaves undefined.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<QString> Windows1252::Decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F) {
            const char16_t mapped = HighControls[u - 0x80];
            // An undefined byte fails the whole text rather than being replaced.
            if (mapped == 0)
                return std::nullopt;
            text.append(QChar(mapped));
        } else {
            text.append(QChar(char16_t(u)));
        }
    }
    return text;
}

std::optional<QByteArray> Windows1252::Encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        // A code point found at table position k becomes byte 0x80 + k; code points 0x80–0x9F
        // themselves are not in the table, so they fail.
        const auto* it = std::find(HighControls.begin(), HighControls.end(), u);
        if (u == 0 || it == HighControls.end())
            return std::nullopt;
        bytes.append(char(0x80 + (it - HighControls.begin())));
    }
    return bytes;
}
