#pragma once

#include "OccurrenceSql.h"
#include "parts/OccurrenceMail.h"

#include <QString>

// What the follow-up entries (HISTOCOR) and the responses (RESPOCOR) of an occurrence share: an entry
// is addressed by the occurrence key, its date and its time; its long text and its attachment path are
// stored fixed-width; the menu screens check the company and the occurrence and walk from one
// occurrence with entries to the next.
namespace OccurrenceEntrySql {

using Key = OccurrenceSql::Key;
using Direction = OccurrenceSql::Direction;

enum class Table { FollowUps, Responses };

inline constexpr int TextCharacters = 5000;        // the long text, blank-padded
inline constexpr int OracleTextCharacters = 4000;  // what "ORACLE" takes of it
inline constexpr int DocumentCharacters = 80;      // the attachment path

// The long text quoted for the statement: padded with blanks to 5,000 characters, its first 4,000
// only on "ORACLE".
QString LongText(const QString& text, const QString& dbKind);
// The attachment path quoted: 80 blanks when there is none, else the path padded to 80 characters,
// its backslashes doubled first on "SYBASEANY".
QString Document(const QString& path, const QString& dbKind);

// The concluded flag as stored: 'S' or 'N', quoted.
QString Concluded(bool concluded);

// The WHERE clause of a change of the entry at a date (DDMMYYYY) and time (HHMM) of the occurrence.
QString ChangeWhere(const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind);
// The delete of that entry.
QString Delete(Table table, const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind);

// What an entry that records a sent e-mail takes from the sending, in either family: its address, its
// attachment and the day it is written.
template <typename Entry>
Entry MailSentEntry(const Key& key, const MailSending& sending)
{
    Entry e;
    e.key = key;
    e.date = sending.date;
    e.time = sending.time;
    e.document = sending.attachment;
    e.today = sending.date;
    return e;
}

// The entry at a date (DDMMYYYY) and time (HHMM) of the occurrence, if any.
QString Find(Table table, const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind);

// The menu screens' checks of the company and the occurrence.
QString CompanyOccurrences(const QString& type, const QString& code);
QString Occurrence(const Key& key);

// The first entry of the neighbouring occurrence that has entries, in the order of type, code and
// number; the number is compared blank-padded to 10 characters.
QString Neighbour(Table table, Direction direction, const QString& dbKind, const Key& from);

// The key the walk starts from again when it finds no neighbour.
Key WrapKey(Direction direction);

// A stored date as the grid shows it ("DD/MM/YYYY", 10 blanks for NULL), as its sort key
// ("YYYYMMDD", zeros for NULL) and as field digits ("DDMMYYYY").
QString GridDate(QStringView dbText, bool isNull);
QString GridDateKey(QStringView dbText, bool isNull);
// HHMM as "HH:MM".
QString GridTime(QStringView hhmm);

// A stored attachment path as the screens show it: pairs of backslashes reduced to one, trailing
// blanks removed.
QString ShownDocument(QStringView stored);

}  // namespace OccurrenceEntrySql
