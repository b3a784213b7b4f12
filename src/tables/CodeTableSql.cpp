/*
 * Defines the four table schemas and turns a schema plus typed values into statement text: keyed
 * reads for find and both walk directions, the full grid read, insert, update, the usage count and
 * delete. Every code passes through code(), which pads it to the key width. Insert and update
 * share assignments(), so both write the same description and flag columns in the same order.
 */
#include "CodeTableSql.h"

#include "core/SqlQuote.h"

// Fields follow CodeTableSchema's order: table, key column and width, description columns, active
// flag, usage-count head, lookup, wrap sentinel and insert closing. Each sentinel has as many
// characters as its key width.
const CodeTableSchema CodeTableSql::OccurrenceStatus{
    QStringLiteral("STATUSOCOR"),
    {QStringLiteral("CODIGO"), 2},
    {{QStringLiteral("DESCRICAO"), 30}},
    QStringLiteral("ATIVO"),
    QStringLiteral("SELECT count(*) AS TITULOS FROM CADOCOR WHERE STATUS = "),
    QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSOCOR ORDER BY CODIGO "),
    QStringLiteral("ZZ"),
    QStringLiteral(" )"),
};

const CodeTableSchema CodeTableSql::FollowUpStatus{
    QStringLiteral("STATUSHOCOR"),
    {QStringLiteral("CODIGO"), 2},
    {{QStringLiteral("DESCRICAO"), 30}},
    QStringLiteral("ATIVO"),
    QStringLiteral("SELECT count(*) AS TITULOS FROM HISTOCOR WHERE STATUS = "),
    QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSHOCOR ORDER BY CODIGO "),
    QStringLiteral("ZZ"),
    QStringLiteral(" )"),
};

const CodeTableSchema CodeTableSql::OccurrenceType{
    QStringLiteral("TIPOOCOR"),
    {QStringLiteral("CODIGO"), 10},
    {{QStringLiteral("DESCRICAO"), 30}},
    QStringLiteral("ATIVO"),
    QStringLiteral("SELECT count(*) AS TITULOS FROM CADOCOR WHERE TIPOOCOR  = "),
    QStringLiteral("SELECT Codigo, DESCRICAO as Nome FROM TIPOOCOR ORDER BY CODIGO "),
    QStringLiteral("ZZZZZZZZZZ"),
    QStringLiteral(" )"),
};

// Its empty activeFlag makes hasActiveFlag() false, so neither the grid read nor insert or update
// touches a flag for this table. Its lookup renames its columns to Codigo and Nome, the names the
// other lookups carry.
const CodeTableSchema CodeTableSql::CommercialActionType{
    QStringLiteral("GRLAACCO"),
    {QStringLiteral("ACAO_COMERCIAL"), 2},
    {{QStringLiteral("DESC_ACAO_COMER"), 80}, {QStringLiteral("ABREV_ACAO_COMER"), 20}},
    QString(),
    QStringLiteral("SELECT count(*) AS TITULOS FROM VNDAACOM WHERE ACAO_COMERCIAL = "),
    QStringLiteral("SELECT ACAO_COMERCIAL as Codigo, DESC_ACAO_COMER as Nome FROM GRLAACCO ORDER BY 1 "),
    QStringLiteral("ZZ"),
    QStringLiteral(")"),
};

namespace {

QString code(const CodeTableSchema& t, const QString& value)
{
    return Sql::Padded(value, t.key.width);
}

QString flag(bool inactive)
{
    // An inactive entry stores 'N' in the active column and an active one stores 'S'. The quotes
    // are part of the returned literal.
    return inactive ? QStringLiteral("'N'") : QStringLiteral("'S'");
}

QString keyed(const CodeTableSchema& t, const char* comparison, const QString& value, const QString& order)
{
    // The single multi-argument arg() fills every placeholder in one pass, and %2 appears twice,
    // both times as the key column. For Previous on STATUSOCOR this gives SELECT * FROM STATUSOCOR
    // WHERE CODIGO < followed by the padded literal and ORDER BY CODIGO DESC, so the first row is
    // the nearest smaller code.
    return QStringLiteral("SELECT * FROM %1 WHERE %2 %3 %4 ORDER BY %2%5")
        .arg(t.table, t.key.name, QLatin1String(comparison), code(t, value), order);
}

// The description values, and the flag after them, each quoted and padded to its column.
QList<std::pair<QString, QString>> assignments(const CodeTableSchema& t, const QStringList& descriptions,
                                               bool inactive)
{
    QList<std::pair<QString, QString>> out;
    for (qsizetype i = 0; i < t.descriptions.size(); ++i)
        out.append({t.descriptions[i].name, Sql::Padded(descriptions.value(i), t.descriptions[i].width)});
    if (t.hasActiveFlag())
        out.append({t.activeFlag, flag(inactive)});
    return out;
}

}  // namespace

QString CodeTableSql::Normalised(const QString& text, int width)
{
    return Sql::PadRight(text, width);
}

QString CodeTableSql::Find(const CodeTableSchema& t, const QString& value)
{
    return keyed(t, "=", value, QString());
}

QString CodeTableSql::Previous(const CodeTableSchema& t, const QString& value)
{
    return keyed(t, "<", value, QStringLiteral(" DESC"));
}

QString CodeTableSql::Next(const CodeTableSchema& t, const QString& value)
{
    return keyed(t, ">", value, QString());
}

QString CodeTableSql::Grid(const CodeTableSchema& t)
{
    // Columns come in the order key, descriptions, flag. For GRLAACCO that is ACAO_COMERCIAL,
    // DESC_ACAO_COMER and ABREV_ACAO_COMER, ordered by the key.
    QStringList columns{t.key.name};
    for (const CodeTableColumn& c : t.descriptions)
        columns << c.name;
    if (t.hasActiveFlag())
        columns << t.activeFlag;
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 ").arg(columns.join(QStringLiteral(", ")), t.table, t.key.name);
}

QString CodeTableSql::Insert(const CodeTableSchema& t, const QString& value, const QStringList& descriptions,
                             bool inactive)
{
    QStringList columns{t.key.name};
    QStringList values{code(t, value)};
    for (const auto& [column, literal] : assignments(t, descriptions, inactive)) {
        columns << column;
        values << literal;
    }
    // %4 is the schema's insertClosing and closes both lists. For STATUSOCOR the text reads INSERT
    // INTO STATUSOCOR( CODIGO, DESCRICAO, ATIVO ) VALUES ( followed by the three literals in that
    // order and a closing ` )`.
    return QStringLiteral("INSERT INTO %1( %2%4 VALUES ( %3%4")
        .arg(t.table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), t.insertClosing);
}

QString CodeTableSql::Update(const CodeTableSchema& t, const QString& value, const QStringList& descriptions,
                             bool inactive)
{
    QStringList sets;
    for (const auto& [column, literal] : assignments(t, descriptions, inactive))
        sets << QStringLiteral("%1 = %2").arg(column, literal);
    // Only the description and flag columns are set; the key is matched in the WHERE clause and
    // never changed.
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4")
        .arg(t.table, sets.join(QStringLiteral(", ")), t.key.name, code(t, value));
}

QString CodeTableSql::UsageCount(const CodeTableSchema& t, const QString& value)
{
    // The head already holds everything up to the equals sign, so only the padded literal and a
    // trailing blank are appended.
    return t.usageCountHead + code(t, value) + QLatin1Char(' ');
}

QString CodeTableSql::Delete(const CodeTableSchema& t, const QString& value)
{
    return QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(t.table, t.key.name, code(t, value));
}
