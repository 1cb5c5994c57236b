#pragma once

#include "Engine/AutoTurrets/AutoTurretBase.h"

class PointDefenceTurretModule;

// Shoots down projectiles that are coming at its unit, missiles locked on it first. It works only in the active sector.
class PointDefenceAutoTurret final : public AutoTurretBase {
public:
    explicit PointDefenceAutoTurret(TurretComponent& turret);

private:
    bool IsIdle() const override;
    bool IsOperating() const override;
    void UpdateTargetting(float elapsedTime) override;
    bool IsTargetValid(Unit& target) const override;
    std::optional<float> GetTargetScore(Unit& target) const override;
    std::optional<float> GetCooldownEndTime() const override;
    void LoadAmmoFor(ProjectileTurretComponent& launcher, Unit& target) const override;

    const PointDefenceTurretModule& GetModule() const;
    bool IsIncoming(const Unit& projectile) const;
    void StartSearch();
};
