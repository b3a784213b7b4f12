/*
 * Builds the SQL text for the InfoEmailCFT addresses and for the register and rights tables they
 * are checked against. Kinds, addresses, names and users become blank-padded literals, codes are
 * trimmed and zero-padded, flags become 'S' or 'N', and dates go through SqlDate for the database
 * kind. Previous and Next share walk, which leaves the key comparison to SqlDialect::KeyBeyond.
 */
#include "CompanyEmailSql.h"

#include "core/Dates.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace CompanyEmailSql {

namespace {

QString kindLiteral(const QString& kind) { return Sql::Padded(kind, KindWidth); }
// Because the code is trimmed first, " 12" and "12" give the same zero-padded literal.
QString codeLiteral(const QString& code) { return Sql::ZeroPadded(code.trimmed(), CodeWidth); }
QString addressLiteral(const QString& address) { return Sql::Padded(address, AddressWidth); }
QString flag(bool on) { return on ? QStringLiteral("'S'") : QStringLiteral("'N'"); }

QString todayLiteral(const QDate& today, const QString& dbKind)
{
    return SqlDate(today.toString(DateFormat::FieldDate), dbKind);
}

QString walk(const QString& dbKind, const QString& kind, const QString& code, bool backwards)
{
    const QStringList columns{QStringLiteral("TIPOEMPRESA"), QStringLiteral("CODIGOEMPRESA")};
    // The padded values go to KeyBeyond, and its text becomes the whole WHERE condition.
    const QStringList from{Sql::PadRight(kind, KindWidth), Sql::PadLeftZeros(code.trimmed(), CodeWidth)};
    const SqlDialect::KeySide side = backwards ? SqlDialect::KeySide::Before : SqlDialect::KeySide::After;
    // Sorting descending on both key columns puts the nearest earlier company first, and sorting
    // ascending puts the next one first.
    return (backwards ? QStringLiteral("SELECT * FROM InfoEmailCFT WHERE %1 ORDER BY 1 DESC,2 DESC")
                      : QStringLiteral("SELECT * FROM InfoEmailCFT WHERE %1 ORDER BY 1, 2 "))
        .arg(SqlDialect::KeyBeyond(dbKind, side, columns, from));
}

}  // namespace

bool IsCompanyKind(const QString& kind)
{
    // Only one character out of C, F, T, R or O is accepted, so "" and "CF" are not company kinds.
    return kind.size() == 1 && QStringLiteral("CFTRO").contains(kind.at(0));
}

QString KindRight(const QString& user, const QString& kind)
{
    if (!IsCompanyKind(kind))
        return {};
    // The kind is pasted into the column name, which is why it is checked first; for example, kind
    // "F" reads AMATR_EMPRESA_F.
    return QStringLiteral("SELECT AMATR_EMPRESA_%1 AS REG FROM GRLAMATR WHERE AMATR_MATRICULA = %2 ")
        .arg(kind, Sql::Padded(user, UserWidth));
}

QString Company(const QString& kind, const QString& code)
{
    return QStringLiteral("SELECT AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS FROM SUPAEMPR "
                          "WHERE AEMPR_TIPO = %1 AND AEMPR_CODIGO = %2 ")
        .arg(kindLiteral(kind), codeLiteral(code));
}

QString StatusInactive(const QString& status)
{
    // Unlike the other values here, the status goes in through Sql::Text with no padding.
    return QStringLiteral("SELECT ASTEM_INATIVO FROM GRLASTEM WHERE ASTEM_CODIGO = %1 ").arg(Sql::Text(status));
}

QString Addresses(const QString& kind, const QString& code)
{
    // The rows are sorted by the first three columns, and the rules take the first row as the
    // company's first address.
    return QStringLiteral("SELECT * FROM InfoEmailCFT WHERE TIPOEMPRESA = %1 AND CODIGOEMPRESA = %2 ORDER BY 1,2,3 ")
        .arg(kindLiteral(kind), codeLiteral(code));
}

QString Address(const QString& kind, const QString& code, const QString& address)
{
    return QStringLiteral("SELECT * FROM InfoEmailCFT WHERE TIPOEMPRESA = %1 AND CODIGOEMPRESA = %2 AND EMAIL = %3 ")
        .arg(kindLiteral(kind), codeLiteral(code), addressLiteral(address));
}

QString Previous(const QString& dbKind, const QString& kind, const QString& code)
{
    return walk(dbKind, kind, code, true);
}

QString Next(const QString& dbKind, const QString& kind, const QString& code)
{
    return walk(dbKind, kind, code, false);
}

QString Grid(const QString& kind, const QString& code)
{
    return QStringLiteral("SELECT Email, Nome, Envio, Resposta, DataAtual, CodigoMatricula  FROM InfoEmailCFT  "
                          "WHERE TIPOEMPRESA   = %1   AND  CODIGOEMPRESA = %2  ORDER BY Email ")
        .arg(kindLiteral(kind), codeLiteral(code));
}

QString Insert(const AddressRow& row, const QDate& today, const QString& user, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO InfoEmailCFT (  TIPOEMPRESA,  CODIGOEMPRESA,  Email,  Nome,  Envio,  Resposta,  "
                          "DataAtual, CodigoMatricula ) VALUES ( %1, %2, %3, %4,  %5,  %6,  %7, %8 )")
        .arg(kindLiteral(row.kind), codeLiteral(row.code), addressLiteral(row.address),
             Sql::Padded(row.name, NameWidth), flag(row.envio), flag(row.resposta), todayLiteral(today, dbKind),
             Sql::Padded(user, UserWidth));
}

QString Update(const AddressRow& row, const QDate& today, const QString& user, const QString& dbKind)
{
    // %1 is used twice, as both the new value and the match, so an update rewrites the row for
    // that address but can never change the address itself.
    return QStringLiteral("UPDATE InfoEmailCFT SET  Email     = %1,  Nome      = %2,  Envio     = %3,  Resposta  = %4,  "
                          "DataAtual =  %5,  CodigoMatricula = %6  WHERE TIPOEMPRESA   = %7   AND  CODIGOEMPRESA = %8   "
                          "AND  EMAIL         = %1 ")
        .arg(addressLiteral(row.address), Sql::Padded(row.name, NameWidth), flag(row.envio), flag(row.resposta),
             todayLiteral(today, dbKind), Sql::Padded(user, UserWidth), kindLiteral(row.kind), codeLiteral(row.code));
}

QString Delete(const QString& kind, const QString& code, const QString& address)
{
    // Matches the row on the same padded kind, code and address literals that Address uses.
    return QStringLiteral("DELETE FROM InfoEmailCFT  WHERE TIPOEMPRESA = %1   AND  CODIGOEMPRESA = %2   "
                          "AND  EMAIL         = %3 ")
        .arg(kindLiteral(kind), codeLiteral(code), addressLiteral(address));
}

}  // namespace CompanyEmailSql
