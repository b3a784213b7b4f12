/*
 * Reads the mailer's settings file into a MailerSettings and refuses it at the first fault, with a
 * message that names the file and, for a bad line, its one-based line number. The permission bits
 * are checked before the file is opened. Each "key = value" line then sets one field. Only after
 * the whole file is read are relative paths resolved against the file's folder and the fields
 * checked against each other. url() builds the SMTP address from the server, the TLS mode and the
 * port.
 */
#include "MailerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <sys/stat.h>

namespace {

// Yields the value only when the whole text parses as a decimal int within low..high inclusive:
// for a port, "70000" fails the upper bound, and "" or "12a" fail to parse.
std::optional<int> Number(const QString& value, int low, int high)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

bool IsLoopback(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

QString MailerSettings::url() const
{
    const QString host = server.contains(QLatin1Char(':')) ? QLatin1Char('[') + server + QLatin1Char(']') : server;
    return QStringLiteral("%1://%2:%3").arg(tls == Tls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"), host,
                                           QString::number(port));
}

namespace MailerSettingsFile {

MailerSettingsResult Read(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // stat is used so the permission bits can be checked before anything is read.
    if (::stat(native.constData(), &st) != 0)
        return {std::nullopt, QStringLiteral("settings file %1 not found").arg(path)};
    // Any group or other bit (read, write or execute) refuses the file: mode 0640 fails and 0600
    // passes.
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        return {std::nullopt, QStringLiteral("settings file %1 holds the SMTP password and must be readable by its owner only "
                                             "(chmod 600)").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return {std::nullopt, QStringLiteral("settings file %1 cannot be read").arg(path)};

    MailerSettings s;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Lines are trimmed first, so an indented "#" still marks a comment.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        auto fault = [&](const QString& what) {
            return MailerSettingsResult{std::nullopt, QStringLiteral("%1, line %2: %3").arg(path, QString::number(i + 1), what)};
        };
        // eq <= 0 covers both a line with no "=" and one that starts with "=" (an empty key). Keys
        // are lowercased but values keep their case. A key that appears again overwrites its
        // earlier value.
        if (eq <= 0)
            return fault(QStringLiteral("expected \"key = value\""));
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("database")) {
            s.databaseConfig = value;
        } else if (key == QLatin1String("server")) {
            s.server = value;
        } else if (key == QLatin1String("port")) {
            const auto n = Number(value, 1, 65535);
            if (!n)
                return fault(QStringLiteral("port must be a number from 1 to 65535"));
            s.port = *n;
        } else if (key == QLatin1String("tls")) {
            // The tls values are compared case-sensitively, unlike the keys.
            if (value == QLatin1String("starttls"))
                s.tls = MailerSettings::Tls::StartTls;
            else if (value == QLatin1String("implicit"))
                s.tls = MailerSettings::Tls::Implicit;
            else if (value == QLatin1String("none"))
                s.tls = MailerSettings::Tls::None;
            else
                return fault(QStringLiteral("tls must be starttls, implicit or none"));
        } else if (key == QLatin1String("user")) {
            s.user = value;
        } else if (key == QLatin1String("password")) {
            s.password = value;
        } else if (key == QLatin1String("ca_file")) {
            s.caFile = value;
        } else if (key == QLatin1String("interval")) {
            const auto n = Number(value, 1, 86400);
            if (!n)
                return fault(QStringLiteral("interval must be a number of seconds from 1 to 86400"));
            s.intervalSeconds = *n;
        } else if (key == QLatin1String("batch")) {
            const auto n = Number(value, 1, 100000);
            if (!n)
                return fault(QStringLiteral("batch must be a number from 1 to 100000"));
            s.batchSize = *n;
        } else if (key == QLatin1String("timeout")) {
            const auto n = Number(value, 1, 3600);
            if (!n)
                return fault(QStringLiteral("timeout must be a number of seconds from 1 to 3600"));
            s.timeoutSeconds = *n;
        } else if (key == QLatin1String("claim_expiry")) {
            const auto n = Number(value, 60, 86400);
            if (!n)
                return fault(QStringLiteral("claim_expiry must be a number of seconds from 60 to 86400"));
            s.claimExpirySeconds = *n;
        } else if (key == QLatin1String("give_up_after")) {
            const auto n = Number(value, 1, 8760);
            if (!n)
                return fault(QStringLiteral("give_up_after must be a number of hours from 1 to 8760"));
            s.deferralHours = *n;
        } else if (key == QLatin1String("attachment_roots")) {
            // Entries are split on ";", blank ones are dropped and each is trimmed. Further
            // attachment_roots lines append rather than replace.
            for (const QString& root : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!root.trimmed().isEmpty())
                    s.attachmentRoots << root.trimmed();
        } else {
            return fault(QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }

    s.path = path;
    // Relative paths are resolved against the settings file's folder, not the working directory.
    for (QString& root : s.attachmentRoots)
        if (QFileInfo(root).isRelative())
            root = QFileInfo(path).absoluteDir().filePath(root);
    // This is checked after the whole file is read, so the order of the lines does not matter. The
    // defaults pass (600 > 60), but "timeout = 600" with the default claim expiry is refused.
    if (s.claimExpirySeconds <= s.timeoutSeconds)
        return {std::nullopt, QStringLiteral("%1: claim_expiry must be longer than timeout").arg(path)};
    if (s.databaseConfig.isEmpty())
        return {std::nullopt, QStringLiteral("%1: \"database\" must name the module's configuration file").arg(path)};
    if (QFileInfo(s.databaseConfig).isRelative())
        s.databaseConfig = QFileInfo(path).absoluteDir().filePath(s.databaseConfig);
    if (!s.caFile.isEmpty() && QFileInfo(s.caFile).isRelative())
        s.caFile = QFileInfo(path).absoluteDir().filePath(s.caFile);
    if (s.server.isEmpty())
        return {std::nullopt, QStringLiteral("%1: \"server\" is missing").arg(path)};
    // A user without a password, or a password without a user, is refused.
    if (s.user.isEmpty() != s.password.isEmpty())
        return {std::nullopt, QStringLiteral("%1: \"user\" and \"password\" go together").arg(path)};
    if (!s.user.isEmpty() && s.tls == MailerSettings::Tls::None && !IsLoopback(s.server))
        return {std::nullopt, QStringLiteral("%1: a login is never sent without TLS to another machine (set tls)").arg(path)};
    return {s, {}};
}

}  // namespace MailerSettingsFile
