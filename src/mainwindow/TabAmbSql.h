#pragma once

#include <QString>

// Statements of the screen parameters (window arrangement and rescaling per user).
namespace TabAmbSql {

QString ReadArrangement(const QString& userId);
QString InsertArrangement(const QString& userId);
QString UpdateArrangement(const QString& userId, bool cascade);
QString ReadRescale(const QString& userId);
QString InsertRescale(const QString& userId);
QString UpdateRescale(const QString& userId, bool rescale);

}  // namespace TabAmbSql
