/*
 * Enciphers or deciphers up to eight password characters. Each position is shifted through an
 * alphabet by the matching key character, as a Vigenère cipher does. For the letters-only product
 * name, the first position uses an alphabet reduced to its letters. A companion check sets the
 * characters a password may hold, and it applies the same first-position rule.
 */
#include "PasswordCipher.h"

#include "ProgramKeys.h"
#include "SessionValues.h"

#include <QRegularExpression>

namespace {

// The product name no database uses; with it the first position is ciphered over the letters alone.
const QString LettersOnlyKind = QStringLiteral("XXXXXX");

QString lettersOf(const QString& alphabet)
{
    QString letters;
    for (QChar c : alphabet)
        if (c.isLetter())
            letters.append(c);
    return letters;
}

}  // namespace

QString PasswordCipher(const QString& text, const QString& mode, const QString& alphabet, const QString& key,
                       const QString& dbKind)
{
    qsizetype used = text.size();
    while (used > 0 && text.at(used - 1) == QLatin1Char(' '))
        --used;
    // The key is cut to the password's length without trailing blanks, then padded with blanks to
    // eight; a blank key character is not in the alphabet, so such a position outputs a blank.
    const QString preparedKey = key.left(used).leftJustified(8, QLatin1Char(' '), true);
    const QString letters = lettersOf(alphabet);

    QString out;
    for (int i = 0; i < 8; ++i) {
        // Only the first eight characters count, and they are upper-cased, so case never changes
        // the result.
        const QChar ch = i < text.size() ? text.at(i).toUpper() : QLatin1Char(' ');
        if (ch == QLatin1Char(' ')) {
            out.append(QLatin1Char(' '));
            continue;
        }
        const QString& square = (i == 0 && dbKind == LettersOnlyKind) ? letters : alphabet;
        const qsizetype n = square.size();
        const qsizetype c = square.indexOf(ch);
        const qsizetype k = square.indexOf(preparedKey.at(i).toUpper());
        // A character or key character missing from the square becomes a blank instead of failing.
        if (c < 0 || k < 0) {
            out.append(QLatin1Char(' '));
            continue;
        }
        // With n = 36, c = 30 and k = 10, enciphering gives (40 % 36) = 4; deciphering 4 gives ((4
        // - 10) % 36 + 36) % 36 = 30, and the + n keeps C++'s negative remainder in range.
        out.append(mode == QLatin1String("1") ? square.at((k + c) % n) : square.at(((c - k) % n + n) % n));
    }
    return out;
}

QString PasswordCipher(const QString& text, const QString& mode)
{
    const ProgramKeys& keys = ProgramKeys::Installed();
    return PasswordCipher(text, mode, keys.PasswordAlphabet, keys.PasswordKey, Session().DbKind);
}

QString CheckPasswordCharacters(const QString& password, const QString& dbKind)
{
    // Only trailing blanks are removed; blanks inside the password are then refused by the loop.
    const QString trimmed = QString(password).remove(QRegularExpression(QStringLiteral(" +$")));
    if (trimmed.trimmed().isEmpty())
        return QStringLiteral("Senha não cadastrada. Favor cadastrar a sua senha.");
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).toUpper().unicode();
        const bool letter = c >= u'A' && c <= u'Z';
        const bool digit = c >= u'0' && c <= u'9';
        // Only ASCII letters are accepted after upper-casing, and digits are accepted except in
        // the first place for the letters-only product.
        if (!(letter || (digit && !(i == 0 && dbKind == LettersOnlyKind))))
            return QStringLiteral("Verifique a senha digitada.");
    }
    return {};
}
