/*
 * Builds the SQL text for APLTIPOOCOR, its lookups and its copy between contracts; none of these
 * functions runs a statement. Every contract and type literal passes through Sql::Padded at the
 * widths in the header, so comparisons see codes padded the same way as the stored ones. Dates go
 * through SqlDate with the caller's database kind. TypedHours and ShownHours convert between the
 * screen's text and the stored whole hours.
 */
#include "ApplicationTypeSql.h"

#include "core/Dates.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

#include <QRegularExpression>

namespace ApplicationTypeSql {

namespace {

QString contractLiteral(const QString& contract) { return Sql::Padded(contract, ContractWidth); }
QString typeLiteral(const QString& type) { return Sql::Padded(type, TypeWidth); }
QString todayLiteral(const QDate& today, const QString& dbKind)
{
    return SqlDate(today.toString(DateFormat::FieldDate), dbKind);
}

// Hours are whole numbers: plain digits read the same on every product, whatever its decimal separator.
QString hoursLiteral(int hours) { return QString::number(hours); }

}  // namespace

QString Normalised(const QString& text, int width)
{
    return Sql::PadRight(text, width);
}

// The fragment starts with AND and ends with a blank, so it has to be appended after an existing
// WHERE of a query that supplies the AAPLC_CODIGO column.
QString ContractInformationCondition()
{
    return QStringLiteral("AND EXISTS (SELECT * FROM INFOCONTR WHERE INFOCONTR.APLICACAO = AAPLC_CODIGO) ");
}

// The NOME column carries the occurrence count, not a name.
QString ContractsWithOccurrences()
{
    return QStringLiteral("SELECT APLICACAO AS Codigo, COUNT(*) AS NOME FROM CADOCOR GROUP BY APLICACAO ORDER BY "
                          "APLICACAO ");
}

QString ActiveTypes()
{
    return QStringLiteral("SELECT CODIGO AS Codigo, DESCRICAO AS Nome FROM TIPOOCOR WHERE ATIVO = 'S' ORDER BY 2 ");
}

// The six selected columns are in the order the grid reads them by index 0 to 5; ORDER BY 1 sorts
// by type code.
QString Grid(const QString& contract)
{
    return QStringLiteral("SELECT APLTIPOOCOR.TIPOOCOR AS TIPOOCOR, TIPOOCOR.DESCRICAO AS DESCTIPOOCOR, "
                          "APLTIPOOCOR.HORASRESP AS HORASRESP, APLTIPOOCOR.OBSERVACAO AS OBSERVACAO, "
                          "APLTIPOOCOR.DATAATUAL AS DATAATUAL, APLTIPOOCOR.CODIGOMATRICULA AS MATRICULA FROM "
                          "APLTIPOOCOR,TIPOOCOR WHERE APLTIPOOCOR.APLICACAO = %1 AND APLTIPOOCOR.TIPOOCOR = "
                          "TIPOOCOR.CODIGO ORDER BY 1 ")
        .arg(contractLiteral(contract));
}

QString Row(const QString& contract, const QString& type)
{
    return QStringLiteral("SELECT * FROM APLTIPOOCOR WHERE APLICACAO = %1 AND TIPOOCOR = %2")
        .arg(contractLiteral(contract), typeLiteral(type));
}

QString Type(const QString& type)
{
    return QStringLiteral("SELECT * FROM TIPOOCOR WHERE CODIGO = %1").arg(typeLiteral(type));
}

// Descending order puts the nearest lower contract in the first row; NextContract does the same
// with ascending order.
QString PreviousContract(const QString& contract)
{
    return QStringLiteral("SELECT * FROM APLTIPOOCOR WHERE APLICACAO < %1 ORDER BY APLICACAO DESC")
        .arg(contractLiteral(contract));
}

QString NextContract(const QString& contract)
{
    return QStringLiteral("SELECT * FROM APLTIPOOCOR WHERE APLICACAO > %1 ORDER BY APLICACAO ")
        .arg(contractLiteral(contract));
}

// A multi-argument arg fills %1 to %6 in a single pass, so a value that itself contains a percent
// marker is not substituted again.
QString Insert(const QString& contract, const QString& type, int hours, const QString& observation,
               const QDate& today, const QString& userId, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO APLTIPOOCOR ( Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, "
                          "CODIGOMATRICULA ) VALUES ( %1, %2, %3, %4, %5, %6 )")
        .arg(contractLiteral(contract), typeLiteral(type), hoursLiteral(hours),
             Sql::Padded(observation, ObservationWidth), todayLiteral(today, dbKind), Sql::Text(userId));
}

QString Update(const QString& contract, const QString& type, int hours, const QString& observation,
               const QDate& today, const QString& userId, const QString& dbKind)
{
    return QStringLiteral("UPDATE APLTIPOOCOR SET HorasResp = %1, Observacao = %2, DataAtual = %3, CODIGOMATRICULA "
                          "= %4 WHERE APLICACAO = %5 AND TIPOOCOR = %6")
        .arg(hoursLiteral(hours), Sql::Padded(observation, ObservationWidth), todayLiteral(today, dbKind),
             Sql::Text(userId), contractLiteral(contract), typeLiteral(type));
}

QString Delete(const QString& contract, const QString& type)
{
    return QStringLiteral("DELETE FROM APLTIPOOCOR WHERE APLICACAO = %1 AND TIPOOCOR = %2")
        .arg(contractLiteral(contract), typeLiteral(type));
}

QString CopySourceRows(const QString& source)
{
    return QStringLiteral("SELECT * FROM APLTIPOOCOR WHERE APLTIPOOCOR.APLICACAO = %1 ORDER BY 1 ")
        .arg(contractLiteral(source));
}

QString CopyTargets(const QString& initial, const QString& final, const QString& source)
{
    return QStringLiteral("SELECT INFOCONTR.APLICACAO AS CODIGO FROM INFOCONTR WHERE APLICACAO >= %1 AND APLICACAO "
                          "<= %2 AND APLICACAO <> %3 ORDER BY 1 ")
        .arg(contractLiteral(initial), contractLiteral(final), contractLiteral(source));
}

QString CopyDeleteTarget(const QString& target)
{
    return QStringLiteral("DELETE FROM APLTIPOOCOR WHERE APLTIPOOCOR.APLICACAO = %1 ").arg(contractLiteral(target));
}

// The INSERT has no column list, so the selected order (contract, type, hours, observation, date,
// user) has to match the column order of APLTIPOOCOR. Only the contract, date and user change;
// hours and observation are copied as stored.
QString CopyAllRows(const QString& target, const QString& source, const QDate& today, const QString& userId,
                    const QString& dbKind)
{
    return QStringLiteral("INSERT INTO APLTIPOOCOR SELECT %1, TIPOOCOR, HORASRESP, OBSERVACAO, %2, %3 FROM "
                          "APLTIPOOCOR WHERE APLICACAO = %4 ")
        .arg(contractLiteral(target), todayLiteral(today, dbKind), Sql::Text(userId), contractLiteral(source));
}

// NVAPLTIPOOCOR names the source rows, and the unaliased APLTIPOOCOR in the subquery is the
// target, so only types the target lacks are inserted. arg replaces both occurrences of %1 with
// the target.
QString CopyMissingRows(const QString& target, const QString& source, const QDate& today, const QString& userId,
                        const QString& dbKind)
{
    return QStringLiteral("INSERT INTO APLTIPOOCOR SELECT %1, TIPOOCOR, HORASRESP, OBSERVACAO, %2, %3 FROM "
                          "APLTIPOOCOR NVAPLTIPOOCOR WHERE APLICACAO = %4 AND NOT EXISTS (SELECT * FROM APLTIPOOCOR "
                          "WHERE APLTIPOOCOR.APLICACAO = %1 AND NVAPLTIPOOCOR.TIPOOCOR = APLTIPOOCOR.TIPOOCOR) ")
        .arg(contractLiteral(target), todayLiteral(today, dbKind), Sql::Text(userId), contractLiteral(source));
}

// Examples: "1.500" passes the pattern, has 4 whole digits and parses to 1500; "1500,9" scales to
// 1500.9 and integer division truncates it to 1500; "-1,5" gives -1; "abc" gives nullopt.
std::optional<qint64> TypedHours(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return 0;
    // Accepts an optional sign, digits with dots anywhere among them and at least one digit, then
    // an optional comma part; the second alternative accepts a bare fraction such as ",5".
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9.]*[0-9][0-9.]*(,[0-9]*)?$|^[+-]?[0-9.]*,[0-9]+$"));
    if (!number.match(typed).hasMatch())
        return std::nullopt;
    // More whole digits than an amount holds: no number for this screen either.
    if (typed.section(QLatin1Char(','), 0, 0).count(QRegularExpression(QStringLiteral("[0-9]"))) > 14)
        return std::nullopt;
    // The screen's text follows the regional settings, never the database's decimal separator.
    return ParseAmount(typed, QStringLiteral(",")).scaled() / Currency::Scale;
}

// The grouping separator comes from FormatPattern, which receives the hours converted by
// Currency::FromUnits.
QString ShownHours(qint64 hours)
{
    return FormatPattern(Currency::FromUnits(hours), QStringLiteral("##,##0"));
}

}  // namespace ApplicationTypeSql
