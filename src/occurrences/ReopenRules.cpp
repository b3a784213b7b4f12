/*
 * Clears an occurrence's conclusion with the single UPDATE from ReopenSql and lets RunGuarded map
 * the outcome onto the Reopened answers, passed in the order done, locked, refused.
 */
#include "ReopenRules.h"

#include "ReopenSql.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace ReopenRules {

Reopened Reopen(Database& db, const QString& type, const QString& code, const QString& number,
                const QString& todayDigits, const QString& userId, const QString& dbKind)
{
    return RunGuarded([&] { db.write(ReopenSql::Reopen(type, code, number, todayDigits, userId, dbKind)); },
                      Reopened::Done, Reopened::Locked, Reopened::Refused);
}

}  // namespace ReopenRules
