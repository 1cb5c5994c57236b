#pragma once

#include "Engine/AutoTurrets/AutoTurretTargetter.h"
#include "Engine/AutoTurrets/IAutoTurret.h"

class ProjectileTurretComponent;
class TurretComponent;
class UnitComponentHolder;

// The rhythm that every automatic turret keeps: look for a target until it has one, then at intervals check that the
// target is still good and fire at it.
class AutoTurretBase : public IAutoTurret {
public:
    void Update(float elapsedTime) override;

    Ref<TurretComponent> GetTurretComponent() const { return turretComponent; }
    UnitComponentHolder& GetComponentHolder() const;
    Unit& GetUnit() const;
    Ref<Unit> GetCurrentTarget() const;
    void SetCurrentTarget(Ref<Unit> target);
    // Whether it has been given a target since it last let one go, even one that is gone by now.
    bool HoldsTarget() const { return currentTarget.GetInstanceId() != 0; }

protected:
    AutoTurretBase(TurretComponent& turret, float rangeCheckInterval);

    virtual bool IsOperating() const = 0;
    virtual void UpdateTargetting(float elapsedTime) = 0;
    virtual bool IsTargetValid(Unit& target) const = 0;
    virtual bool CanKeepTarget(Unit& target) const;
    virtual std::optional<float> GetTargetScore(Unit& target) const = 0;  // before distance counts; none rules it out
    virtual std::optional<float> GetCooldownEndTime() const = 0;
    virtual void LoadAmmoFor(ProjectileTurretComponent& launcher, Unit& target) const = 0;

    bool IsTargettableHere(const Unit& target) const;
    // True once the search has finished.
    bool AdvanceSearch(float elapsedTime);

    AutoTurretTargetter targetter;
    float nextCombatTargetSearch = 0;  // game clock

private:
    bool IsInRangeAndArc(const Unit& target) const;
    std::optional<float> ScoreCandidate(Unit& candidate) const;
    void TryFireAt(Unit& target);

    Ref<TurretComponent> turretComponent;
    Ref<Unit> currentTarget;
    int currentTargetId = -1;
    float rangeCheckFreq;      // seconds
    float nextRangeCheck = 0;  // game clock
};
