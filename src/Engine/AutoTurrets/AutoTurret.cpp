/*
 * Chooses and keeps targets for a weapon under the fire mode of its unit's module. When any target
 * is allowed, the module's hostiles are scored over one or more updates and the best is taken;
 * otherwise the module's preferred target is taken directly. AutoTurretBase calls these methods
 * from its update, checks the target there and fires; the methods here decide what counts as
 * valid, how it scores and which ammo suits it.
 */
#include "Engine/AutoTurrets/AutoTurret.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/AutoTurretBase.h"
#include "Engine/AutoTurrets/AutoTurretTargetter.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/AI/AutoTurretTargetSearchSettings.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

AutoTurret::AutoTurret(TurretComponent& turret) : AutoTurretBase(turret, 1) {
    // GetModule dereferences the module without a check, so one must exist from the start.
    GetComponentHolder().InitAutoTurretModuleIfNull();
}

const UnitAutoTurretModule& AutoTurret::GetModule() const { return *GetComponentHolder().GetAutoTurretModule(); }

bool AutoTurret::IsOperating() const { return GetComponentHolder().AreAutoTurretsOperating(); }

// Switched off it does nothing; without a target it looks for one only among the module's hostiles, or takes the
// preferred one.
bool AutoTurret::IsIdle() const {
    const std::shared_ptr<UnitAutoTurretModule>& found = GetComponentHolder().GetAutoTurretModule();
    if (!found) return false;  // moved to a unit that has none
    const UnitAutoTurretModule& module = *found;
    if (module.GetFireMode() == AutoTurretFireMode::Disabled) return true;
    // A lost target still counts as held, so the turret isn't idle until Update has let go of it.
    if (HoldsTarget()) return false;
    if (module.GetFireMode() == AutoTurretFireMode::AnyTarget) return !module.HasHostileTargets();
    return !module.GetPreferredTurretTarget();
}

void AutoTurret::UpdateTargetting(float elapsedTime) {
    const UnitAutoTurretModule& module = GetModule();
    if (module.GetFireMode() == AutoTurretFireMode::AnyTarget) {
        if (module.HasHostileTargets()) SearchForAnyTarget(elapsedTime);
    } else if (module.GetPreferredTurretTarget() && IsTargetValid(*module.GetPreferredTurretTarget())) {
        // Range and arc aren't asked here; the next range check drops a target that fails them.
        SetCurrentTarget(module.GetPreferredTurretTarget());
    }
}

void AutoTurret::SearchForAnyTarget(float elapsedTime) {
    constexpr float timeBetweenSearches = 2;
    if (targetter.IsSearching()) {
        if (!AdvanceSearch(elapsedTime)) return;
        TakeBestTarget();
    } else {
        // The wait of two game seconds runs from the end of a search, from its start, or from
        // finding the weapon not ready: a search that ends at 10 allows no new one until after 12.
        if (Time::Now() <= nextCombatTargetSearch) return;
        if (GetTurretComponent()->IsReadyToFireIgnoringTarget()) StartSearch();
    }
    nextCombatTargetSearch = Time::Now() + timeBetweenSearches;
}

void AutoTurret::StartSearch() {
    std::vector<AutoTurretTargetter::Candidate> candidates;
    // The list is a copy taken now, and each base score stays 0, so the scorer alone decides the
    // order.
    for (const Ref<Unit>& hostile : GetModule().GetHostileTargets()) candidates.push_back({hostile});
    targetter.StartNewSearch(std::move(candidates));
}

void AutoTurret::TakeBestTarget() {
    const Ref<Unit> best = targetter.GetBestTarget();
    SetCurrentTarget(best);
    if (best && best->IsValid() && best->IsPlayerCurrentUnit())
        EngineKVO::Instance()->NotifyPlayerTargettedByHostileNpc(GetUnit());
}

bool AutoTurret::IsTargetValid(Unit& target) const {
    return IsTargettableHere(target) && GetUnit().IsHostileTo(target.GetFaction());
}

bool AutoTurret::CanKeepTarget(Unit& target) const {
    // Scoring doesn't ask the scanners, but Update comes here before each shot, so a target the
    // faction has lost is dropped without one.
    return AutoTurretBase::CanKeepTarget(target) && IsOnScanners(target);
}

bool AutoTurret::IsOnScanners(Unit& target) const {
    // Projectiles count as seen without any intel; for other units, a faction with no intel sees
    // nothing.
    if (target.GetUnitType() == UnitType::Projectile) return true;
    const IntelSettings& settings = *GameSettings::Current().intelSettings;
    const float maxAge = GetUnit().IsInActiveSector() ? settings.NonStaticTargetPersistTimeActiveSector
                                                      : settings.NonStaticTargetPersistTime;
    const Ref<FactionIntel> intel = GetUnit().GetFaction()->Intel;
    return intel && intel->IsUnitDiscovered(target, maxAge);
}

std::optional<float> AutoTurret::GetTargetScore(Unit& target) const {
    // This never rules a unit out: others score 0, and the distance is deducted later in
    // ScoreCandidate.
    const bool isPreferred = GetModule().GetPreferredTurretTarget() == target;
    return isPreferred ? GameSettings::Current().autoTurretTargetSearchSettings->PreferredTurretTargetScore : 0;
}

std::optional<float> AutoTurret::GetCooldownEndTime() const { return GetComponentHolder().AutoTurretFireCooldownTime; }

void AutoTurret::LoadAmmoFor(ProjectileTurretComponent& launcher, Unit& target) const {
    const float distance = launcher.GetDistanceTo(target);
    if (NpcPilot::TurretRequiresChangeOfAmmo(launcher, launcher.UsesAmmo(), target, distance))
        launcher.TrySelectRandomConventionalProjectileClass(false,
                                                            target.IsStatic() ? std::nullopt : std::optional(distance));
}
