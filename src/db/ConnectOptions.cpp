#include "ConnectOptions.h"

#include <QList>
#include <QPair>

namespace {

using Attribute = QPair<QString, QString>;  // key as written, value as written (braces kept)

// "key=value;" pairs; a value in braces may hold semicolons.
QList<Attribute> parse(const QString& connectString)
{
    QList<Attribute> attributes;
    qsizetype i = 0;
    const qsizetype n = connectString.size();
    while (i < n) {
        const qsizetype equals = connectString.indexOf(QLatin1Char('='), i);
        if (equals < 0)
            break;
        const QString key = connectString.mid(i, equals - i).trimmed();
        qsizetype end = equals + 1;
        if (end < n && connectString.at(end) == QLatin1Char('{')) {
            const qsizetype close = connectString.indexOf(QLatin1Char('}'), end);
            end = close < 0 ? n : close + 1;
        }
        const qsizetype semicolon = connectString.indexOf(QLatin1Char(';'), end);
        end = semicolon < 0 ? n : semicolon;
        if (!key.isEmpty())
            attributes.append({key, connectString.mid(equals + 1, end - equals - 1)});
        i = end + 1;
    }
    return attributes;
}

bool has(const QList<Attribute>& attributes, QLatin1String key)
{
    for (const Attribute& a : attributes)
        if (a.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void force(QList<Attribute>& attributes, QLatin1String key, const QString& value)
{
    attributes.removeIf([key](const Attribute& a) { return a.first.compare(key, Qt::CaseInsensitive) == 0; });
    attributes.append({QString(key), value});
}

void addUnlessSet(QList<Attribute>& attributes, QLatin1String key, const QString& value)
{
    if (!has(attributes, key))
        attributes.append({QString(key), value});
}

}  // namespace

Database::Engine ConnectOptions::EngineOfDriver(const QString& connectString)
{
    for (const Attribute& a : parse(connectString)) {
        if (a.first.compare(QLatin1String("Driver"), Qt::CaseInsensitive) != 0)
            continue;
        if (a.second.contains(QLatin1String("sqlite"), Qt::CaseInsensitive))
            return Database::Engine::Sqlite;
        if (a.second.contains(QLatin1String("postgres"), Qt::CaseInsensitive))
            return Database::Engine::Postgresql;
    }
    return Database::Engine::Other;
}

QString ConnectOptions::Value(const QString& connectString, QLatin1String key)
{
    for (const Attribute& a : parse(connectString))
        if (a.first.compare(key, Qt::CaseInsensitive) == 0) {
            const QString value = a.second.trimmed();
            return value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')) ? value.mid(1, value.size() - 2)
                                                                                          : value;
        }
    return {};
}

QString ConnectOptions::Complete(const QString& connectString, Database::Engine engine, std::chrono::milliseconds lockWait)
{
    QList<Attribute> attributes = parse(connectString);
    switch (engine) {
    case Database::Engine::Sqlite:
        force(attributes, QLatin1String("NoCreat"), QStringLiteral("1"));
        // The driver retries a busy write for about twice this many milliseconds (200 s when unset).
        addUnlessSet(attributes, QLatin1String("Timeout"), QString::number(lockWait.count()));
        // Rows are stepped as they are fetched; otherwise the driver builds the whole result first, even
        // for a read that wants one row or streams them into a grid.
        addUnlessSet(attributes, QLatin1String("StepAPI"), QStringLiteral("1"));
        break;
    case Database::Engine::Postgresql:
        force(attributes, QLatin1String("CommLog"), QStringLiteral("0"));
        force(attributes, QLatin1String("Debug"), QStringLiteral("0"));
        addUnlessSet(attributes, QLatin1String("KeepaliveTime"), QStringLiteral("15"));
        addUnlessSet(attributes, QLatin1String("KeepaliveInterval"), QStringLiteral("5"));
        // Results come through a cursor, 500 rows at a time: otherwise the driver receives and keeps the
        // whole result before the first row, even for a read that wants one row.
        addUnlessSet(attributes, QLatin1String("UseDeclareFetch"), QStringLiteral("1"));
        addUnlessSet(attributes, QLatin1String("Fetch"), QStringLiteral("500"));
        break;
    case Database::Engine::Other:
        return connectString;
    }
    QString out;
    for (const Attribute& a : attributes)
        out += a.first + QLatin1Char('=') + a.second + QLatin1Char(';');
    return out;
}
