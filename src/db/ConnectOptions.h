#pragma once

#include "Database.h"

#include <QString>

// The options the program adds to a configuration file's connect string, per engine.
namespace ConnectOptions {

// The engine a connect string's Driver keyword names ("SQLite3", "PostgreSQL Unicode"...); Other for a
// data source name or any other driver.
Database::Engine EngineOfDriver(const QString& connectString);

// The value of a keyword, braces removed ("" when absent).
QString Value(const QString& connectString, QLatin1String key);

// The connect string with what the program needs of the engine:
// - SQLite: never create a missing database file (NoCreat), and a bounded wait for a lock (Timeout,
//   unless the string sets one);
// - PostgreSQL: no communication log whatever the driver's system settings say (the log holds the
//   statements and the login), and TCP keepalives that notice a server gone from the network (unless
//   the string sets them).
QString Complete(const QString& connectString, Database::Engine engine,
                 std::chrono::milliseconds lockWait = Database::DefaultLockWait);

}  // namespace ConnectOptions
