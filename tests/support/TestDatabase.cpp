/*
 * Creates a throwaway database for a test, either an SQLite file or a uniquely named PostgreSQL
 * database on the server named by MIRT_TEST_PG, and hands out connections to it. The destructor
 * drops a PostgreSQL database it created. Loading the schema is a separate call, so a suite can
 * build its own tables instead.
 */
#include "TestDatabase.h"

#include "core/ProgramKeys.h"
#include "db/SqlScript.h"
#include "db/SqliteFile.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

std::string EngineName(TestEngine engine)
{
    return engine == TestEngine::Sqlite ? "SQLite" : "PostgreSQL";
}

QString TestDatabase::postgresAdminConnectString()
{
    const QString base = qEnvironmentVariable("MIRT_TEST_PG");
    if (base.isEmpty())
        throw std::runtime_error("MIRT_TEST_PG is not set: run the tests through scripts/test.sh, which starts "
                                 "the PostgreSQL test server");
    // The settings in MIRT_TEST_PG get a Database entry appended: postgres for this admin
    // connection, from which databases are created and dropped, and the test database's name for
    // the test's own connections.
    return base + QStringLiteral("Database=postgres;");
}

TestDatabase::TestDatabase(TestEngine engine) : engine_(engine)
{
    if (engine == TestEngine::Sqlite) {
        const QString file = dir_.filePath(QStringLiteral("suite.db"));
        if (!SqliteFile::CreateEmpty(file))
            throw std::runtime_error("cannot create " + file.toStdString());
        connectString_ = QStringLiteral("Driver={SQLite3};Database=%1;").arg(file);
        // WAL keeps readers from blocking writers, as in the demo database.
        Database db;
        db.open(connectString_);
        db.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        return;
    }
    // Sixteen hex digits of a fresh UUID make the name unique per test and, after the fixed
    // prefix, a valid unquoted identifier.
    pgName_ = QStringLiteral("mirt_test_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    Database admin;
    admin.open(postgresAdminConnectString());
    admin.execute(QStringLiteral("CREATE DATABASE %1").arg(pgName_));
    connectString_ = qEnvironmentVariable("MIRT_TEST_PG") + QStringLiteral("Database=%1;").arg(pgName_);
}

TestDatabase::~TestDatabase()
{
    if (pgName_.isEmpty())
        return;
    try {
        Database admin;
        admin.open(postgresAdminConnectString());
        // FORCE ends connections still open on the database so the drop does not fail on them; any
        // error is swallowed because the destructor must not throw.
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
    } catch (...) {
        // A database left behind dies with the throwaway server.
    }
}

QString TestDatabase::dbKind() const
{
    return engine_ == TestEngine::Sqlite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL");
}

void TestDatabase::loadSchema(Database& db) const
{
    const QString file = QStringLiteral(MIRT_SCHEMA_DIR) +
                         (engine_ == TestEngine::Sqlite ? QStringLiteral("/sqlite.sql") : QStringLiteral("/postgresql.sql"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    // The script is split into single statements before it is written.
    db.write(SqlScript::Split(QString::fromUtf8(f.readAll())));
}

std::unique_ptr<Database> TestDatabase::connect() const
{
    auto db = std::make_unique<Database>();
    db->setLockWait(TestLockWait);
    db->open(connectString_);
    return db;
}

bool PostgresServerConfigured()
{
    return !qEnvironmentVariableIsEmpty("MIRT_TEST_PG");
}

void InstallTestKeys()
{
    // Keys are installed once per process; later calls return early.
    if (ProgramKeys::IsInstalled())
        return;
    QString error;
    const auto keys = ProgramKeys::Load(QStringLiteral(MIRT_KEYS_FILE), &error);
    if (!keys)
        throw std::runtime_error(error.toStdString());
    ProgramKeys::Install(*keys);
}
