#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs of a benchmark that are measured side by side: `--side-by-side FOLDER --runs N` in each of N runs started
// together. Each run waits, once it is set up, until all N are, so that no run measures while another is still
// setting up; and a run that has measured keeps the machine as busy as it was, by going on with its work, until all
// N have measured. The runs meet through files in the folder, which should be empty when they start: "ready.ID" once
// set up, "measured.ID" when the measured stretch ends and "done.ID" once it has also saved and loaded, ID being the
// process id. A script may put in a "done." file of its own, so that the runs do not wait for one another at the end.
class SideBySide {
public:
    // With no folder, a run measures alone and neither call waits.
    SideBySide(const std::string& folder, int runs);

    // Both return the seconds that they took.
    double WaitUntilAllAreReady();
    // Says that this run's measured stretch has ended, before what it does after (saving, loading, keeping busy).
    void EndedMeasuredStretch() const;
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
