#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Fleet;
class Sector;
class Unit;

// A place where laden fleets pass, scored for a raid.
struct TraderHeatmapTarget {
    Ref<Sector> sector;
    Vector3 SectorPosition;
    float Score = 0;
    Ref<Faction> TargetFaction;
};

// A moving sample of where laden fleets have been seen away from stations. Outlaws choose their raids from it.
class TraderHeatmapModule {
public:
    void Update();
    void ConsiderFleetRandomly();
    void ConsiderShip(Unit& ship);
    void ConsiderFleet(Fleet& fleet);
    const std::vector<TraderHeatmapTarget>& GetTargets() const { return potentialTargets; }  // oldest first

private:
    std::vector<TraderHeatmapTarget> potentialTargets;
    float nextFindRandomFleetTime = 0;
};
