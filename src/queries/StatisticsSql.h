#pragma once

#include <QString>

// The statements of the general situation statistics. They read every occurrence of CADOCOR and
// are the same on every database product.
namespace StatisticsSql {

// Registered occurrences per registration moment.
QString Registered();
// Pending occurrences per registration moment and forecast.
QString Pending();
// Pending occurrences with at least one response or follow-up row, per registration moment and forecast.
QString InFollowUp();
// Concluded occurrences per conclusion date and forecast.
QString Concluded();
// Per client, forecast and conclusion, ordered by client type and code.
QString ByClient();
// Per contract, forecast and conclusion, ordered by contract.
QString ByContract();
// The client's name in the suite's company register.
QString ClientName(const QString& type, const QString& code);

// The same counts added up by the database: one row per day and situation instead of one per moment,
// one row per client and per contract. `nowLiteral` is the run's moment as a date-time literal of the
// product. Empty for a product without a day expression (the statements above serve it).
QString DayExpression(const QString& column, const QString& dbKind);
// DIA, NUMREG: registrations per day.
QString RegisteredPerDay(const QString& dbKind);
// DIA (forecast, or registration without one), ATRASO ('S' forecast before now), ACOMP ('S' with a
// response or follow-up row), NUMREG: pending occurrences.
QString PendingPerDay(const QString& dbKind, const QString& nowLiteral);
// DIA (conclusion), ATRASO ('S' forecast before the conclusion), NUMREG: concluded occurrences.
QString ConcludedPerDay(const QString& dbKind);
// TIPOEMPRESA, CODIGOEMPRESA, TOTAL, PENDENTES, ATRASADAS, ordered by type and code.
QString TotalsPerClient(const QString& nowLiteral);
// APLICACAO, TOTAL, PENDENTES, ATRASADAS, ordered by contract.
QString TotalsPerContract(const QString& nowLiteral);
// The names of every client, and the descriptions of every contract, that has occurrences.
QString NamesOfClients();
QString DescriptionsOfContracts();

}  // namespace StatisticsSql
