/*
 * Keeps a gun or launcher loaded with one projectile class and works out its shots when it has no
 * active turret. PopulateProjectileClasses filters the compatible classes by weapon kind, range
 * and ammunition; the select methods pick from its list and store the choice through
 * SetCurProjectileClass, which also tells the holder. Readiness, ammunition counts and damage all
 * read that stored class. A missile shot at a unit with an NPC pilot first gives decoys and point
 * defence a chance; the ammunition is spent either way.
 */
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Projectiles/Countermeasure.h"
#include "Engine/Projectiles/CountermeasureClass.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/ActiveProjectileTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Cheapest ammunition first; what needs none is free.
int GetAmmoPrice(const Ref<ProjectileClass>& projectileClass) {
    return projectileClass->AmmoClass ? projectileClass->AmmoClass->BasePrice : 0;
}

bool HasAmmoFor(const CargoBayComponent& hold, const ProjectileClass& projectileClass) {
    return !projectileClass.AmmoClass || hold.HasCargo(*projectileClass.AmmoClass, projectileClass.AmmoRequirement);
}

Ref<CountermeasureClass> FindDecoyClass(const ProjectileClass& projectileClass) {
    const Ref<SceneObject> prefab = projectileClass.ProjectilePrefab;
    const Ref<Countermeasure> decoy = prefab ? prefab->GetComponent<Countermeasure>() : nullptr;
    return decoy ? decoy->countermeasureClass : nullptr;
}

// Decides by one roll whether a decoy draws the missile off. A launcher that cannot fire or is
// empty returns false before anything is spent or counted.
bool TargetPilotEvadesMissileWithCountermeasures(const Unit& target, const NpcPilot& pilot) {
    const Ref<ProjectileTurretComponent> launcher = target.GetComponents()->GetCountermeasureTurret();
    if (!launcher || !launcher->IsReadyToFireIgnoringTarget() || !launcher->GetCurProjectileClass()) return false;
    // There is no target, so without an active turret this launch costs charge and ammunition but
    // hits nothing. It is paid whether or not the decoy then works.
    launcher->Fire({});

    bool isEvaded = false;
    if (const Ref<CountermeasureClass> decoy = FindDecoyClass(*launcher->GetCurProjectileClass())) {
        // An Effectiveness of 0.64 gives a best chance of 0.8. A pilot with combat efficiency 0
        // evades at 0.8 * 0.8 = 0.64, one at 0.5 at 0.72 and one at 1 at 0.8.
        constexpr float unskilledShare = 0.8f;
        const float bestChance = std::sqrt(decoy->Effectiveness);
        isEvaded =
            Random::Value() < Lerp(unskilledShare * bestChance, bestChance, pilot.GetSettings()->GetCombatEfficiency());
    }
    EngineDebugInfo& counters = *EngineKVO::Instance()->DebugInfo;
    ++(isEvaded ? counters.NumTimesNpcPilotEvadesMissilesInInactiveSector
                : counters.NumTimesNpcPilotFailsToEvadeMissilesInInactiveSector);
    return isEvaded;
}

bool TargetPilotShootsDownMissileWithPointDefence(const Unit& target) {
    const float effectiveness = target.GetComponents()->GetEstimatedPointDefenceEffectiveness();
    // Without point defence no attempt is made, so neither counter moves.
    if (effectiveness <= 0) return false;

    const bool isShotDown = effectiveness > Random::Value();
    EngineDebugInfo& counters = *EngineKVO::Instance()->DebugInfo;
    ++(isShotDown ? counters.NumTimesNpcPilotSuccessfullyUsesPointDefenceInInactiveSector
                  : counters.NumTimesNpcPilotFailsToUsePointDefenceInInactiveSector);
    return isShotDown;
}

}  // namespace

DESCRIBE(ProjectileTurretComponent) {}

Ref<ProjectileTurretClass> ProjectileTurretComponent::GetProjectileTurretClass() const {
    return GetClassAs<ProjectileTurretClass>();
}

bool ProjectileTurretComponent::IsCountermeasureTurret() const {
    return GetProjectileTurretClass()->ProjectileTurretType == TurretType::Countermeasure;
}

bool ProjectileTurretComponent::IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc) const {
    // An unloaded launcher is never ready, whatever its charge. HasRequiredAmmo does not catch
    // this case, as it returns true when nothing is loaded.
    return curProjectileClass && TurretComponent::IsReadyToFire(target, ignoreFiringArc);
}

