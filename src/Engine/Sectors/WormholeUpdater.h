#pragma once

// Runs the timers of the unstable gates, one sector per frame.
class WormholeUpdater {
public:
    void Update();

private:
    int currentSectorIndex = -1;
};
