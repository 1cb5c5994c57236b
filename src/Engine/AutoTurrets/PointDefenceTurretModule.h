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
    void ClearTargets() { hostileTargets.clear(); }
    const std::vector<Ref<Projectile>>& GetHostileTargets() const { return hostileTargets; }
    bool HasHostileTargets() const { return !hostileTargets.empty(); }

private:
    void Search(const Unit& unit);

    Ref<UnitComponentHolder> unitComponents;
    std::vector<Ref<Projectile>> hostileTargets;
    float nextSearchTime;  // game clock
};
