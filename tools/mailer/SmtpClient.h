#pragma once

#include "MailerSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Sends mails over SMTP through libcurl: STARTTLS or implicit TLS, a login when the settings give one.
// One client keeps its connection open between mails.
class SmtpClient {
public:
    enum class Outcome {
        Sent,
        Refused,      // the server refused this mail for good (a 5xx answer to its sender, recipients or text)
        MailDeferred, // the server asked to try this mail again later (a 4xx answer)
        ServerDown,   // no usable connection or login: nothing can be sent now
    };
    struct Result {
        Outcome outcome;
        QString detail;  // curl's description and the server's last answer; never the password
    };

    explicit SmtpClient(const MailerSettings& settings);
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    Result send(const QString& fromAddress, const QStringList& recipients, const QByteArray& message);

private:
    struct Impl;
    Impl* d;
};
