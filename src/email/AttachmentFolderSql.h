#pragma once

#include <QString>

// The statements of the e-mail attachment folders (table PARAMIMPEMAIL, one row at most, no key).
namespace AttachmentFolderSql {

inline constexpr int FolderWidth = 80;

// The folder's literal: on SYBASEANY every backslash doubled; then blank-padded or cut to the column,
// apostrophes kept (a folder is stored as it is named).
QString Stored(const QString& folder, const QString& dbKind);
// The folder as read back: doubled backslashes made single again, whatever the product.
QString Shown(const QString& stored);

QString Load();
QString Count();
QString Insert(const QString& first, const QString& second, const QString& dbKind);
QString Update(const QString& first, const QString& second, const QString& dbKind);
QString Delete();

}  // namespace AttachmentFolderSql
