#include "Platform/Memory/HeapPages.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace {

constexpr std::uintptr_t LargePage = 2 << 20;
constexpr std::uintptr_t SmallPage = 4096;
// A load has settled once the heap has grown by less than this over the frames that follow.
constexpr std::uintptr_t SettledGrowth = 1 << 20;
constexpr int SettledFrames = 60;
// What the heap must have grown by since the last merge for the next to be worth its copying.
constexpr std::uintptr_t MergedGrowth = 16 << 20;

struct Range {
    std::uintptr_t Start = 0, End = 0;
};

struct HeapPagesState {
    std::once_flag checked;
    bool available = false;
    std::uintptr_t advisedEnd = 0;  // 0 until the heap has first been advised
    std::uintptr_t settlingEnd = 0, mergedEnd = 0;
    int settledFrames = 0;
    std::atomic<bool> mergeDone = true;
    std::jthread merger;  // joined when the program ends, if it has not been waited for before
} state;

// The heap that the allocator grows by moving the program break: its lines in /proc/self/maps, which the advice
// splits and merges, so there may be several.
Range ReadHeap() {
    Range heap;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (!line.ends_with("[heap]")) continue;
        const size_t dash = line.find('-'), space = line.find(' ');
        if (dash == std::string::npos || space == std::string::npos || space < dash) continue;
        const std::uintptr_t start = std::stoull(line.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
        if (heap.Start == 0 || start < heap.Start) heap.Start = start;
        if (end > heap.End) heap.End = end;
    }
    return heap;
}

std::uintptr_t ProgramBreak() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

void Advise(std::uintptr_t start, std::uintptr_t end) {
    start &= ~(SmallPage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// One large page's stretch at a time, so that a frame that touches the heap meanwhile waits for one at most.
// Stretches that cannot be merged (partly outside the heap, or the system short of large pages) are left as they are.
void Merge(Range heap) {
    for (std::uintptr_t at = (heap.Start + LargePage - 1) & ~(LargePage - 1); at + LargePage <= heap.End;
         at += LargePage)
        madvise(reinterpret_cast<void*>(at), LargePage, MADV_COLLAPSE);
}

}  // namespace

namespace HeapPages {

bool AreAvailable() {
    std::call_once(state.checked, [] {
        std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
        std::string modes;
        std::getline(enabled, modes);
        state.available = modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
    });
    return state.available;
}

void FollowGrowth() {
    if (!AreAvailable()) return;
    const std::uintptr_t end = ProgramBreak();
    if (end > state.advisedEnd) {
        if (state.advisedEnd == 0) {
            const Range heap = ReadHeap();
            if (heap.Start == 0) return;
            Advise(heap.Start, std::max(end, heap.End));
        } else {
            Advise(state.advisedEnd, end);
        }
        if (state.mergedEnd == 0) state.mergedEnd = state.settlingEnd = end;
        state.advisedEnd = end;
    }
    if (end >= state.settlingEnd + SettledGrowth) {
        state.settlingEnd = end;
        state.settledFrames = 0;
    } else if (state.settledFrames < SettledFrames && ++state.settledFrames == SettledFrames &&
               end >= state.mergedEnd + MergedGrowth) {
        state.mergedEnd = end;
        MergeInBackground();
    }
}

void MergeInBackground() {
    if (!AreAvailable()) return;
    if (state.merger.joinable()) {
        // The frame does not wait for the last merge: a call while it runs is dropped, and what the heap has grown
        // by since is left to the system, which merges advised stretches on its own in time.
        if (!state.mergeDone) return;
        state.merger.join();
    }
    state.mergeDone = false;
    state.merger = std::jthread([] {
        const Range heap = ReadHeap();
        if (heap.Start != 0) {
            Advise(heap.Start, heap.End);
            Merge(heap);
        }
        state.mergeDone = true;
    });
}

void WaitForMerge() {
    if (state.merger.joinable()) state.merger.join();
}

std::size_t GetLargePageKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string name;
    std::size_t kilobytes = 0;
    while (rollup >> name) {
        if (name == "AnonHugePages:") {
            rollup >> kilobytes;
            break;
        }
        rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kilobytes;
}

}  // namespace HeapPages
