/*
 * Sets a stop flag on SIGTERM or SIGINT and passes the arguments, without the program name, and
 * the program's folder to MailerProgram::Run. Run's result is the exit code.
 */
#include "MailerProgram.h"

#include <QCoreApplication>

#include <csignal>

namespace {

std::atomic<bool> stopRequested{false};

// Only stores to the atomic flag, which Run checks between passes and while it waits.
extern "C" void RequestStop(int)
{
    stopRequested = true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return MailerProgram::Run(arguments, QCoreApplication::applicationDirPath(), out, err, stopRequested);
}
