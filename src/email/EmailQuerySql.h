#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The statements of the e-mail query: the user's mailbox over the e-mail queue GRLAEVML, in four
// blocks (sent and delivered, sent and waiting, received and delivered, received and waiting), and the
// body of one mail read back by its stored values.
namespace EmailQuerySql {

constexpr int AddressWidth = 50;
constexpr int UserWidth = 15;

// The query's parameters as the validation leaves them: dates as DDMMYYYY and hours as HHMM, each
// empty when not given; the text filters as typed (a % where the user wants one).
struct Filter {
    bool sent = true;
    bool received = true;
    QString fromDate;
    QString fromHour;
    QString toDate;
    QString toHour;
    QString subject;
    QString body;
    QString from;
    QString to;
};

// The user's address in the user register.
QString UserAddress(const QString& userId);

// "  AND  {column} >= {moment} " and "  AND  {column} <= {moment} " for the dates given: from 00:00:00
// (or the hour given, second 00) to 23:59:59 (or the hour given, second 59).
QString DateBounds(const QString& column, const Filter& filter, const QString& dbKind);

// The whole mailbox statement, newest first (ORDER BY the date column). `address` is the user's
// address as stored in the register.
QString Statement(const Filter& filter, const QString& address, const QString& dbKind);

// The grid's header format: "Para" and "Copia Oculta" for sent mails, "De" and "Para" for received
// ones, both joined with "/" when both are shown.
QString Headings(bool sent, bool received);

// The body of the mail whose hidden key columns (grid columns 11 to 22) are `keys`.
QString Body(const QStringList& keys, const QString& dbKind);

// Dates as the grid keeps them, from a stored date-time (StoredMoment of core/Dates.h).
QString ShownMoment(QStringView stored);    // "DD/MM/YYYY HH:MM", empty when there is none
QString SortKey(QStringView stored);        // "YYYYMMDDHHMM", empty when there is none
QString DeliveryKey(QStringView stored);    // "DDMMYYYYhhmmss", "00000000000000" when there is none
inline const QString NotDelivered = QStringLiteral("00000000000000");

}  // namespace EmailQuerySql
