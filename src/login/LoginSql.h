#pragma once

#include <QString>

// Statements of the login, the password change, the workstation connection row and the notifications.
namespace LoginSql {

QString UserCompanies(const QString& name);  // the permission list read before the user check
QString User(const QString& name);
QString UserExists(const QString& userId);
QString PermittedCompaniesByPriority(const QString& name);
QString CurrentPassword(const QString& name);
QString ChangePassword(const QString& name, const QString& cipher, const QString& renewalYyyymmdd);

QString FindConnection(const QString& userId);
QString UpdateConnection(const QString& userId, const QString& address, const QString& dateTimeLiteral);
QString InsertConnection(const QString& userId, const QString& address, const QString& dateTimeLiteral);
QString DeleteConnection(const QString& userId);

QString Notifications(const QString& userId);         // the user code cut or padded to 15
QString NotificationsAsHeld(const QString& userId);   // the user code as held in the session

}  // namespace LoginSql
