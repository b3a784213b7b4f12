/*
 * Runs aiosmtpd as a child Python process on a port picked at construction, and reads back what
 * its handler writes into a temporary folder. start() launches it and blocks until the port
 * accepts a connection, and stop() kills it. messages() and heldRecipients() only look at the
 * files in that folder, so they still answer after stop().
 */
#include "SmtpSink.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace {

int FreePort()
{
    // Binding to port 0 lets the system pick a free port; the probe closes when it goes out of
    // scope, leaving the port for the server.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free port on 127.0.0.1");
    return probe.serverPort();
}

}  // namespace

SmtpSink::SmtpSink(QString tlsCert, QString tlsKey) : tlsCert_(std::move(tlsCert)), tlsKey_(std::move(tlsKey))
{
    port_ = FreePort();
    start();
}

SmtpSink::~SmtpSink()
{
    stop();
}

void SmtpSink::start()
{
    QStringList args = {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"), QStringLiteral("-l"),
                        QStringLiteral("127.0.0.1:%1").arg(port_), QStringLiteral("-c"), QStringLiteral("smtp_sink.Sink")};
    if (!tlsCert_.isEmpty())
        args << QStringLiteral("--tlscert") << tlsCert_ << QStringLiteral("--tlskey") << tlsKey_;
    // The folder goes last, after the handler class named by -c, as the argument handed to that
    // handler.
    args << dir_.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PYTHONPATH lets Python import the handler module from the test source folder.
    env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(MIRT_MAILER_TEST_DIR));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(MIRT_PYTHON), args);
    if (!process_.waitForStarted(10000))
        throw std::runtime_error("cannot start " MIRT_PYTHON " -m aiosmtpd (python3-aiosmtpd installed?)");
    // Up to 200 rounds of a 100 ms connect try and a 50 ms pause, about 30 seconds at most; a
    // process that exits meanwhile ends the wait early and leads to the throw below.
    for (int i = 0; i < 200; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port_));
        if (probe.waitForConnected(100)) {
            probe.abort();
            return;
        }
        if (process_.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    throw std::runtime_error("the SMTP test server did not start listening");
}

void SmtpSink::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

std::vector<QJsonObject> SmtpSink::messages() const
{
    std::vector<QJsonObject> out;
    const QDir dir(dir_.path());
    // Files come sorted by name; a file that cannot be opened is skipped, and one whose content is
    // not a JSON object yields an empty object.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.push_back(QJsonDocument::fromJson(f.readAll()).object());
    }
    return out;
}

int SmtpSink::heldRecipients() const
{
    return int(QDir(dir_.path()).entryList({QStringLiteral("*.held")}, QDir::Files).size());
}

QStringList SmtpSink::strings(const QJsonValue& array)
{
    QStringList out;
    for (const QJsonValue& v : array.toArray())
        out << v.toString();
    return out;
}

QString SmtpSink::header(const QJsonObject& message, const QString& name)
{
    // Each entry of headers is a two-element array of name and value.
    for (const QJsonValue& h : message.value(QStringLiteral("headers")).toArray())
        if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    return {};
}
