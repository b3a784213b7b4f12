/*
 * Builds the SQL text for the MIRTMENUSEL register: the function query's listing and existence
 * check, the lookup list, and the find, update and insert statements used by the load. A
 * description filter becomes a LIKE clause through SqlDialect. The parent test, which ties a menu
 * row to rows whose code is one or two characters longer, is spelled separately for SQL Server,
 * for PostgreSQL and for the other products. Stored and searched values go through Sql::Padded
 * with CodeWidth or TextWidth.
 */
#include "FunctionsSql.h"

#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace FunctionsSql {

namespace {

const QString SelectList = QStringLiteral(
    "SELECT  MIRTMENUSEL.FUNCAO AS FUNCAO, MIRTMENUSEL.DESCRICAO AS DESCRICAOF, MIRTMENUSEL.MODULO AS MODULO,  "
    "MIRTMENUSEL.NOME   AS NOME  FROM MIRTMENUSEL ");

bool hasWildcards(const QString& filter)
{
    return filter.contains(QLatin1Char('%')) || filter.contains(QLatin1Char('_'));
}

}  // namespace

QString DescriptionFilter(const QString& column, const QString& filter, const QString& dbKind)
{
    // A filter with "%" or "_" is used exactly as typed. Any other filter is trimmed and wrapped,
    // so " abc " becomes "%abc%" and an empty filter becomes "%%".
    const QString pattern = hasWildcards(filter) ? filter : QLatin1Char('%') + filter.trimmed() + QLatin1Char('%');
    // The trailing space lets callers append text directly. List removes it with chopped(1) before
    // closing a parenthesis.
    return SqlDialect::Like(dbKind, column, pattern) + QLatin1Char(' ');
}

QString ParentTest(const QString& dbKind)
{
    // SQL Server spells the test with SUBSTRING and LEN instead of SUBSTR and LENGTH.
    if (dbKind == DbKind::SqlServer)
        return QStringLiteral(
            " WHERE ((RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTRING(MIRTMENUSEL1.FUNCAO, 1, LEN(RTRIM(MIRTMENUSEL1.FUNCAO)) - 1))"
            "   OR   (RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTRING(MIRTMENUSEL1.FUNCAO, 1, LEN(RTRIM(MIRTMENUSEL1.FUNCAO)) - "
            "2))) ");
    if (dbKind == DbKind::Postgresql)
        // The other products' test, with the lengths kept from going below 0: PostgreSQL refuses a
        // negative length where the others answer an empty text (a code of one character).
        return QStringLiteral(
            " WHERE((RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, GREATEST(LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) "
            "- 1, 0)))   OR   (RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, "
            "GREATEST(LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) - 2, 0)))) ");
    // A row is the parent of MIRTMENUSEL1 when its code, with trailing blanks removed, equals the
    // child's code without its last one or two characters. For example, "D1" is the parent of
    // "D12" and of "D123".
    return QStringLiteral(
        " WHERE((RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) - 1))"
        "   OR   (RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) - 2))) ");
}

QString Existence(const QString& filter, const QString& dbKind)
{
    // Returns each matching code once, in code order.
    return QStringLiteral("SELECT DISTINCT FUNCAO AS EMPRESA FROM MIRTMENUSEL ") + QStringLiteral(" WHERE ") +
           DescriptionFilter(QStringLiteral("MIRTMENUSEL.DESCRICAO"), filter, dbKind) + QStringLiteral(" ORDER BY 1 ");
}

QString List(const QString& filter, bool withMenus, const QString& dbKind)
{
    const QString own = DescriptionFilter(QStringLiteral("MIRTMENUSEL.DESCRICAO"), filter, dbKind);
    // Without menus, only rows whose own description matches are listed, ordered by code and then
    // module.
    if (!withMenus)
        return SelectList + QStringLiteral(" WHERE ") + own + QStringLiteral(" ORDER BY 1,3");
    const QString child = DescriptionFilter(QStringLiteral("MIRTMENUSEL1.DESCRICAO"), filter, dbKind);
    // With menus, the first part takes submenu rows (description with "&") that match themselves
    // or have a non-submenu child, one or two characters longer, that matches. UNION ALL adds the
    // non-submenu rows that match themselves. ORDER BY sorts the whole union.
    return SelectList + QStringLiteral(" WHERE ((") + own.chopped(1) + QStringLiteral(") ") +
           QStringLiteral(" OR (EXISTS (SELECT '1' FROM MIRTMENUSEL MIRTMENUSEL1 ") + ParentTest(dbKind) +
           QStringLiteral("  AND  ") + child + QStringLiteral("  AND  MIRTMENUSEL1.DESCRICAO NOT LIKE '%&%'))) ") +
           QStringLiteral("  AND  MIRTMENUSEL.DESCRICAO LIKE '%&%' ") + QStringLiteral(" UNION ALL ") + SelectList +
           QStringLiteral(" WHERE ") + own + QStringLiteral("  AND  MIRTMENUSEL.DESCRICAO NOT LIKE '%&%' ") +
           QStringLiteral(" ORDER BY 1,3");
}

QString LookupList()
{
    // The description is returned under the alias CODIGO and the module under NOME.
    return QStringLiteral("SELECT DISTINCT DESCRICAO AS CODIGO, MODULO AS NOME FROM MIRTMENUSEL ORDER BY 1 ");
}

QString Find(const QString& code)
{
    // The code goes through Sql::Padded with the same CodeWidth that Insert uses for it.
    return QStringLiteral(" SELECT * FROM MirtMenuSel WHERE Funcao = %1 ").arg(Sql::Padded(code, CodeWidth));
}

QString Update(const QString& code, const QString& caption, const QString& name, const QString& title)
{
    // Only the three texts change; the code stays as the key of the row being updated.
    return QStringLiteral(" UPDATE MirtMenuSel SET Nome      = %1,                         Descricao = %2,      "
                          "                   Modulo    = %3  WHERE Funcao = %4 ")
        .arg(Sql::Padded(name.trimmed(), TextWidth), Sql::Padded(caption.trimmed(), TextWidth),
             Sql::Padded(title.trimmed(), TextWidth), Sql::Padded(code.trimmed(), CodeWidth));
}

QString Insert(const QString& code, const QString& caption, const QString& name, const QString& title)
{
    return QStringLiteral(" INSERT INTO MirtMenuSel (Funcao,Descricao,Nome,Modulo ) VALUES (  %1,  %2,  %3,  %4) ")
        .arg(Sql::Padded(code.trimmed(), CodeWidth), Sql::Padded(caption.trimmed(), TextWidth),
             Sql::Padded(name.trimmed(), TextWidth), Sql::Padded(title.trimmed(), TextWidth));
}

}  // namespace FunctionsSql
