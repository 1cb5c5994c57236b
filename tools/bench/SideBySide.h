#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs of a benchmark that are measured side by side: `--side-by-side FOLDER --runs N` in each of N runs started
// together. Each run waits, once it is set up, until all N are, so that no run measures while another is still
// setting up; and a run that has measured keeps the machine as busy as it was, by going on with its work, until all
// N have measured. The runs meet through files in the folder, which should be empty when they start.
class SideBySide {
public:
    // With no folder, a run measures alone and neither call waits.
    SideBySide(const std::string& folder, int runs);

    // Both return the seconds that they took.
    double WaitUntilAllAreReady();
    // Calls keepBusy until every other run has measured, or has ended without saying so.
    double FinishedMeasuring(const std::function<void()>& keepBusy);

    bool IsOn() const { return !folder.empty(); }

private:
    int Count(const std::string& prefix) const;
    bool AnyOtherEndedUnfinished() const;
    void Mark(const std::string& prefix) const;

    std::filesystem::path folder;
    int runs;
};
