#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class ResultSet;

// The statements of the delivery queue (GRLAEVML) and of the mailer's own record of the mails it gave up
// (XAEVMLFALHA), for SQLite and PostgreSQL. A queue row has no key of its own: it is named by the engine's
// row address (rowid, ctid), which stays put as the module never rewrites a queued row.
//
// A mailer claims a row in a short transaction (a row of MIRTXATMAILCLAIM: the address, the claiming
// process and the moment), talks to the SMTP server outside any transaction, then records the outcome
// and drops its claim in a second short one. Other mailers pass over a claimed row until its claim is
// older than the expiry (its mailer died mid-mail): then the row is claimed and sent again.
namespace MailQueueSql {

enum class Engine { Sqlite, Postgresql };

// The columns a claimed row is read with; LINHA is the row address.
inline constexpr const char* Columns = "LINHA, DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO";

// The claim table, created by the mailer when missing; and a statement that fails while it is missing.
QString CreateClaimTable(Engine engine);
QString ProbeClaimTable();

// SQLite: the statement that takes the database's write lock before the oldest pending row is read, so
// that a second mailer waits instead of reading the same row. Empty for PostgreSQL.
QString LockOldestPending(Engine engine, const QStringList& skipped, const QDateTime& claimsExpireBefore);

// The oldest row still to deliver: DATAEFE empty, not given up, not claimed since `claimsExpireBefore`, not
// among the skipped addresses (rows this pass leaves for later). On PostgreSQL the row is locked until
// the claim is committed, and rows other mailers are claiming are passed over.
QString ClaimOldestPending(Engine engine, const QStringList& skipped, const QDateTime& claimsExpireBefore);

// The claim of a row by `process`: a new one, or one taking over an expired claim; a live claim of
// another process is left as it is (ClaimHolder then tells the other process).
QString Claim(Engine engine, const QString& row, const QString& process, const QDateTime& at, const QDateTime& claimsExpireBefore);
QString ClaimHolder(const QString& row);
QString DropClaim(const QString& row, const QString& process);

// The mail as it was claimed: its sender, recipients and subject as read (NULL for a missing value), and
// still pending. No lock is held while the mail is sent, so its row address alone could meanwhile name
// another row (a row deleted and its address given to a new one).
struct ClaimedMail {
    std::optional<QString> from, to, subject;
};
ClaimedMail Claimed(const ResultSet& row);

// DATAEFE set to the delivery moment, on the row that still holds the claimed mail.
QString MarkDelivered(Engine engine, const QString& row, const ClaimedMail& mail, const QDateTime& at);

// The row recorded as given up, with the reason, when it still holds the claimed mail; DATAEFE stays empty.
QString MarkGivenUp(Engine engine, const QString& row, const ClaimedMail& mail, const QDateTime& at, const QString& reason);

// Width of the reason column, in characters.
inline constexpr int ReasonWidth = 250;

}  // namespace MailQueueSql
