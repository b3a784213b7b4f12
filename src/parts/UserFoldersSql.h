#pragma once

#include <QString>

// Statements of the per-user default folders in PARAMIMPINT, one row per company, user and option.
namespace UserFoldersSql {

// The options (which folder), blank-padded to the column's 10 characters.
inline const QString ExportOption = QStringLiteral("EXPGRID   ");
inline const QString FollowUpAttachmentOption = QStringLiteral("XATACOOCOR");
inline const QString ResponseAttachmentOption = QStringLiteral("XATACOROCO");

inline constexpr int FolderWidth = 150;

QString Read(const QString& companyCode, const QString& user, const QString& option);
QString Find(const QString& companyCode, const QString& user, const QString& option);

// The folder is stored blank-padded or cut to 150 characters, its backslashes doubled on "SYBASEANY".
QString Update(const QString& companyCode, const QString& user, const QString& option, const QString& folder,
               const QString& dbKind);
QString Insert(const QString& companyCode, const QString& user, const QString& option, const QString& folder,
               const QString& dbKind);

}  // namespace UserFoldersSql
