// Checks that the register's statements reach the occurrence tables through an index: asks the
// engine for each statement's plan on a large database (the demo at 250,000 occurrences) and fails
// when one of them reads a whole occurrence table.
//
//   plan_check "CONNECT STRING" [TYPE CODE] [DBKIND]     (default C 00100, SQLITE)
//
// Exit status 0 when every statement uses an index, 1 otherwise; each plan is printed.

#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlDialect.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "occurrences/OccurrenceSql.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The tables that grow with the occurrences.
const QRegularExpression SqliteFullScan(
    QStringLiteral("^SCAN (CADOCOR|OBSOCOR|HISTOCOR|RESPOCOR|HORASRECOCOR|APONTAMENTO)\\b(?!.*USING (COVERING )?INDEX)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression PostgresFullScan(
    QStringLiteral("Seq Scan on (cadocor|obsocor|histocor|respocor|horasrecocor|apontamento)\\b"),
    QRegularExpression::CaseInsensitiveOption);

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

    using namespace OccurrenceSql;
    const QString now = SqlDateTime(QStringLiteral("10122026093000"));
    const Key key{type, code, QStringLiteral("0000000001")};
    const QList<std::pair<const char*, QString>> statements = {
        {"next company", Neighbour(Direction::Next, dbKind, type, code)},
        {"previous company", Neighbour(Direction::Previous, dbKind, type, code)},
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
    int failures = 0;
    for (const auto& [name, sql] : statements) {
        ResultSet plan;
        try {
            // PostgreSQL plans a cursor, as the program reads through one, for its first rows.
            Transaction cursor(db);
            plan = db.read((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN DECLARE c CURSOR FOR ")) + sql);
        } catch (const DbError& e) {
            std::printf("%-18s CANNOT BE PLANNED: %s\n    %s\n", name, e.what(), qPrintable(sql));
            ++failures;
            continue;
        }
        const int detail = sqlite ? plan.columnCount() - 1 : 0;
        bool full = false;
        QStringList lines;
        for (int r = 0; r < plan.rowCount(); ++r) {
            const QString line = plan.value(r, detail).trimmed();
            lines << line;
            full = full || (sqlite ? SqliteFullScan : PostgresFullScan).match(line).hasMatch();
        }
        std::printf("%-18s %s\n    %s\n", name, full ? "READS A WHOLE TABLE" : "indexed",
                    qPrintable(lines.join(QStringLiteral("\n    "))));
        failures += full ? 1 : 0;
    }
    std::printf("%d of %lld statements read a whole occurrence table\n", failures, qlonglong(statements.size()));
    return failures == 0 ? 0 : 1;
}
