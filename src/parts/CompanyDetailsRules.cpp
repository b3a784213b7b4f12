/*
 * Turns the company details statements into the values each box shows. Each function builds its
 * statement with CompanyDetailsSql, reads it through Database::read, and maps columns by name to
 * struct fields; a field stays empty when no row comes back. Coded fields get a second read that
 * adds the description. For the last documents, ReadLastDay first reads the day and only then
 * reads that day's value, bounded by the day's first and last second. AdvanceAccount relies on the
 * joined string that DefaultAdvanceAccount returns, because it cuts that string into bank and
 * agency.
 */
#include "CompanyDetailsRules.h"

#include "core/SqlDialect.h"
#include "core/Values.h"
#include "db/Database.h"

#include <functional>

namespace CompanyDetailsRules {

using CompanyDetailsSql::Side;

namespace {

// Shared by both last-day amounts in ReadLastDay.
const QString AmountFormat = QStringLiteral("##,###,##0.00");

QString value(const ResultSet& rs, QStringView column)
{
    // Only the first row is ever read. An empty result gives an empty string rather than reading a
    // missing row.
    return rs.isEmpty() ? QString() : rs.value(0, column);
}

QString numbered(const char* column, int n)
{
    // For example, ("AEMPR_NOME_CONT", 2) gives "AEMPR_NOME_CONT2".
    return QString::fromLatin1(column) + QString::number(n);
}

bool IsZeroCnpj(const QString& cgc)
{
    // ReadHolders treats this 14-zero value as a CNPJ that is not set.
    return cgc == QLatin1String("00000000000000");
}

bool IsZeroCpf(const QString& cpf)
{
    // The 11-zero counterpart for the CPF.
    return cpf == QLatin1String("00000000000");
}

// A code with its description from one of the suite's code tables; a blank when the code has none.
QString Described(Database& db, const QString& tableKey, const QString& code, const QString& lookedUp)
{
    const ResultSet rs = db.read(CompanyDetailsSql::Description(tableKey, lookedUp));
    // The shown code is the caller's own text; the lookup uses lookedUp, which callers pad or cut.
    // A missing description becomes a single space, so a code "A" without a row shows "A -  ".
    return code + QStringLiteral(" - ") + (rs.isEmpty() ? QStringLiteral(" ") : rs.value(0, 0));
}

QString PaddedCode(const QString& code)
{
    // Pads to two characters with trailing spaces, so "A" becomes "A ". A longer code is kept
    // whole, because leftJustified does not truncate here.
    return code.leftJustified(2, QLatin1Char(' '));
}

// dateSql yields the latest day. valueSql receives that day's start and end literals and yields
// the value.
LastDay ReadLastDay(Database& db, const QString& dateSql,
                    const std::function<QString(const QString&, const QString&)>& valueSql)
{
    LastDay day;
    const ResultSet dates = db.read(dateSql);
    // The first column of the first row is used. When it gives empty digits, the value read is
    // skipped.
    const QString digits = dates.isEmpty() ? QString() : CompanyDetailsSql::DatabaseDateDigits(dates.value(0, 0));
    Currency amount;
    if (!digits.isEmpty()) {
        // The digits are DDMMYYYY. Taking 2, 2 and the rest, with slashes between, gives
        // DD/MM/YYYY.
        day.date = digits.left(2) + QLatin1Char('/') + digits.mid(2, 2) + QLatin1Char('/') + digits.mid(4);
        // Appending 000000 and 235959 to the date digits bounds the whole day, so a time stored
        // with the date still falls between them.
        const ResultSet values = db.read(
            valueSql(SqlDateTime(digits + QStringLiteral("000000")), SqlDateTime(digits + QStringLiteral("235959"))));
        if (!values.isEmpty())
            amount = ParseAmount(values.value(0, 0));
    }
    // The amount is formatted even when no day or no row was found, using the Currency left
    // untouched.
    day.amount = FormatPattern(amount, AmountFormat).trimmed();
    return day;
}

}  // namespace

std::optional<Register> ReadRegister(Database& db, const QString& type, const QString& code)
{
    const ResultSet rs = db.read(CompanyDetailsSql::Register(type, code));
    if (rs.isEmpty())
        return std::nullopt;
    Register company;
    // Only the two names are trimmed. Registrations, representative and contact fields keep their
    // stored text.
    company.name = value(rs, u"AEMPR_RAZAO_SOCIAL").trimmed();
    company.shortName = value(rs, u"AEMPR_NOME_ABREV").trimmed();
    company.address = CompanyDetailsSql::AddressLine(rs);
    company.taxNumber = CompanyDetailsSql::TaxNumber(rs);
    company.municipalRegistration = value(rs, u"AEMPR_INSC_MUN");
    company.stateRegistration = value(rs, u"AEMPR_INSC_EST");
    company.registered = CompanyDetailsSql::StoredDate(value(rs, u"AEMPR_DT_CADASTRO"));
    company.updated = CompanyDetailsSql::StoredDate(value(rs, u"AEMPR_DT_ULT_ATUAL"));
    company.representative = value(rs, u"AEMPR_REPR");
    // Contacts use column suffixes 1 to 3. Only the first two have a fax column, so
    // contacts[2].fax stays empty.
    for (int i = 0; i < 3; ++i) {
        Contact& contact = company.contacts[i];
        contact.name = value(rs, numbered("AEMPR_NOME_CONT", i + 1));
        contact.phone = value(rs, numbered("AEMPR_FONE_CONT", i + 1));
        contact.telex = value(rs, numbered("AEMPR_TELEX_CONT", i + 1));
        if (i < 2)
            contact.fax = value(rs, numbered("AEMPR_FAX_CONT", i + 1));
    }
    const QString status = value(rs, u"AEMPR_STATUS");
    // The stored status is shown as it is, but the description lookup uses it padded to two
    // characters.
    company.status = Described(db, QStringLiteral("STEM"), status, PaddedCode(status));
    return company;
}

std::array<Holder, 3> ReadHolders(Database& db, const QString& type, const QString& code)
{
    std::array<Holder, 3> holders;
    const ResultSet rs = db.read(CompanyDetailsSql::Holders(type, code));
    // With no row, all three holders stay default-empty.
    if (rs.isEmpty())
        return holders;
    for (int i = 0; i < 3; ++i) {
        Holder& holder = holders[i];
        holder.name = value(rs, numbered("NomeTitular", i + 1));
        const QString cgc = value(rs, numbered("CGCTitular", i + 1));
        const QString cpf = value(rs, numbered("CPFTitular", i + 1));
        // A tax number is kept only when exactly one of CNPJ and CPF is non-zero. If both are set
        // or both are zero, it stays empty.
        if (IsZeroCnpj(cgc) && !IsZeroCpf(cpf))
            holder.taxNumber = FormatCpf(cpf);
        else if (!IsZeroCnpj(cgc) && IsZeroCpf(cpf))
            holder.taxNumber = FormatCnpj(cgc);
        const QString phone = value(rs, numbered("Telefone", i + 1));
        // Ten zeros followed by one space is the only value skipped. Any other text, blanks
        // included, goes through HolderPhone.
        if (phone != QLatin1String("0000000000 "))
            holder.phone = CompanyDetailsSql::HolderPhone(phone);
    }
    // The register keeps two e-mails; the third holder shares the second one.
    holders[0].email = value(rs, u"EMail1");
    holders[1].email = value(rs, u"EMail2");
    holders[2].email = holders[1].email;
    return holders;
}

std::optional<Representative> ReadRepresentative(Database& db, const QString& representativeCode)
{
    const ResultSet rs = db.read(CompanyDetailsSql::Representative(representativeCode));
    if (rs.isEmpty())
        return std::nullopt;
    Representative representative;
    // Unlike ReadRegister, this name is not trimmed.
    representative.name = value(rs, u"AEMPR_RAZAO_SOCIAL");
    const QString zone = value(rs, u"ADREP_ZONA_ATUA");
    representative.zone = Described(db, QStringLiteral("ZONA"), zone, PaddedCode(zone));
    const QString commission = value(rs, u"ADREP_TIPO_COMI");
    // The commission lookup uses only the first character, while the zone is padded to two.
    representative.commission = Described(db, QStringLiteral("TICO"), commission, commission.left(1));
    return representative;
}

std::optional<Credit> ReadCredit(Database& db, const QString& type, const QString& code)
{
    const ResultSet rs = db.read(CompanyDetailsSql::Credit(type, code));
    if (rs.isEmpty())
        return std::nullopt;
    Credit credit;
    const QString market = value(rs, u"Mercado");
    credit.market = Described(db, QStringLiteral("MERC"), market, market);
    const QString situation = value(rs, u"SituacaoCred");
    const ResultSet named = db.read(CompanyDetailsSql::CreditSituation(situation));
    credit.situation =
        named.isEmpty() ? situation : value(named, u"Codigo") + QStringLiteral(" - ") + value(named, u"Nome");
    // The limit is parsed and rewritten as a positive SQL amount. CreditRange returns the ranges
    // whose total reaches it, smallest first, and only the first row is used here.
    const QString limit = PositiveAmountToSql(ParseAmount(value(rs, u"LimiteCred")));
    const ResultSet range = db.read(CompanyDetailsSql::CreditRange(limit));
    if (!range.isEmpty())
        credit.range = range.value(0, 0) + QStringLiteral(" - ") + range.value(0, 1);
    return credit;
}

BankAccount CollectionBank(Database& db, const QString& type, const QString& code)
{
    const ResultSet rs = db.read(CompanyDetailsSql::CollectionBank(type, code));
    // With no row, all four fields are empty, because value() checks for an empty result.
    return {value(rs, u"CodigoBanco"), value(rs, u"CodigoAgencia"), value(rs, u"CodigoConta"),
            value(rs, u"CodigoCarteira")};
}

BankAccount PaymentBank(Database& db, const QString& type, const QString& code)
{
    const ResultSet rs = db.read(CompanyDetailsSql::PaymentBank(type, code));
    return {value(rs, u"AEMDF_BANCO"), value(rs, u"AEMDF_AGENCIA"), value(rs, u"AEMDF_CONTA_CORR"),
            value(rs, u"AEMDF_FORMA_PGTO")};
}

std::optional<QString> DefaultAdvanceAccount(Database& db, const QString& company)
{
    // "AD" is the kind this lookup passes to DefaultAccount. Only the first row is read.
    const ResultSet rs = db.read(CompanyDetailsSql::DefaultAccount(company, QStringLiteral("AD")));
    if (rs.isEmpty())
        return std::nullopt;
    // AdvanceAccount cuts this joined text back at 3 and 10 characters.
    return value(rs, u"CodigoBanco") + value(rs, u"CodigoAgencia") + value(rs, u"CodigoConta");
}

BankAccount AdvanceAccount(Database& db, const QString& company, const QString& defaultAccount, const QString& type,
                           const QString& code)
{
    // The bank is the first 3 characters of defaultAccount, and the agency is the next 10.
    const ResultSet rs = db.read(
        CompanyDetailsSql::AdvanceAccount(company, defaultAccount.mid(0, 3), defaultAccount.mid(3, 10), type, code));
    if (rs.isEmpty())
        return {};
    // Split at the stored widths of bank, agency and account.
    const QString joined = value(rs, u"CodigoBanco") + value(rs, u"CodigoAgencia") + value(rs, u"Codigo");
    // Positions 0 to 2, 3 to 12 and 13 to 24. A shorter join leaves the later parts short or
    // empty, and form is always empty.
    return {joined.mid(0, 3), joined.mid(3, 10), joined.mid(13, 12), {}};
}

QString Pix(Database& db, const QString& type, const QString& code)
{
    // The first row's key is used; with no row the result is empty.
    return value(db.read(CompanyDetailsSql::Pix(type, code)), u"CHAVEPIX");
}

LastDocuments ReadLastDocuments(Database& db, Side side, const QString& type, const QString& code,
                                const QString& userId)
{
    LastDocuments last;
    // Both lambdas capture side, type, code and userId by reference. This is only valid because
    // ReadLastDay calls them before this function returns.
    last.registered = ReadLastDay(db, CompanyDetailsSql::LastRegistration(side, type, code, userId),
                                  [&](const QString& from, const QString& to) {
                                      return CompanyDetailsSql::RegistrationValue(side, type, code, userId, from, to);
                                  });
    last.settled = ReadLastDay(db, CompanyDetailsSql::LastSettlement(side, type, code, userId),
                               [&](const QString& from, const QString& to) {
                                   return CompanyDetailsSql::SettlementValue(side, type, code, userId, from, to);
                               });
    return last;
}

}  // namespace CompanyDetailsRules
