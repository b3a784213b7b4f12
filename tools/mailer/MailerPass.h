#pragma once

#include <QString>

#include <functional>

class Database;
class SmtpClient;

// One pass over the queue: the oldest pending mails, each claimed, sent and recorded in a transaction of
// its own, so that a mail is marked delivered (DATAEFE) exactly when the server has taken it.
namespace MailerPass {

struct Summary {
    int sent = 0;
    int givenUp = 0;      // refused for good, or unsendable (no valid recipient, attachment missing)
    int deferred = 0;     // the server asked for a later try
    bool stopped = false; // the pass ended early: the server was unavailable or the queue locked
    int handled() const { return sent + givenUp + deferred; }
};

using Log = std::function<void(const QString& line)>;

// Attachments larger than this are not sent (the mail is given up).
inline constexpr qint64 MaxAttachmentBytes = 25 * 1024 * 1024;

// Handles at most `batchSize` mails. Database errors other than a lock held by another writer reach the
// caller, with the mail at hand rolled back (still pending).
Summary Run(Database& db, SmtpClient& smtp, int batchSize, const Log& log);

}  // namespace MailerPass
