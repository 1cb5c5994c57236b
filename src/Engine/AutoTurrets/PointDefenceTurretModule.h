#pragma once

#include <optional>
#include <vector>

#include "Platform/Scene/Ref.h"

class Projectile;
class Unit;
class UnitComponentHolder;

// Keeps the list of hostile projectiles that a unit's point-defence turrets choose from.
class PointDefenceTurretModule {
public:
    static constexpr float SearchFrequency = 1.25f;  // seconds

    std::optional<float> FireCooldownTime;  // game clock; no firing before it

    explicit PointDefenceTurretModule(UnitComponentHolder& holder);

    void Update(float elapsedTime);
    // Whether a search could find anything: there is no projectile to shoot at in a sector without any. Asked by the
    // unit's tick before it reads the module at all.
    static bool MayFindTargets(const Unit& unit);
    // Asks for what MayFindTargets reads of the sector, once the sector's entry has come.
    static void RequestTargetsCheck(const Unit& unit);
    float GetNextSearchTime() const { return nextSearchTime; }  // game clock
    void ClearTargets() { hostileTargets.clear(); }
    const std::vector<Ref<Projectile>>& GetHostileTargets() const { return hostileTargets; }
    bool HasHostileTargets() const { return !hostileTargets.empty(); }

private:
    void Search(const Unit& unit);
    void SetNextSearchTime(float value);  // its unit keeps a copy

    Ref<UnitComponentHolder> unitComponents;
    std::vector<Ref<Projectile>> hostileTargets;
    float nextSearchTime = 0;  // game clock
};
