#pragma once
// A recursive mutex that knows its owner, so that a run a fault ended
// without unwinding (see fault_guard.h) can release what its skipped frames
// still held. Used with std::lock_guard like std::recursive_mutex.
#include <atomic>
#include <mutex>
#include <thread>

class RecursiveLock {
public:
    void lock() {
        mutex_.lock();
        Entered();
    }
    bool try_lock() {
        if (!mutex_.try_lock()) {
            return false;
        }
        Entered();
        return true;
    }
    void unlock() {
        if (--depth_ == 0) {
            owner_.store(std::thread::id());
        }
        mutex_.unlock();
    }
    // Every level this thread holds; nothing when another thread holds it.
    void ReleaseHeldByThisThread() {
        while (owner_.load() == std::this_thread::get_id()) {
            unlock();
        }
    }

private:
    void Entered() {
        owner_.store(std::this_thread::get_id());
        ++depth_;
    }

    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;  // touched only by the owner
};
