#pragma once

#include "CodeTableSql.h"

class Database;

// The delete of a code-table screen. No widgets: the screen shows what it answers. Any database error
// other than a refusal (a lock included) is thrown, for the screen's error policy.
namespace CodeTableRules {

enum class Removal { Deleted, InUse };

// Deletes the code unless rows still use it: those the table's use count finds, and those the
// database itself keeps it for (its refusal of the delete). No confirmation is asked.
Removal Delete(Database& db, const CodeTableSchema& schema, const QString& code);

}  // namespace CodeTableRules
