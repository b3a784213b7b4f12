/*
 * Builds the SQL text for the commercial actions: lookups, the key and period probes, the client
 * listing and walk, and the writes of actions and their observation lines. Every value enters the
 * text through the Sql helpers, padded or zero-padded to its column's width, so a typed code
 * matches the stored fixed-width value. KeyFilter is the shared WHERE clause of the seven key
 * columns, StartFilter adds the start date, and KeyValues gives the same eight values in the
 * inserts' column order. Dates are stored as YYYYMMDD text; the last three functions convert
 * between that and the DDMMYYYY field and DD/MM/YYYY grid forms.
 */
#include "CommercialActionSql.h"

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <QDate>

namespace CommercialActionSql {

namespace {

// "WHERE EMPRESA = ... AND ACAO_COMERCIAL = ... ": the key of an action without its start.
QString KeyFilter(const Key& key)
{
    // Ends in a space, so callers append "AND ..." or "ORDER BY" directly after it.
    return QStringLiteral("WHERE EMPRESA = %1 AND UNIDADE = %2 AND TIPO_EMPRESA = %3 AND COD_EMPRESA = %4 AND "
                          "TIPO_REP = %5 AND REPRESENTANTE = %6 AND ACAO_COMERCIAL = %7 ")
        .arg(Sql::Padded(key.company, CompanyWidth), Sql::Padded(key.unit, UnitWidth), Sql::Padded(key.clientType, 1),
             Sql::ZeroPadded(key.client, PartyWidth), Sql::Padded(key.promoterType, 1),
             Sql::ZeroPadded(key.promoter, PartyWidth), Sql::Padded(key.action, ActionWidth));
}

QString StartFilter(const Key& key, const QString& start)
{
    // The start is compared as text, so it must already be in the stored YYYYMMDD form.
    return KeyFilter(key) + QStringLiteral("AND DT_ACAO_COMER_INI = ") + Sql::Text(start) + QLatin1Char(' ');
}

// The eight key columns' values in the order the inserts list them.
QString KeyValues(const Key& key, const QString& start)
{
    // Unlike KeyFilter, the action and start come before the promoter type and promoter here,
    // following the insert column lists.
    return QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8")
        .arg(Sql::Padded(key.company, CompanyWidth), Sql::Padded(key.unit, UnitWidth), Sql::Padded(key.clientType, 1),
             Sql::ZeroPadded(key.client, PartyWidth), Sql::Padded(key.action, ActionWidth), Sql::Text(start),
             Sql::Padded(key.promoterType, 1), Sql::ZeroPadded(key.promoter, PartyWidth));
}

}  // namespace

QString Company(const QString& type, const QString& code)
{
    // The code is zero-padded to PartyWidth, so a short typed code finds the stored one.
    return QStringLiteral("SELECT * FROM SUPAEMPR WHERE AEMPR_TIPO = %1 AND AEMPR_CODIGO = %2 ORDER BY 1")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, PartyWidth));
}

QString StatusInactive(const QString& status)
{
    return QStringLiteral("SELECT ASTEM_INATIVO FROM GRLASTEM WHERE ASTEM_CODIGO = %1 ").arg(Sql::Text(status));
}

QString ServingCompany(const QString& company)
{
    return QStringLiteral("SELECT Codigo, Nome FROM Empresa WHERE Codigo = %1 ").arg(Sql::Padded(company, CompanyWidth));
}

QString ActionType(const QString& action)
{
    return QStringLiteral("SELECT * FROM GRLAACCO WHERE ACAO_COMERCIAL = %1 ").arg(Sql::Padded(action, ActionWidth));
}

QString Family(const QString& family)
{
    return QStringLiteral("SELECT * FROM GRLAFAVE WHERE AFAVE_CODIGO = %1 ").arg(Sql::Padded(family, FamilyWidth));
}

QString Find(const Key& key, const QString& start)
{
    return QStringLiteral("SELECT * FROM VNDAACOM ") + StartFilter(key, start) + QStringLiteral("ORDER BY 1 ");
}

