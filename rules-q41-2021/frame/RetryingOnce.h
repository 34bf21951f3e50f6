#pragma once
// A once-only set-up that counts as done only when it returns: when it throws, the exception goes
// to the caller and the next call runs it again. Concurrent first callers wait for the one that
// runs it. (std::call_once gives no such guarantee on every platform for a throwing callable.)

#include <atomic>
#include <mutex>

namespace oska_q41_2021 {

class RetryingOnce {
public:
    template <class SetUp>
    void call(SetUp&& setUp) {
        if (done.load(std::memory_order_acquire)) return;
        std::lock_guard<std::mutex> lock(mutex);
        if (done.load(std::memory_order_relaxed)) return;
        setUp();
        done.store(true, std::memory_order_release);
    }

    bool isDone() const { return done.load(std::memory_order_acquire); }

private:
    std::mutex mutex;
    std::atomic<bool> done{false};
};

}  // namespace oska_q41_2021
