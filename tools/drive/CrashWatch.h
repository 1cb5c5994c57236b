#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Scene/Component.h"

class Collider;
class EngineKVO;
class Unit;

// What the ships of the active sector ran into, counted as each contact began. The universe benchmark's
// --log-crashes and a play script's `crashes` give each ship there a watch that adds to one of these.
struct CrashTally {
    int withStations = 0, withShips = 0, withOther = 0;
    int withinFleets = 0;       // of those between ships, between two of one fleet
    int logged = 0, toLog = 0;  // contacts with stations described on the error stream, and how many to describe
    double activeSeconds = 0;   // of play, with an active sector

    // A ship and a hull it touches, from the first of their contacts to the frame on which none of its colliders
    // touches any of the hull's that it met; a contact of two ships is kept by the one that counts it.
    struct Touch {
        int began = 0;           // contacts begun in all, each as the count above has it
        bool station = false;    // whether the hull is a station's
        double since = -1;       // seconds of play at which the open one began; below 0 when none is open
        std::vector<Ref<Collider>> colliders;  // the hull's, met in the open one
    };
    std::map<std::pair<Ref<Unit>, Ref<Unit>>, Touch> touches;
    int mostWithOneStation = 0, mostWithOneShip = 0;  // the most contacts one ship began with one hull
    double stationSeconds = 0, longestWithStation = 0;  // seconds of play touching stations, summed, and the longest
    double shipSeconds = 0, longestBetweenShips = 0;    // the same between ships
    int stationOverSecond = 0;                          // contacts with stations that lasted over 1 s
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

// Ends, as at the end of a run, the contacts that have not ended yet.
void EndOpenContacts(CrashTally& tally);

// Counts, every frame from now on, what the active sector's ships run into, in a script's frames and in a real
// window's alike; the first call starts the count, and each returns the same tally.
std::shared_ptr<CrashTally> CountCrashes();
std::shared_ptr<CrashTally> FindCrashCount();  // none until a count is started
// "contacts over 300 s of play: 4 with stations, ..."
std::string DescribeCrashes(const CrashTally& tally);
