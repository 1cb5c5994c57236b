/*
 * Refits ships and stations with random compatible components and then fills their cargo bays with
 * what their launchers use. A seeding run goes from sectors to units to bays; for each chosen bay
 * the compatible classes are filtered into componentClassCache, one is picked at random and it
 * replaces the installed part. ModUnitBayForFaction takes the same path for a single bay but adds
 * a price limit and charges the faction. The cache is a scratch member shared by both ways in,
 * refilled for each bay and emptied after the pick. Equipment is loaded last because it depends on
 * the turrets then installed.
 */
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Random.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ModdedUnitSeederSettings) {
    schema.Fields(FIELD(ModStations), FIELD(ModShips), FIELD(ProbabilityOfModdedShip),
                  FIELD(ProbabilityOfModdedStation), FIELD(ProbabilityOfModdedTurret), FIELD(ProbabilityOfModdedMisc),
                  FIELD(MinCargoLoadoutMultiplier), FIELD(MaxCargoLoadoutMultiplier), FIELD(ModEquipmentBay),
                  FIELD(AllowDowngrade));
}

DESCRIBE(ModdedUnitSeeder) {}

void ModdedUnitSeeder::SeedLayer(WorldBase& world) {
    // ModUnits reads this member, so it has to be set before the sector loop.
    ModdedUnitSettings = world.Seeder->Settings->ModdedUnitSettings;
    if (!ModdedUnitSettings)
        return Log::Error("{0}: the seed settings have no modded unit settings", GetObject().GetName());
    LogWrapper::Trace("Seeding modded units...");
    // Checked before any unit is touched: without the cacher no bay could be refitted, yet
    // ModUnitAndChangeEquipment would still clear out each chosen unit's equipment.
    if (!EngineKVO::Instance()->CompatibleComponentCacher)
        return Log::Error("Cannot mod units. Need Engine CompatibleComponentCacher");
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        if (ModdedUnitSettings->ModShips)
            ModUnits(sector->GetUnitsByType(UnitType::Ship), ModdedUnitSettings->ProbabilityOfModdedShip);
        if (ModdedUnitSettings->ModStations)
            ModUnits(sector->GetUnitsByType(UnitType::Station), ModdedUnitSettings->ProbabilityOfModdedStation);
    }
}

// A unit that was refitted when it was made, by the ships layer, is not refitted a second time.
void ModdedUnitSeeder::ModUnits(const std::vector<Ref<Unit>>& units, float probability) {
    for (const Ref<Unit>& unit : std::vector(units)) {
        // A unit without a component holder counts as not yet modified and goes on to the draw.
        if (!unit || !ShouldModUnit(*unit) || (unit->GetComponents() && unit->GetComponents()->IsModified())) continue;
        // The 0.5 is passed down as the usage limit that LoadLaunchers gives to GetFreeSpaceFor.
        if (Random::Value() < probability) ModUnitAndChangeEquipment(*ModdedUnitSettings, *unit, 0.5f);
    }
}

// Anything that is not a ship passes once it is fully built. A ship must also have a class, and
// that class must be of the Normal type.
bool ModdedUnitSeeder::ShouldModUnit(const Unit& unit) {
    if (unit.IsUnderConstructionOrDismantling()) return false;
    if (unit.GetUnitType() != UnitType::Ship) return true;
    return unit.GetUnitClass() && unit.GetUnitClass()->shipType == ShipType::Normal;
}

bool ModdedUnitSeeder::ShouldModUnitRandomly(Unit& unit, const ModdedUnitSeederSettings& settings) {
    return ShouldModUnit(unit) && Random::Value() < settings.ProbabilityOfModdedShip;
}

// Each bay has its own draw, so a unit may have several bays refitted or none at all. The bays are
// copied first because components are swapped during the loop.
void ModdedUnitSeeder::ModUnit(Unit& unit, const ModdedUnitSeederSettings& settings) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    if (!components) return;
    for (const Ref<ComponentBay>& bay : std::vector(components->GetBays())) {
        if (bay && ShouldModComponentBayRandomly(*bay, settings)) ModUnitBaySimple(unit, *bay, settings.AllowDowngrade);
    }
}

