#pragma once

#include <QString>

// Statements of the start-up: the user's companies, the per-user screen parameters, the version stamp.
namespace StartupSql {

QString PermittedCompanies(const QString& userId);
QString CascadeWindows(const QString& userId);
QString AdjustedResolution(const QString& userId);
QString FindVersionStamp(const QString& companyCode);
QString UpdateVersionStamp(const QString& companyCode);
QString InsertVersionStamp(const QString& companyCode);

}  // namespace StartupSql
