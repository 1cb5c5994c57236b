#pragma once

#include <set>

// The fleets that the universe benchmark saw stuck. Its observer samples every second of real time, but a line is
// written only once a period, so a fleet that stood stuck for a while and then went on between two lines would not
// be seen by a count taken at the lines alone. The tally keeps every fleet that was stuck at any sample: of the
// period so far, and of the whole run.
template <typename Fleet>
class StuckTally {
public:
    // Starts a sample: the fleets stuck at it follow through Stuck.
    void BeginSample() { now.clear(); }
    void Stuck(const Fleet& fleet) {
        now.insert(fleet);
        inPeriod.insert(fleet);
        inRun.insert(fleet);
    }
    // A new period begins once its line has been written.
    void EndPeriod() { inPeriod.clear(); }

    int Now() const { return static_cast<int>(now.size()); }
    int InPeriod() const { return static_cast<int>(inPeriod.size()); }
    int InRun() const { return static_cast<int>(inRun.size()); }

private:
    std::set<Fleet> now, inPeriod, inRun;
};