void ModdedUnitSeeder::ModUnitAndChangeEquipment(const ModdedUnitSeederSettings& settings, Unit& unit,
                                                 float maxEquipmentUsage) {
    // The old equipment goes first, so that it takes up no room when LoadLaunchers asks for free
    // space. Loading has to follow ModUnit, as it reads the turrets that are installed by then.
    if (const Ref<CargoBayComponent> cargoBay = unit.GetCargoBayComponent()) cargoBay->RemoveAllEquipment();
    ModUnit(unit, settings);
    AddUnitEquipment(unit, settings, maxEquipmentUsage);
}

bool ModdedUnitSeeder::ShouldModComponentBayRandomly(const ComponentBay& bay,
                                                     const ModdedUnitSeederSettings& settings) {
    // A bay without a type is treated as a turret bay and uses the turret probability.
    const BayType type = bay.bayType ? bay.bayType->bayType : BayType::Turret;
    // Refused before the draw, so electronics bays are untouched while ModEquipmentBay is off.
    // When it is on they share the misc probability with the other bays that are not turrets.
    if (type == BayType::Electronics && !settings.ModEquipmentBay) return false;
    return Random::Value() <
           (type == BayType::Turret ? settings.ProbabilityOfModdedTurret : settings.ProbabilityOfModdedMisc);
}

// The lookup goes by unit class and bay id, not by the single unit. Callers take null to mean that
// the bay is left as it is.
const BayCompatibleComponents* ModdedUnitSeeder::FindCompatibleComponents(const Unit& unit, const ComponentBay& bay) {
    const Ref<CompatibleComponentsCacher> cacher = EngineKVO::Instance()->CompatibleComponentCacher;
    if (!cacher || !unit.GetUnitClass()) return nullptr;
    return cacher->GetUnitBayComponents(*unit.GetUnitClass(), bay.Id);
}

void ModdedUnitSeeder::Install(Unit& unit, ComponentBay& bay, ComponentClass& componentClass) {
    // The bay is emptied before the new component goes in.
    if (bay.GetInstalledComponent()) bay.DestroyInstalledComponent(true);
    if (const Ref<ComponentBase> installed = bay.InstallComponent(componentClass)) installed->RechargeFull();
    // ModUnits reads this flag to pass over units that have already been refitted.
    if (const Ref<UnitComponentHolder> components = unit.GetComponents()) components->SetIsModified(true);
}

void ModdedUnitSeeder::ModUnitBaySimple(Unit& unit, ComponentBay& bay, bool allowDowngrade) {
    const BayCompatibleComponents* compatible = FindCompatibleComponents(unit, bay);
    if (!compatible) return;
    PopulateComponentClassCache(unit, bay, *compatible, allowDowngrade);
    const Ref<ComponentClass> chosen = CollectionExtensions::GetRandom(componentClassCache);
    // The pick is held in its own reference, so the cache can be emptied before the pick is
    // installed.
    componentClassCache.clear();
    // With no candidate left after filtering, the bay keeps its present component.
    if (chosen) Install(unit, bay, *chosen);
}

