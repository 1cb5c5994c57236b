#pragma once

#include <cstdint>
#include <unordered_map>

#include "Platform/Scene/Component.h"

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
    std::unordered_map<std::uint64_t, FleetRecentAttackDetail> recentAttacksByUnit;
    std::unordered_map<int, FleetRecentAttackDetail> mostRecentAttacks;
};
