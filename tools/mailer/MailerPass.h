#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Database;
class SmtpClient;

// One pass over the queue: the oldest pending mails, one at a time. Each is claimed in a short
// transaction, sent with no transaction open (no database lock is held while the server answers), then
// marked delivered (DATAEFE) or given up in a second short one. A mail is sent once, or again after a
// crash between the sending and the marking (once its claim has expired).
namespace MailerPass {

struct Summary {
    int sent = 0;
    int givenUp = 0;      // refused for good, or unsendable (no valid recipient, attachment missing or refused)
    int deferred = 0;     // the server asked for a later try
    bool stopped = false; // the pass ended early: the server was unavailable or the queue locked
    QStringList deferredRows; // the addresses of the deferred mails
    int handled() const { return sent + givenUp + deferred; }
};

struct Options {
    int batchSize = 50;
    // A claim older than this is taken to belong to a mailer that died mid-mail. Longer than the SMTP
    // timeout of one mail, so that a live mailer never loses its claim.
    int claimExpirySeconds = 600;
    int deferralHours = 120;      // a mail deferred this long after it was queued is given up
    QStringList attachmentRoots;  // folders whose files may be attached, besides the module's e-mail folders
    QStringList protectedFiles;   // never attached: the settings, the connection configuration
    QStringList skippedRows;      // rows to pass over (deferred earlier in a run that drains the queue once)
};

using Log = std::function<void(const QString& line)>;

// Handles at most `options.batchSize` mails. Database errors other than a lock held by another writer
// reach the caller, with the mail at hand still pending.
Summary Run(Database& db, SmtpClient& smtp, const Options& options, const Log& log);
inline Summary Run(Database& db, SmtpClient& smtp, int batchSize, const Log& log)
{
    Options options;
    options.batchSize = batchSize;
    return Run(db, smtp, options, log);
}

// The claim table, created when missing.
void EnsureClaimTable(Database& db);

}  // namespace MailerPass
