#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The mailer's settings file (beside the program, "mirtxat-mailer.conf" unless --config names another):
// "key = value" lines, "#" comments. It holds the SMTP password, so it must be readable by its owner only.
struct MailerSettings {
    enum class Tls { StartTls, Implicit, None };

    QString path;            // this file: never sent as an attachment
    QString databaseConfig;  // the module's connection configuration file (relative to the settings file)
    QString server;
    int port = 587;
    Tls tls = Tls::StartTls;
    QString user;
    QString password;
    QString caFile;          // certificates to trust besides the system's (a private relay)
    int intervalSeconds = 60;
    int batchSize = 50;      // mails per pass, over one connection
    int timeoutSeconds = 60; // per mail, connection included
    int claimExpirySeconds = 600; // a claim older than this belongs to a mailer that died mid-mail
    int deferralHours = 120;      // a mail the server keeps deferring is given up this long after it was queued
    QStringList attachmentRoots;  // folders whose files may be attached, besides the module's e-mail folders

    // The SMTP URL, without any login.
    QString url() const;
};

struct MailerSettingsResult {
    std::optional<MailerSettings> settings;
    QString error;  // why the file cannot be used
};

namespace MailerSettingsFile {

inline const QString DefaultName = QStringLiteral("mirtxat-mailer.conf");

// Reads and checks the file. Refused: a file that group or others may read or write, an unknown key, a
// value out of range, a claim expiry not longer than the timeout, a login without TLS towards a server that is not on this machine.
MailerSettingsResult Read(const QString& path);

}  // namespace MailerSettingsFile
