#pragma once

#include "CompanyEmailSql.h"

#include <QDate>
#include <QString>

class Database;

// The rules of the company e-mail addresses that take more than one statement. No widgets.
namespace CompanyEmailRules {

inline const QString RightsErrorContext =
    QStringLiteral("Erro na verificação de permissão ao Tipo de Empresa da matrícula do usuário");

// Whether the user may change the addresses of the kind's companies: the user's rights column of the
// kind holds "1". No row, any other value or a kind without a rights column answer no. A database
// error is thrown: the screen shows it with RightsErrorContext and answers no.
bool CompanyKindAllowed(Database& db, const QString& user, const QString& kind);

enum class Saving { Saved, AlreadyStored, Missing };

// Inserts the address, or rewrites the address's row, in one transaction. An insert of an address the
// company already has answers AlreadyStored and an update of one it does not have Missing; nothing is
// written then. Database errors are thrown (DbError).
Saving Save(Database& db, const CompanyEmailSql::AddressRow& row, bool inserting, const QDate& today,
            const QString& user, const QString& dbKind);

}  // namespace CompanyEmailRules
