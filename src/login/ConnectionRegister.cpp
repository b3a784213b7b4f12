/*
 * Keeps one row per user and module in the InfoConex table and shows the notifications stored for
 * the user. RegisterConnection reads first to choose between an update and an insert. Both
 * register and unregister treat a lock by another session as success. Any other database error is
 * reported and returns false.
 */
#include "ConnectionRegister.h"

#include "LoginSql.h"
#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace {

// Only trailing spaces are removed; tabs and other blanks stay.
QString trimmedRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end).toString();
}

// The row is the module's own bookkeeping: another workstation's lock on it must not end the
// program. The write is skipped quietly; the next activation writes it again. Any other error is
// shown, and the caller ends the program.
bool toleratedLock(const Services& services, const DbError& error)
{
    if (RefusalOf(error) == Refusal::Locked)
        return true;
    ReportError(services, error);
    return false;
}

}  // namespace

QString ConnectionRegister::WorkstationAddress(const QStringList& sortedAddresses)
{
    for (const QString& address : sortedAddresses)
        if (address != QLatin1String("127.0.0.1"))
            return address;
    return {};
}

bool ConnectionRegister::RegisterConnection(const Services& services, Database& db, const QString& address)
{
    const SessionValues& s = Session();
    // Two zero characters are appended to the formatted server moment before it becomes an SQL
    // literal for the session's database kind.
    const QString when = SqlDateTime(ServerNow(db, s.DbKind, services.clock).toString(DateFormat::FieldMoment) +
                                     QStringLiteral("00"), s.DbKind);
    try {
        // Whether the row exists decides between UpdateConnection and InsertConnection.
        const bool exists = !db.read(LoginSql::FindConnection(s.UserId)).isEmpty();
        db.write(exists ? LoginSql::UpdateConnection(s.UserId, address, when)
                        : LoginSql::InsertConnection(s.UserId, address, when));
        return true;
    } catch (const DbError& e) {
        return toleratedLock(services, e);
    }
}

bool ConnectionRegister::UnregisterConnection(const Services& services, Database& db)
{
    try {
        db.write(LoginSql::DeleteConnection(Session().UserId));
        return true;
    } catch (const DbError& e) {
        return toleratedLock(services, e);
    }
}

QString ConnectionRegister::NotificationText(Database& db)
{
    QString text;
    db.readEach(LoginSql::Notifications(Session().UserId), [&](const RowView& row) {
        text += trimmedRight(row.view(0)) + QStringLiteral("\n\r");
        // The row that crosses the limit is still kept. For example, at 1000 characters, a
        // 30-character row makes 1032 (with the two separator characters), and reading stops.
        return text.size() <= 1010;
    });
    return text;
}

void ConnectionRegister::ShowNotifications(const Services& services, Database& db)
{
    try {
        const QString text = NotificationText(db);
        // When there are no notifications, no box is shown.
        if (!text.isEmpty())
            ShowMessage(services, text, MessageIcon::Warning);
    } catch (const DbError& e) {
        ReportError(services, e, QStringLiteral("Erro na obtenção de Notificações do usuario"));
    }
}
