#pragma once

#include <QString>

// The statements of the reopening screen: a client company (one-letter type, five-digit code), its
// concluded occurrences, and the conclusion cleared.
namespace ReopenSql {

QString Company(const QString& type, const QString& code);
QString AnyConcluded(const QString& type, const QString& code);
QString Concluded(const QString& type, const QString& code, const QString& number);
QString ConcludedList(const QString& type, const QString& code);
// Conclusion NULL, MatrConc 15 blanks, today's date and the user as the last writer.
QString Reopen(const QString& type, const QString& code, const QString& number, const QString& todayDigits,
               const QString& userId, const QString& dbKind);

}  // namespace ReopenSql
