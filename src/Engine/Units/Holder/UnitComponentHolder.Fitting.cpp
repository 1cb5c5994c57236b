/*
 * Manages what is fitted to a unit: components, the bays that hold them, turrets, and default
 * cargo and ammunition. The component list is kept in order of recharge priority, and changes to
 * it mark the derived rechargeable list as stale. Several answers are cached, among them turret
 * ranges, ammo use, possible damage and whether auto turrets operate, so code that changes their
 * source has to refresh them. Default components are installed bay by bay, and the maximum speed
 * is worked out once at the end.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Engine/AutoTurrets/PointDefenceTurretModule.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayOverride.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Spawning/UnitCargoLoadout.h"
#include "Engine/Units/UnitClass.h"

// Keeps the list sorted from highest to lowest recharge priority and ignores a component that is
// already listed. A newcomer goes in front of its equals: adding a 5 to 9, 5, 2 puts it right
// after the 9.
void UnitComponentHolder::RegisterComponent(ComponentBase& component) {
    if (std::ranges::count(unitComponents, Ref(component)) > 0) return;
    const auto place = std::ranges::find_if(unitComponents, [&](Ref<ComponentBase> listed) {
        return listed->GetRechargePriority() <= component.GetRechargePriority();
    });
    unitComponents.insert(place, component);
    rechargeableComponentsStale = true;
    // The new component may arrive damaged, so the next AnyComponentDamaged call has to scan
    // again.
    anyComponentMayBeDamaged = true;
}

// The flag means that a scan is needed, not that damage exists. Once a scan finds nothing, later
// calls return at once, so whatever damages a component must set the flag again or the damage goes
// unnoticed here.
bool UnitComponentHolder::AnyComponentDamaged() const {
    if (!anyComponentMayBeDamaged) return false;
    const bool any =
        std::ranges::any_of(unitComponents, [](Ref<ComponentBase> component) { return component->IsDamaged(); });
    anyComponentMayBeDamaged = any;
    return any;
}

void UnitComponentHolder::DeregisterComponent(ComponentBase& component) {
    // The damage flag can stay as it is: removing a component cannot create damage, and a flag
    // left set costs one extra scan at most.
    std::erase(unitComponents, Ref(component));
    rechargeableComponentsStale = true;
}

// Whatever is first in line, normally the generator, is never displaced from below.
void UnitComponentHolder::IncreaseComponentRechargePriority(ComponentBase& component) {
    const auto found = std::ranges::find(unitComponents, Ref(component));
    // Index 2 may swap with index 1, but index 1 may not move to the front. A component that is
    // not listed is left alone.
    if (found != unitComponents.end() && found - unitComponents.begin() >= 2) std::iter_swap(found, found - 1);
    rechargeableComponentsStale = true;
}

void UnitComponentHolder::DecreaseComponentRechargePriority(ComponentBase& component) {
    const auto found = std::ranges::find(unitComponents, Ref(component));
    // The distance to the end is 0 for an unlisted component and 1 for the last one, and neither
    // has a successor to swap with. The first component may move down this way.
    if (unitComponents.end() - found >= 2) std::iter_swap(found, found + 1);
    rechargeableComponentsStale = true;
}

int UnitComponentHolder::CountComponentsOfType(const ComponentType& componentType) const {
    return static_cast<int>(std::ranges::count_if(unitComponents, [&](Ref<ComponentBase> component) {
        return component->GetComponentClass()->componentType == componentType;
    }));
}

bool UnitComponentHolder::SupportsAdditionalComponentOfType(const ComponentType& componentType) const {
    return componentType.AllowsOneMoreThan(CountComponentsOfType(componentType));
}

// Checks all component types and logs each mismatch instead of stopping at the first, so one call
// reports everything that is wrong with the fitting.
bool UnitComponentHolder::VerifyHasRequiredComponents() const {
    bool allPresent = true;
    for (const Ref<ComponentType>& type : engine->GetComponentsTypes()) {
        const int count = CountComponentsOfType(*type);
        if (count >= type->MinCount && count <= type->MaxCount) continue;
        Log::Warning(
            "{0}: unit does not have required count of component type \"{1}\". Current Count: {2}, Min: {3}, Max: {4}",
            *this, type, count, type->MinCount, type->MaxCount);
        allPresent = false;
    }
    return allPresent;
}

void UnitComponentHolder::SetComponentsPowered(bool powered) {
    // Components whose power the user cannot change keep their present state.
    for (const Ref<ComponentBase>& component : unitComponents)
        if (component->CanChangeUserPowered()) component->SetUserPowered(powered);
}

void UnitComponentHolder::SetComponentsEnabled(bool enabled) {
    for (const Ref<ComponentBase>& component : unitComponents) component->GetObject().SetActive(enabled);
}

void UnitComponentHolder::RemoveAllComponentsCharge() {
    for (const Ref<ComponentBase>& component : unitComponents) component->RemoveCharge();
}

void UnitComponentHolder::FullyRechargeComponents() {
    for (const Ref<ComponentBase>& component : unitComponents) component->RechargeFull();
}

void UnitComponentHolder::RestoreComponentsHealth() {
    for (const Ref<ComponentBase>& component : unitComponents) component->RestoreHealth();
}

int UnitComponentHolder::GetCurrentComponentsMoneyValue(bool ignoreDamage) const {
    // Summed in 64 bits and limited only at the end. Two components worth 1,500,000,000 each would
    // overflow an int, but here the result stops at the largest int.
    int64_t value = 0;
    for (const Ref<ComponentBase>& component : unitComponents)
        value += ignoreDamage ? component->GetComponentClass()->GetActualCost() : component->CalculateMoneyValue();
    return SaturateToInt(value);
}

void UnitComponentHolder::RegisterComponentBay(ComponentBay& bay) {
    // Registering a bay twice has no effect, so default installation visits it once.
    if (std::ranges::count(bays, Ref(bay)) == 0) bays.push_back(bay);
}

void UnitComponentHolder::DeregisterComponentBay(ComponentBay& bay) { std::erase(bays, Ref(bay)); }

// Ids are expected to be unique within a unit; with duplicates the first registered bay wins.
// ValidateDuplicateComponentBays reports such cases.
Ref<ComponentBay> UnitComponentHolder::GetBayById(int id) const {
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->Id == id) return bay;
    return {};
}

Ref<ComponentBay> UnitComponentHolder::GetBayByName(std::string_view name) const {
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->GetObject().GetName() == name) return bay;
    return {};
}

// Searches the scene children, not the registered list, so it also finds bays that have not
// registered.
std::vector<Ref<ComponentBay>> UnitComponentHolder::FindComponentBays() const {
    return GetComponentsInChildren<ComponentBay>();
}

void UnitComponentHolder::ValidateDuplicateComponentBays() const {
    std::map<int, int> usesById;
    for (const Ref<ComponentBay>& bay : FindComponentBays())
        if (++usesById[bay->Id] == 2)
            Log::Error("Unit {0} has bays with a duplicate bay id: {1}", GetObject().GetName(), bay->Id);
}

void UnitComponentHolder::InstallDefaultComponents(bool checkForOverride) {
    for (const Ref<ComponentBay>& bay : bays) InstallBayDefaultComponent(*bay, checkForOverride);
    // Runs after the loop, so the speed is based on the complete fitting.
    UpdateMaxSpeed();
}

void UnitComponentHolder::InstallBayDefaultComponent(ComponentBay& bay, bool checkForOverride) {
    // An override replaces the bay's own default even when its class is empty; in that case
    // nothing is installed.
    const Ref<ComponentBayOverride> replacement = checkForOverride ? bay.GetComponent<ComponentBayOverride>() : nullptr;
    if (const Ref<ComponentClass> componentClass =
            replacement ? replacement->componentClass : bay.InitialComponentClass)
        bay.InstallComponent(*componentClass);
    // Charges whatever the bay holds now, including a component that was there before this call.
    if (const Ref<ComponentBase> installed = bay.GetInstalledComponent()) installed->RechargeFull();
}

bool UnitComponentHolder::CalculateIsModded() const {
    return std::ranges::any_of(bays, [](Ref<ComponentBay> bay) { return bay->IsModded(); });
}

// A loadout on the unit itself comes before the one in its class's profile, and the result is null
// when neither exists.
Ref<UnitCargoLoadout> UnitComponentHolder::GetDefaultCargoLoadout() const {
    if (const Ref<UnitCargoLoadout> own = GetComponent<UnitCargoLoadout>()) return own;
    const Ref<UnitCargoLoadoutProfile> profile = GetUnitClass()->GetComponent<UnitCargoLoadoutProfile>();
    return profile ? profile->CargoLoadout : nullptr;
}

void UnitComponentHolder::AddDefaultCargoLoadout() {
    const Ref<UnitCargoLoadout> loadout = GetDefaultCargoLoadout();
    // Loadouts of the Auto kind are left out here and in the random variant; only explicit ones
    // are applied.
    if (loadout && !loadout.Is<UnitCargoLoadoutAuto>()) loadout->Apply(unit);
}

void UnitComponentHolder::AddRandomDefaultCargoLoadout(float minRandomQuantityPercentage,
                                                       float maxRandomQuantityPercentage) {
    const Ref<UnitCargoLoadout> loadout = GetDefaultCargoLoadout();
    if (loadout && !loadout.Is<UnitCargoLoadoutAuto>())
        loadout->ApplyRandomQuantity(unit, minRandomQuantityPercentage, maxRandomQuantityPercentage);
}

// Ammunition is added per turret, so two launchers of the same class bring twice the amount.
void UnitComponentHolder::AddDefaultProjectileAmmo(float countMultiplier, bool ignoreCapacity) {
    for (const Ref<TurretComponent>& turret : Turrets)
        if (const auto launcher = turret->GetTurretClass().As<ProjectileTurretClass>())
            AddDefaultProjectileAmmo(countMultiplier, *launcher, ignoreCapacity);
}

void UnitComponentHolder::AddDefaultProjectileAmmo(float countMultiplier, const ProjectileTurretClass& turretClass,
                                                   bool ignoreCapacity) {
    for (const Ref<ProjectileClass>& projectile : turretClass.CompatibleProjectiles) {
        // Projectiles that have no ammo class or consume no ammo need no stock.
        if (!projectile->AmmoClass || projectile->AmmoRequirement <= 0) continue;
        // Rounds up, so a small multiplier still yields something: a complement of 5 at 0.5 gives
        // 3.
        const int count = CeilToInt(static_cast<float>(projectile->DefaultAmmoComplement) * countMultiplier);
        // This step needs a cargo bay on the unit, so check for one before calling with ammo-using
        // launchers fitted.
        cargoBayComponent->AddToCargo(*projectile->AmmoClass, count, ignoreCapacity);
    }
}

// A projectile appears once for each turret that can fire it, so the list can hold duplicates, and
// so can the cargo classes built from it. It shows what could be fired, without looking at the
// cargo.
std::vector<Ref<ProjectileClass>> UnitComponentHolder::GetProjectilesWithAmmo() const {
    std::vector<Ref<ProjectileClass>> projectiles;
    for (const Ref<TurretComponent>& turret : Turrets)
        if (const auto launcher = turret->GetTurretClass().As<ProjectileTurretClass>())
            for (const Ref<ProjectileClass>& projectile : launcher->CompatibleProjectiles)
                if (projectile->AmmoClass) projectiles.push_back(projectile);
    return projectiles;
}

std::vector<Ref<CargoClass>> UnitComponentHolder::YieldAllCompatibleAmmoCargoClasses() const {
    std::vector<Ref<CargoClass>> ammunition;
    for (const Ref<ProjectileClass>& projectile : GetProjectilesWithAmmo()) ammunition.push_back(projectile->AmmoClass);
    return ammunition;
}

bool UnitComponentHolder::IsCargoClassCompatibleWithAnyComponent(const CargoClass& cargoClass) const {
    return std::ranges::any_of(unitComponents,
                               [&](Ref<ComponentBase> component) { return component->CanUseCargoClass(cargoClass); });
}

int UnitComponentHolder::GetCargoCountOf(const CargoClass& cargoClass) const {
    return cargoBayComponent ? cargoBayComponent->GetCountOf(cargoClass) : 0;
}

// Starts from opposite extremes so that the first turret sets both ends. With no turret besides
// point defence, the lowest range stays at MaxFloat and the highest at -MaxFloat, so lowest above
// highest means there is no range to use.
void UnitComponentHolder::UpdateTurretRanges() {
    lowestRangedTurret = MaxFloat;
    highestRangedTurret = -MaxFloat;
    highestRangedPointDefenceTurret = -MaxFloat;
    for (const Ref<TurretComponent>& turret : Turrets) UpdateTurretRangesWithTurret(*turret);
}

void UnitComponentHolder::UpdateTurretRangesWithTurret(const TurretComponent& turret) {
    const float range = turret.GetTurretClass()->MaxFiringRange;
    // Point defence is tracked apart, so its range does not distort the range of the other
    // weapons.
    if (turret.GetTurretClass()->IsPointDefence) {
        highestRangedPointDefenceTurret = std::max(highestRangedPointDefenceTurret, range);
    } else {
        highestRangedTurret = std::max(highestRangedTurret, range);
        lowestRangedTurret = std::min(lowestRangedTurret, range);
    }
}

// Stores the answer for later readers, so it has to run again whenever the fitted turrets change.
void UnitComponentHolder::RefreshAnyTurretUsesAmmo() {
    anyTurretUsesAmmo =
        std::ranges::any_of(Turrets, [](Ref<TurretComponent> turret) { return turret->GetTurretClass()->UsesAmmo; });
}

int UnitComponentHolder::GetConventionalTurretCount() const {
    return static_cast<int>(std::ranges::count_if(
        Turrets, [](Ref<TurretComponent> turret) { return turret->GetTurretClass()->AIConventionalWeapon; }));
}

void UnitComponentHolder::SetConventionalTurretsAutoFire(bool autoFire) {
    // Selection goes by CanAutoFire, not by the AIConventionalWeapon flag that
    // GetConventionalTurretCount counts.
    for (const Ref<TurretComponent>& turret : Turrets)
        if (turret->CanAutoFire()) turret->SetAutoFire(autoFire);
}

// Also called on docking, so a ship does not go on firing from inside a hangar.
void UnitComponentHolder::CancelFiringOnAllTurrets() {
    for (const Ref<TurretComponent>& turret : Turrets)
        if (turret->CanCancelFire()) turret->CancelFiring();
}

void UnitComponentHolder::SetAutoTurretModule(std::shared_ptr<UnitAutoTurretModule> value) {
    autoTurretModule = std::move(value);
    // Without a module the due time is the largest float, so a plain time comparison never finds a
    // search due.
    autoTurretSearchDue = autoTurretModule ? autoTurretModule->GetNextSearchTime() : std::numeric_limits<float>::max();
    RefreshAutoTurretsOperating();
    WakeAutoFireTurrets();
}

// Must run again after the module or its fire mode changes, because the flag is a copy of that
// state. It is false without a module and when the mode is Disabled.
void UnitComponentHolder::RefreshAutoTurretsOperating() {
    // Stops the build if a layout change moves the flag and the turret list into different 64-byte
    // blocks, counted from the start of the object.
    static_assert(offsetof(UnitComponentHolder, autoTurretsOperating) / 64 ==
                  offsetof(UnitComponentHolder, Turrets) / 64);
    autoTurretsOperating = autoTurretModule && autoTurretModule->GetFireMode() != AutoTurretFireMode::Disabled;
}

void UnitComponentHolder::SetPointDefenceTurretModule(std::shared_ptr<PointDefenceTurretModule> value) {
    pointDefenceTurretModule = std::move(value);
    // Uses the same largest-float convention as the auto turret module for having no search due.
    pointDefenceSearchDue =
        pointDefenceTurretModule ? pointDefenceTurretModule->GetNextSearchTime() : std::numeric_limits<float>::max();
    WakeAutoFireTurrets();
}

// An existing module is kept with its targets and settings; a new one is created only when there
// is none, and the operating flag is then worked out from its fire mode.
void UnitComponentHolder::InitAutoTurretModuleIfNull() {
    if (autoTurretModule) return;
    autoTurretModule = std::make_shared<UnitAutoTurretModule>(*this);
    RefreshAutoTurretsOperating();
}

void UnitComponentHolder::InitPointDefenceAutoTurretModuleIfNull() {
    if (!pointDefenceTurretModule) pointDefenceTurretModule = std::make_shared<PointDefenceTurretModule>(*this);
}
