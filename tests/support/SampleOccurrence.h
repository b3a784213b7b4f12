#pragma once

#include "occurrences/OccurrenceSql.h"

// An occurrence of client C00001 registered on 10/12/2026 09:30 and due two days later, as the register
// hands it to the statement builders and the rules.
inline OccurrenceSql::Record SampleOccurrence(const QString& number = QStringLiteral("0000000001"))
{
    OccurrenceSql::Record r;
    r.key = {QStringLiteral("C"), QStringLiteral("00001"), number};
    r.description = QStringLiteral("Falha");
    r.clientContact = QStringLiteral("Ana");
    r.occurrenceType = QStringLiteral("SUP");
    r.status = QStringLiteral("AB");
    r.registration = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    r.forecast = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    r.responsible = QStringLiteral("DEMO");
    r.application = QStringLiteral("CTR1");
    r.servingCompany = QStringLiteral("01");
    r.unit = QStringLiteral("0001");
    r.userId = QStringLiteral("DEMO           ");
    r.today = QStringLiteral("10122026");
    return r;
}
