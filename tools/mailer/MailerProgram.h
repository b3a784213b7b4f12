#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <atomic>

// The mailer's command line: "mirtxat-mailer [--once] [--config FILE]". With --once it makes passes until
// the queue is drained (each deferred mail tried once) or the server fails. Without it, it runs until
// `stop` is set (SIGTERM, SIGINT), one pass every interval, and at once again after a full pass.
namespace MailerProgram {

enum ExitCode { Done = 0, SettingsFault = 2, DatabaseFault = 3, Usage = 64 };

int Run(const QStringList& arguments, const QString& programFolder, QTextStream& out, QTextStream& err,
        const std::atomic<bool>& stop);

}  // namespace MailerProgram
