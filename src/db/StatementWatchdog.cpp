#include "StatementWatchdog.h"

#include <QDir>

#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// How often the watchdog looks at the call in progress: a deadline is kept within this much.
constexpr std::chrono::milliseconds PollInterval{200};

}  // namespace

StatementWatchdog::StatementWatchdog(std::vector<int> sockets)
    : sockets_(std::move(sockets)), thread_([this](std::stop_token stop) { run(stop); })
{
}

StatementWatchdog::~StatementWatchdog()
{
    thread_.request_stop();
    wake_.notify_all();
}

std::vector<int> StatementWatchdog::OpenSockets()
{
    std::vector<int> sockets;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString& entry : entries) {
        bool ok = false;
        const int fd = entry.toInt(&ok);
        struct stat info {};
        if (ok && fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode))
            sockets.push_back(fd);
    }
    return sockets;
}

StatementWatchdog::Call::Call(StatementWatchdog* watchdog, std::chrono::milliseconds limit) : watchdog_(watchdog)
{
    if (watchdog_)
        watchdog_->deadline_ = (std::chrono::steady_clock::now() + limit).time_since_epoch().count();
}

StatementWatchdog::Call::~Call()
{
    if (watchdog_)
        watchdog_->deadline_ = 0;
}

void StatementWatchdog::run(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wake_.wait_for(lock, stop, PollInterval, [] { return false; });
        const auto deadline = deadline_.load();
        if (deadline == 0 || fired_ || std::chrono::steady_clock::now().time_since_epoch().count() < deadline)
            continue;
        fired_ = true;
        // Shut, not closed: the descriptors stay the driver's, which closes them when it sees the end.
        for (int fd : sockets_)
            shutdown(fd, SHUT_RDWR);
    }
}