bool ProjectileTurretComponent::UsesAmmo() const { return curProjectileClass && curProjectileClass->AmmoClass; }

int ProjectileTurretComponent::GetAvailableAmmoCount() const {
    return UsesAmmo() ? GetUnitComponents()->GetCargoCountOf(*curProjectileClass->AmmoClass) : -1;
}

bool ProjectileTurretComponent::HasRequiredAmmo() const {
    return !UsesAmmo() || GetAvailableAmmoCount() >= curProjectileClass->AmmoRequirement;
}

// Takes one shot's requirement from the hold as a negative addition: a requirement of 3 adds -3.
// The stock is not checked here, so HasRequiredAmmo has to be asked beforehand.
void ProjectileTurretComponent::RemoveAmmoForFiring() {
    const Ref<CargoBayComponent> hold = GetUnitComponents()->GetCargoBayComponent();
    if (UsesAmmo() && hold) hold->AddToCargo(*curProjectileClass->AmmoClass, -curProjectileClass->AmmoRequirement);
}

bool ProjectileTurretComponent::CanUseCargoClass(const CargoClass& cargoClass) const {
    return std::ranges::any_of(
        GetProjectileTurretClass()->CompatibleProjectiles,
        [&](const Ref<ProjectileClass>& compatible) { return compatible && compatible->AmmoClass == cargoClass; });
}

// Every change of the load comes here, so that the holder's marks of the settled launchers stay true.
void ProjectileTurretComponent::SetCurProjectileClass(Ref<ProjectileClass> value) {
    // IsSettled reads this field, so it must change before the holder is refreshed. The holder can
    // be null, and then there is nothing to tell.
    curProjectileClass = value;
    if (UnitComponentHolder* holder = GetUnitComponents().Get()) holder->RefreshLauncherTurrets();
}

bool ProjectileTurretComponent::IsSettled() const {
    const Ref<ProjectileTurretClass> turretClass = GetProjectileTurretClass();
    return curProjectileClass && turretClass && turretClass->CompatibleProjectiles.size() == 1;
}

void ProjectileTurretComponent::LoadSingleCompatibleProjectileClass() {
    const std::vector<Ref<ProjectileClass>>& compatible = GetProjectileTurretClass()->CompatibleProjectiles;
    if (compatible.size() == 1) SetCurProjectileClass(compatible.front());
}

std::vector<Ref<ProjectileClass>> ProjectileTurretComponent::PopulateProjectileClasses(
    bool ignoreAmmo, bool sort, bool conventionalWeaponsOnly, std::optional<float> mobileTargetDistance) const {
    // No unit or no cargo bay gives an empty list, even with ignoreAmmo set.
    const Ref<CargoBayComponent> hold = GetUnit() ? GetUnit()->GetCargoBayComponent() : nullptr;
    if (!hold) return {};

    std::vector<Ref<ProjectileClass>> usable;
    for (const Ref<ProjectileClass>& candidate : GetProjectileTurretClass()->CompatibleProjectiles) {
        if (!candidate || (conventionalWeaponsOnly && !candidate->IsConventionalWeapon)) continue;
        // A range equal to the distance still passes: at 500 a class with range 500 stays and one
        // with 499 is dropped. Without a distance nothing is dropped for range.
        if (mobileTargetDistance && candidate->EffectiveFiringRangeAgainstMobile < *mobileTargetDistance) continue;
        if (ignoreAmmo || HasAmmoFor(*hold, *candidate)) usable.push_back(candidate);
    }
    // Equal prices keep the order of CompatibleProjectiles, so repeated calls to
    // GetNextProjectileClass follow one fixed cycle.
    if (sort) std::ranges::stable_sort(usable, {}, GetAmmoPrice);
    return usable;
}

// Loads the cheapest permitted class whether or not its ammunition is aboard. When no class
// qualifies the launcher is left unloaded, unlike with TrySelect, which keeps the old load.
void ProjectileTurretComponent::SelectFirstProjectileClass(bool conventionalWeaponsOnly) {
    const auto choices = PopulateProjectileClasses(true, true, conventionalWeaponsOnly);
    SetCurProjectileClass(choices.empty() ? nullptr : choices.front());
}

Ref<ProjectileClass> ProjectileTurretComponent::GetRandomConventionalProjectileClass(
    bool ignoreAmmo, std::optional<float> mobileTargetDistance) const {
    return CollectionExtensions::GetRandom(PopulateProjectileClasses(ignoreAmmo, false, true, mobileTargetDistance));
}

