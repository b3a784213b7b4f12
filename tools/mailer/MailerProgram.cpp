#include "MailerProgram.h"

#include "core/ConfigFolders.h"

#include "LogLine.h"
#include "MailerPass.h"
#include "MailerSettings.h"
#include "SmtpClient.h"

#include "core/ConfigFile.h"
#include "core/ConfigFolders.h"
#include "core/ProgramKeys.h"
#include "core/ProgramOptions.h"
#include "db/ConnectOptions.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDateTime>
#include <QDir>

#include <chrono>
#include <thread>

namespace MailerProgram {

namespace {

QString Now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void PrintUsage(QTextStream& stream)
{
    stream << "usage: mirtxat-mailer [--once] [--config FILE]\n"
              "       mirtxat-mailer --help | --version\n"
              "  --once         deliver what is queued now, pass after pass, and end (for cron)\n"
              "  --config FILE  settings file (default: mirtxat-mailer.conf beside a build of the program,\n"
              "                 /etc/mirtxat/mirtxat-mailer.conf for an installed one)\n"
              "  --help         this text\n"
              "  --version      the version of this program\n";
}

// Waits the interval in short steps, so that a stop request is seen at once.
void Wait(int seconds, const std::atomic<bool>& stop)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

}  // namespace

int Run(const QStringList& arguments, const QString& programFolder, QTextStream& out, QTextStream& err,
        const std::atomic<bool>& stop)
{
    bool once = false;
    // An installed mailer (a service) keeps its settings with the workstation's, in /etc/mirtxat.
    const QString settingsFolder =
        ConfigFolders::IsUsersOwnProgramFolder(programFolder) ? programFolder : ConfigFolders::SharedFolder();
    QString settingsPath = QDir(settingsFolder).filePath(MailerSettingsFile::DefaultName);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--help") || arguments[i] == QLatin1String("-h")) {
            PrintUsage(out);
            return Done;
        } else if (arguments[i] == QLatin1String("--version")) {
            out << ProgramOptions::VersionLine(QStringLiteral("mirtxat-mailer")) << '\n';
            return Done;
        } else if (arguments[i] == QLatin1String("--once")) {
            once = true;
        } else if (arguments[i] == QLatin1String("--config") && i + 1 < arguments.size()) {
            settingsPath = arguments[++i];
        } else {
            PrintUsage(err);
            return Usage;
        }
    }

    const MailerSettingsResult read = MailerSettingsFile::Read(settingsPath);
    if (!read.settings) {
        err << read.error << '\n';
        return SettingsFault;
    }
    const MailerSettings& settings = *read.settings;

    // The database is the module's own: its configuration file (scrambled with the program's keys)
    // holds the connect string, so the database login is kept in one place.
    if (!ProgramKeys::IsInstalled()) {
        QString keysError;
        const auto keys = ProgramKeys::Load(ConfigFolders::ShippedFile(programFolder, ProgramKeys::FileName()), &keysError);
        if (!keys) {
            err << keysError << '\n';
            return SettingsFault;
        }
        ProgramKeys::Install(*keys);
    }
    const ConfigReadResult config = ConfigFile::Read(settings.databaseConfig, ConfigFile::ProductCheck::Off);
    if (!config.ok() || !config.values.ConnectString || config.values.ConnectString->trimmed().isEmpty()) {
        err << (config.ok() ? QStringLiteral("%1 holds no connect string").arg(settings.databaseConfig) : config.message) << '\n';
        return SettingsFault;
    }

    const auto log = [&out](const QString& line) {
        out << line << '\n';
        out.flush();
    };
    log(QStringLiteral("%1 mailer started: server %2%3, %4").arg(Now(), settings.url(),
                                                                 settings.user.isEmpty() ? QString() : QStringLiteral(" as ") + settings.user,
                                                                 once ? QStringLiteral("until the queue is drained") : QStringLiteral("every %1 s").arg(settings.intervalSeconds)));

    MailerPass::Options options;
    options.batchSize = settings.batchSize;
    options.claimExpirySeconds = settings.claimExpirySeconds;
    options.deferralHours = settings.deferralHours;
    options.attachmentRoots = settings.attachmentRoots;
    options.protectedFiles = {settings.path, settings.databaseConfig};
    // A SQLite database and its journals are never read here but by SQLite: closing any other handle on
    // them would drop the locks by which this process's connection holds the database.
    if (const QString file = ConnectOptions::Value(*config.values.ConnectString, QLatin1String("Database"));
        ConnectOptions::EngineOfDriver(*config.values.ConnectString) == Database::Engine::Sqlite && !file.isEmpty())
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            options.protectedFiles << file + QLatin1String(suffix);

    Database db;
    while (!stop) {
        bool full = false;
        try {
            if (!db.isOpen())
                db.open(*config.values.ConnectString);
            // One SMTP connection per pass: none is kept idle while the program waits.
            SmtpClient smtp(settings);
            const MailerPass::Summary summary = MailerPass::Run(db, smtp, options, log);
            full = !summary.stopped && summary.handled() >= settings.batchSize;
            // Draining the queue once, a deferred mail is tried once: the next passes leave it alone.
            if (once)
                options.skippedRows += summary.deferredRows;
        } catch (const DbError& e) {
            log(QStringLiteral("%1 database error: %2").arg(Now(), LogLine::Printable(e.message())));
            db.close();
            if (once)
                return DatabaseFault;
        } catch (const std::exception& e) {
            log(QStringLiteral("%1 %2").arg(Now(), LogLine::Printable(QString::fromLocal8Bit(e.what()))));
            return DatabaseFault;
        }
        if (once && !full)
            break;
        if (!once && !full)
            Wait(settings.intervalSeconds, stop);
    }
    return Done;
}

}  // namespace MailerProgram