// Returns the component in the bay after a purchase, or an empty reference if nothing was bought,
// in which case the faction pays nothing.
Ref<ComponentBase> ModdedUnitSeeder::ModUnitBayForFaction(Unit& unit, ComponentBay& bay, bool allowDowngrade,
                                                          Faction& faction, int availableCredits) {
    const BayCompatibleComponents* compatible = FindCompatibleComponents(unit, bay);
    if (!compatible) return {};
    PopulateComponentClassCache(unit, bay, *compatible, allowDowngrade, availableCredits);
    const Ref<ComponentClass> chosen = CollectionExtensions::GetRandom(componentClassCache);
    componentClassCache.clear();
    if (!chosen) return {};
    // The cost must be worked out before Install, because it subtracts the price of the part still
    // in the bay. Once the new part is in, the subtraction would be made with that one instead.
    const int cost = GetUpgradeCost(unit, bay, *chosen);
    // A 5000 part replacing a 3000 one books -2000. If a downgrade is allowed and the new part is
    // the cheaper by 2000, the cost is -2000 and the faction is credited 2000.
    faction.ApplyTransaction(-cost, FactionTransactionType::EquipmentPurchase, {}, Ref<Unit>(&unit));
    Install(unit, bay, *chosen);
    return bay.GetInstalledComponent();
}

// A candidate must pass every filter to be kept. The cache is cleared on entry, so nothing from an
// earlier bay can be picked.
void ModdedUnitSeeder::PopulateComponentClassCache(const Unit& unit, const ComponentBay& bay,
                                                   const BayCompatibleComponents& compatible, bool allowDowngrade,
                                                   std::optional<int> availableCredits) {
    componentClassCache.clear();
    const Ref<ComponentClass> installed = bay.GetInstalledComponentClass();
    for (const Ref<ComponentClass>& candidate : compatible.ComponentClasses) {
        // The class already installed is left out, so a pick always changes the bay.
        if (!candidate || candidate == installed) continue;
        if (!allowDowngrade && IsDowngrade(installed.Get(), candidate.Get())) continue;
        if (IsUpgradeSingleMissileWeapon(bay, *candidate)) continue;
        if (const Ref<TurretClass> turret = candidate.As<TurretClass>()) {
            // Stations are not given turrets that use ammunition.
            if (UnitExtensions::IsStation(unit) && turret->UsesAmmo) continue;
            // The test depends on the candidate: a point defence turret must be allowed in this
            // bay, and any other turret is dropped when the bay has to take point defence.
            if (turret->IsPointDefence ? !CanAddPointDefenceTurret(unit, bay, *turret)
                                       : MustAddPointDefenceTurret(unit, bay, *turret))
                continue;
        }
        // The cost must be below the credits, not equal to them: with 2000 available, an upgrade
        // of 2000 is dropped and one of 1999 is kept. Without a credit value there is no price
        // limit.
        if (availableCredits && GetUpgradeCost(unit, bay, *candidate) >= *availableCredits) continue;
        componentClassCache.push_back(candidate);
    }
}

// This is a net price: the new class's buy cost less that of the installed component. An empty bay
// pays the full price, and a cheaper replacement gives a negative number.
int ModdedUnitSeeder::GetUpgradeCost(const Unit&, const ComponentBay& bay, const ComponentClass& componentClass) {
    int cost = ComponentTradeHelper::GetComponentClassBuyCost(componentClass, {}, {});
    if (const Ref<ComponentBase> installed = bay.GetInstalledComponent())
        cost -= ComponentTradeHelper::GetComponentBuyCost(*installed, {}, {});
    return cost;
}

// upgradeCost is written even when the answer is false, so the caller can still read the price.
bool ModdedUnitSeeder::CanAffordUpgrade(const Unit& unit, const ComponentBay& bay, const ComponentClass& componentClass,
                                        int availableCredits, int& upgradeCost) {
    upgradeCost = GetUpgradeCost(unit, bay, componentClass);
    return upgradeCost < availableCredits;
}

