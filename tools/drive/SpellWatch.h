#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "Common/Fleets/FleetState.h"
#include "Platform/Scene/Ref.h"

class ActiveFleetOrder;
class EngineKVO;
class Fleet;
class Unit;

// How long the fleets and ships of the active sector keep at one thing: a fleet in one state under one running order,
// a ship that its fleet sends somewhere standing still, a station being built. A spell that lasts longer than its limit
// is described on the stream once, as it passes the limit, with where each ship of the fleet is, how fast it goes,
// how far it lies from its slot and from the nearest station; the longest spell of each kind is kept for the summary.
// Sampled once a second of play by the universe benchmark's --log-spells.
class SpellWatch {
public:
    SpellWatch(EngineKVO& engine, double limit, std::FILE* out) : engine(engine), limit(limit), out(out) {}

    void Sample();
    // {"Regrouping": 140, ...}: the longest spell of each kind in seconds of play, over the run, ended or not.
    std::string LongestJson() const;
    // {"Regrouping": 2, ...}: how many spells of each kind passed the limit.
    std::string OverLimitJson() const;

private:
    struct FleetSpell {
        Ref<ActiveFleetOrder> order;
        FleetState state = FleetState::Idle;
        double since = 0, seen = 0;
        bool told = false;
    };
    struct ShipSpell {
        double since = 0, seen = 0;
        bool told = false;
    };

    void SampleFleet(Fleet& fleet, double now);
    void SampleShip(Unit& ship, double now);
    void SampleStation(Unit& station, double now);
    void Keep(const std::string& kind, double seconds, bool passed);
    std::string DescribeShips(Fleet& fleet) const;

    EngineKVO& engine;
    double limit;
    std::FILE* out;
    std::map<Ref<Fleet>, FleetSpell> fleets;
    std::map<Ref<Unit>, ShipSpell> heldShips, buildingStations;
    std::map<std::string, double> longest;
    std::map<std::string, int> overLimit;
};

// Watches the spells of each frame's active sector from now on, on the error stream, in a script's frames and in a real
// window's alike (a play script's `spells S`); the first call sets the limit. "spells: longest {...}, over the limit
// {...}", or nothing before the first call.
void WatchSpells(double limit);
std::string DescribeSpells();

