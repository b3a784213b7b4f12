/*
 * Deletes a code-table row only when its use count and the database's own reference check both
 * allow it.
 */
#include "CodeTableRules.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace CodeTableRules {

Removal Delete(Database& db, const CodeTableSchema& schema, const QString& code)
{
    const ResultSet uses = db.read(CodeTableSql::UsageCount(schema, code));
    // An empty result or a null count is taken as zero uses, and the delete goes ahead.
    if (!uses.isEmpty() && !uses.isNull(0, 0) && uses.value(0, 0).toLongLong() != 0)
        return Removal::InUse;
    try {
        db.write(CodeTableSql::Delete(schema, code));
        return Removal::Deleted;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Referenced)
            return Removal::InUse;
        throw;
    }
}

}  // namespace CodeTableRules
