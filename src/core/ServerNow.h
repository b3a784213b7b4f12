#pragma once

#include <QDateTime>
#include <QString>

class Database;

// The database server's date and time where the product can give it, otherwise the workstation's
// clock (the services' clock, which tests can fix). Never fails towards the caller.
QDateTime ServerNow(Database& db, const QString& dbKind);
QDateTime ServerNow();  // the session's database and product

// The one database connection of the session.
Database& SessionDatabase();
