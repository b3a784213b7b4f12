/*
 * Reads the driver registration from the folder and file that ODBCSYSINI and ODBCINSTINI name, or
 * /etc/odbcinst.ini by default. When any CommLog or Debug value there is not 0, it writes a copy
 * with every such value set to 0 into a new temporary folder, links odbc.ini beside it and points
 * ODBCSYSINI there. If the file cannot be read, no switch is on, or the folder or copy fails, it
 * changes nothing.
 */
#include "DriverRegistration.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// Group 1 keeps the key, the "=" and their blanks, and group 3 is the value; the multiline option
// makes ^ and $ match at each line.
const QRegularExpression LogSwitch(QStringLiteral(R"(^(\s*(CommLog|Debug)\s*=\s*)(.*)$)"),
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);

// The folder the copy lives in, removed when the process ends.
std::unique_ptr<QTemporaryDir>& privateFolder()
{
    // Holding the folder here keeps it alive after the call, since destroying it would delete the
    // copy that ODBCSYSINI now names.
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

}  // namespace

void UseDriverRegistrationWithoutLogs()
{
    const QString systemFolder = qEnvironmentVariableIsEmpty("ODBCSYSINI") ? QStringLiteral("/etc")
                                                                           : qEnvironmentVariable("ODBCSYSINI");
    const QString registrationName = qEnvironmentVariableIsEmpty("ODBCINSTINI") ? QStringLiteral("odbcinst.ini")
                                                                                : qEnvironmentVariable("ODBCINSTINI");
    QFile registration(QDir(systemFolder).filePath(registrationName));
    if (!registration.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(registration.readAll());
    bool anyOn = false;
    // This stops at the first value that is not "0" once trimmed, so "CommLog = 1" or an empty
    // value turns anyOn on.
    for (auto it = LogSwitch.globalMatch(text); it.hasNext() && !anyOn;)
        anyOn = it.next().captured(3).trimmed() != QLatin1String("0");
    if (!anyOn)
        return;

    // The user's runtime folder where there is one (private, in memory), else the temporary folder.
    const QString runtime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                                ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                : QString();
    auto folder = std::make_unique<QTemporaryDir>(QDir(runtime.isEmpty() ? QDir::tempPath() : runtime)
                                                      .filePath(QStringLiteral("mirtxat-odbc-XXXXXX")));
    if (!folder->isValid())
        return;
    QFile copy(folder->filePath(registrationName));
    if (!copy.open(QIODevice::WriteOnly))
        return;
    // "\\g<1>0" keeps group 1 and writes 0 as the value, so "CommLog = 1" becomes "CommLog = 0".
    copy.write(QString(text).replace(LogSwitch, QStringLiteral("\\g<1>0")).toUtf8());
    copy.close();
    const QString dataSources = QDir(systemFolder).filePath(QStringLiteral("odbc.ini"));
    if (QFile::exists(dataSources))
        QFile::link(dataSources, folder->filePath(QStringLiteral("odbc.ini")));
    // This is set last, so any earlier failure leaves the system registration in use.
    qputenv("ODBCSYSINI", QFile::encodeName(folder->path()));
    privateFolder() = std::move(folder);
}
