/*
 * Checks two groups of rules. The first builds the insert that queues an e-mail in GRLAEVML, where
 * every text column is padded to its own width, apostrophes are doubled, and backslashes are
 * doubled only for SybaseAny. The second lays out an occurrence summary: the company line chosen
 * by company type, long observations cut into 55-character pieces, body sections cut into
 * 80-character lines, and the summary file written in UTF-8 with restricted permissions.
 */
#include "core/DbKind.h"
#include "email/EmailQueueSql.h"
#include "parts/SummaryFileRules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

EmailQueueSql::Row sample()
{
    EmailQueueSql::Row row;
    row.from = QStringLiteral("eu@x.com");
    row.to = QStringLiteral("voce@x.com");
    row.subject = QStringLiteral("Oi");
    row.body = QStringLiteral("linha 1\nlinha 2");
    row.attachment1 = QStringLiteral("\"C:\\mail\\d'agua.txt\"");
    row.queuedAt = QDateTime(QDate(2026, 12, 10), QTime(9, 30, 47));
    return row;
}

TEST(EmailQueueSql, AttachmentPathsKeepTheirQuotesKeepApostrophesAndDoubleBackslashesOnlyOnSybaseAnywhere)
{
    // The apostrophe is doubled in every dialect. The backslashes are doubled only in the
    // SybaseAny form.
    const QString quoted = QStringLiteral("\"C:\\mail\\d''agua.txt\"");
    const QString doubled = QStringLiteral("\"C:\\\\mail\\\\d''agua.txt\"");
    const struct {
        const QString& kind;
        QString stored;
    } cases[] = {{DbKind::SybaseAny, doubled}, {DbKind::SqlServer, quoted}, {DbKind::Oracle, quoted}};
    for (const auto& c : cases) {
        const QString sql = EmailQueueSql::Insert(sample(), c.kind);
        // The attachment column is 151 wide, so the escaped path is padded to 151 before it is
        // quoted.
        EXPECT_TRUE(sql.contains(u'\'' + c.stored.leftJustified(151) + u'\'')) << c.kind.toStdString();
        EXPECT_TRUE(sql.endsWith(QStringLiteral(", NULL )"))) << sql.toStdString();
    }
}

TEST(EmailQueueSql, EveryColumnHasItsWidthAndTheSendingMomentHasNoSeconds)
{
    const QString sql = EmailQueueSql::Insert(sample(), DbKind::SqlServer);
    // Column widths in order: DE 50, DENOME 40, PARA 250, PARANOME 40, COPIAESC 250, COPIA 250,
    // ASSUNTO 80, MENSAGEM 2000, ANEXO1 151, ANEXO2 150, Documento 10, NUMERO 10, with DATAEFE
    // NULL. The queued 09:30:47 is stored as 09:30:00.
    EXPECT_EQ(sql,
              QStringLiteral("INSERT INTO GRLAEVML( DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, "
                             "MENSAGEM, ANEXO1, ANEXO2, Documento, NUMERO, DATAEFE) VALUES ( '") +
                  QStringLiteral("eu@x.com").leftJustified(50) + QStringLiteral("', '") + QString(40, u' ') +
                  QStringLiteral("', '") + QStringLiteral("voce@x.com").leftJustified(250) + QStringLiteral("', '") +
                  QString(40, u' ') + QStringLiteral("', '2026/12/10 09:30:00', '") + QString(250, u' ') +
                  QStringLiteral("', '") + QString(250, u' ') + QStringLiteral("', '") +
                  QStringLiteral("Oi").leftJustified(80) + QStringLiteral("', '") +
                  QStringLiteral("linha 1\nlinha 2").leftJustified(2000) + QStringLiteral("', '") +
                  QStringLiteral("\"C:\\mail\\d''agua.txt\"").leftJustified(151) + QStringLiteral("', '") +
                  QString(150, u' ') + QStringLiteral("', '") + QString(10, u' ') + QStringLiteral("', '") +
                  QString(10, u' ') + QStringLiteral("', NULL )"));
}

TEST(SummaryFileRules, TheCompanyLineFollowsTheTypeAndLongTextsArePrintedInPieces)
{
    SummaryFileRules::Occurrence o;
    o.companyName = QStringLiteral("Empresa");
    // After trimming the leading blanks and the CRLF, 120 characters remain: 55 a's, 54 b's, the
    // apostrophe and 10 c's.
    o.observation = QStringLiteral("  ") + QString(55, u'a') + QString(54, u'b') + u'\'' + QString(10, u'c') +
                    QStringLiteral("\r\n");
    const struct {
        const char* type;
        const char* label;
    } cases[] = {{"C", "CLIENTE    : "}, {"O", "CLIENTE    : "}, {"F", "FORNECEDOR : "},
                 {"R", "REPRESENT. : "}, {"T", "TRANSP.    : "}, {"X", nullptr}};
    for (const auto& c : cases) {
        o.companyType = QString::fromLatin1(c.type);
        const QStringList lines = SummaryFileRules::OccurrenceLines(o);
        if (!c.label) {
            EXPECT_EQ(lines[2], QStringLiteral("OCORRENCIA :            ")) << c.type;
            continue;
        }
        // Each label is 13 characters, and the name is padded to 55 with one blank after it.
        EXPECT_EQ(lines[2], QString::fromLatin1(c.label) + QStringLiteral("Empresa").leftJustified(55) + u' ') << c.type;
        // 120 characters after trimming: pieces of 55, 55 and 10; the apostrophe became a blank.
        EXPECT_EQ(lines.mid(12), (QStringList{QString(13, u' ') + QString(55, u'a') + u' ',
                                              QString(13, u' ') + QString(54, u'b') + QStringLiteral("  "),
                                              QString(13, u' ') + QString(10, u'c') + u' '}))
            << c.type;
    }
}

TEST(SummaryFileRules, TheBodyLeavesOutEmptyTextsAndCutsTheOthersInLinesOf80)
{
    // The description is trimmed under its fixed heading, a blank-only text drops its heading, and
    // an empty line separates sections. An 81-character text splits into 80 characters and 1.
    EXPECT_EQ(SummaryFileRules::Body(QStringLiteral(" Desc "), QStringLiteral("H1"), QStringLiteral("  \n "),
                                     QStringLiteral("H2"), QString(81, u'x')),
              QStringLiteral("Descrição\nDesc\n\nH2\n") + QString(80, u'x') + QStringLiteral("\nx\n"));
    // When the description is empty only the separating newline remains, and a newline inside a
    // text turns into a blank ("a\nb" becomes "a b").
    EXPECT_EQ(SummaryFileRules::Body(QString(), QStringLiteral("H1"), QStringLiteral("a\nb"), QStringLiteral("H2"),
                                     QString()),
              QStringLiteral("\nH1\na b\n"));
}

// A summary keeps every character the database holds, in UTF-8 after a byte-order mark, and is not
// left readable by every user of the machine.
TEST(SummaryFileRules, TheFileKeepsEveryCharacterAndIsTheOwnersAndGroupsAlone)
{
    QTemporaryDir dir;
    const QStringList lines{QStringLiteral("DESCRICAO  : conteúdo 日本語 🐧"), QStringLiteral("FIM")};
    // Write reports ok, the path it wrote and an error text. The error is printed only when
    // writing fails.
    const SummaryFileRules::Written written = SummaryFileRules::Write(dir.path(), QStringLiteral("A1"), lines);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    QFile file(written.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte-order mark, and every line, the last included, ends in
    // CRLF.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + lines[0].toUtf8() + "\r\n" + lines[1].toUtf8() + "\r\n");
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

}  // namespace
