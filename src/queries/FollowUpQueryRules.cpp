/*
 * Turns the rows of the follow-up statements into Entry values and hands them out one occurrence
 * at a time. Where the product allows it, one statement is read on the first request and its rows
 * are split by occurrence number; otherwise each request reads its own statement.
 */
#include "FollowUpQueryRules.h"

#include "core/Values.h"
#include "db/Database.h"

namespace FollowUpQueryRules {

namespace {

QString TrimmedEnd(QStringView text)
{
    return TrimmedRight(text).toString();
}

// The entry of a row of FollowUpQuerySql::Children or ListedChildren.
Entry EntryOf(const RowView& row)
{
    // Columns 1, 3 and 13 are not kept. Contact and attachment lose blanks on both sides, the
    // other texts only trailing ones.
    Entry e;
    e.followUp = row.view(0) == u"1";
    e.date = row.view(2).toString();
    e.dateNull = row.isNull(2);
    e.time = row.view(4).toString();
    e.contact = row.view(5).trimmed().toString();
    e.subject = TrimmedEnd(row.view(6));
    e.text = TrimmedEnd(row.view(7));
    e.attachment = row.view(8).trimmed().toString();
    e.status = TrimmedEnd(row.view(9));
    e.active = row.view(10).toString();
    e.user = TrimmedEnd(row.view(11));
    e.concluded = row.view(12).toString();
    return e;
}

// The column of ListedChildren with the occurrence number.
constexpr int NumberColumn = 14;

}  // namespace

Entries::Entries(Database& db, FollowUpQuerySql::Filters filters, QString dbKind)
    : db_(db), filters_(std::move(filters)), dbKind_(std::move(dbKind))
{
}

QList<Entry> Entries::of(const QString& occurrence)
{
    if (!FollowUpQuerySql::ChildrenInOneStatement(dbKind_)) {
        QList<Entry> entries;
        db_.readEach(FollowUpQuerySql::Children(filters_, occurrence, dbKind_), [&](const RowView& row) {
            entries << EntryOf(row);
            return true;
        });
        return entries;
    }
    if (!read_) {
        read_ = true;
        // Rows come ordered by occurrence, then date and time, so each occurrence's list is
        // already in that order.
        db_.readEach(FollowUpQuerySql::ListedChildren(filters_, dbKind_), [&](const RowView& row) {
            byOccurrence_[row.view(NumberColumn).toString()] << EntryOf(row);
            return true;
        });
    }
    // take removes the list, so asking again for the same occurrence gives an empty list, as does
    // an occurrence with no rows; the keys are the NUMERO text exactly as read.
    return byOccurrence_.take(occurrence);
}

}  // namespace FollowUpQueryRules
