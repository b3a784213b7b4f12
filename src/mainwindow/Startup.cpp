/*
 * Decides what follows the program's start, in this order: apply the command line and its
 * configuration file, check for a connection, open the database, load the session parameters,
 * check the user and stamp the version. The main window is built only after all of these steps.
 * Each refusal shows its message and ends the start. A missing connection string hands over to the
 * login window.
 */
#include "Startup.h"

#include "mdiMain.h"
#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/ConfigFolders.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionStart.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "login/LoginSql.h"
#include "widgets/BusyCursor.h"

#include <QDir>

namespace {

using Next = Startup::Result::Next;

Startup::Result end()
{
    return Startup::Result{Next::End, nullptr};
}

// The user counts as existing when the lookup returns at least one row. A database error is
// reported and counts as absent, so the start ends.
bool userExists(const Services& services, Database& db, const QString& userId)
{
    try {
        return !db.read(LoginSql::UserExists(userId)).isEmpty();
    } catch (const DbError& e) {
        ReportError(services, e);
        return false;
    }
}

}  // namespace

Startup::Result Startup::Start(const QString& commandLine, const QString& programFolder, Services& services)
{
    return Start(commandLine, QStringList{programFolder}, services);
}

Startup::Result Startup::Start(const QString& commandLine, const QStringList& configFolders, Services& services)
{
    SessionValues& s = Session();
    QString refused;
    // With a blank command line, the session values already held decide the next step.
    if (!commandLine.trimmed().isEmpty()) {
        const CommandLine line = CommandLine::Parse(commandLine);
        s.ConfigFileName = line.ConfigFileName;
        s.CompanyCode = line.CompanyCode;
        s.CallMode = line.CallMode;
        s.UserId = line.UserId;

        const QString path = ConfigFolders::Locate(configFolders, line.ConfigFileName);
        const ConfigReadResult config = ConfigFile::Read(path);
        // The values are not applied. The path goes back in the result so that the login window
        // does not report the same file again.
        if (config.status == ConfigReadResult::Status::Empty) {
            ShowMessage(services, config.message);  // "Arquivo inválido": no values; the login window follows
            refused = path;
        } else if (!config.ok()) {
            ShowMessage(services, config.message, MessageIcon::Critical);
            return end();
        } else {
            ConfigFile::ApplyToSession(config.values);
        }
    }
    // This is reached with or without a command line. A connect string in configuration mode also
    // leads to the login window.
    if (s.ConnectString.isEmpty() || ConfigFile::IsConfigurationMode(s.ConnectString))
        return Result{Next::LoginWindow, nullptr, refused};

    // The busy cursor and the running-screen mark last until return, so they cover the open, the
    // parameter load and the user check.
    BusyCursor busy;
    const RunningScreen running(QStringLiteral("mdiMain"));
    Database& db = DatabaseOf(services);
    try {
        db.open(s.ConnectString);
    } catch (const DbError& e) {
        ReportError(services, e);
        return end();
    }
    switch (SessionStart::LoadSessionParameters(services, db)) {
    case SessionStart::LoadResult::NoPermission:
        ShowMessage(services, QString::fromUtf8(SessionStart::NoPermissionMessage));
        db.close();
        return end();
    case SessionStart::LoadResult::Failed:
        // A failed load skips the user check but still goes on to the version stamp and the main
        // window.
        break;
    case SessionStart::LoadResult::Loaded:
        // The launcher's user is trusted by the contract, but must at least be a user of the suite.
        if (!userExists(services, db, s.UserId)) {
            ShowMessage(services, QStringLiteral("O usuário \"%1\" informado pelo lançador não está cadastrado.")
                            .arg(s.UserId.trimmed()),
                        MessageIcon::Critical);
            db.close();
            return end();
        }
        break;
    }
    SessionStart::StampVersion(services, db);
    s.CompanyCode.clear();
    // Ownership of the new main window passes to the caller.
    return Result{Next::MainWindow, std::make_unique<mdiMain>(services)};
}
