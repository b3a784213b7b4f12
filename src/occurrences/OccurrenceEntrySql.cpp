/*
 * Builds the SQL text for the follow-up (HISTOCOR) and response (RESPOCOR) entries of an
 * occurrence. Each statement is a template whose placeholders take quoted values from the Sql
 * helpers, so the key columns compare fixed-width text: the number padded to 10, the time to 4,
 * and the date through SqlDate for the database kind. Find, ChangeWhere and Delete address one
 * entry by the same five values. Neighbour and WrapKey drive the menu walk between occurrences.
 * The grid helpers turn stored values back into shown text.
 */
#include "OccurrenceEntrySql.h"

#include "core/Characters.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

namespace OccurrenceEntrySql {

namespace {

// Every table other than FollowUps maps to RESPOCOR.
QString TableName(Table table)
{
    return table == Table::FollowUps ? QStringLiteral("HISTOCOR") : QStringLiteral("RESPOCOR");
}

// The statement template with the entry's address in %1 to %5: the occurrence key, the date and the time.
QString AtEntry(const QString& statementTemplate, const Key& key, const QString& dateDigits, const QString& time,
                const QString& dbKind)
{
    // The argument order fixes what each placeholder means: %1 type, %2 code, %3 number padded to
    // 10, %4 date converted for the kind, %5 time padded to 4.
    return statementTemplate.arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10),
                                 SqlDate(dateDigits, dbKind), Sql::Padded(time, 4));
}

}  // namespace

QString LongText(const QString& text, const QString& dbKind)
{
    // The width depends on the kind: 4,000 on Oracle, 5,000 on every other database.
    return Sql::Padded(text, dbKind == DbKind::Oracle ? OracleTextCharacters : TextCharacters);
}

QString Document(const QString& path, const QString& dbKind)
{
    // A path of blanks alone counts as none and is stored as 80 blanks.
    if (path.trimmed().isEmpty())
        return Sql::Padded(QString(), DocumentCharacters);
    // A path names a file: it is stored as it is, apostrophes too.
    return Sql::PaddedVerbatim(dbKind == DbKind::SybaseAny ? DoubleBackslashes(path) : path, DocumentCharacters);
}

QString Concluded(bool concluded)
{
    return concluded ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

QString ChangeWhere(const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind)
{
    // Only the clause is built, with the same five-value address that Delete uses.
    return AtEntry(QStringLiteral("WHERE TipoEmpresa = %1 AND CodigoEmpresa = %2 AND Ocorrencia = %3 AND REGISTRO = %4 "
                                  "AND HORA = %5 "),
                   key, dateDigits, time, dbKind);
}

QString Delete(Table table, const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind)
{
    // Each table's statement keeps the spacing it has always been sent with.
    const QString statement =
        table == Table::FollowUps
            ? QStringLiteral("DELETE FROM HISTOCOR WHERE TipoEmpresa   = %1 AND CodigoEmpresa = %2 AND Ocorrencia    = "
                             "%3  AND REGISTRO  = %4  AND HORA      = %5 ")
            : QStringLiteral("DELETE FROM RESPOCOR WHERE TipoEmpresa   = %1 AND CodigoEmpresa = %2 AND Ocorrencia    = "
                             "%3  AND REGISTRO      = %4  AND HORA          = %5 ");
    // The spacing differs between the two tables, but both statements take the five values in the
    // same placeholder order.
    return AtEntry(statement, key, dateDigits, time, dbKind);
}

QString Find(Table table, const Key& key, const QString& dateDigits, const QString& time, const QString& dbKind)
{
    // The table name takes %1 here, so the entry address moves to %2 through %6. It is quoted and
    // padded the same way as in AtEntry.
    return QStringLiteral("SELECT * FROM %1 WHERE TipoEmpresa   = %2 AND  CodigoEmpresa = %3 AND  Ocorrencia    = "
                          "%4  AND  REGISTRO  =  %5  AND  HORA      = %6 ")
        .arg(TableName(table), Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10),
             SqlDate(dateDigits, dbKind), Sql::Padded(time, 4));
}

QString CompanyOccurrences(const QString& type, const QString& code)
{
    return QStringLiteral(" SELECT * FROM CADOCOR  WHERE TIPOEMPRESA   = %1    AND  CODIGOEMPRESA = %2    ORDER BY 1, 2 ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString Occurrence(const Key& key)
{
    return QStringLiteral(" SELECT * FROM CADOCOR  WHERE TIPOEMPRESA   = %1    AND  CODIGOEMPRESA = %2    AND  "
                          "Ocorrencia    = %3  ")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10));
}

QString Neighbour(Table table, Direction direction, const QString& dbKind, const Key& from)
{
    const QStringList columns{QStringLiteral("TIPOEMPRESA"), QStringLiteral("CODIGOEMPRESA"), QStringLiteral("OCORRENCIA")};
    // The values are padded on the right to 1, 5 and 10 characters, so they compare against the
    // stored fixed-width text.
    const QStringList values{Characters::PadRight(from.type, 1), Characters::PadRight(from.code, 5),
                             Characters::PadRight(from.number, 10)};
    // Next asks for keys after `from` in ascending order, and Previous for keys before it in
    // descending order. Either way, the first row returned belongs to the nearest occurrence in
    // the walk's direction.
    return direction == Direction::Next
               ? QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY TIPOEMPRESA, CODIGOEMPRESA, Ocorrencia ASC ")
                     .arg(TableName(table), SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::After, columns, values))
               : QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY TIPOEMPRESA DESC, CODIGOEMPRESA DESC, "
                                "Ocorrencia DESC ")
                     .arg(TableName(table), SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::Before, columns, values));
}

Key WrapKey(Direction direction)
{
    // Each direction has its own restart key: Next starts again from "C", "00000" and ten blanks,
    // Previous from "Z", "99999" and "ZZZZZZZZZZ".
    return direction == Direction::Next
               ? Key{QStringLiteral("C"), QStringLiteral("00000"), QString(10, QLatin1Char(' '))}
               : Key{QStringLiteral("Z"), QStringLiteral("99999"), QStringLiteral("ZZZZZZZZZZ")};
}

QString GridDate(QStringView dbText, bool isNull)
{
    return GridMoment(dbText, isNull, false);
}

QString GridDateKey(QStringView dbText, bool isNull)
{
    return GridMomentKey(dbText, isNull, false);
}

QString GridTime(QStringView hhmm)
{
    // Surrounding blanks are removed before padding. The first two characters become the hours and
    // the next two the minutes, so "0930" is shown as "09:30".
    const QString padded = PaddedTime(hhmm.trimmed().toString());
    return padded.left(2) + QLatin1Char(':') + padded.mid(2, 2);
}

QString ShownDocument(QStringView stored)
{
    // This undoes the storage form: doubled backslashes are collapsed, then the blank padding on
    // the right is trimmed.
    return TrimmedRight(CollapseBackslashes(stored.toString())).toString();
}

}  // namespace OccurrenceEntrySql
