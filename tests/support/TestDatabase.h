#pragma once

#include "db/Database.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <ostream>

// The engines every database test runs on.
enum class TestEngine { Sqlite, Postgresql };

std::string EngineName(TestEngine engine);
inline void PrintTo(TestEngine engine, std::ostream* os) { *os << EngineName(engine); }

// The tests' wait for another connection's lock: long enough for a write that holds a lock for a
// moment (several workstations saving at once), short enough for the tests of a lock held throughout.
inline constexpr std::chrono::milliseconds TestLockWait{300};

// A fresh, empty database of the engine, dropped again at the end of the test. PostgreSQL tests reach
// the throwaway server started by the test command through MIRT_TEST_PG (a connect string without
// the database name).
class TestDatabase {
public:
    explicit TestDatabase(TestEngine engine);
    ~TestDatabase();

    TestEngine engine() const { return engine_; }
    const QString& connectString() const { return connectString_; }
    QString dbKind() const;  // "SQLITE" or "POSTGRESQL"

    // Creates the suite's tables from the schema file of the engine.
    void loadSchema(Database& db) const;

    // A new connection to this database, which waits TestLockWait for another connection's lock.
    std::unique_ptr<Database> connect() const;

    // Connect string of the PostgreSQL maintenance database (to create, drop or watch databases).
    static QString postgresAdminConnectString();

private:
    TestEngine engine_;
    QString connectString_;
    QString pgName_;
    QTemporaryDir dir_;
};

// Whether the PostgreSQL test server is configured (MIRT_TEST_PG).
bool PostgresServerConfigured();

// Skips the test, with the reason, when it needs the PostgreSQL server and none is configured: a plain
// ctest then runs the SQLite cases alone. The test command always starts the server.
#define SKIP_WITHOUT_SERVER(engine)                                                                     \
    if ((engine) == TestEngine::Postgresql && !PostgresServerConfigured())                              \
    GTEST_SKIP() << "no PostgreSQL test server configured (MIRT_TEST_PG is not set; scripts/test.sh starts one)"

// Runs the parameterised suite on SQLite and on PostgreSQL, each case named after its engine.
#define INSTANTIATE_ON_BOTH_ENGINES(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(TestEngine::Sqlite, TestEngine::Postgresql),     \
                             [](const auto& info) { return EngineName(info.param); })

// Installs the program's keys file of the source tree (once per process).
void InstallTestKeys();

// The first cell of the statement's first row ("" for NULL), or "<none>" when it gives no row.
inline QString FirstCell(Database& db, const QString& sql)
{
    const ResultSet rows = db.read(sql);
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.value(0, 0);
}

// The number in the statement's first cell (a COUNT, say); a statement that gives no number fails the test.
inline long long NumberIn(Database& db, const QString& sql)
{
    const QString cell = FirstCell(db, sql);
    bool ok = false;
    const long long number = cell.toLongLong(&ok);
    EXPECT_TRUE(ok) << sql.toStdString() << " gave " << cell.toStdString();
    return number;
}
