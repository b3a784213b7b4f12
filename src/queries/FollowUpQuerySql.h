#pragma once

#include <QString>

// The statements of the follow-up by occurrence query: one client's occurrences, and for each of them
// its follow-up entries and responses.
namespace FollowUpQuerySql {

// The filters as the validation leaves them: codes normalised, dates as "DDMMYYYY" or empty, texts
// already passed through StripQuotes.
struct Filters {
    QString companyType;  // 1 character
    QString companyCode;  // 5 digits
    QString occurrenceFrom, occurrenceTo;
    QString occurrenceStatusFrom, occurrenceStatusTo;  // 2 characters each
    bool occurrenceActive = true, occurrenceInactive = false;
    bool occurrenceOpen = true, occurrenceConcluded = false;
    QString followUpFrom, followUpTo;
    QString followUpStatusFrom, followUpStatusTo;
    bool followUpActive = true, followUpInactive = false;
    bool followUpOpen = true, followUpConcluded = false;
    QString responseFrom, responseTo;
    bool responseOpen = true, responseConcluded = false;
    QString contact, subject, text;
};

QString CompanyName(const QString& type, const QString& code);

// The occurrences, newest number first.
QString Occurrences(const Filters& filters, const QString& dbKind);
// The follow-ups and responses of one occurrence, by date and stored time.
QString Children(const Filters& filters, const QString& occurrence, const QString& dbKind);
// Whether the product reads the entries of every listed occurrence at once (ListedChildren) rather
// than one occurrence at a time (Children): a client with thousands of occurrences would otherwise
// wait for as many round trips.
bool ChildrenInOneStatement(const QString& dbKind);
// The follow-ups and responses of every occurrence Occurrences lists, as Children gives them, with the
// occurrence number in a 15th column; by that number, then by date and stored time.
QString ListedChildren(const Filters& filters, const QString& dbKind);

// The stored "HHMM" of the table's HORA column shown as "HH:MM".
QString TimeExpression(const QString& table, const QString& dbKind);

// The lookups of the status fields and of the company code (F3).
QString OccurrenceStatusLookup();
QString FollowUpStatusLookup();
QString CompaniesWithOccurrencesLookup();

}  // namespace FollowUpQuerySql
