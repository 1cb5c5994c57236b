#pragma once

#include "Engine/Combat/RecentAttackType.h"
#include "Platform/Scene/Component.h"
#include "Utils/FlatIntMap.h"

class Unit;

// Groups the hits on each unit into attacks, so that its faction hears of an attack when it begins and then at
// intervals, not at every hit.
class UnitRecentAttacksLog : public Component {
    COMPONENT(UnitRecentAttacksLog, Component)

public:
    RecentAttackType LogAttack(Ref<Unit> receiver);
    std::optional<float> GetLastTimeOfAttack(const Unit& unit) const;
    bool IsUnderAttack(const Unit& unit, float maxTime) const;
    void Clear() { attackedUnitsById.Clear(); }

private:
    // Game clock times.
    struct RecentAttackDetail {
        float MostRecentAttack = 0;
        float LastBroadcastTime = 0;
        float AttackStartTime = 0;
    };

    // By the unit's id. Every hit and every look at whether a unit is under attack asks it, where a tree waited on a
    // line at each of its levels.
    FlatIntMap<RecentAttackDetail> attackedUnitsById;
};
