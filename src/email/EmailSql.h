#pragma once

#include <QString>

// The reads of the e-mail screens: the sender, the responsible user, the follow-up statuses, the
// occurrence sent from the menu and the rows of the address books.
namespace EmailSql {

// The logged-in user's register row (the composer's sender).
QString Sender(const QString& userId);
// The name and address of a responsible user, as NOME and EMAIL.
QString Responsible(const QString& userId);

QString FollowUpStatus(const QString& code);
QString FollowUpStatusList();

// The occurrence row and its observation lines, in line order.
QString Occurrence(const QString& type, const QString& code, const QString& number);
QString Observations(const QString& type, const QString& code, const QString& number);

// The address books: the users that have an address, and a company's addresses offered for
// occurrences (ENVIO) or for responses (RESPOSTA).
QString UserBook();
QString CompanyBook(const QString& kind, const QString& code, bool responses);

}  // namespace EmailSql
