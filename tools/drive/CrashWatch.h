#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Component.h"

class EngineKVO;

// What the ships of the active sector ran into, counted as each contact began. The universe benchmark's
// --log-crashes and a play script's `crashes` give each ship there a watch that adds to one of these.
struct CrashTally {
    int withStations = 0, withShips = 0, withOther = 0;
    int withinFleets = 0;       // of those between ships, between two of one fleet
    int logged = 0, toLog = 0;  // contacts with stations described on the error stream, and how many to describe
    double activeSeconds = 0;   // of play, with an active sector
};

class CrashWatch : public Component {
    COMPONENT(CrashWatch, Component)

public:
    std::shared_ptr<CrashTally> Tally;

protected:
    void OnCollision(const Collision& collision) override;
};

// Gives every ship of the active sector that has none a crash watch; called once a frame of that many seconds of play.
void WatchForCrashes(EngineKVO& engine, const std::shared_ptr<CrashTally>& tally, double frameSeconds);

// Counts, every frame from now on, what the active sector's ships run into, in a script's frames and in a real
// window's alike; the first call starts the count, and each returns the same tally.
std::shared_ptr<CrashTally> CountCrashes();
std::shared_ptr<CrashTally> FindCrashCount();  // none until a count is started
// "contacts over 300 s of play: 4 with stations, ..."
std::string DescribeCrashes(const CrashTally& tally);
