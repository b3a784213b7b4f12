/*
 * Scrambles (mode 1) or unscrambles (mode 2) configuration text by substituting characters of the
 * reference alphabet through one of two tables. It starts on table A and switches tables each time
 * some plain character reaches its second occurrence, then resets that character's counter.
 * Characters outside the alphabet pass through unchanged.
 */
#include "ConfigScramble.h"

#include "ProgramKeys.h"

#include <array>

namespace {

// Reference alphabet: an apostrophe, then the printable ASCII characters from blank to tilde.
const QString& referenceAlphabet()
{
    static const QString r = [] {
        QString s(QLatin1Char('\''));
        for (char16_t c = 32; c <= 126; ++c)
            s.append(QChar(c));
        return s;
    }();
    return r;
}

}  // namespace

QString ConfigScramble(const QString& text, int length, int mode, const QString& tableA, const QString& tableB)
{
    const QString& r = referenceAlphabet();
    std::array<int, 96> counters{};
    const QString* selected = &tableA;

    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;

    QString out;
    out.reserve(std::max<qsizetype>(length, end));
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        const qsizetype p = r.indexOf(c);
        if (p < 0) {
            out.append(c);
            continue;
        }
        qsizetype counted;
        if (mode == 1) {
            out.append(selected->at(p));
            counted = p;
        } else {
            const qsizetype q = selected->indexOf(c);
            const QChar plain = q >= 0 ? r.at(q) : c;
            out.append(plain);
            // Counting the plain character, as mode 1 does, makes both directions switch tables at
            // the same positions.
            counted = r.indexOf(plain);
        }
        if (++counters[counted] == 2) {
            selected = selected == &tableA ? &tableB : &tableA;
            counters[counted] = 0;
        }
    }
    // Trailing blanks are dropped before the loop and restored by padding to `length`, but text
    // with nothing left stays empty instead of padded.
    if (out.isEmpty())
        return {};
    if (out.size() > length)
        out.truncate(length);
    while (out.size() < length)
        out.append(QLatin1Char(' '));
    return out;
}

QString ConfigScramble(const QString& text, int length, int mode)
{
    const ProgramKeys& keys = ProgramKeys::Installed();
    return ConfigScramble(text, length, mode, keys.ScrambleTableA, keys.ScrambleTableB);
}
