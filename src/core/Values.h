#pragma once

#include "Currency.h"
#include "Dates.h"

#include <QDate>
#include <QString>

#include <optional>

// Conversions of amounts, tax numbers and texts between the screens, the files and SQL.
// Regional conventions are always the Brazilian ones: "," decimal and "." thousands.

// Amount typed or read as text; the meaning of "." and "," follows the database's decimal separator.
Currency ParseAmount(const QString& text, const QString& decimalSeparator);
Currency ParseAmount(const QString& text);  // with the session's separator

// Amounts as written into SQL: digits, the database's decimal separator, two decimals.
QString AmountToSql(const QString& text, const QString& decimalSeparator);
QString AmountToSql(const QString& text);
QString AmountToSql(Currency amount);
QString PositiveAmountToSql(const QString& text, const QString& decimalSeparator);
QString PositiveAmountToSql(const QString& text);
QString PositiveAmountToSql(Currency amount);

// An amount as plain text with a decimal comma and no grouping ("1234,5"), as typed by a user.
QString AmountToPlainText(Currency amount);

// Display patterns "#,##0.00", "###,##0.00", "#,###", "##,##0" and "#########0.00".
QString FormatPattern(Currency value, const QString& pattern);

QString FormatCpf(QStringView text);
QString FormatCnpj(QStringView text);
// The same into `into`, whose storage is kept: for fills that format a number on every row.
void FormatCpfInto(QString& into, QStringView text);
void FormatCnpjInto(QString& into, QStringView text);
QString RemoveAccents(const QString& text);
QString RemoveAmpersands(const QString& text);
QString BlankControlChars(const QString& text);
// The text without its trailing blanks (fixed-width columns are stored blank-padded).
QStringView TrimmedRight(QStringView text);
QString DoubleBackslashes(const QString& text);
QString CollapseBackslashes(const QString& text);
bool PathExists(const QString& path);
bool FileMissing(const QString& path);
