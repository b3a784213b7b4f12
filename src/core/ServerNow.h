#pragma once

#include <QDateTime>
#include <QString>

class Clock;
class Database;
struct Services;

// The database server's date and time where the product can give it, otherwise the workstation's
// clock (which tests can fix). Never fails towards the caller.
QDateTime ServerNow(Database& db, const QString& dbKind, const Clock* clock);
QDateTime ServerNow(const Services& services);  // the services' database and clock, the session's product

// The one database connection of the session.
Database& SessionDatabase();
