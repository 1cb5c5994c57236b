/*
 * Runs a turret's cycle of finding, checking and firing at a target. Without a target, each update
 * goes to the subclass's targetting; with one, updates do nothing until the next range check,
 * which either tries a shot or lets the target go. The search helper here scores candidates by the
 * subclass's validity rule and the same range and arc test that a held target must pass.
 */
#include "Engine/AutoTurrets/AutoTurretBase.h"

#include "Engine/Settings/AI/AutoTurretTargetSearchSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

AutoTurretBase::AutoTurretBase(TurretComponent& turret, float rangeCheckInterval)
    : turretComponent(turret), rangeCheckFreq(rangeCheckInterval) {}

// Asked through the turret each time, so it follows a turret that moves to another unit.
UnitComponentHolder& AutoTurretBase::GetComponentHolder() const { return *turretComponent->GetUnitComponents(); }

Unit& AutoTurretBase::GetUnit() const { return *turretComponent->GetUnit(); }

// A pooled projectile comes back under a new id, perhaps as one of our own.
Ref<Unit> AutoTurretBase::GetCurrentTarget() const {
    return currentTarget && currentTarget->GetUniqueId() == currentTargetId ? currentTarget : nullptr;
}

void AutoTurretBase::SetCurrentTarget(Ref<Unit> target) {
    currentTarget = target;
    currentTargetId = target ? target->GetUniqueId() : -1;
}

void AutoTurretBase::Update(float elapsedTime) {
    if (!IsOperating()) return;
    const Ref<Unit> target = GetCurrentTarget();
    if (!target) {
        // A target that is gone, or came back under a new id, never counts again: ids are not given twice.
        if (currentTargetId != -1) SetCurrentTarget({});
        UpdateTargetting(elapsedTime);
        return;
    }
    // A new target doesn't reset this time, so switching targets can't shorten the wait after a
    // shot.
    if (Time::Now() <= nextRangeCheck) return;

    nextRangeCheck = Time::Now() + rangeCheckFreq;
    if (CanKeepTarget(*target))
        TryFireAt(*target);
    else
        SetCurrentTarget({});
}

void AutoTurretBase::TryFireAt(Unit& target) {
    // An empty end time compares as less than any number, so it holds nothing back.
    if (GetCooldownEndTime() > Time::Now()) return;
    if (const Ref<ProjectileTurretComponent> launcher = turretComponent.As<ProjectileTurretComponent>())
        LoadAmmoFor(*launcher, target);
    if (!turretComponent->IsReadyToFire(target)) return;

    // Added to the interval already set in Update: a shot at 10 with an interval of 1 and a
    // cooldown of 3 puts the next check after 14.
    nextRangeCheck += turretComponent->GetTurretClass()->AutoTurretFireCooldown;
    turretComponent->Fire(target);
}

bool AutoTurretBase::CanKeepTarget(Unit& target) const { return IsTargetValid(target) && IsInRangeAndArc(target); }

bool AutoTurretBase::IsTargettableHere(const Unit& target) const {
    return target.GetSector() == GetUnit().GetSector() && target.IsTargettable(GetUnit().GetFaction());
}

bool AutoTurretBase::IsInRangeAndArc(const Unit& target) const {
    return turretComponent->IsTargetInFiringRange(target) &&
           turretComponent->IsPositionInFiringArc(target.GetObject().GetPosition());
}

bool AutoTurretBase::AdvanceSearch(float elapsedTime) {
    targetter.ProcessSearch(elapsedTime, [this](Unit& candidate) { return ScoreCandidate(candidate); });
    return !targetter.IsSearching();
}

std::optional<float> AutoTurretBase::ScoreCandidate(Unit& candidate) const {
    // Hostility is asked here as well, since a subclass's IsTargetValid need not include it.
    if (!IsTargetValid(candidate) || !GetUnit().IsHostileTo(candidate.GetFaction()) || !IsInRangeAndArc(candidate))
        return std::nullopt;
    const std::optional<float> score = GetTargetScore(candidate);
    if (!score) return std::nullopt;

    const AutoTurretTargetSearchSettings& settings = *GameSettings::Current().autoTurretTargetSearchSettings;
    const float distance = TurretComponent::GetDistance2D(candidate.GetSectorPosition(), GetUnit().GetSectorPosition());
    // With a DistanceScore of 10 and a reference of 1000, a unit 250 away loses 2.5, and one at
    // 1000 or beyond loses 10.
    return *score - settings.DistanceScore * Clamp01(distance / settings.ReferenceMaxDistance);
}