bool ModdedUnitSeeder::IsDowngrade(const ComponentClass* installed, const ComponentClass* replacement) {
    // Any part improves on an empty bay, while putting nothing in place of a part counts as a
    // downgrade. This test comes first, so nothing for nothing is not a downgrade.
    if (!installed) return false;
    if (!replacement) return true;
    const BayType type = installed->componentBayType ? installed->componentBayType->bayType : BayType::Turret;
    // Compares one field when both parts are of the expected class, and the base cost otherwise.
    // Only a strictly smaller value counts: a capacitor of 80 in place of 100 is a downgrade,
    // another of 100 is not.
    auto smaller = [&]<class T>(auto field) {
        const T* a = dynamic_cast<const T*>(installed);
        const T* b = dynamic_cast<const T*>(replacement);
        return a && b ? field(*b) < field(*a) : replacement->BaseCost < installed->BaseCost;
    };
    switch (type) {
        case BayType::Capacitor:
            return smaller.operator()<CapacitorClass>([](const CapacitorClass& c) { return c.Capacity; });
        case BayType::Engine:
            return smaller.operator()<UnitEngineClass>([](const UnitEngineClass& c) { return c.EnginePower; });
        case BayType::PowerGenerator:
            return smaller.operator()<PwrGeneratorClass>([](const PwrGeneratorClass& c) { return c.PowerGenRate; });
        case BayType::Shield:
            // Only the first capacity is compared; the others do not affect the result.
            return smaller.operator()<ShieldClass>([](const ShieldClass& c) { return c.Capacities[0]; });
        case BayType::Turret: {
            const bool wasPointDefence = installed->IsPointDefenceTurret();
            const bool isPointDefence = replacement->IsPointDefenceTurret();
            // Point defence outranks price: giving it up is a downgrade even for a dearer turret,
            // and gaining it is none even for a cheaper one. Base cost decides only between two of
            // the same kind.
            if (wasPointDefence != isPointDefence) return wasPointDefence;
            return replacement->BaseCost < installed->BaseCost;
        }
        default: return replacement->BaseCost < installed->BaseCost;
    }
}

bool ModdedUnitSeeder::IsComponentClassMissileLauncher(const ComponentClass& componentClass) {
    const auto* projectile = dynamic_cast<const ProjectileTurretClass*>(&componentClass);
    return projectile && projectile->ProjectileTurretType == TurretType::Missiles;
}

bool ModdedUnitSeeder::UnitHasNonMissileLaserOrProjectileWeapons(const Unit& unit) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    if (!components) return false;
    return std::ranges::any_of(components->GetBays(), [](const Ref<ComponentBay>& bay) {
        const Ref<ComponentClass> installed = bay ? bay->GetInstalledComponentClass() : Ref<ComponentClass>();
        if (!installed) return false;
        // A laser turret class may also be a tractor turret class, and those do not count as
        // weapons here.
        if (installed.Is<LaserTurretClass>()) return !installed.Is<TractorTurretClass>();
        const Ref<ProjectileTurretClass> projectile = installed.As<ProjectileTurretClass>();
        // Only the Default type counts, so missile launchers and other projectile types do not
        // make the answer true.
        return projectile && projectile->ProjectileTurretType == TurretType::Default;
    });
}

// A launcher is turned down unless the unit already has a laser or ordinary projectile weapon, and
// also when the bay belongs to no unit. Other components are not affected.
bool ModdedUnitSeeder::IsUpgradeSingleMissileWeapon(const ComponentBay& bay, const ComponentClass& replacement) {
    if (!IsComponentClassMissileLauncher(replacement)) return false;
    const Ref<Unit> unit = bay.GetUnit();
    return !unit || !UnitHasNonMissileLaserOrProjectileWeapons(*unit);
}

bool ModdedUnitSeeder::CanAddPointDefenceTurret(const Unit& unit, const ComponentBay& bay,
                                                const ComponentClass& turretClass) {
    // A bay with a full arc is accepted on any unit. A narrower one is accepted only if it faces
    // the rear alone and the unit can move.
    if (!bay.HasFullArc() && (unit.IsStatic() || !bay.GetIsRearFacingOnly())) return false;
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    return !components || NewPointDefenceTurretSatisfiesCount(*components, bay, turretClass);
}

