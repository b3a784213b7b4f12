#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>

// Batches of rows handed from the thread that reads them to the thread that uses them. A few batches
// at most wait in the queue: a reader that is far ahead waits (or gives up when asked to stop), so a
// large result is never held whole.
template <typename Batch>
class BatchQueue {
public:
    static constexpr int MaxWaiting = 4;

    // False when the reader is asked to stop while it waits for room.
    bool push(Batch batch, std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [this] { return int(waiting_.size()) < MaxWaiting; }))
            return false;
        waiting_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }

    // The reader is done: at the end of the result, or with the error that ended it.
    void finish(std::exception_ptr error = nullptr)
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
        error_ = error;
        changed_.notify_all();
    }

    // The next batch, or none once the reader has finished and every batch is taken.
    std::optional<Batch> pop()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_.empty() || finished_; });
        if (waiting_.empty())
            return std::nullopt;
        Batch batch = std::move(waiting_.front());
        waiting_.pop_front();
        changed_.notify_all();
        return batch;
    }

    std::exception_ptr error() const
    {
        std::lock_guard lock(mutex_);
        return error_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Batch> waiting_;
    bool finished_ = false;
    std::exception_ptr error_;
};
