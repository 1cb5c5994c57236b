#pragma once

#include <deque>

#include "Platform/Scene/Component.h"

class Fleet;
class Sector;
class Unit;

// Finds the friendly station nearest to a fleet's home, one sector per call.
class MoveToNearestFriendlyStationSearch {
public:
    void Init(Fleet& fleet, int maxJumpDist);
    void Search();
    bool IsComplete() const { return isComplete; }
    Ref<Unit> GetBestUnit() const { return bestUnit; }

private:
    bool IsAcceptable(Unit& station) const;

    Ref<Fleet> sourceGroup;
    Ref<Unit> nearestReferenceUnit;
    std::deque<Ref<Sector>> queuedSectors;
    Ref<Unit> bestUnit;
    bool isComplete = false;
};

// The acceptable station of a sector with the shortest way from a reference station or wormhole.
Ref<Unit> FindNearestStationInSector(Sector& sector, Ref<Unit> reference,
                                     const std::function<bool(Unit&)>& isAcceptable);
