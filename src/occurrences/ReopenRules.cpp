#include "ReopenRules.h"

#include "ReopenSql.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace ReopenRules {

Reopened Reopen(Database& db, const QString& type, const QString& code, const QString& number,
                const QString& todayDigits, const QString& userId, const QString& dbKind)
{
    try {
        db.write(ReopenSql::Reopen(type, code, number, todayDigits, userId, dbKind));
        return Reopened::Done;
    } catch (const DbError& e) {
        switch (RefusalOf(e)) {
        case Refusal::Locked:
            return Reopened::Locked;
        case Refusal::Referenced:
            return Reopened::Refused;
        default:
            throw;
        }
    }
}

}  // namespace ReopenRules
