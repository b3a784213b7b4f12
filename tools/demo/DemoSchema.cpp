/*
 * Reads the table names out of a schema script, finds which of them PostgreSQL already has, drops
 * them and runs the script through Database. The tool calls TableNames first, so ExistingTables
 * and Drop work on the script's own list of tables.
 */
#include "DemoSchema.h"

#include "core/DbKind.h"
#include "db/Database.h"
#include "db/SqlScript.h"

#include <QRegularExpression>
#include <QSet>

QString DemoSchema::FileName(const QString& dbKind)
{
    return dbKind == DbKind::Postgresql ? QStringLiteral("postgresql.sql") : QStringLiteral("sqlite.sql");
}

QStringList DemoSchema::TableNames(const QString& script)
{
    // A line counts only if it starts, after blanks, with CREATE TABLE in any case. The name
    // captured is the run of word characters after it.
    static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = create.globalMatch(script); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QStringList DemoSchema::ExistingTables(Database& db, const QStringList& tables)
{
    QSet<QString> present;
    // information_schema is queried for the current schema only. Names are lower-cased on both
    // sides, so the script's mixed-case names match the names PostgreSQL has folded.
    const ResultSet rows = db.read(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"));
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
        present.insert(rows.value(i, 0).toLower());
    QStringList existing;
    for (const QString& t : tables)
        if (present.contains(t.toLower()))
            existing << t;
    return existing;
}

void DemoSchema::Drop(Database& db, const QStringList& tables)
{
    QStringList statements;
    for (const QString& t : tables)
        statements << QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg(t);
    db.write(statements);
}

void DemoSchema::Load(Database& db, const QString& script)
{
    // SqlScript::Split cuts the script into separate statements, which db.write then runs
    // together.
    db.write(SqlScript::Split(script));
}
