/*
 * Checks the password cipher against a fixed alphabet and key, the character check made on a typed
 * password, and the loading of the program's key file. The cipher helper fixes the alphabet and
 * key, so each test varies only the text, the mode and the database kind. Mode "1" enciphers and
 * mode "2" deciphers. The key file test writes damaged copies of the real file into a temporary
 * folder and expects each copy to be refused with a message.
 */
#include "core/PasswordCipher.h"
#include "core/ProgramKeys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString Alphabet = QStringLiteral("3J4T0KE7698OM1GPWCYZRLN2XIH5UQAFSBDV");
const QString Key = QStringLiteral("TRAVESSA");

// The kind defaults to SQLITE; "XXXXXX" is used to reach the other path.
QString cipher(const QString& text, const char* mode, const QString& kind = QStringLiteral("SQLITE"))
{
    return PasswordCipher(text, QString::fromLatin1(mode), Alphabet, Key, kind);
}

TEST(PasswordCipher, DecipheringGivesBackThePassword)
{
    // The passwords are given already padded to 8, since stored values are 8 characters and
    // deciphering returns that padded form.
    for (const QString& pw : {QStringLiteral("DEMO2026"), QStringLiteral("A1      "), QStringLiteral("ZZZZZZZZ"),
                              QStringLiteral("00000000"), QStringLiteral("Q9X     ")}) {
        const QString stored = cipher(pw, "1");
        EXPECT_EQ(stored.size(), 8);
        EXPECT_EQ(cipher(stored, "2"), pw) << pw.toStdString();
    }
}

TEST(PasswordCipher, WorksOnTheSquareOfTheAlphabet)
{
    // Row k, column c of the square is the alphabet at (k - 1 + c - 1) mod 36 + 1.
    const QString stored = cipher(QStringLiteral("3"), "1");  // c = 1, key "T" is k = 4
    EXPECT_EQ(stored, QStringLiteral("T       "));
    // Lowercase input is enciphered the same as its uppercase form.
    EXPECT_EQ(cipher(QStringLiteral("demo2026"), "1"), cipher(QStringLiteral("DEMO2026"), "1"));
    // The key is cut to the password's length: longer passwords use more of it.
    EXPECT_EQ(cipher(QStringLiteral("AB"), "1").left(1), cipher(QStringLiteral("AB345678"), "1").left(1));
    // Characters outside the alphabet and blanks give blanks.
    EXPECT_EQ(cipher(QStringLiteral("A-C"), "1").at(1), QLatin1Char(' '));
}

TEST(PasswordCipher, LettersOnlyFirstPositionForTheUnusedProduct)
{
    // Under this kind, the first stored character is a letter, and deciphering with the same kind
    // still restores the password.
    const QString stored = cipher(QStringLiteral("K2345678"), "1", QStringLiteral("XXXXXX"));
    EXPECT_TRUE(stored.at(0).isLetter());
    EXPECT_EQ(cipher(stored, "2", QStringLiteral("XXXXXX")), QStringLiteral("K2345678"));
}

TEST(PasswordCipher, CharacterCheck)
{
    // An empty string passes with no message, and lowercase is accepted. A password of blanks only
    // is reported as not registered. An inner blank or an accented letter asks the user to check
    // the password. Under the other kind, a leading digit is refused as well.
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("ABC123  "), QStringLiteral("SQLITE")), QString());
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("abc123"), QStringLiteral("SQLITE")), QString());
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("        "), QStringLiteral("SQLITE")),
              QStringLiteral("Senha não cadastrada. Favor cadastrar a sua senha."));
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("AB C"), QStringLiteral("SQLITE")),
              QStringLiteral("Verifique a senha digitada."));
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("ÁBC"), QStringLiteral("SQLITE")),
              QStringLiteral("Verifique a senha digitada."));
    EXPECT_EQ(CheckPasswordCharacters(QStringLiteral("1ABC"), QStringLiteral("XXXXXX")),
              QStringLiteral("Verifique a senha digitada."));
}

TEST(ProgramKeys, AMissingOrDamagedKeyFileIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    QString error;
    // A missing file fails, and the error text tells of an absent or damaged key file.
    EXPECT_FALSE(ProgramKeys::Load(dir.filePath(QStringLiteral("nada.json")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Arquivo de chaves do programa ausente ou danificado")));

    QFile source(QStringLiteral(MIRT_KEYS_FILE));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    // There are four damaged copies: the file cut in half, the key shortened by one character, one
    // alphabet character changed, and one character of another stored value changed.
    const QList<QByteArray> damaged{good.left(good.size() / 2), QByteArray(good).replace("TRAVESSA", "TRAVESS"),
                                    QByteArray(good).replace("3J4T0K", "3J4T0J"),
                                    QByteArray(good).replace("\"@ gmjC", "\"@ gmjm")};
    // Each copy overwrites the same path, and the error is cleared first so that a message left
    // from the previous round cannot satisfy the check.
    for (const QByteArray& bytes : damaged) {
        const QString path = dir.filePath(QStringLiteral("keys.json"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        error.clear();
        EXPECT_FALSE(ProgramKeys::Load(path, &error)) << bytes.left(80).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // The untouched file loads, and the error pointer may be left out.
    EXPECT_TRUE(ProgramKeys::Load(QStringLiteral(MIRT_KEYS_FILE)));
}

}  // namespace
