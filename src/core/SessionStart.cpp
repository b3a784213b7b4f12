/*
 * Reads the session's start-up parameters into the shared session values and writes the version
 * stamp, turning database errors into the standard error message.
 */
#include "SessionStart.h"

#include "ReportError.h"
#include "SessionValues.h"
#include "StartupSql.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace {

// Only the first column of the first row counts; an empty result gives the fallback.
QString firstValueOr(Database& db, const QString& sql, const QString& fallback)
{
    const ResultSet rows = db.read(sql);
    return rows.isEmpty() ? fallback : rows.value(0, 0);
}

}  // namespace

SessionStart::LoadResult SessionStart::LoadSessionParameters(const Services& services, Database& db)
{
    SessionValues& s = Session();
    try {
        const ResultSet companies = db.read(StartupSql::PermittedCompanies(s.UserId));
        // Checked before anything is assigned, so a user without a permitted company leaves the
        // session values untouched.
        if (companies.isEmpty())
            return LoadResult::NoPermission;
        s.CompanyCode = companies.value(0, u"CODIGO");
        s.CascadeWindows = firstValueOr(db, StartupSql::CascadeWindows(s.UserId), QStringLiteral("S"));
        s.AdjustedResolution = firstValueOr(db, StartupSql::AdjustedResolution(s.UserId), QStringLiteral("S"));
        return LoadResult::Loaded;
    } catch (const DbError& e) {
        ReportError(services, e);
        return LoadResult::Failed;
    }
}

void SessionStart::StampVersion(const Services& services, Database& db)
{
    const QString company = Session().CompanyCode;
    try {
        // Any returned row means the stamp exists, so it is updated; otherwise the row is
        // inserted.
        const bool exists = !db.read(StartupSql::FindVersionStamp(company)).isEmpty();
        db.write(exists ? StartupSql::UpdateVersionStamp(company) : StartupSql::InsertVersionStamp(company));
    } catch (const DbError& e) {
        // Another workstation's lock on the stamp skips it quietly: the next start writes it.
        if (RefusalOf(e) != Refusal::Locked)
            ReportError(services, e);
    }
}