// The count is of what is installed now, without the candidate. A ship with 4 turret bays accepts
// its first point defence turret (0 < 0.25) but not a second (0.25 is not below 0.25), while a
// station with 4 accepts two, as 0.25 < 0.5 but 0.5 is not.
bool ModdedUnitSeeder::NewPointDefenceTurretSatisfiesCount(const UnitComponentHolder& components, const ComponentBay&,
                                                           const ComponentClass&) {
    int turretBays = 0;
    int pointDefence = 0;
    for (const Ref<ComponentBay>& bay : components.GetBays()) {
        if (!bay) continue;
        if (bay->bayType && bay->bayType->bayType == BayType::Turret) ++turretBays;
        const Ref<ComponentClass> installed = bay->GetInstalledComponentClass();
        if (installed && installed.Is<TurretClass>() && installed->IsPointDefenceTurret()) ++pointDefence;
    }
    const Ref<Unit> unit = components.GetUnit();
    const float limit = unit && UnitExtensions::IsStation(*unit) ? 0.5f : 0.25f;
    // Needing more than one turret bay keeps a unit's only turret from becoming point defence, and
    // also keeps the division away from zero.
    return turretBays > 1 && static_cast<float>(pointDefence) / static_cast<float>(turretBays) < limit;
}

// Holds only for an empty, full-arc bay of at least Frigate size on a station whose estimated
// point defence is nil. An occupied bay is never forced.
bool ModdedUnitSeeder::MustAddPointDefenceTurret(const Unit& unit, const ComponentBay& bay, const ComponentClass&) {
    if (!UnitExtensions::IsStation(unit) || !unit.GetUnitClass()) return false;
    if (bay.GetCompatibleHullType(unit.GetUnitClass()->HullType) < ShipHullType::Frigate) return false;
    if (!bay.HasFullArc() || bay.GetInstalledComponent()) return false;
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    return components && components->GetEstimatedPointDefenceEffectiveness() <= 0;
}

void ModdedUnitSeeder::AddUnitEquipment(Unit& unit, const ModdedUnitSeederSettings& settings, float maxEquipmentUsage) {
    // The multiplier is drawn inside the callback, so each item of each launcher gets its own.
    LoadLaunchers(unit, maxEquipmentUsage, [&] {
        return Random::Range(settings.MinCargoLoadoutMultiplier, settings.MaxCargoLoadoutMultiplier);
    });
}

void ModdedUnitSeeder::LoadLaunchers(Unit& unit, float maxEquipmentUsage,
                                     const std::function<float()>& drawMultiplier) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    const Ref<CargoBayComponent> cargoBay = unit.GetCargoBayComponent();
    if (!components || !cargoBay) return;
    for (const Ref<ComponentBay>& bay : components->GetBays()) {
        const Ref<ProjectileTurretComponent> turret =
            bay ? bay->GetInstalledComponent().As<ProjectileTurretComponent>() : Ref<ProjectileTurretComponent>();
        if (!turret || !turret->GetProjectileTurretClass()) continue;
        // The loadout is read from the turret class's object, so launchers of one class start from
        // the same list. A class without one loads nothing.
        const Ref<CargoBayItems> loadout =
            turret->GetProjectileTurretClass()->GetObject().GetComponent<CargoBayItems>();
        if (!loadout) continue;
        for (const CargoBayItem& item : loadout->Items) {
            if (!item.cargoClass || item.Quantity <= 0) continue;
            // A quantity of 10 and a multiplier of 1.25 want 12.5, which is rounded to a whole
            // number. If there is room for only 8, then 8 are added.
            const int wanted = RoundToInt(static_cast<double>(drawMultiplier()) * item.Quantity);
            // Free space is asked for again with each item, since the ones before it may have
            // taken some.
            const int amount = std::min(wanted, cargoBay->GetFreeSpaceFor(*item.cargoClass, maxEquipmentUsage));
            // An amount of zero or less, from a small multiplier or a full hold, adds nothing.
            if (amount >= 1) cargoBay->AddToCargoIfFits(*item.cargoClass, amount);
        }
    }
}
