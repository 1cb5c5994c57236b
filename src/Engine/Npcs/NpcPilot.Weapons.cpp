/*
 * Decides when a pilot's turrets fire, when they are left to automatic fire and which projectile
 * its launchers hold. In the active sector, combat firing tries one turret per check and respects
 * firing arcs; elsewhere one update goes through the whole turret list and ignores them. Firing
 * and loading walk the same list with separate indices and clocks, so neither disturbs the other's
 * turn. The target, its last measured distance and the pilot's skill steer these choices, so the
 * distance must be up to date before weapons are controlled.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace {

constexpr float LowCapacitorThreshold = 0.15f;
constexpr float LowCapacitorMinRecharge = 0.25f;
constexpr float LowCapacitorMaxRecharge = 0.5f;
constexpr float AutomationThresholdDistance = 800;
constexpr float SlowestTurretCheckInterval = 0.15f;
constexpr float AutoLoadInterval = 0.1f;
constexpr float AmmoChoiceRange = 1500;  // beyond it the target has no bearing on the ammunition
constexpr int CheatAmmoRounds = 3;

// Steps before reading, so with three turrets 2 becomes 0. The >= also brings back an index left
// past the end of a list that has shrunk. An empty list gives 0, which is no valid element, so
// callers must rule that out first.
int AdvanceTurretIndex(const UnitComponentHolder& ship, int& index) {
    if (++index >= std::ssize(ship.Turrets)) index = 0;
    return index;
}

Ref<TurretComponent> TakeNextTurret(const UnitComponentHolder& ship, int& index) {
    return ship.Turrets[AdvanceTurretIndex(ship, index)];
}

}  // namespace

bool NpcPilot::HasComponentUseCooldownTimeExpired() const { return Time::Now() > componentUseCooldownTime; }

void NpcPilot::UpdateNextComponentUseCooldownTimeForWeaponsFire() {
    const NpcPilotBehaviourSettings& settings = *GameSettings::Current().AiUnitControllerSettings;
    // BySkill takes the clumsy value first, hence the maximum before the minimum: with limits of 2
    // and 1 seconds, a skill of 0.25 waits 1.75 seconds.
    componentUseCooldownTime =
        Time::Now() + BySkill(settings.MaxWeaponFireCooldownTime, settings.MinWeaponFireCooldownTime);
}

void NpcPilot::ControlWeaponsInCombat() {
    const GameSettings& settings = GameSettings::Current();
    const bool isWatched = currentUnit->IsInActiveSector();
    if (combatTarget && lastCombatTargetDistance < currentUnitComponents->GetHighestRangedTurret()) {
        if (currentUnitComponents->Turrets.empty()) return;
        if (settings.AIFiringUpdateEnabled) UpdateCombatFiring();
        if (isWatched && Time::Now() > nextMineSolutionCalc) {
            UpdateMineTurretFiring();
            nextMineSolutionCalc = Time::Now() + settings.performanceSettings->AIActivePilotMineCalcInterval;
        }
    }
    // Stands outside the target check, so countermeasures can be considered without a combat
    // target. They wait on the same cooldown that a shot in the active sector starts.
    if (isWatched && currentUnitComponents->GetCountermeasureTurret() && HasComponentUseCooldownTimeExpired())
        UpdateCountermeasureDeployment(*settings.AiUnitControllerSettings->CombatSettings->CountermeasureSettings);
}

void NpcPilot::UpdateCombatFiring() {
    if (lowCapacitorCooldownActive) {
        if (Time::Now() > lowCapacitorCooldownTime ||
            currentUnitComponents->GetCapacitorNormalized() > lowCapacitorCooldownCharge)
            SetLowCapacitorCooldownActive(false);
        // The update that ends the rest fires nothing; firing resumes with the next one.
        return;
    }
    if (currentUnit->IsInActiveSector())
        UpdateCombatFiringWhenActive();
    else
        UpdateCombatFiringWhenInactive();
    // Firing can cost the pilot its ship, so IsFlying is asked again before the holder is read.
    if (IsFlying() && currentUnitComponents->GetCapacitorNormalized() < LowCapacitorThreshold)
        SetLowCapacitorCooldownActive(true);
}

void NpcPilot::SetLowCapacitorCooldownActive(bool value) {
    // Only a change from off to on goes further. A repeated true keeps the recharge level already
    // drawn.
    if (std::exchange(lowCapacitorCooldownActive, value) || !value) return;
    lowCapacitorCooldownCharge = Random::Range(LowCapacitorMinRecharge, LowCapacitorMaxRecharge);
    lowCapacitorCooldownTime = Time::Now();
}

void NpcPilot::UpdateCombatFiringWhenActive() {
    if (!HasComponentUseCooldownTimeExpired() || Time::Now() <= nextCheckTurretTime) return;
    // At skill 0 checks are 0.15 seconds apart, at 0.5 they are 0.075, and at 1 the next later
    // tick may check. As each check takes one turret, six turrets at skill 0.5 need about 0.45
    // seconds for a full round.
    nextCheckTurretTime = Time::Now() + BySkill(SlowestTurretCheckInterval, 0);
    if (TryFireAtCombatTarget(*TakeNextTurret(*currentUnitComponents, combatFiringCurrentCheckIndex), false))
        UpdateNextComponentUseCooldownTimeForWeaponsFire();
}

void NpcPilot::UpdateCombatFiringWhenInactive() {
    // Each shot lands at once, and may be the one that kills.
    for (std::size_t i = 0; IsFlying() && IsTargetValid(combatTarget) && i < currentUnitComponents->Turrets.size(); ++i)
        TryFireAtCombatTarget(*currentUnitComponents->Turrets[i], true);
}

bool NpcPilot::TryFireAtCombatTarget(TurretComponent& turret, bool ignoreFiringArc) {
    const TurretClass& turretClass = *turret.GetTurretClass();
    // This clock belongs to the single turret, so one restricted weapon waiting does not hold back
    // the others.
    if (turretClass.RestrictAIUsage && Time::Now() <= turret.AiNextRestrictedWeaponsFireTime) return false;
    if (!turretClass.AIConventionalWeapon || turret.IsAutoFireActive() ||
        !turret.IsReadyToFire(combatTarget, ignoreFiringArc))
        return false;
    turret.Fire(combatTarget);
    SetTurretNextFireTime(turret);
    return true;
}

void NpcPilot::SetTurretNextFireTime(TurretComponent& turret) {
    if (turret.GetTurretClass()->RestrictAIUsage)
        turret.AiNextRestrictedWeaponsFireTime = Time::Now() + GetRestrictedWeaponFireDelayTime(turret);
}

// Starts the delay of the restricted turrets without a shot, so that they wait before their first
// one too.
void NpcPilot::SetRestrictedWeaponsFireTime() {
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets) SetTurretNextFireTime(*turret);
}

float NpcPilot::GetRestrictedWeaponFireDelayTime(const TurretComponent& turret) const {
    const TurretClass& turretClass = *turret.GetTurretClass();
    const float eagerness =
        Clamp01(pilotSettings->GetCombatEfficiency() * 0.8f + pilotSettings->RestrictedWeaponPreference * 0.2f);
    // Efficiency 0.5 and preference 1 give an eagerness of 0.6. With a power of 2 that becomes
    // 0.36, so limits of 20 and 10 seconds yield a delay of 16.4 seconds.
    return Lerp(turretClass.AIMaxTimeBeforeFire, turretClass.AIMinTimeBeforeFire,
                std::pow(eagerness, turretClass.AiFireProbabilityPower));
}

bool NpcPilot::ShouldTurretsBeAutomatedForCombatTarget() const {
    if (!combatTarget) return false;
    const bool isOnAttackRun =
        combatNavigator && combatNavigator->GetNavigationMode() == AICombatNavigationMode::AttackRun;
    // A defensive pilot automates at any distance. An offensive one does so at 900 but not at 799,
    // and during an attack run not at all.
    return !IsOffensive() || (lastCombatTargetDistance >= AutomationThresholdDistance && !isOnAttackRun);
}

void NpcPilot::AutomateTurrets(bool enabled) {
    if (enabled) currentUnitComponents->InitAutoTurretModuleIfNull();
    const auto& turrets = currentUnitComponents->GetAutoTurretModule();
    // Disabling creates no module, and without one the conventional turrets' automatic fire is
    // left as it was.
    if (!turrets) return;
    turrets->SetFireMode(enabled ? AutoTurretFireMode::AnyTarget : AutoTurretFireMode::Disabled);
    currentUnitComponents->SetConventionalTurretsAutoFire(enabled);
}

void NpcPilot::UpdateTurretAutoLoad() {
    if (Time::Now() <= nextAutoLoadTurretTime || currentUnitComponents->Turrets.empty()) return;
    nextAutoLoadTurretTime = Time::Now() + AutoLoadInterval;
    // The holder knows which turrets are launchers with a choice of load, so the others are passed over without being
    // read: for a launcher that can fire one class alone, loaded with it, AutoLoadTurret does nothing.
    const int index = AdvanceTurretIndex(*currentUnitComponents, nextTurretAutoLoadIndex);
    // The index has moved on even when this turret is passed over, so ten turrets take at least a
    // second to go round.
    if (const auto launcher = currentUnitComponents->GetLauncherTurretToLoadAt(index)) AutoLoadTurret(*launcher);
}

void NpcPilot::RequestLauncherToLoad(int step) const {
    if (Time::Now() <= nextAutoLoadTurretTime) return;
    const UnitComponentHolder* holder = currentUnitComponents.Get();
    if (!holder) return;
    // As UpdateTurretAutoLoad advances the index.
    int index = nextTurretAutoLoadIndex;
    // Works on a copy, so the real turn is not used up. The clock test and this step must match
    // UpdateTurretAutoLoad, or the wrong launcher is requested.
    AdvanceTurretIndex(*holder, index);
    if (!holder->MayHaveLauncherTurretToLoadAt(index)) return;
    // Bound by reference because step 0 needs the address of the element in the holder's list, not
    // that of a local copy.
    const Ref<TurretComponent>& launcher = holder->Turrets[index];
    switch (step) {
        case 0: return RequestLine(&launcher);
        case 1: return launcher.RequestEntry();
        default: return launcher.RequestObject(1);
    }
}

void NpcPilot::AutoLoadAllTurrets() {
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets)
        if (const auto launcher = turret.As<ProjectileTurretComponent>()) AutoLoadTurret(*launcher);
}

void NpcPilot::AutoLoadTurret(ProjectileTurretComponent& turret) {
    if (turret.IsAutoFireActive() ||
        !TurretRequiresChangeOfAmmo(turret, turret.UsesAmmo(), combatTarget, lastCombatTargetDistance))
        return;
    // Stays empty without a target, for a static one, or at 1500 and beyond; the selection then
    // gets no distance to consider.
    std::optional<float> mobileTargetDistance;
    if (combatTarget && !combatTarget->IsStatic() && lastCombatTargetDistance < AmmoChoiceRange)
        mobileTargetDistance = lastCombatTargetDistance;

    const bool cheats = pilotSettings && pilotSettings->AICheatAmmo;
    if (!turret.TrySelectRandomConventionalProjectileClass(cheats, mobileTargetDistance) || !cheats) return;
    // Read after the selection, so the rounds given suit the newly chosen projectile class.
    const Ref<CargoClass> ammo = turret.GetCurProjectileClass()->AmmoClass;
    if (turret.UsesAmmo() && ammo && currentUnit->GetCargoBayComponent())
        currentUnit->GetCargoBayComponent()->GiveMinCargo(*ammo, CheatAmmoRounds);
}

bool NpcPilot::TurretRequiresChangeOfAmmo(const ProjectileTurretComponent& turret, bool usesAmmo, Ref<Unit> target,
                                          float targetDistance) {
    const Ref<ProjectileClass> loaded = turret.GetCurProjectileClass();
    if (!loaded) return true;
    // Comes before the ammunition test: with a single compatible class there is nothing to change
    // to, even when its rounds have run out.
    if (turret.GetProjectileTurretClass()->CompatibleProjectiles.size() == 1) return false;
    if (usesAmmo && !turret.HasRequiredAmmo()) return true;
    // A loaded class effective to 600 is changed for a mobile target at 900, but not at 500 or
    // 1600. A static target within 1500 asks for a new choice each time.
    return target && targetDistance < AmmoChoiceRange &&
           (target->IsStatic() || loaded->EffectiveFiringRangeAgainstMobile < targetDistance);
}
