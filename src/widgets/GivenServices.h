#pragma once

#include "core/Services.h"

#include <QDateTime>
#include <QString>

class Database;
class DbError;
struct ErrorInfo;

// What a screen or a dialog was given, and the module's routes through it: its database, its message
// boxes, the server's clock, the standard error message and the lock warning. Nothing here reaches
// the program's installed services.
class GivenServices {
public:
    explicit GivenServices(Services& services) : services_(services) {}

    Services& services() const { return services_; }
    Database& database() const;
    MessageAnswer message(const QString& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok) const;
    // The database server's date and time (the clock's where the product gives none).
    QDateTime serverNow() const;
    QDateTime workstationNow() const { return WorkstationNow(services_.clock); }
    QString reportError(const DbError& error, const QString& complement = {}) const;
    QString reportError(const ErrorInfo& error, const QString& complement = {}) const;
    void lockWarning() const;

protected:
    Services& services_;
};
