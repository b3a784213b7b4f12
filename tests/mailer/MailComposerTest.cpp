/*
 * Unit tests of the mailer's text handling that need no database or server. They cover splitting
 * and checking address columns, cleaning attachment paths, composing headers that a value cannot
 * break, encoding long non-ASCII header text, choosing attachment types, escaping log lines, and
 * reading the settings file with its permission and consistency rules. Most tests are case tables,
 * with the failing input streamed into each message.
 */
#include "LogLine.h"
#include "MailAddresses.h"
#include "MailComposer.h"
#include "MailerSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace {

TEST(MailAddresses, ColumnsAreSplitTrimmedAndCheckedBeforeTheyReachTheEnvelope)
{
    // Split trims each piece and drops the empty or blank ones between semicolons.
    EXPECT_EQ(MailAddresses::Split(QStringLiteral(" a@x.com ;b@y.com;;  ;c@z.com   ")),
              (QStringList{QStringLiteral("a@x.com"), QStringLiteral("b@y.com"), QStringLiteral("c@z.com")}));
    // A fully blank column, like a padded empty one, yields no address.
    EXPECT_TRUE(MailAddresses::Split(QString(250, QLatin1Char(' '))).isEmpty());

    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"ana.silva+ocorr@cliente.com.br", true}, {"ana@localhost", true},
        {"sem-arroba.com", false},  {"@x.com", false}, {"a@", false}, {"a@b@c.com", false},
        {"a b@x.com", false},       {"a@x.com>\r\nRCPT TO:<b@y.com", false}, {"a<b>@x.com", false},
        {"joão@x.com", false},      {"a@.x.com", false}, {"a@x..com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailAddresses::IsValid(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(MailAddresses, AttachmentColumnsLoseQuotesPaddingAndDoubledBackslashes)
{
    // AttachmentPath trims padding, strips the quotes and halves doubled backslashes. A path cut
    // short by the column width, with no closing quote, is still returned.
    struct Case {
        const char* column;
        const char* path;
    } cases[] = {
        {"\"/srv/anexos/relatório.txt\"          ", "/srv/anexos/relatório.txt"},
        {"\"C:\\\\Anexos\\\\A1301.txt\"   ", "C:\\Anexos\\A1301.txt"},
        {"/srv/sem aspas.txt   ", "/srv/sem aspas.txt"},
        {"\"/srv/caminho cortado na largura da col", "/srv/caminho cortado na largura da col"},
        {"                    ", ""},
        {"\"\"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailAddresses::AttachmentPath(QString::fromUtf8(c.column)), QString::fromUtf8(c.path)) << c.column;
}

TEST(MailComposer, HeaderValuesNeverStartANewHeaderAndLongTextIsFoldedInShortWords)
{
    OutgoingMail mail;
    mail.fromAddress = QStringLiteral("a@x.com");
    // A CR LF in the sender name and a bare LF in the subject must not open a new header line.
    mail.fromName = QStringLiteral("Nome\r\nBcc: intruso@x.com");
    mail.to = {QStringLiteral("b@y.com")};
    mail.subject = QStringLiteral("Assunto\nBcc: intruso@x.com");
    const QByteArray text = MailComposer::Compose(mail, QDateTime::currentDateTime());
    // The header block ends at the first blank line.
    const QByteArray headers = text.left(text.indexOf("\r\n\r\n"));
    for (const QByteArray& line : headers.split('\n'))
        EXPECT_FALSE(line.startsWith("Bcc")) << line.constData();

    // Accents, an emoji and forty ç characters make the text long enough to need several encoded
    // words.
    const QString accented = QStringLiteral("Ocorrência de manutenção concluída — atenção à lição número 😀 %1").arg(QString(40, QChar(0xE7)));
    const QByteArray encoded = MailComposer::EncodeHeaderText(accented);
    QByteArray decoded;
    for (const QByteArray& word : encoded.split('\n')) {
        const QByteArray w = word.trimmed();
        // Each encoded word is at most 75 characters.
        EXPECT_LE(w.size(), 75);
        ASSERT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?=")) << w.constData();
        // mid(10, size - 12) strips the ten-character "=?UTF-8?B?" prefix and the two-character
        // "?=" suffix, leaving the base64 payload.
        const QByteArray piece = QByteArray::fromBase64(w.mid(10, w.size() - 12));
        // Each piece must be whole UTF-8 on its own, so a multi-byte character is never split
        // between two words.
        EXPECT_TRUE(QString::fromUtf8(piece).toUtf8() == piece) << "a character was cut between two words";
        decoded += piece;
    }
    // Joining the pieces reproduces the original text.
    EXPECT_EQ(QString::fromUtf8(decoded), accented);
}

TEST(MailComposer, AttachmentsGoWithTheirTypeAndTextsWithTheirCharset)
{
    const QMimeDatabase types;
    const struct {
        const char* name;
        QByteArray content;
        QByteArray type;
    } cases[] = {
        {"resumo.txt", QStringLiteral("conteúdo 日本語 🐧").toUtf8(), "text/plain; charset=UTF-8"},
        {"antigo.txt", QByteArray("conte\xfa" "do"), "text/plain; charset=windows-1252"},
        {"planilha.csv", QByteArray("a;b\r\n1;2\r\n"), "text/csv; charset=UTF-8"},
        {"foto.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "image/png"},
        {"dados.bin", QByteArray("\0\x01\x02\xff\xfe", 5), "application/octet-stream"},
        {"relatorio.pdf", QByteArray("%PDF-1.4\n"), "application/pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailComposer::AttachmentType({QString::fromLatin1(c.name), c.content}, types), c.type) << c.name;
}

TEST(LogLine, ControlCharactersAndTheEscapeCharacterItselfAreWrittenAsEscapes)
{
    const struct {
        QString text, logged;
    } cases[] = {
        {QStringLiteral("João <a@b.com>"), QStringLiteral("João <a@b.com>")},
        {QStringLiteral("a\r\nb\tc"), QStringLiteral("a\\r\\nb\\tc")},
        {QStringLiteral("C:\\Anexos\\n.txt"), QStringLiteral("C:\\\\Anexos\\\\n.txt")},  // a literal "\n" stays apart from a line break
        {QStringLiteral("x\x1b[2Jy\u0085z"), QStringLiteral("x\\x1b[2Jy\\x85z")},
        {QStringLiteral("a\u2028b\u202Ec"), QStringLiteral("a\\u2028b\\u202ec")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogLine::Printable(c.text).toStdString(), c.logged.toStdString());
}

TEST(MailerSettings, TheFileMustBeTheOwnersAloneAndComplete)
{
    QTemporaryDir dir;
    auto write = [&](const QByteArray& text, QFile::Permissions permissions) {
        const QString path = dir.filePath(QStringLiteral("mirtxat-mailer.conf"));
        QFile f(path);
        // The file is removed first, so each case starts from a new file.
        f.remove();
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        // Permissions are set after writing, so the read sees exactly the mode of the case.
        f.setPermissions(permissions);
        return MailerSettingsFile::Read(path);
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QByteArray complete = "# relay\ndatabase = SUITE.INI\nserver = smtp.empresa.com.br\nport = 465\ntls = implicit\n"
                                "user = envio\npassword = s3gr=do\ninterval = 30\nbatch = 20\n"
                                "attachment_roots = anexos ; /srv/mirtxat/emails\nclaim_expiry = 900\ngive_up_after = 48\n";

    const MailerSettingsResult ok = write(complete, owner);
    ASSERT_TRUE(ok.settings) << ok.error.toStdString();
    // A relative database path is resolved against the folder of the settings file.
    EXPECT_EQ(ok.settings->databaseConfig, dir.filePath(QStringLiteral("SUITE.INI")));
    // tls = implicit gives the smtps scheme with the port.
    EXPECT_EQ(ok.settings->url(), QStringLiteral("smtps://smtp.empresa.com.br:465"));
    // An "=" inside the value is kept, so only the first "=" separates the key from the value.
    EXPECT_EQ(ok.settings->password, QStringLiteral("s3gr=do"));
    EXPECT_EQ(ok.settings->intervalSeconds, 30);
    EXPECT_EQ(ok.settings->batchSize, 20);
    // Relative roots are resolved against the same folder, while absolute ones are kept as they
    // are.
    EXPECT_EQ(ok.settings->attachmentRoots, (QStringList{dir.filePath(QStringLiteral("anexos")), QStringLiteral("/srv/mirtxat/emails")}));
    EXPECT_EQ(ok.settings->claimExpirySeconds, 900);
    EXPECT_EQ(ok.settings->deferralHours, 48);

    struct Case {
        const char* what;
        QByteArray text;
        QFile::Permissions permissions;
        const char* error;
    } refused[] = {
        {"readable by the group", complete, owner | QFile::ReadGroup, "owner only"},
        {"readable by others", complete, owner | QFile::ReadOther, "owner only"},
        {"unknown key", complete + "pasword = x\n", owner, "unknown key"},
        {"port out of range", complete + "port = 70000\n", owner, "port"},
        {"no time to give a deferred mail up", complete + "give_up_after = 0\n", owner, "give_up_after"},
        {"no database", "server = a\n", owner, "database"},
        {"a claim that may expire while its mail is sent", complete + "timeout = 900\n", owner, "claim_expiry"},
        {"login in the clear to another machine", complete + "tls = none\n", owner, "without TLS"},
    };
    for (const Case& c : refused) {
        const MailerSettingsResult r = write(c.text, c.permissions);
        EXPECT_FALSE(r.settings) << c.what;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << c.what << ": " << r.error.toStdString();
    }
    // The same plain login is accepted once the server is 127.0.0.1.
    const MailerSettingsResult local = write(complete + "tls = none\nserver = 127.0.0.1\n", owner);
    EXPECT_TRUE(local.settings) << "a login in the clear stays on this machine";
}

}  // namespace
