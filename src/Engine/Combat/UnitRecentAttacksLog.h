#pragma once

#include <map>

#include "Engine/Combat/RecentAttackType.h"
#include "Platform/Scene/Component.h"

class Unit;

// Groups the hits on each unit into attacks, so that its faction hears of an attack when it begins and then at
// intervals, not at every hit.
class UnitRecentAttacksLog : public Component {
    COMPONENT(UnitRecentAttacksLog, Component)

public:
    RecentAttackType LogAttack(Ref<Unit> receiver);
    std::optional<float> GetLastTimeOfAttack(const Unit& unit) const;
    bool IsUnderAttack(const Unit& unit, float maxTime) const;
    void Clear() { attackedUnitsById.clear(); }

private:
    // Game clock times.
    struct RecentAttackDetail {
        float MostRecentAttack = 0;
        float LastBroadcastTime = 0;
        float AttackStartTime = 0;
    };

    std::map<int, RecentAttackDetail> attackedUnitsById;
};
