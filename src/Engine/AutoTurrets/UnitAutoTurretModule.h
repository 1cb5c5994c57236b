#pragma once

#include <vector>

#include "Common/Units/AutoTurretFireMode.h"
#include "Platform/Scene/Ref.h"

class Unit;
class UnitComponentHolder;

// What a unit's automatic turrets share: their orders, and a list of the hostiles in range that is renewed every
// couple of seconds.
class UnitAutoTurretModule {
public:
    static constexpr AutoTurretFireMode DefaultFireMode = AutoTurretFireMode::PreferredTargetOnly;
    static constexpr float SearchFrequency = 2;  // seconds

    AutoTurretFireMode FireMode = DefaultFireMode;
    Ref<Unit> PreferredTurretTarget;

    explicit UnitAutoTurretModule(UnitComponentHolder& holder);

    void Update(float elapsedTime);
    void ClearTargets() { hostileTargets.clear(); }
    const std::vector<Ref<Unit>>& GetHostileTargets() const { return hostileTargets; }
    const std::vector<Ref<Unit>>& GetHostileMissiles() const { return hostileMissiles; }
    bool HasHostileTargets() const { return !hostileTargets.empty(); }
    bool HasHostileMissileTargets() const { return !hostileMissiles.empty(); }

private:
    void Search(const Unit& unit);

    Ref<UnitComponentHolder> unitComponents;
    std::vector<Ref<Unit>> hostileTargets;
    std::vector<Ref<Unit>> hostileMissiles;
    float nextSearchTime;  // game clock
};
