#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

// Runs work(i) for every i in [0, count) on a few threads, the caller's among them, and returns when all are done.
// For passes whose items touch only their own state and read what nothing writes meanwhile: items run in no
// particular order. Should any throw, the exception of the lowest index is rethrown once all have run.
namespace ParallelFor {

// The most threads a pass takes, the caller's included: more gain little on a machine that others share.
constexpr unsigned MaxThreads = 4;

inline unsigned ThreadsFor(size_t count, size_t grain) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>({MaxThreads, cores, count / std::max<size_t>(1, grain)}));
}

// Items are taken grain at a time, so that neighbours in memory stay on one thread; a pass of fewer than two grains
// runs on the caller's thread alone, where starting threads would cost more than they give. Either way every item
// runs, a failing one included.
template <class Work>
void Run(size_t count, size_t grain, const Work& work) {
    const unsigned threads = std::max(1u, ThreadsFor(count, grain));
    const size_t batch = std::max<size_t>(1, grain);
    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> failures(threads);
    std::vector<size_t> failureIndex(threads, count);
    auto drain = [&](unsigned self) {
        for (;;) {
            const size_t first = next.fetch_add(batch, std::memory_order_relaxed);
            if (first >= count) return;
            const size_t last = std::min(count, first + batch);
            for (size_t i = first; i < last; ++i) {
                try {
                    work(i);
                } catch (...) {
                    if (i < failureIndex[self]) {
                        failureIndex[self] = i;
                        failures[self] = std::current_exception();
                    }
                }
            }
        }
    };
    if (threads == 1) {
        drain(0);
    } else {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(drain, t);
        drain(0);
    }  // the helpers are joined here
    const auto first = std::ranges::min_element(failureIndex);
    if (*first < count) std::rethrow_exception(failures[static_cast<size_t>(first - failureIndex.begin())]);
}

}  // namespace ParallelFor
