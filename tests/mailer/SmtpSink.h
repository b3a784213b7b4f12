#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A real SMTP server on 127.0.0.1 (python3 -m aiosmtpd with the handler smtp_sink.py) on a free port.
// What arrives is read back decoded, one JSON object per message, in arrival order.
class SmtpSink {
public:
    // With a certificate and key the server offers STARTTLS and refuses mail before it.
    explicit SmtpSink(QString tlsCert = {}, QString tlsKey = {});
    ~SmtpSink();

    void start();  // on the same port again after stop()
    void stop();
    int port() const { return port_; }

    std::vector<QJsonObject> messages() const;
    // How many RCPTs of slow ("lentoN") recipients it has begun to hold: mails in the conversation.
    int heldRecipients() const;
    static QStringList strings(const QJsonValue& array);
    // The decoded value of the header (the first of that name, case ignored); empty when absent.
    static QString header(const QJsonObject& message, const QString& name);

private:
    QTemporaryDir dir_;
    QString tlsCert_, tlsKey_;
    QProcess process_;
    int port_ = 0;
};