QString FindPeriod(const Key& key, const QString& start, const QString& end)
{
    return QStringLiteral("SELECT * FROM VNDAACOM ") + StartFilter(key, start) + QStringLiteral("AND DT_ACAO_COMER_FIN = ") +
           Sql::Text(end) + QStringLiteral(" ORDER BY 1 ");
}

QString Containing(const Key& key, const QString& day)
{
    // Both bounds are inclusive: an action that begins or ends on the day contains it.
    return QStringLiteral("SELECT * FROM VNDAACOM %1AND DT_ACAO_COMER_INI <= %2 AND DT_ACAO_COMER_FIN >= %2 ORDER BY 1 ")
        .arg(KeyFilter(key), Sql::Text(day));
}

QString Overlapping(const Key& key, const QString& start, const QString& end)
{
    // Overlap test: another start <= end and another end >= start. Given days 10..20, a stored
    // 15..25 overlaps and a stored 21..30 does not. The row starting on start itself is left out,
    // being the action in question.
    return QStringLiteral("SELECT * FROM VNDAACOM %1AND DT_ACAO_COMER_INI <> %2 AND DT_ACAO_COMER_INI <= %3 AND "
                          "DT_ACAO_COMER_FIN >= %2 ORDER BY 1 ")
        .arg(KeyFilter(key), Sql::Text(start), Sql::Text(end));
}

QString Listing(const QString& clientType, const QString& client)
{
    // Newest start first; the inner joins leave out any action whose type, family or promoter has
    // no row in its table.
    return QStringLiteral(
               "SELECT VNDAACOM.ACAO_COMERCIAL as TipoAcao, GRLAACCO.DESC_ACAO_COMER as DescTipoAcao, "
               "VNDAACOM.REPRESENTANTE as Promotor, SUPAEMPR.AEMPR_RAZAO_SOCIAL as DescPromotor, "
               "VNDAACOM.DT_ACAO_COMER_INI as DataIni, VNDAACOM.DT_ACAO_COMER_FIN as DataFim, "
               "VNDAACOM.FAMILIA_VENDA as Familia, GRLAFAVE.AFAVE_DESCRICAO as DescFamilia, VNDAACOM.COD_EMPRESA as "
               "Cliente, VNDAACOM.EMPRESA as CodigoEmp, VNDAACOM.UNIDADE as Unidade FROM VNDAACOM, GRLAACCO, SUPAEMPR, "
               "GRLAFAVE WHERE VNDAACOM.TIPO_EMPRESA = %1 AND VNDAACOM.COD_EMPRESA = %2 AND VNDAACOM.ACAO_COMERCIAL = "
               "GRLAACCO.ACAO_COMERCIAL AND VNDAACOM.FAMILIA_VENDA = GRLAFAVE.AFAVE_CODIGO AND VNDAACOM.TIPO_REP = "
               "SUPAEMPR.AEMPR_TIPO AND VNDAACOM.REPRESENTANTE = SUPAEMPR.AEMPR_CODIGO ORDER BY "
               "VNDAACOM.DT_ACAO_COMER_INI DESC ")
        .arg(Sql::Padded(clientType, 1), Sql::ZeroPadded(client, PartyWidth));
}

QString Observations(const Key& key, const QString& start)
{
    return QStringLiteral("SELECT OBS_ACAO_COMERCIAL FROM VNDAACOB ") + StartFilter(key, start) +
           QStringLiteral("ORDER BY LN_OBS_ACAO_COMER ");
}

QString Neighbour(Direction direction, const QString& dbKind, const QString& clientType, const QString& client)
{
    const QStringList columns{QStringLiteral("TIPO_EMPRESA"), QStringLiteral("COD_EMPRESA")};
    const QStringList values{Sql::PadRight(clientType, 1), Sql::PadLeftZeros(client, PartyWidth)};
    // Next sorts clients up and Previous down, both with the start descending, so the first row is
    // the neighbouring client's latest action.
    return direction == Direction::Next
               ? QStringLiteral("SELECT * FROM VNDAACOM WHERE %1 ORDER BY TIPO_EMPRESA, COD_EMPRESA, "
                                "DT_ACAO_COMER_INI DESC ")
                     .arg(SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::After, columns, values))
               : QStringLiteral("SELECT * FROM VNDAACOM WHERE %1 ORDER BY TIPO_EMPRESA DESC, COD_EMPRESA DESC, "
                                "DT_ACAO_COMER_INI DESC ")
                     .arg(SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::Before, columns, values));
}

