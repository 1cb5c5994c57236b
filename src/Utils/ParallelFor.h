#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

// Runs work(i) for every i in [0, count) on a few threads, the caller's among them, and returns when all are done.
// For passes whose items touch only their own state and read what nothing writes meanwhile: items run in no
// particular order. Should any throw, the exception of the lowest index is rethrown once all have run.
namespace ParallelFor {

// The most threads a pass takes, the caller's included, as many as a phone has cores. A helper that the machine gives
// no core before the work is done holds nothing up (see Job), so on a busy machine the caller does more of it itself.
constexpr unsigned MaxThreads = 8;

inline unsigned ThreadsFor(size_t count, size_t grain) {
    // Asked once: the library reads the count from the system's files on every call, which a save's dozen passes
    // and a frame's felt.
    static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>({MaxThreads, cores, count / std::max<size_t>(1, grain)}));
}

// One pass being run. The helpers share it with the caller, who returns once every item has run: a helper that
// starts only after that finds nothing left to take and never calls the work, so the caller waits for no thread
// that the machine has not yet given time to.
class Job {
public:
    Job(size_t count, size_t grain, void (*call)(const void*, size_t), const void* work)
        : count(count), batch(std::max<size_t>(1, grain)), call(call), work(work) {}

    // Takes items grain at a time, so that neighbours in memory stay on one thread, until none are left.
    void Drain();
    void WaitUntilDone() const;
    void RethrowFailure() const;

private:
    const size_t count, batch;
    void (*const call)(const void*, size_t);
    const void* const work;
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};
    mutable std::mutex failureLock;
    size_t failureIndex = SIZE_MAX;
    std::exception_ptr failure;
};

// Hands a job to up to `helpers` of the few threads that wait for work beside the game.
void Share(const std::shared_ptr<Job>& job, unsigned helpers);

// A pass of fewer than two grains runs on the caller's thread alone, where sharing it would cost more than it
// gives. Either way every item runs, a failing one included.
template <class Work>
void Run(size_t count, size_t grain, const Work& work) {
    const auto job = std::make_shared<Job>(
        count, grain, [](const void* what, size_t i) { (*static_cast<const Work*>(what))(i); }, &work);
    if (const unsigned threads = ThreadsFor(count, grain); threads > 1) Share(job, threads - 1);
    job->Drain();
    job->WaitUntilDone();
    job->RethrowFailure();
}

}  // namespace ParallelFor
