#include "UserFolders.h"

#include "UserFoldersSql.h"
#include "core/DatabaseStep.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

QString ProgramFolder(const Services& services)
{
    if (Desktop* desktop = services.desktop)
        return desktop->programFolder();
    return QCoreApplication::applicationDirPath();
}

// The folder part of a path: everything before its last separator. Paths are written with "/" here,
// but a stored path may come from a Windows workstation, so "\" separates too. Where the suite took
// the drive of a bare name ("X:") as its folder, a Linux name without any separator has no folder.
std::optional<QString> FolderPart(const QString& path)
{
    const qsizetype last = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (last < 0)
        return std::nullopt;
    if (last == 0)
        return path.left(1);  // a file at the root
    return path.left(last);
}

}  // namespace

QString ReadUserFolder(const Services& services, const QString& user, const QString& option)
{
    const SessionValues& s = Session();
    try {
        const ResultSet rows = DatabaseOf(services).read(UserFoldersSql::Read(s.CompanyCode, user, option));
        if (rows.isEmpty())
            return {};
        return TrimmedRight(CollapseBackslashes(rows.value(0, 0))).toString();
    } catch (const DbError& e) {
        ReportError(services, e, QStringLiteral("Erro na obtenção do Diretório padrão do usuário"));
        return {};
    }
}

bool SaveUserFolder(const Services& services, const QString& user, const QString& option, const QString& folder)
{
    const SessionValues& s = Session();
    try {
        Database& db = DatabaseOf(services);
        const bool found = !db.read(UserFoldersSql::Find(s.CompanyCode, user, option)).isEmpty();
        db.write(found ? UserFoldersSql::Update(s.CompanyCode, user, option, folder, s.DbKind)
                       : UserFoldersSql::Insert(s.CompanyCode, user, option, folder, s.DbKind));
        return true;
    } catch (const DbError& e) {
        if (!PassedOverQuietly(e))
            ReportError(services, e);
        return false;
    }
}

QString ReadUsableUserFolder(const Services& services, const QString& user, const QString& option)
{
    // On Windows a usable folder began with a drive (":" after its first character); here it has to be
    // an absolute path.
    const QString folder = ReadUserFolder(services, user, option);
    return folder.startsWith(QLatin1Char('/')) && PathExists(folder) ? folder : QString();
}

QString FolderOfPath(const Services& services, const QString& path)
{
    const std::optional<QString> folder = FolderPart(path);
    return folder && PathExists(*folder) ? *folder : ProgramFolder(services);
}

bool IsFolderInvalid(const QString& path)
{
    const std::optional<QString> folder = FolderPart(path);
    return !folder || !PathExists(*folder);
}
