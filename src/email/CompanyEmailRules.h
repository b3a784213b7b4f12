#pragma once

#include "CompanyEmailSql.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The rules of the company e-mail addresses that take more than one statement. No widgets.
namespace CompanyEmailRules {

inline const QString RightsErrorContext =
    QStringLiteral("Erro na verificação de permissão ao Tipo de Empresa da matrícula do usuário");

// Whether the user may change the addresses of the kind's companies: the user's rights column of the
// kind holds "1". No row, any other value or a kind without a rights column answer no. A database
// error is thrown: the screen shows it with RightsErrorContext and answers no.
bool CompanyKindAllowed(Database& db, const QString& user, const QString& kind);

// A company of the register as the checks see it: its right-trimmed name and its status code.
struct Company {
    QString name;
    QString status;
};
std::optional<Company> FindCompany(Database& db, const QString& kind, const QString& code);
// Whether the status is one of the inactive ones.
bool IsInactiveStatus(Database& db, const QString& status);

// The company's first address, or the stored row of one address, with the address and the name
// right-trimmed as the fields show them.
std::optional<CompanyEmailSql::AddressRow> FirstAddress(Database& db, const QString& kind, const QString& code);
std::optional<CompanyEmailSql::AddressRow> StoredAddress(Database& db, const QString& kind, const QString& code,
                                                         const QString& address);

// The company before or after `kind`+`code` among those that have addresses. Past either end the walk
// starts again from the other; with no such company at all, the other end's key itself.
struct CompanyKey {
    QString kind;
    QString code;
};
CompanyKey Walk(Database& db, const QString& dbKind, const CompanyKey& from, bool backwards);

enum class Saving { Saved, AlreadyStored, Missing };

// Inserts the address, or rewrites the address's row, in one transaction. An insert of an address the
// company already has answers AlreadyStored and an update of one it does not have Missing; nothing is
// written then. Database errors are thrown (DbError).
Saving Save(Database& db, const CompanyEmailSql::AddressRow& row, bool inserting, const QDate& today,
            const QString& user, const QString& dbKind);

}  // namespace CompanyEmailRules
