#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Utils/FlatPairMap.h"

class Fleet;
class Unit;

// An attack on a fleet: by which unit, on which fleet, and when.
struct FleetRecentAttackDetail {
    int InflictorUnitId = -1;
    Ref<Fleet> Receiver;
    float TimeOfAttack = 0;
};

// Remembers when each fleet was last attacked, and by whom.
class FleetRecentAttacksLog : public Component {
    COMPONENT(FleetRecentAttacksLog, Component)

public:
    float RecentAttackTime = 20;  // seconds

    void LogAttack(Ref<Unit> inflictor, Fleet& receiver);
    bool FleetRecentlyAttacked(const Fleet& receiver, float maxTime) const;
    bool FleetRecentlyAttackedBy(const Unit& inflictor, const Fleet& receiver) const;
    std::optional<float> GetRecentTimeOfAttack(const Unit& inflictor, const Fleet& receiver) const;
    void Clear();

private:
    // By the pair of the fleet's and the inflictor's ids: every look at whether a unit attacks a fleet asks it.
    FlatPairMap<FleetRecentAttackDetail> recentAttacksByUnit;
    // The time of the last attack on each fleet, by fleet id. The engine hands ids out again as fleets go, so the list
    // is as long as the most fleets there have been at once, and the check that every fleet's tick makes reads a line
    // shared with fifteen other fleets, where a hash map read a bucket and a node of its own on the heap. An id that
    // does not fit (none, or one read from a damaged save) is kept in the map.
    static constexpr int MaxListedFleetId = 1 << 20;
    static float NeverAttacked();
    std::vector<float> lastAttackTimesById;
    std::unordered_map<int, float> lastAttackTimesOfOtherIds;
    std::optional<float> GetLastAttackTime(int fleetId) const;
};
