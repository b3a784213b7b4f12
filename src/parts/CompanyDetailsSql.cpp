/*
 * Builds the company details statements and converts stored values into display text. Most
 * statements share CompanyFilter, which writes the company type at width 1 and the code at width
 * 5. The four last-document statements take tables, cancelled markers, join columns and net-value
 * expression from the SideTables that Tables picks for each side. They combine DocumentFilter,
 * which limits rows through Permissao to the user's companies, with InstallmentFilter, which joins
 * each document to its installments. The date, postal code, address, tax number and phone helpers
 * only reformat text and run no query.
 */
#include "CompanyDetailsSql.h"

#include "core/Dates.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

#include <QDate>
#include <QStringList>

namespace CompanyDetailsSql {

namespace {

QString TypeLiteral(const QString& type)
{
    return Sql::Padded(type, 1);
}

QString CodeLiteral(const QString& code)
{
    // The code is written at width 5 through Sql::ZeroPadded.
    return Sql::ZeroPadded(code, 5);
}

// "WHERE {typeColumn} = '{type}' AND {codeColumn} = '{code}'"
QString CompanyFilter(const QString& typeColumn, const QString& codeColumn, const QString& type, const QString& code)
{
    return QStringLiteral("WHERE %1 = %2 AND %3 = %4")
        .arg(typeColumn, TypeLiteral(type), codeColumn, CodeLiteral(code));
}

// Holds everything that differs between payables and receivables. The statements below take these
// pieces and add the same filters on both sides.
struct SideTables {
    QString document;
    QString installment;
    // An already quoted literal, inserted as is; InstallmentFilter excludes documents whose Status
    // equals it.
    QString cancelledStatus;
    // Installments whose DoctoRecebimento equals this literal are excluded.
    QString cancelledInstallment;
    // Appended after RegistrationValue's day range, so the newest Cadastro comes first.
    QString registrationOrder;
    // A complete SELECT that ends in WHERE. Its net value adds fine, interest and other credit,
    // and subtracts discount and withheld taxes. Payables subtract three more items: RURAL, RAT
    // and SENAR.
    QString netValue;
    // Columns joining document to installment. Payables add TipoEmpresa and CodigoEmpresa, giving
    // 7 columns against 5.
    QStringList joinColumns;
};

SideTables Tables(Side side)
{
    // Any side other than Payables reads receivables.
    if (side == Side::Payables)
        return {QStringLiteral("DocumentoP"),
                QStringLiteral("ParcelaP"),
                QStringLiteral("'T '"),
                QStringLiteral("'PAGPARCAN '"),
                QStringLiteral(" ORDER BY Cadastro DESC "),
                QStringLiteral("SELECT  (ParcelaP.Valor + ParcelaP.ValorMulta + ParcelaP.ValorJuros - ParcelaP.ValorDesconto"
                               " - ParcelaP.ValorIRRF - ParcelaP.ValorINSS - ParcelaP.ValorCSLL - ParcelaP.ValorCOFINS"
                               " - ParcelaP.ValorPIS - ParcelaP.ValorISS - PARCELAP.ValorRURAL - PARCELAP.ValorRAT"
                               " - PARCELAP.ValorSENAR - ParcelaP.ValorOutroD + ParcelaP.ValorOutroC) AS VALORLIQ "
                               " FROM ParcelaP, DocumentoP, Permissao WHERE "),
                {QStringLiteral("CodigoEmp"), QStringLiteral("CodigoUnidade"), QStringLiteral("TipoEmpresa"),
                 QStringLiteral("CodigoEmpresa"), QStringLiteral("CodigoDocumento"), QStringLiteral("Serie"),
                 QStringLiteral("Numero")}};
    return {QStringLiteral("DocumentoR"),
            QStringLiteral("ParcelaR"),
            QStringLiteral("'C '"),
            QStringLiteral("'RECPARCAN '"),
            QStringLiteral(" ORDER BY CADASTRO DESC "),
            QStringLiteral("SELECT  (ParcelaR.Valor + ParcelaR.ValorMulta + ParcelaR.ValorJuros - ParcelaR.ValorDesconto"
                           " - ParcelaR.ValorIRRF - ParcelaR.ValorINSS - ParcelaR.ValorCSLL - ParcelaR.ValorCOFINS"
                           " - ParcelaR.ValorPIS - ParcelaR.ValorISS - ParcelaR.ValorOutroD + ParcelaR.ValorOutroC)"
                           " AS VALORLIQ  FROM ParcelaR, DocumentoR, Permissao WHERE "),
            {QStringLiteral("CodigoEmp"), QStringLiteral("CodigoUnidade"), QStringLiteral("CodigoDocumento"),
             QStringLiteral("Serie"), QStringLiteral("Numero")}};
}

// The document's company among those the user may work for.
QString DocumentFilter(const SideTables& t, const QString& type, const QString& code, const QString& userId)
{
    // %1, the document table, appears four times. The user id is written at width 15.
    return QStringLiteral("%1.CodigoEmp = Permissao.CodigoEmp AND Permissao.Matricula = %2 AND %1.TipoEmpresa = %3"
                          " AND %1.CodigoEmpresa = %4")
        .arg(t.document, Sql::Padded(userId, 15), TypeLiteral(type), CodeLiteral(code));
}

QString InstallmentFilter(const SideTables& t)
{
    QString sql;
    // Each column adds, for example, " AND DocumentoP.Serie = ParcelaP.Serie": %1 is the document
    // table, %2 the installment table, %3 the column.
    for (const QString& column : t.joinColumns)
        sql += QStringLiteral(" AND %1.%3 = %2.%3").arg(t.document, t.installment, column);
    // Cancelled documents and cancelled installments are left out of both settlement statements.
    return sql + QStringLiteral(" AND %1.Status <> %2 AND %3.DoctoRecebimento <> %4")
                     .arg(t.document, t.cancelledStatus, t.installment, t.cancelledInstallment);
}

}  // namespace

QString Register(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT * FROM SUPAEMPR ") +
           CompanyFilter(QStringLiteral("AEMPR_TIPO"), QStringLiteral("AEMPR_CODIGO"), type, code);
}

QString Holders(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT * FROM InfoExtCFT ") +
           CompanyFilter(QStringLiteral("TipoEmpresa"), QStringLiteral("CodigoEmpresa"), type, code);
}

QString Representative(const QString& representativeCode)
{
    // The representative is always looked up as type "R" in SUPAEMPR and joined to SUPADREP on the
    // same type and code.
    return QStringLiteral("SELECT * FROM SUPAEMPR, SUPADREP ") +
           CompanyFilter(QStringLiteral("AEMPR_TIPO"), QStringLiteral("AEMPR_CODIGO"), QStringLiteral("R"),
                         representativeCode) +
           QStringLiteral(" AND ADREP_TIPO = AEMPR_TIPO AND ADREP_CODIGO = AEMPR_CODIGO");
}

QString Credit(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT SituacaoCred, LimiteCred, Mercado FROM InfoCredCFT ") +
           CompanyFilter(QStringLiteral("TipoEmpresa"), QStringLiteral("CodigoEmpresa"), type, code);
}

QString CreditSituation(const QString& situation)
{
    // The situation is quoted as given, without padding.
    return QStringLiteral("SELECT * FROM  SituacaoCred  WHERE SituacaoCred.Codigo = %1 ").arg(Sql::Text(situation));
}

QString CreditRange(const QString& limitSql)
{
    // ORDER BY 3 sorts by the product QtdReferencias * Referencia, so the smallest range that
    // reaches the limit comes first. limitSql is inserted unquoted.
    return QStringLiteral("SELECT  Codigo,  Descricao,  (QtdReferencias * Referencia)  FROM TabLimCred "
                          " WHERE (QtdReferencias * Referencia) >= %1  ORDER BY 3 ")
        .arg(limitSql);
}

QString CollectionBank(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT CodigoBanco, CodigoAgencia, CodigoConta, CodigoCarteira FROM InfoCobCFT ") +
           CompanyFilter(QStringLiteral("TipoEmpresa"), QStringLiteral("CodigoEmpresa"), type, code);
}

QString PaymentBank(const QString& type, const QString& code)
{
    // Several rows may match, one per suite company and unit; the ORDER BY decides which row a
    // caller reading the first row gets.
    return QStringLiteral("SELECT * FROM CPAAEMDF ") +
           CompanyFilter(QStringLiteral("AEMDF_TIPO"), QStringLiteral("AEMDF_CODIGO"), type, code) +
           QStringLiteral(" ORDER BY AEMDF_EMPRESA, AEMDF_UNIDADE, AEMDF_TIPO, AEMDF_CODIGO ");
}

QString Pix(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT * FROM INFOPIXCFT ") +
           CompanyFilter(QStringLiteral("TipoEmpresa"), QStringLiteral("CodigoEmpresa"), type, code) +
           QStringLiteral(" ORDER BY TipoEmpresa, CodigoEmpresa ");
}

QString AlternativeAddresses(const QString& type, const QString& code)
{
    // Rows are ordered by address number.
    return QStringLiteral("SELECT AENDR_TIPO_EMPR, AENDR_CODIGO, AENDR_NUM_ENDER, AENDR_RUA_AV, AENDR_NRO, AENDR_COMPL,"
                          " AENDR_BAIRRO_DIST, AENDR_CEP, AENDR_CIDADE, AENDR_ESTADO, AENDR_PAIS, AENDR_CGC_CPF,"
                          " AENDR_CGC, AENDR_CPF, AENDR_INSC_EST FROM SUPAENDR ") +
           CompanyFilter(QStringLiteral("AENDR_TIPO_EMPR"), QStringLiteral("AENDR_CODIGO"), type, code) +
           QStringLiteral(" ORDER BY AENDR_NUM_ENDER ");
}

QString Description(const QString& tableKey, const QString& code)
{
    struct Table {
        const char* key;
        const char* column;
        const char* table;
        const char* codeColumn;
    };
    static const Table tables[] = {{"STEM", "ASTEM_DESCRICAO", "GRLASTEM", "ASTEM_CODIGO"},
                                   {"ZONA", "AZONA_DESCRICAO", "GRLAZONA", "AZONA_CODIGO"},
                                   {"TICO", "ATICO_DESCRICAO", "GRLATICO", "ATICO_CODIGO"},
                                   {"MERC", "AMERC_DESCRICAO", "GRLAMERC", "AMERC_CODIGO"}};
    // The key comparison is exact and case-sensitive. Table and column names come only from this
    // list; only the code comes from the caller.
    for (const Table& t : tables)
        if (tableKey == QLatin1String(t.key))
            return QStringLiteral("SELECT %1 AS NOME FROM %2 WHERE %3 = %4 ")
                .arg(QLatin1String(t.column), QLatin1String(t.table), QLatin1String(t.codeColumn), Sql::Text(code));
    return {};
}

QString DefaultAccount(const QString& company, const QString& kind)
{
    return QStringLiteral("SELECT * FROM ContaPadrao WHERE CodigoEmp = %1 AND Tipo =  %2 ")
        .arg(Sql::Text(company), Sql::Text(kind));
}

QString AdvanceAccount(const QString& company, const QString& bank, const QString& agency, const QString& type,
                       const QString& code)
{
    // Codigo is the company type at width 1 followed by the code at width 5, and those six
    // characters are then written at width 12.
    return QStringLiteral("SELECT * FROM Conta  WHERE CodigoEmp     = %1   AND  CodigoBanco   = %2   AND "
                          " CodigoAgencia = %3   AND  Codigo        = %4 ")
        .arg(Sql::Text(company), Sql::Text(bank), Sql::Text(agency),
             Sql::Padded(Sql::PadRight(type, 1) + Sql::PadLeftZeros(code, 5), 12));
}

QString LastRegistration(Side side, const QString& type, const QString& code, const QString& userId)
{
    const SideTables t = Tables(side);
    // Reads the latest issue date among the company's documents that the user's permissions reach.
    return QStringLiteral("SELECT MAX(Emissao) AS DATAREG FROM %1, Permissao WHERE ").arg(t.document) +
           DocumentFilter(t, type, code, userId);
}

QString RegistrationValue(Side side, const QString& type, const QString& code, const QString& userId,
                          const QString& dayStart, const QString& dayEnd)
{
    const SideTables t = Tables(side);
    // Documents issued within the day, newest Cadastro first. ReadLastDay takes ValorTotal from
    // the first row only.
    return QStringLiteral("SELECT ValorTotal FROM %1, Permissao WHERE ").arg(t.document) +
           DocumentFilter(t, type, code, userId) +
           QStringLiteral(" AND %1.Emissao BETWEEN %2 AND %3").arg(t.document, dayStart, dayEnd) + t.registrationOrder;
}

QString LastSettlement(Side side, const QString& type, const QString& code, const QString& userId)
{
    const SideTables t = Tables(side);
    // %1 is the installment table and %2 the document table; Permissao is also in the FROM list.
    return QStringLiteral("SELECT MAX(%1.Recebimento) AS DATAREG FROM %1, %2, Permissao WHERE ")
               .arg(t.installment, t.document) +
           DocumentFilter(t, type, code, userId) + InstallmentFilter(t) +
           QStringLiteral(" AND %1.Recebimento IS NOT NULL").arg(t.installment);
}

QString SettlementValue(Side side, const QString& type, const QString& code, const QString& userId,
                        const QString& dayStart, const QString& dayEnd)
{
    const SideTables t = Tables(side);
    // netValue already ends in WHERE, so DocumentFilter follows it directly. Rows come latest
    // settlement first.
    return t.netValue + DocumentFilter(t, type, code, userId) + InstallmentFilter(t) +
           QStringLiteral(" AND %1.Recebimento BETWEEN %2 AND %3 ORDER BY %1.Recebimento DESC ")
               .arg(t.installment, dayStart, dayEnd);
}

QString StoredDate(const QString& yyyymmdd)
{
    const QDate date = QDate::fromString(yyyymmdd.trimmed(), DateFormat::DayKey);
    // Blank text gives an invalid date, and so the zero date.
    return date.isValid() ? date.toString(DateFormat::Shown) : QStringLiteral("00/00/0000");
}

QString DatabaseDateDigits(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Tries the ISO form and then yyyy/MM/dd on the first ten characters, so any time part is
    // ignored. The first valid parse wins.
    for (const QString& format : {DateFormat::Iso, QStringLiteral("yyyy/MM/dd")}) {
        const QDate date = QDate::fromString(trimmed.left(10), format);
        if (date.isValid())
            return date.toString(DateFormat::FieldDate);
    }
    return {};
}

QString PostalCode(const QString& cep)
{
    // "1234567" becomes "01234567" and then "01234-567". A value longer than 8 is not cut by
    // rightJustified, but only its first 8 characters are used.
    const QString digits = cep.trimmed().rightJustified(8, QLatin1Char('0'));
    return digits.left(5) + QLatin1Char('-') + digits.mid(5, 3);
}

QString AddressLine(const ResultSet& company)
{
    const auto field = [&company](QStringView column) { return company.value(0, column); };
    // Eight parts are joined with single spaces, so a blank part still leaves its space. The
    // number is padded, e.g. "12" becomes "00012". State and country are not trimmed.
    return QStringList{field(u"AEMPR_RUA_AV").trimmed(),
                       field(u"AEMPR_NRO").trimmed().rightJustified(5, QLatin1Char('0')),
                       field(u"AEMPR_COMPL").trimmed(),
                       field(u"AEMPR_BAIRRO_DIST").trimmed(),
                       field(u"AEMPR_CIDADE").trimmed(),
                       PostalCode(field(u"AEMPR_CEP")),
                       field(u"AEMPR_ESTADO"),
                       field(u"AEMPR_PAIS")}
        .join(QLatin1Char(' '));
}

QString TaxNumber(const ResultSet& company)
{
    // Any value other than exactly "F" uses the CNPJ column.
    return company.value(0, u"AEMPR_CGC_CPF") == QLatin1String("F") ? FormatCpf(company.value(0, u"AEMPR_CPF"))
                                                                     : FormatCnpj(company.value(0, u"AEMPR_CGC"));
}

QString HolderPhone(const QString& phone)
{
    QString digits = phone.trimmed();
    // Empty or non-numeric text is returned trimmed but unformatted.
    bool number = !digits.isEmpty();
    for (QChar c : digits)
        number = number && c.isDigit();
    if (!number)
        return digits;
    // Leading zeros are dropped, keeping at least one digit. A phone made only of zeros becomes
    // empty and then yields the bare "()-".
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits == QLatin1String("0"))
        digits.clear();
    // Digits fill the pattern "(##)####-####" from the right; extra ones go before the last area digit.
    const QString pattern = QStringLiteral("(##)####-####");
    QString result;
    qsizetype next = digits.size() - 1;
    // Walks the pattern backwards, taking digits from the right. "1133334444" gives
    // "(11)3333-4444", and "911112222" gives "(9)1111-2222", because the first area slot stays
    // empty.
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar p = pattern.at(i);
        if (p != QLatin1Char('#')) {
            result.prepend(p);
            continue;
        }
        if (next >= 0)
            result.prepend(digits.at(next--));
        // Once the first area slot is filled, any leftover digits are prepended in one piece. For
        // example, "11933334444" gives "(119)3333-4444".
        if (i == 1 && next >= 0)
            result.prepend(digits.left(next + 1));
    }
    return result;
}

}  // namespace CompanyDetailsSql
