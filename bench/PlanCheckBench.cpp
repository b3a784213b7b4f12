// Checks that the register's statements reach the occurrence tables through an index: asks the
// engine for each statement's plan on a large database (the demo at 250,000 occurrences) and fails
// when one of them reads a whole occurrence table. The walks to the neighbouring client (the register,
// the follow-ups and responses, the commercial actions, the company e-mail addresses) must seek their
// key: a plan that reads the key's index from one end fails as well. Each walk's first row is timed.
//
//   plan_check "CONNECT STRING" [TYPE CODE] [DBKIND]     (default C 00100, SQLITE)
//
// Exit status 0 when every statement uses an index and every walk seeks, 1 otherwise; each plan is printed.

#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlDialect.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "commercial/CommercialActionSql.h"
#include "email/CompanyEmailSql.h"
#include "occurrences/OccurrenceEntrySql.h"
#include "occurrences/OccurrenceSql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The tables that grow with the occurrences.
const QRegularExpression SqliteFullScan(
    QStringLiteral("^SCAN (CADOCOR|OBSOCOR|HISTOCOR|RESPOCOR|HORASRECOCOR|APONTAMENTO)\\b(?!.*USING (COVERING )?INDEX)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression PostgresFullScan(
    QStringLiteral("Seq Scan on (cadocor|obsocor|histocor|respocor|horasrecocor|apontamento)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// A seek: SQLite searches the table (or its index) by a key range; PostgreSQL's index scan has a
// condition on the index.
const QRegularExpression SqliteSeek(QStringLiteral("^SEARCH \\w+ USING (COVERING )?INDEX"),
                                    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression PostgresSeek(QStringLiteral("^Index Cond:"), QRegularExpression::CaseInsensitiveOption);

struct Checked {
    const char* name;
    QString sql;
    bool walk = false;  // must seek its key, and is timed
};

// The median of five reads of the statement's first row, in milliseconds.
double FirstRowMilliseconds(Database& db, const QString& sql)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        db.readFirst(sql);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QList<Checked> Statements(const QString& dbKind, const QString& type, const QString& code)
{
    using namespace OccurrenceSql;
    using OccurrenceEntrySql::Table;
    const QString now = SqlDateTime(QStringLiteral("10122026093000"));
    const Key key{type, code, QStringLiteral("0000000001")};
    const Key entryFrom{type, code, QStringLiteral("0000000005")};
    using CommercialDirection = CommercialActionSql::Direction;
    return {
        {"next company", Neighbour(Direction::Next, dbKind, type, code), true},
        {"previous company", Neighbour(Direction::Previous, dbKind, type, code), true},
        {"next follow-up", OccurrenceEntrySql::Neighbour(Table::FollowUps, Direction::Next, dbKind, entryFrom), true},
        {"previous follow-up", OccurrenceEntrySql::Neighbour(Table::FollowUps, Direction::Previous, dbKind, entryFrom), true},
        {"next response", OccurrenceEntrySql::Neighbour(Table::Responses, Direction::Next, dbKind, entryFrom), true},
        {"previous response", OccurrenceEntrySql::Neighbour(Table::Responses, Direction::Previous, dbKind, entryFrom), true},
        {"next action", CommercialActionSql::Neighbour(CommercialDirection::Next, dbKind, type, code), true},
        {"previous action", CommercialActionSql::Neighbour(CommercialDirection::Previous, dbKind, type, code), true},
        {"next e-mail", CompanyEmailSql::Next(dbKind, type, code), true},
        {"previous e-mail", CompanyEmailSql::Previous(dbKind, type, code), true},
        {"total counter", Count(Counter::Total, type, code, now)},
        {"pending counter", Count(Counter::Pending, type, code, now)},
        {"late counter", Count(Counter::Late, type, code, now)},
        {"concluded counter", Count(Counter::Concluded, type, code, now)},
        {"listing", Listing(type, code)},
        {"find", Find(key)},
        {"highest number", HighestNumber(type, code)},
        {"observations", Observations(key)},
        {"time entries", TimeEntries(key, EntryDate::Any, {})},
        {"responses", ResponseCount(key)},
        {"number list", NumberList(type, code)},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: plan_check CONNECT_STRING [TYPE CODE] [DBKIND]\n");
        return 2;
    }
    const QString type = argc > 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("C");
    const QString code = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("00100");
    const QString dbKind = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("SQLITE");
    Database db;
    db.open(QString::fromLocal8Bit(argv[1]));
    const bool sqlite = db.engine() == Database::Engine::Sqlite;
    Session().DbKind = dbKind;

    const QList<Checked> statements = Statements(dbKind, type, code);
    int failures = 0;
    for (const Checked& checked : statements) {
        ResultSet plan;
        try {
            // PostgreSQL plans a cursor, as the program reads through one, for its first rows.
            Transaction cursor(db);
            plan = db.read((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN DECLARE c CURSOR FOR ")) +
                           checked.sql);
        } catch (const DbError& e) {
            std::printf("%-18s CANNOT BE PLANNED: %s\n    %s\n", checked.name, e.what(), qPrintable(checked.sql));
            ++failures;
            continue;
        }
        const int detail = sqlite ? plan.columnCount() - 1 : 0;
        bool full = false, seeks = false;
        QStringList lines;
        for (int r = 0; r < plan.rowCount(); ++r) {
            const QString line = plan.value(r, detail).trimmed();
            lines << line;
            full = full || (sqlite ? SqliteFullScan : PostgresFullScan).match(line).hasMatch();
            seeks = seeks || (sqlite ? SqliteSeek : PostgresSeek).match(line).hasMatch();
        }
        const bool failed = full || (checked.walk && !seeks);
        const QString verdict = full ? QStringLiteral("READS A WHOLE TABLE")
                                : checked.walk && !seeks ? QStringLiteral("DOES NOT SEEK ITS KEY")
                                : checked.walk ? QStringLiteral("seeks, first row in %1 ms").arg(FirstRowMilliseconds(db, checked.sql), 0, 'f', 1)
                                               : QStringLiteral("indexed");
        std::printf("%-18s %s\n    %s\n", checked.name, qPrintable(verdict), qPrintable(lines.join(QStringLiteral("\n    "))));
        failures += failed ? 1 : 0;
    }
    std::printf("%d of %lld statements read a whole occurrence table or walk without seeking\n", failures,
                qlonglong(statements.size()));
    return failures == 0 ? 0 : 1;
}
