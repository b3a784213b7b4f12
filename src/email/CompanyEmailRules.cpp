/*
 * Runs the company e-mail rules that need more than one statement. Each reads the first row of a
 * CompanyEmailSql statement and turns it into a plain value. Walk steps through the companies that
 * have addresses and wraps around at either end, and Save checks for the address and then writes
 * within one transaction.
 */
#include "CompanyEmailRules.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "core/Values.h"

namespace CompanyEmailRules {

using CompanyEmailSql::AddressRow;

bool CompanyKindAllowed(Database& db, const QString& user, const QString& kind)
{
    const QString sql = CompanyEmailSql::KindRight(user, kind);
    // An empty statement means the kind is not a company kind, so no query runs and the answer is
    // no.
    if (sql.isEmpty())
        return false;
    const ResultSet rows = db.readFirst(sql);
    // The rights value must be exactly "1", because nothing here trims it.
    return !rows.isEmpty() && rows.value(0, 0) == QLatin1String("1");
}

namespace {

std::optional<AddressRow> AddressOf(const ResultSet& rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    // The flags are true only for exactly "S", so NULL, which reads as "", is false; kind and code
    // are kept untrimmed.
    return AddressRow{rows.value(0, u"TIPOEMPRESA"),
                      rows.value(0, u"CODIGOEMPRESA"),
                      TrimmedRight(rows.value(0, u"EMAIL")).toString(),
                      TrimmedRight(rows.value(0, u"NOME")).toString(),
                      rows.value(0, u"ENVIO") == QLatin1String("S"),
                      rows.value(0, u"RESPOSTA") == QLatin1String("S")};
}

}  // namespace

std::optional<Company> FindCompany(Database& db, const QString& kind, const QString& code)
{
    const ResultSet rows = db.readFirst(CompanyEmailSql::Company(kind, code));
    if (rows.isEmpty())
        return std::nullopt;
    return Company{TrimmedRight(rows.value(0, u"AEMPR_RAZAO_SOCIAL")).toString(), rows.value(0, u"AEMPR_STATUS")};
}

bool IsInactiveStatus(Database& db, const QString& status)
{
    const ResultSet rows = db.readFirst(CompanyEmailSql::StatusInactive(status));
    // The inactive flag is trimmed first, so "S " counts as inactive.
    return !rows.isEmpty() && rows.value(0, 0).trimmed() == QLatin1String("S");
}

std::optional<AddressRow> FirstAddress(Database& db, const QString& kind, const QString& code)
{
    return AddressOf(db.readFirst(CompanyEmailSql::Addresses(kind, code)));
}

std::optional<AddressRow> StoredAddress(Database& db, const QString& kind, const QString& code, const QString& address)
{
    return AddressOf(db.readFirst(CompanyEmailSql::Address(kind, code, address)));
}

CompanyKey Walk(Database& db, const QString& dbKind, const CompanyKey& from, bool backwards)
{
    const auto neighbour = [&](const CompanyKey& key) {
        return db.readFirst(backwards ? CompanyEmailSql::Previous(dbKind, key.kind, key.code)
                                      : CompanyEmailSql::Next(dbKind, key.kind, key.code));
    };
    ResultSet rows = neighbour(from);
    if (rows.isEmpty()) {
        // Going forward past the last company restarts from the key " "/"00000", and going
        // backwards restarts from "Z"/"99999".
        const CompanyKey otherEnd = backwards ? CompanyKey{QStringLiteral("Z"), QStringLiteral("99999")}
                                              : CompanyKey{QStringLiteral(" "), QStringLiteral("00000")};
        rows = neighbour(otherEnd);
        // With no company at all, the end key itself is returned, which may match no row.
        if (rows.isEmpty())
            return otherEnd;
    }
    return {rows.value(0, u"TIPOEMPRESA"), rows.value(0, u"CODIGOEMPRESA")};
}

Saving Save(Database& db, const CompanyEmailSql::AddressRow& row, bool inserting, const QDate& today,
            const QString& user, const QString& dbKind)
{
    Transaction transaction(db);
    // The existence check runs inside the same transaction as the insert or update that follows
    // it.
    const bool stored = !db.readFirst(CompanyEmailSql::Address(row.kind, row.code, row.address)).isEmpty();
    if (inserting && stored)
        return Saving::AlreadyStored;
    if (!inserting && !stored)
        return Saving::Missing;
    db.execute(inserting ? CompanyEmailSql::Insert(row, today, user, dbKind)
                         : CompanyEmailSql::Update(row, today, user, dbKind));
    transaction.commit();
    return Saving::Saved;
}

}  // namespace CompanyEmailRules
