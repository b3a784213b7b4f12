#pragma once

#include <QString>

class Database;

// Reopening a concluded occurrence: its conclusion is cleared in one transaction; its follow-ups,
// responses, observations and time entries stay as they are. No widgets. A lock and a refusal by the
// database are answers; any other database error is thrown, for the screen's error policy.
namespace ReopenRules {

enum class Reopened { Done, Locked, Refused };

Reopened Reopen(Database& db, const QString& type, const QString& code, const QString& number,
                const QString& todayDigits, const QString& userId, const QString& dbKind);

}  // namespace ReopenRules