bool ProjectileTurretComponent::TrySelectRandomConventionalProjectileClass(bool ignoreAmmo,
                                                                           std::optional<float> mobileTargetDistance) {
    return TrySelect(GetRandomConventionalProjectileClass(ignoreAmmo, mobileTargetDistance));
}

// Steps through the classes by rising price and wraps round. With A, B and C on the list, B loaded
// gives C and C gives A; a loaded class that is not on the list gives A.
Ref<ProjectileClass> ProjectileTurretComponent::GetNextProjectileClass(bool ignoreAmmo,
                                                                       bool conventionalWeaponsOnly) const {
    const auto choices = PopulateProjectileClasses(ignoreAmmo, true, conventionalWeaponsOnly);
    if (choices.empty()) return {};
    auto next = std::ranges::find(choices, curProjectileClass);
    if (next == choices.end() || ++next == choices.end()) next = choices.begin();
    // When the loaded class is the sole choice the step comes back to it, and null tells the
    // callers that there is nothing to switch to.
    return *next == curProjectileClass ? nullptr : *next;
}

bool ProjectileTurretComponent::TrySelectNextProjectileClass(bool ignoreAmmo, bool conventionalWeaponsOnly) {
    return TrySelect(GetNextProjectileClass(ignoreAmmo, conventionalWeaponsOnly));
}

Ref<ProjectileClass> ProjectileTurretComponent::GetNextConventionalProjectileClass(bool ignoreAmmo) const {
    return GetNextProjectileClass(ignoreAmmo, true);
}

bool ProjectileTurretComponent::CanSwitchConventionalProjectileClass(bool ignoreAmmo) const {
    return static_cast<bool>(GetNextConventionalProjectileClass(ignoreAmmo));
}

bool ProjectileTurretComponent::TrySelect(Ref<ProjectileClass> projectileClass) {
    if (!projectileClass) return false;
    SetCurProjectileClass(projectileClass);
    return true;
}

void ProjectileTurretComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    TurretComponent::OnAttachedToUnit(holder);
    LoadSingleCompatibleProjectileClass();
    holder.RefreshLauncherTurrets();  // in case the holder was not yet this launcher's own
    if (IsCountermeasureTurret()) holder.SetCountermeasureTurret(this);
}

void ProjectileTurretComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    TurretComponent::OnDetachedFromUnit(holder);
    // Another launcher may have taken this role since, and its entry must stay.
    if (holder.GetCountermeasureTurret() == this) holder.SetCountermeasureTurret({});
}

Ref<ActiveTurret> ProjectileTurretComponent::AddActiveTurretComponent(SceneObject& object) {
    return object.AddComponent<ActiveProjectileTurret>();
}

void ProjectileTurretComponent::InactiveFire(Ref<Unit> target) {
    // A null target, an empty launcher or a successful defence skips the damage, but the call
    // below still takes the ammunition.
    if (target && curProjectileClass && ShouldApplyInactiveFireDamage(*target)) ApplyDamageWhenInactive(*target);
    RemoveAmmoForFiring();
}

bool ProjectileTurretComponent::ShouldApplyInactiveFireDamage(Unit& target) const {
    const Ref<NpcPilot> pilot = target.GetNpcPilot();
    if (!pilot || GetProjectileTurretClass()->ProjectileTurretType != TurretType::Missiles) return true;
    // The decoy goes first, and point defence is rolled just when it fails, so a decoyed missile
    // leaves the point defence counters alone.
    return !TargetPilotEvadesMissileWithCountermeasures(target, *pilot) &&
           !TargetPilotShootsDownMissileWithPointDefence(target);
}

void ProjectileTurretComponent::ApplyDamageWhenInactive(Unit& target) const {
    const ProjectileClass& round = *curProjectileClass;
    // A Damage of 20 with 4 BurstRounds makes 80, since the burst is one hit here. Classes that
    // set damage by energy use the turret's roll for the whole burst and ignore both numbers.
    const float burstDamage = round.SetDamageUsingEnergyCost ? GetTurretClass()->GetRandomDamageFromEnergy()
                                                             : round.Damage * static_cast<float>(round.BurstRounds);
    const float damage = burstDamage * GameSettings::Current().InactiveFireMultiplier;
    if (damage > 0)
        ApplyInactiveHit(target, {.Damage = damage,
                                  .MiningDamage = round.MiningDamageMultiplier,
                                  .shieldDamageType = round.shieldDamageType});
}
