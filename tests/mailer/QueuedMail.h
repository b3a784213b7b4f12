/*
 * Builds and runs, on a given database, one INSERT into the e-mail queue table from a struct whose
 * fields default to a complete sample mail, so a test sets only what it checks. insert() pads each
 * text to its column width, quotes attachment paths that are not empty and turns queuedAt into the
 * engine's date-time literal; DATAEFE is always NULL, so the row is still waiting.
 */
#pragma once

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/Database.h"

#include <QDateTime>
#include <QString>

// A GRLAEVML row as the module's screens queue it: every text padded with blanks to its column width,
// attachment paths between double quotes, DATAEFE NULL.
struct QueuedMail {
    QString from = QStringLiteral("suporte@empresa.com.br");
    QString fromName = QStringLiteral("Suporte");
    QString to = QStringLiteral("cliente@cliente.com.br");
    QString cc;
    QString bcc;
    QString subject = QStringLiteral("Assunto");
    QString body = QStringLiteral("Mensagem");
    QString attachment1;  // a path; quoted here
    QString attachment2;
    QDateTime queuedAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0));

    void insert(Database& db, const QString& dbKind) const
    {
        // An empty path stays empty rather than becoming a pair of quotes, so an absent attachment
        // pads to blanks only.
        auto path = [](const QString& p) { return p.isEmpty() ? QString() : QLatin1Char('"') + p + QLatin1Char('"'); };
        // queuedAt becomes DDMMYYYYHHMM plus "00" seconds, the 14-digit form SqlDateTime takes;
        // bcc goes to COPIAESC and cc to COPIA, and PARANOME, DOCUMENTO and NUMERO are always
        // blank.
        db.write(QStringLiteral("INSERT INTO GRLAEVML (DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, MENSAGEM, "
                                "ANEXO1, ANEXO2, DOCUMENTO, NUMERO, DATAEFE) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, "
                                "%12, %13, NULL)")
                     .arg(Sql::Padded(from, 50), Sql::Padded(fromName, 40), Sql::Padded(to, 250), Sql::Padded(QString(), 40),
                          SqlDateTime(queuedAt.toString(QStringLiteral("ddMMyyyyHHmm")) + QStringLiteral("00"), dbKind),
                          Sql::Padded(bcc, 250), Sql::Padded(cc, 250), Sql::Padded(subject, 80), Sql::Padded(body, 2000),
                          Sql::Padded(path(attachment1), 150), Sql::Padded(path(attachment2), 150), Sql::Padded(QString(), 10),
                          Sql::Padded(QString(), 10)));
    }
};
