/*
 * Builds the SQL text of the reopening screen as plain strings and never touches the database
 * itself. Every statement keys CADOCOR or SUPAEMPR by the client's type and code, formatted the
 * same way each time, and the single-occurrence statements also take the occurrence number.
 */
#include "ReopenSql.h"

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace ReopenSql {

QString Company(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT * FROM SUPAEMPR WHERE  AEMPR_TIPO = %1 AND  AEMPR_CODIGO = %2")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5));
}

// Same filter as Concluded without the occurrence number, so any row tells whether the company has
// something to reopen.
QString AnyConcluded(const QString& type, const QString& code)
{
    return QStringLiteral(" SELECT * FROM CADOCOR  WHERE TipoEmpresa = %1  AND  CodigoEmpresa = %2  AND  CONCLUSAO IS "
                          "NOT NULL ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5));
}

QString Concluded(const QString& type, const QString& code, const QString& number)
{
    return QStringLiteral(" SELECT * FROM CADOCOR  WHERE TipoEmpresa = %1  AND  CodigoEmpresa = %2  AND  Ocorrencia = "
                          "%3    AND  CONCLUSAO IS NOT NULL ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5), Sql::Padded(number, 10));
}

// DISTINCT with ORDER BY 1 gives each concluded occurrence number once, in number order, with its
// description as the name.
QString ConcludedList(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT distinct CADOCOR.Ocorrencia as Codigo, CADOCOR.DESCRICAO as Nome FROM CADOCOR WHERE "
                          "CADOCOR.TipoEmpresa = %1 AND CADOCOR.CODIGOEMPRESA = %2 AND CADOCOR.CONCLUSAO IS NOT NULL "
                          "ORDER BY 1 ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5));
}

QString Reopen(const QString& type, const QString& code, const QString& number, const QString& todayDigits,
               const QString& userId, const QString& dbKind)
{
    // The WHERE has no CONCLUSAO condition, so an occurrence that is already open but matches the
    // key is rewritten the same way.
    return QStringLiteral(" UPDATE CADOCOR SET Conclusao = NULL, MatrConc = '               ', DATAATUAL = %1, "
                          "CODIGOMATRICULA = %2  WHERE TipoEmpresa   = %3  AND  CodigoEmpresa = %4  AND  Ocorrencia    "
                          "= %5")
        .arg(SqlDate(todayDigits, dbKind), Sql::Padded(userId, 15), Sql::Padded(type, 1), Sql::ZeroPadded(code, 5),
             Sql::Padded(number, 10));
}

}  // namespace ReopenSql
