#include "Utils/ParallelFor.h"

#include <condition_variable>
#include <deque>
#include <system_error>
#include <vector>

namespace ParallelFor {

void Job::Drain() {
    for (;;) {
        const size_t first = next.fetch_add(batch, std::memory_order_relaxed);
        if (first >= count) return;
        const size_t last = std::min(count, first + batch);
        for (size_t i = first; i < last; ++i) {
            try {
                call(work, i);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (i < failureIndex) {
                    failureIndex = i;
                    failure = std::current_exception();
                }
            }
        }
        if (finished.fetch_add(last - first, std::memory_order_acq_rel) + (last - first) == count)
            finished.notify_all();
    }
}

void Job::WaitUntilDone() const {
    for (size_t seen = finished.load(std::memory_order_acquire); seen < count;
         seen = finished.load(std::memory_order_acquire))
        finished.wait(seen, std::memory_order_acquire);
}

void Job::RethrowFailure() const {
    const std::lock_guard lock(failureLock);
    if (failure) std::rethrow_exception(failure);
}

namespace {

// Threads made once, on the first pass that shares its work, that sleep until a job is handed to them. Each entry
// of the queue calls one of them to a job; one that comes to it late finds it done and goes back to sleep.
class Helpers {
public:
    ~Helpers() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Share(const std::shared_ptr<Job>& job, unsigned helpers) {
        {
            const std::lock_guard lock(mutex);
            try {
                while (threads.size() < MaxThreads - 1) threads.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                // no more threads to be had: the caller does the rest itself
            }
            helpers = std::min<unsigned>(helpers, static_cast<unsigned>(threads.size()));
            for (unsigned i = 0; i < helpers; ++i) calls.push_back(job);
        }
        wake.notify_all();
    }

private:
    void Serve() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !calls.empty(); });
                if (stopping) return;
                job = std::move(calls.front());
                calls.pop_front();
            }
            job->Drain();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> calls;
    std::vector<std::thread> threads;
    bool stopping = false;
};

}  // namespace

void Share(const std::shared_ptr<Job>& job, unsigned helpers) {
    static Helpers pool;
    pool.Share(job, helpers);
}

}  // namespace ParallelFor
