#pragma once

#include <QString>
#include <QStringList>

class Database;

// The suite schema files shipped in the program folder's "schema" folder, and what the demo
// tool does with them.
class DemoSchema {
public:
    static QString FileName(const QString& dbKind);  // "sqlite.sql" or "postgresql.sql"

    // The tables a schema script creates, in its order.
    static QStringList TableNames(const QString& script);

    // Those of `tables` that already exist in the connected PostgreSQL database's current schema.
    static QStringList ExistingTables(Database& db, const QStringList& tables);

    // Drops the tables (and whatever depends on them), all in one transaction.
    static void Drop(Database& db, const QStringList& tables);

    // Runs the script's statements in one transaction.
    static void Load(Database& db, const QString& script);
};
