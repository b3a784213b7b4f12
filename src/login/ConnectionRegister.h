#pragma once

#include <QString>
#include <QStringList>

class Database;
struct Services;

// The user's row in the suite's connection register, and the notifications left for the user.
namespace ConnectionRegister {

// The first address that is not the loopback address, or "".
QString WorkstationAddress(const QStringList& sortedAddresses);

// Inserts or refreshes the row of (user, module). False after a database error, already shown; a row
// locked by another workstation is skipped quietly.
bool RegisterConnection(const Services& services, Database& db, const QString& address);

// Deletes the row of (user, module). False after a database error, already shown; a row locked by
// another workstation is left quietly (the next registration of the user rewrites it).
bool UnregisterConnection(const Services& services, Database& db);

// The text of the user's notifications: each without trailing blanks followed by LF CR, rows read
// until the text passes 1010 characters.
QString NotificationText(Database& db);

// Shows the notifications, if any, in one warning box.
void ShowNotifications(const Services& services, Database& db);

}  // namespace ConnectionRegister