QString Insert(const Record& r)
{
    // The eight key values, then the end and the family, as the column list orders them.
    return QStringLiteral("INSERT INTO VNDAACOM( EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, "
                          "DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, DT_ACAO_COMER_FIN, FAMILIA_VENDA ) VALUES ( %1, "
                          "%2, %3) ")
        .arg(KeyValues(r.key, r.start), Sql::Text(r.end), Sql::Padded(r.family, FamilyWidth));
}

QString Update(const Record& r)
{
    // Only the end and the family change; the key and the start pick the row.
    return QStringLiteral("UPDATE VNDAACOM SET DT_ACAO_COMER_FIN = %1, FAMILIA_VENDA = %2 %3")
        .arg(Sql::Text(r.end), Sql::Padded(r.family, FamilyWidth), StartFilter(r.key, r.start));
}

QString Delete(const Key& key, const QString& start)
{
    return QStringLiteral("DELETE FROM VNDAACOM ") + StartFilter(key, start);
}

QString DeleteObservations(const Key& key, const QString& start)
{
    return QStringLiteral(" DELETE FROM VNDAACOB ") + StartFilter(key, start);
}

QStringList InsertObservations(const Key& key, const QString& start, const QStringList& pieces)
{
    QStringList statements;
    const QString keyValues = KeyValues(key, start);
    // Pieces past ObservationMaxLines are dropped; line numbers start at 1 and are quoted as two
    // digits, so piece 0 becomes '01'.
    for (qsizetype i = 0; i < pieces.size() && i < ObservationMaxLines; ++i)
        statements << QStringLiteral("INSERT INTO VNDAACOB ( EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, "
                                     "ACAO_COMERCIAL, DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, LN_OBS_ACAO_COMER, "
                                     "OBS_ACAO_COMERCIAL )VALUES ( %1, '%2', %3 ) ")
                          .arg(keyValues, QString::number(i + 1).rightJustified(2, QLatin1Char('0')),
                               Sql::Text(pieces[i]));
    return statements;
}

QString ServingCompanyList()
{
    return QStringLiteral("SELECT Codigo, Nome FROM EMPRESA ORDER BY CODIGO");
}

QString UnitList(const QString& company)
{
    return QStringLiteral("SELECT Codigo, Nome FROM UNIDADE WHERE CodigoEmp = %1 ORDER BY CODIGO")
        .arg(Sql::Padded(company, CompanyWidth));
}

QString ActionTypeList()
{
    return QStringLiteral("SELECT ACAO_COMERCIAL as Codigo, DESC_ACAO_COMER as Nome FROM GRLAACCO ORDER BY 1 ");
}

QString FamilyList()
{
    return QStringLiteral("SELECT AFAVE_CODIGO as Codigo, AFAVE_DESCRICAO as Nome FROM GRLAFAVE ORDER BY 1 ");
}

QString StoredDate(const QString& ddmmyyyy)
{
    // DDMMYYYY to YYYYMMDD by slicing alone, with no check: a shorter input gives a shorter
    // result, since mid past the end is empty.
    return ddmmyyyy.mid(4, 4) + ddmmyyyy.mid(2, 2) + ddmmyyyy.left(2);
}

QString FieldDigits(const QString& yyyymmdd)
{
    // The reverse of StoredDate: YYYYMMDD back to the eight digits of the field.
    return yyyymmdd.mid(6, 2) + yyyymmdd.mid(4, 2) + yyyymmdd.left(4);
}

QString GridDate(const QString& yyyymmdd)
{
    // YYYYMMDD split into DD/MM/YYYY for the grid.
    return yyyymmdd.mid(6, 2) + QLatin1Char('/') + yyyymmdd.mid(4, 2) + QLatin1Char('/') + yyyymmdd.left(4);
}

}  // namespace CommercialActionSql
