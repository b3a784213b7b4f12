/*
 * Holds one queue row as plain strings and renders it as INSERT statement text, which the caller
 * runs itself. The queued and delivered moments are given directly as 14-digit strings, and a
 * delivered moment that is not empty makes the row one that was already sent.
 */
#pragma once

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <QString>

// Rows of the e-mail queue as its writers store them: every text blank-padded to its column, the
// attachments as quoted paths, DATAEFE NULL until the mail is delivered.
struct MailRow {
    QString from = QStringLiteral("ana@empresa.com.br");
    QString fromName = QStringLiteral("Ana Souza");
    // No default recipient: a test that leaves it empty queues a mail whose PARA is blanks only.
    QString to;
    QString blindCopy;
    QString copy;
    QString subject = QStringLiteral("Assunto");
    QString body = QStringLiteral("Corpo");
    QString attachment1;
    QString attachment2;
    QString document;
    QString number;
    QString queued = QStringLiteral("05012024080000");  // DDMMYYYYHHMMSS
    QString delivered;                                  // empty: still waiting
};

// Columns follow the table order, each value padded through Sql::PaddedVerbatim to its width;
// blindCopy lands in COPIAESC and copy in COPIA, and PARANOME is always blank. DATAEFE is NULL
// only while delivered is empty, otherwise the same kind of date-time literal as DATAENVIO.
inline QString InsertMail(const MailRow& m, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO GRLAEVML( DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, "
                          "MENSAGEM, ANEXO1, ANEXO2, Documento, NUMERO, DATAEFE) VALUES ( ") +
           Sql::PaddedVerbatim(m.from, 50) + QStringLiteral(", ") + Sql::PaddedVerbatim(m.fromName, 40) + QStringLiteral(", ") +
           Sql::PaddedVerbatim(m.to, 250) + QStringLiteral(", ") + Sql::PaddedVerbatim(QString(), 40) + QStringLiteral(", ") +
           SqlDateTime(m.queued, dbKind) + QStringLiteral(", ") + Sql::PaddedVerbatim(m.blindCopy, 250) +
           QStringLiteral(", ") + Sql::PaddedVerbatim(m.copy, 250) + QStringLiteral(", ") + Sql::PaddedVerbatim(m.subject, 80) +
           QStringLiteral(", ") + Sql::PaddedVerbatim(m.body, 2000) + QStringLiteral(", ") + Sql::PaddedVerbatim(m.attachment1, 150) +
           QStringLiteral(", ") + Sql::PaddedVerbatim(m.attachment2, 150) + QStringLiteral(", ") +
           Sql::PaddedVerbatim(m.document, 10) + QStringLiteral(", ") + Sql::PaddedVerbatim(m.number, 10) + QStringLiteral(", ") +
           (m.delivered.isEmpty() ? QStringLiteral("NULL") : SqlDateTime(m.delivered, dbKind)) + QStringLiteral(" )");
}
