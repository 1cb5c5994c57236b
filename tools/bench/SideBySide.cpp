/*
 * Lets benchmark processes wait for one another through marker files in a shared folder. A mark is
 * a file named by a prefix and the process id, and the waits look through the folder until enough
 * marks exist or a run that was ready turns out to have died. Without a folder, the calls do
 * nothing and return at once.
 */
#include "bench/SideBySide.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr auto Poll = std::chrono::milliseconds(10);
constexpr auto LongestSetUp = std::chrono::minutes(30);

std::string OwnId() { return std::to_string(getpid()); }

}  // namespace

SideBySide::SideBySide(const std::string& folder, int runs) : folder(folder), runs(runs) {
    if (IsOn()) std::filesystem::create_directories(this->folder);
}

void SideBySide::Mark(const std::string& prefix) const { std::ofstream(folder / (prefix + OwnId())).put('\n'); }

int SideBySide::Count(const std::string& prefix) const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(prefix);
    return count;
}

// A run that said it was ready, whose process is gone, and that never said it had measured.
bool SideBySide::AnyOtherEndedUnfinished() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("ready.")) continue;
        const std::string id = name.substr(6);
        if (id == OwnId() || std::filesystem::exists(folder / ("done." + id))) continue;
        // Signal 0 delivers nothing and just asks whether the process exists. Only ESRCH means
        // that it is gone: EPERM, for a process of another user, means that it is still there.
        if (kill(std::stoi(id), 0) != 0 && errno == ESRCH) return true;
    }
    return false;
}

double SideBySide::WaitUntilAllAreReady() {
    if (!IsOn()) return 0;
    // Marked before counting, since the count includes this run: with two runs, one other mark
    // ends the wait.
    Mark("ready.");
    const auto start = std::chrono::steady_clock::now();
    while (Count("ready.") < runs && !AnyOtherEndedUnfinished() &&
           std::chrono::steady_clock::now() < start + LongestSetUp)
        std::this_thread::sleep_for(Poll);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SideBySide::EndedMeasuredStretch() const {
    if (IsOn()) Mark("measured.");
}

double SideBySide::FinishedMeasuring(const std::function<void()>& keepBusy) {
    if (!IsOn()) return 0;
    Mark("done.");
    const auto start = std::chrono::steady_clock::now();
    while (Count("done.") < runs && !AnyOtherEndedUnfinished()) keepBusy();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
