/*
 * Fills in the steps that AutoTurretBase leaves open, so the base runs the update and this class
 * answers its questions about targets, scores, cooldown and ammo.
 */
#pragma once

#include "Engine/AutoTurrets/AutoTurretBase.h"

class UnitAutoTurretModule;

// Fires a weapon at hostile ships and stations, as its unit's fire mode allows.
class AutoTurret final : public AutoTurretBase {
public:
    explicit AutoTurret(TurretComponent& turret);

private:
    bool IsIdle() const override;
    bool IsOperating() const override;
    void UpdateTargetting(float elapsedTime) override;
    bool IsTargetValid(Unit& target) const override;
    bool CanKeepTarget(Unit& target) const override;
    std::optional<float> GetTargetScore(Unit& target) const override;
    std::optional<float> GetCooldownEndTime() const override;
    void LoadAmmoFor(ProjectileTurretComponent& launcher, Unit& target) const override;

    // Needs a module on the unit that now holds the turret; IsIdle checks for one itself.
    const UnitAutoTurretModule& GetModule() const;
    bool IsOnScanners(Unit& target) const;
    void SearchForAnyTarget(float elapsedTime);
    void StartSearch();
    void TakeBestTarget();
};
