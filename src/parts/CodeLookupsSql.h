#pragma once

#include <QString>

// The statements behind the descriptions and checks of codes that many screens show beside a typed
// code. Arguments are neutralised here; the widths given are padded (or cut) here as well, the
// others go in as the caller gives them.
namespace CodeLookupsSql {

// `kind` "N" reads the name, any other kind the short name.
QString SuiteCompanyName(const QString& code, const QString& kind);
// `kind` "A" reads the short name, any other kind the name.
QString UnitName(const QString& company, const QString& unit, const QString& kind);
// `kind` "N" reads the description, any other kind the abbreviation.
QString ApplicationName(const QString& contract, const QString& kind);
QString OccurrenceTypeName(const QString& code);
QString OccurrenceStatusName(const QString& code);
// Every code with its description, for a list that shows many of them.
QString OccurrenceTypeNames();
QString OccurrenceStatusNames();
// The names a list of occurrences shows, in one read: each row is a table's letter (T type, S status,
// E suite company, U unit), the code, the unit's code beside its company, and the name (the short name
// of a company or unit). For the engines whose statements are the program's own.
QString ListNames();
QString UnitExists(const QString& company, const QString& unit);

// The two reads of the contract permission. The extra conditions are SQL text the caller builds (they
// begin with " AND " and may refer to the outer table); a blank company accepts any company's row.
QString ApplicationRegistered(const QString& contract, const QString& contractCondition);
QString ApplicationDetail(const QString& contract, const QString& company, const QString& detailCondition);

QString ApplicationClosingDate(const QString& contract);
QString ApplicationOfCompany(const QString& contract, const QString& companyType, const QString& companyCode);

}  // namespace CodeLookupsSql
