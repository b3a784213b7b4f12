#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// Ends a call that a database server stops answering. A server whose process is frozen still has its
// operating system acknowledge every packet, so neither TCP keepalives nor the server's own statement
// timeout end the wait; this shuts the connection's sockets when a call outlives its limit, the driver
// then reports the connection lost, and the server rolls back what the call had begun.
class StatementWatchdog {
public:
    // The sockets the connection opened (see OpenSockets).
    explicit StatementWatchdog(std::vector<int> sockets);
    ~StatementWatchdog();
    StatementWatchdog(const StatementWatchdog&) = delete;
    StatementWatchdog& operator=(const StatementWatchdog&) = delete;

    // The socket descriptors of the process, to tell those a connect call opens.
    static std::vector<int> OpenSockets();

    // Watches one call for as long as it lives.
    class Call {
    public:
        Call(StatementWatchdog* watchdog, std::chrono::milliseconds limit);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        StatementWatchdog* watchdog_;
    };

    // True once a call outlived its limit: the connection is gone.
    bool fired() const { return fired_; }

private:
    void run(std::stop_token stop);

    std::vector<int> sockets_;
    std::atomic<std::chrono::steady_clock::rep> deadline_{0};  // 0: no call is watched
    std::atomic<bool> fired_{false};
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
};
