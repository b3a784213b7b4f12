/*
 * Produces the single INSERT that queues a mail in GRLAEVML, every text cut or padded to its
 * column through the quoting helpers. Attachments take their own path that keeps the characters of
 * the file name and, on SybaseAny, doubles backslashes, the same form Body in EmailQuerySql
 * compares against.
 */
#include "EmailQueueSql.h"

#include "core/Dates.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

namespace EmailQueueSql {

QString QuotedPath(const QString& path)
{
    // Trimmed first, so the quotes sit directly against the path.
    return QLatin1Char('"') + path.trimmed() + QLatin1Char('"');
}

QString StoredAttachment(const QString& attachment, const QString& dbKind)
{
    const QString value = dbKind == DbKind::SybaseAny ? DoubleBackslashes(attachment) : attachment;
    return Sql::PaddedVerbatim(value, AttachmentCharacters);
}

QString Insert(const Row& row, const QString& dbKind)
{
    // The moment to the minute plus "00" stores the seconds as zero.
    const QString queuedAt = SqlDateTime(row.queuedAt.toString(DateFormat::FieldMoment) + QStringLiteral("00"),
                                         dbKind);
    const QString blanks10 = Sql::Padded({}, DocumentCharacters);
    // %12 fills both DOCUMENTO and NUMERO with ten blanks; PARANOME is always blank; DATAEFE NULL
    // puts the mail in the query's waiting blocks.
    return QStringLiteral("INSERT INTO GRLAEVML( DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, "
                          "MENSAGEM, ANEXO1, ANEXO2, Documento, NUMERO, DATAEFE) VALUES ( %1, %2, %3, %4, %5, %6, %7, "
                          "%8, %9, %10, %11, %12, %12, NULL )")
        .arg(Sql::Padded(row.from, AddressCharacters), Sql::Padded(row.fromName, NameCharacters),
             Sql::Padded(row.to, ListCharacters), Sql::Padded({}, NameCharacters), queuedAt,
             Sql::Padded(row.bcc, ListCharacters), Sql::Padded(row.cc, ListCharacters),
             Sql::Padded(row.subject, SubjectCharacters), Sql::Padded(row.body, BodyCharacters),
             StoredAttachment(row.attachment1, dbKind), StoredAttachment(row.attachment2, dbKind), blanks10);
}

}  // namespace EmailQueueSql
