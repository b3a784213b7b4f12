/*
 * Classifies the database product named in a configuration file by exact, case-sensitive
 * comparison against eight known names.
 */
#include "DbKind.h"

#include <array>

namespace DbKind {

bool isKnown(const QString& kind)
{
    static const std::array<const QString*, 8> known{&SqlServer, &SybaseSrv, &SybaseAny, &Oracle,
                                                     &SqlBase,   &Access,    &Sqlite,    &Postgresql};
    for (const QString* k : known)
        if (*k == kind)
            return true;
    return false;
}

bool isTransactSql(const QString& kind)
{
    // Only the first two names count; SYBASEANY is not one of them.
    return kind == SqlServer || kind == SybaseSrv;
}

bool isOwnEngine(const QString& kind)
{
    return kind == Sqlite || kind == Postgresql;
}

}  // namespace DbKind
