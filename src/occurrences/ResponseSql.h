#pragma once

#include "OccurrenceEntrySql.h"
#include "parts/OccurrenceMail.h"

#include <QString>

// The statements of the responses to an occurrence (RESPOCOR).
namespace ResponseSql {

using Key = OccurrenceEntrySql::Key;

// One response as the response screens write it. Dates are DDMMYYYY digits, the time HHMM.
struct Entry {
    Key key;
    QString date;
    QString time;
    QString responsible;  // MATRICULA, 15
    QString delivery;     // DATARESP
    QString response;     // 5,000 (4,000 on "ORACLE")
    QString document;     // the attachment path, or empty
    bool concluded = false;
    QString today;        // DDMMYYYY
    QString userId;       // CODIGOMATRICULA, the last writer
};

// The responses of the occurrence, newest first.
QString Listing(const Key& key);

QString Insert(const Entry& entry, const QString& dbKind);
QString Update(const Entry& entry, const QString& dbKind);

// The response that records a response e-mail sent from a response screen.
QString InsertMailSent(const Key& key, const MailSending& sending, const QString& dbKind);

}  // namespace ResponseSql
