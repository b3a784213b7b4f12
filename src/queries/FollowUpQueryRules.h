#pragma once

#include "FollowUpQuerySql.h"

#include <QHash>
#include <QList>
#include <QString>

class Database;

// The follow-up entries and responses the follow-up query shows under each of its occurrences.
namespace FollowUpQueryRules {

// One entry as the grid shows it, its texts without their padding.
struct Entry {
    bool followUp = false;  // a follow-up entry; a response otherwise
    QString date;           // the date it is shown at, as the database gives it
    bool dateNull = false;
    QString time;           // "HH:MM"
    QString contact, subject, text, attachment, status, active, user, concluded;
};

// The entries of one run of the query. Where the product allows (FollowUpQuerySql::ChildrenInOneStatement),
// the first request reads those of every listed occurrence in one statement and each later one is
// answered from them; elsewhere each occurrence's entries are read when asked for.
class Entries {
public:
    Entries(Database& db, FollowUpQuerySql::Filters filters, QString dbKind);

    // The occurrence's entries by date and time; each occurrence is asked for once.
    QList<Entry> of(const QString& occurrence);

private:
    Database& db_;
    FollowUpQuerySql::Filters filters_;
    QString dbKind_;
    bool read_ = false;
    QHash<QString, QList<Entry>> byOccurrence_;
};

}  // namespace FollowUpQueryRules
