#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The statements of the delivery queue (GRLAEVML) and of the mailer's own record of the mails it gave up
// (XAEVMLFALHA), for SQLite and PostgreSQL. A queue row has no key of its own: within the transaction
// that claims it, a row is named by the engine's row address (rowid, ctid), which stays put while the
// row is claimed.
namespace MailQueueSql {

enum class Engine { Sqlite, Postgresql };

// The columns a claimed row is read with; LINHA is the row address.
inline constexpr const char* Columns = "LINHA, DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO";

// SQLite: the statement that takes the database's write lock before the oldest pending row is read, so
// that a second mailer waits instead of reading the same row. Empty for PostgreSQL.
QString LockOldestPending(Engine engine, const QStringList& skipped);

// The oldest row still to deliver: DATAEFE empty, not given up, not among the skipped addresses (rows
// this pass leaves for later). On PostgreSQL the row is locked, and rows other mailers hold are passed over.
QString ClaimOldestPending(Engine engine, const QStringList& skipped);

// DATAEFE set to the delivery moment.
QString MarkDelivered(Engine engine, const QString& row, const QDateTime& at);

// The row recorded as given up, with the reason; DATAEFE stays empty.
QString MarkGivenUp(Engine engine, const QString& row, const QDateTime& at, const QString& reason);

// Width of the reason column, in characters.
inline constexpr int ReasonWidth = 250;

}  // namespace MailQueueSql
