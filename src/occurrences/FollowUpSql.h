#pragma once

#include "OccurrenceEntrySql.h"
#include "parts/OccurrenceMail.h"

#include <QString>

// The statements of the follow-up entries of an occurrence (HISTOCOR).
namespace FollowUpSql {

using Key = OccurrenceEntrySql::Key;

// One entry as the follow-up screens write it. Dates are DDMMYYYY digits, the time HHMM.
struct Entry {
    Key key;
    QString date;
    QString time;
    QString status;    // 2
    QString userId;    // MATRICULA, the last writer
    QString contact;   // 55
    QString subject;   // 55
    QString value;     // the amount as AmountToSql gives it
    QString history;   // 5,000 (4,000 on "ORACLE")
    QString document;  // the attachment path, or empty
    bool concluded = false;
    QString today;     // DDMMYYYY
};

inline constexpr int ContactCharacters = 55;
inline constexpr int SubjectCharacters = 55;

// The entries of the occurrence with their status descriptions, newest first.
QString Listing(const Key& key);
QString Status(const QString& code);
QString StatusList();

QString Insert(const Entry& entry, const QString& dbKind);
QString Update(const Entry& entry, const QString& dbKind);

// The follow-up that records an occurrence e-mail sent from the register.
QString InsertMailSent(const Key& key, const MailSending& sending, const QString& dbKind);

}  // namespace FollowUpSql
