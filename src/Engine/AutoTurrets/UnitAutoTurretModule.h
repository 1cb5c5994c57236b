#pragma once

#include <vector>

#include "Common/Units/AutoTurretFireMode.h"
#include "Platform/Scene/Ref.h"

class Unit;
class UnitComponentHolder;

// What a unit's automatic turrets share: their orders, and a list of the hostiles in range that is renewed every
// couple of seconds. Its unit's turrets are passed by while none of this gives them anything to do, so each change
// that may give them work tells the unit.
class UnitAutoTurretModule {
public:
    static constexpr AutoTurretFireMode DefaultFireMode = AutoTurretFireMode::PreferredTargetOnly;
    static constexpr float SearchFrequency = 2;  // seconds

    explicit UnitAutoTurretModule(UnitComponentHolder& holder);

    AutoTurretFireMode GetFireMode() const { return fireMode; }
    void SetFireMode(AutoTurretFireMode value);
    const Ref<Unit>& GetPreferredTurretTarget() const { return preferredTurretTarget; }
    void SetPreferredTurretTarget(Ref<Unit> value);

    void Update(float elapsedTime);
    float GetNextSearchTime() const { return nextSearchTime; }  // game clock
    void ClearTargets() { hostileTargets.clear(); }
    const std::vector<Ref<Unit>>& GetHostileTargets() const { return hostileTargets; }
    const std::vector<Ref<Unit>>& GetHostileMissiles() const { return hostileMissiles; }
    bool HasHostileTargets() const { return !hostileTargets.empty(); }
    bool HasHostileMissileTargets() const { return !hostileMissiles.empty(); }

private:
    void Search(const Unit& unit);
    void SetNextSearchTime(float value);  // its unit keeps a copy

    void WakeTurrets() const;

    Ref<UnitComponentHolder> unitComponents;
    AutoTurretFireMode fireMode = DefaultFireMode;
    Ref<Unit> preferredTurretTarget;
    std::vector<Ref<Unit>> hostileTargets;
    std::vector<Ref<Unit>> hostileMissiles;
    float nextSearchTime = 0;  // game clock
};
