/*
 * Puts units, fleets, bandit hordes, cargo containers and scattered faction property into sectors.
 * Nearly all paths end in SpawnUnit, which places one unit, gives it its owner and sends out the
 * notices; TrySpawnUnit asks the engine first whether the sector has room. The fleet functions
 * first spawn a set of units from templates and then gather them under a new fleet placed at the
 * first unit. State lives in the engine and game controller singletons, which must exist before
 * most of these calls.
 */
#include "Engine/WorldPopulation/SpawnUtils.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/CollectionExtensions.h"

namespace SpawnUtils {
namespace {

constexpr float EveryShipDistance = 300;
// The gate distance multipliers are handed to the position search of SectorExtensions and set how
// far out in a sector a station may land.
constexpr float EveryStationGateDistanceMultiplier = 0.75f;
constexpr int PlacementRings = 4;
constexpr int MinHordeFleetSize = 5;
constexpr int MaxHordeFleetSize = 7;
constexpr float MinHordeDistance = 100;
constexpr float MaxHordeDistance = 300;
constexpr float SetSpacing = 100;
constexpr float PropertySkipChance = 0.5f;
constexpr float MaxPropertyGateDistanceMultiplier = 0.8f;

// Dereferences the singleton unchecked, so entry points that may run before a game is loaded have
// to test for that themselves, as SpawnEveryShip does.
EngineKVO& Engine() { return *EngineKVO::Instance(); }
UnitClasses& Classes() { return *GameController::Instance()->unitClasses; }

// The templates of the classes that are set, in order.
std::vector<Ref<Unit>> TemplatesOf(std::initializer_list<Ref<UnitClass>> classes) {
    std::vector<Ref<Unit>> templates;
    for (const Ref<UnitClass>& unitClass : classes)
        if (unitClass && unitClass->UnitPrefab) templates.push_back(unitClass->UnitPrefab);
    return templates;
}

// Ascending sale cost; equal costs keep their order.
std::vector<Ref<UnitClass>> ByCost(std::vector<Ref<UnitClass>> classes) {
    // Reads SaleCost without a null check, which holds because LoadedClassesWhere leaves out unset
    // classes.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const Ref<UnitClass>& a, const Ref<UnitClass>& b) { return a->SaleCost < b->SaleCost; });
    return classes;
}

// The class and its prefab are tested before the predicate runs, so predicates may take a
// reference and callers may dereference UnitPrefab unchecked.
std::vector<Ref<UnitClass>> LoadedClassesWhere(const std::function<bool(const UnitClass&)>& passes) {
    std::vector<Ref<UnitClass>> found;
    for (const Ref<UnitClass>& unitClass : GameController::Instance()->GetLoadedUnitClasses())
        if (unitClass && unitClass->UnitPrefab && passes(*unitClass)) found.push_back(unitClass);
    return found;
}

// Same filter as above over the engine's own class list. Scattered property and combat ships draw
// from this one, the spawn-everything functions from the loaded classes.
std::vector<Ref<UnitClass>> EngineClassesWhere(const std::function<bool(const UnitClass&)>& passes) {
    std::vector<Ref<UnitClass>> found;
    for (const Ref<UnitClass>& unitClass : Engine().GetUnitClasses())
        if (unitClass && unitClass->UnitPrefab && passes(*unitClass)) found.push_back(unitClass);
    return found;
}

// Stations for sector control are excluded, so scattering property never hands out one of them.
bool IsPropertyStation(const UnitClass& unitClass) {
    return unitClass.stationPurpose != StationPurpose::SectorControl && unitClass.SeedInSandbox && unitClass.IsUsable &&
           unitClass.unitType == UnitType::Station && !unitClass.IsMinorStation();
}

bool IsPropertyShip(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship && unitClass.SeedInSandbox && unitClass.IsUsable &&
           !unitClass.IsBarebonesShip();
}

// Units sit on the plane where y is 0; any height in a requested position is dropped.
Vector3 Flat(Vector3 position) { return {position.x, 0, position.z}; }

template <class PositionOfFleet>
int SpawnHordes(Sector& sector, int bigFleetCount, int smallFleetCount, PositionOfFleet positionOfFleet) {
    // One new faction is created per call and owns all fleets of that call. Without it nothing is
    // spawned.
    const Ref<Faction> faction = CreateHostileWithAllBanditFaction();
    if (!faction) return 0;
    int total = 0;
    for (int fleet = 0; fleet < bigFleetCount + smallFleetCount; ++fleet) {
        // Big fleets come first: with 2 big and 3 small ones, indices 0 and 1 are big and 2 to 4
        // are small.
        const bool big = fleet < bigFleetCount;
        // The upper bound of the integer Range is exclusive, so the + 1 is what lets a fleet of 7
        // come up.
        const int size = Random::Range(MinHordeFleetSize, MaxHordeFleetSize + 1);
        // Asked once per fleet, so each fleet gets a place of its own while its units share it as
        // their starting point.
        const Vector3 position = positionOfFleet();
        const std::vector<Ref<Unit>> units = big ? SpawnLargerCombatUnits(faction, sector, position, size)
                                                 : SpawnSmallCombatUnits(faction, sector, position, size);
        if (!units.empty()) SpawnPlayerFleetWithUnits(*faction, units);
        total += size;
    }
    return total;
}

}  // namespace

// Works in sector coordinates: a unit at (10, 0, 5) facing along z with a distance of 300 gives
// (10, 0, 305). A missing unit throws, so callers that want a quiet failure must check beforehand.
Vector3 GetSpawnSectorPositionFromLocalUnit(Ref<Unit> localUnit, float distance) {
    if (!localUnit) throw std::runtime_error("Local unit missing");
    return localUnit->GetSectorPosition() + localUnit->GetObject().GetForward() * distance;
}

// Returns null when the template has no class or the engine refuses one more unit of that type in
// the sector. SpawnUnit makes no such check, so calling it directly goes past the limit.
Ref<Unit> TrySpawnUnit(Unit& unitTemplate, Sector& sector, Vector3 sectorPosition, Ref<Faction> faction,
                       bool addCargoLoadout, bool isUnderConstruction, bool silent) {
    const Ref<UnitClass> unitClass = unitTemplate.GetUnitClass();
    if (!unitClass || !Engine().CanSpawnUnitsInSector(sector, unitClass->unitType, 1)) return {};
    return SpawnUnit(unitTemplate, sector, sectorPosition, faction, addCargoLoadout, isUnderConstruction, silent);
}

Ref<Unit> SpawnUnit(Unit& unitTemplate, Sector& sector, Vector3 sectorPosition, Ref<Faction> faction,
                    bool addCargoLoadout, bool isUnderConstruction, bool silent) {
    // The position is a wish; the helper looks for a safe place, and a null result ends the spawn
    // before any owner or notice is set.
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        unitTemplate, sector, Flat(sectorPosition), 0, addCargoLoadout, isUnderConstruction);
    if (!unit) return {};
    unit->SetFaction(faction);
    // A faction learns of its own new unit at once. Units without an owner, and factions without
    // intel, skip this.
    if (faction && faction->Intel && unit->IsDiscoverableType()) faction->Intel->DiscoverUnit(unit, true);
    if (TurretControllerSpawner::ShouldAutomateTurrets(unit)) TurretControllerSpawner::AutomateTurrets(*unit);
    // Stations are announced as started and then as finished, in that order; other units send
    // neither notice from here.
    if (UnitExtensions::IsStation(*unit)) {
        Engine().NotifyNewStationConstructionStarted(*unit, silent);
        Engine().NotifyUnitConstructionFinished(*unit, silent);
    }
    return unit;
}

// Checks for the local unit before asking for the position, so a missing one gives null here
// instead of the exception.
Ref<Unit> SpawnUnitNearLocalUnit(Unit& unitTemplate, Ref<Faction> owner, float distance) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalUnit() || !engine->GetActiveSector()) return {};
    const Vector3 position = GetSpawnSectorPositionFromLocalUnit(engine->GetLocalUnit(), distance);
    return SpawnUnit(unitTemplate, *engine->GetActiveSector(), position, owner, true, false, false);
}

int SpawnEveryShip() {
    if (!EngineKVO::LoadedAndReady()) return 0;
    EngineKVO& engine = Engine();
    // Worked out before the sector is tested, so a missing local unit throws even when there is no
    // sector to spawn into.
    const Vector3 base = GetSpawnSectorPositionFromLocalUnit(engine.GetLocalUnit(), EveryShipDistance);
    const Ref<Sector> sector = engine.GetLocalPlayerSector();
    Vector3 offset;
    int spawned = 0;
    for (const Ref<UnitClass>& unitClass :
         ByCost(LoadedClassesWhere([](const UnitClass& c) { return c.IsUsable && c.unitType == UnitType::Ship; }))) {
        Unit& prefab = *unitClass->UnitPrefab;
        // Only what the sector's cap let in counts: the panel reports it as spawned.
        if (sector && TrySpawnUnit(prefab, *sector, base + offset, engine.GetLocalFaction(), true, false, false))
            ++spawned;
        // Lines the ships up along x with the cheapest first. A prefab of radius 10 moves the next
        // ship 13 further, and the step is taken even when the spawn was refused.
        offset.x += prefab.Radius + 3;
    }
    return spawned;
}

int SpawnEveryStation() {
    if (!EngineKVO::LoadedAndReady()) return 0;
    EngineKVO& engine = Engine();
    const Ref<Sector> unitSector = engine.GetLocalUnitSector();
    const Ref<Sector> sector = engine.GetLocalPlayerSector();
    if (!unitSector || !sector) return 0;
    const LayerMask mask = GameController::Instance()->StaticNonOverlappingMask;
    int spawned = 0;
    for (const Ref<UnitClass>& unitClass : ByCost(LoadedClassesWhere(
             [](const UnitClass& c) { return c.IsUsable && c.unitType == UnitType::Station && c.SeedInSandbox; }))) {
        const Vector3 candidate = SectorExtensions::GetRandomSectorPositionWithinGateDistance(
            *unitSector, EveryStationGateDistanceMultiplier);
        // Tries to keep the minimum distance between stations around a random candidate. A class
        // for which no place is found is left out, and the loop goes on to the next.
        const std::optional<Vector3> position = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
            *sector, candidate, GameSettings::Current().MinDistanceBetweenStations, mask, PlacementRings);
        if (!position) continue;
        // A sector that already has a controlling faction gets no further sector control station.
        if (unitClass->stationPurpose == StationPurpose::SectorControl && unitSector->GetControllingFaction()) continue;
        SpawnUnit(*unitClass->UnitPrefab, *sector, *position, engine.GetLocalFaction(), true, false, true);
        ++spawned;
    }
    return spawned;
}

// Reuses a random bandit faction that is already hostile to all and creates one only when there is
// none. The hordes do not come through here: they call the creating function directly and so get a
// fresh faction each time.
Ref<Faction> GetOrCreateHostileWithAllBanditFaction() {
    std::vector<Ref<Faction>> hostile;
    for (const Ref<Faction>& faction : Engine().GetFactions())
        if (faction && faction->IsValidInGame() && faction->factionType == FactionType::Bandit && faction->AISettings &&
            faction->AISettings->HostileWithAll)
            hostile.push_back(faction);
    if (!hostile.empty()) return CollectionExtensions::GetRandom(hostile);
    return CreateHostileWithAllBanditFaction();
}

Ref<Faction> CreateHostileWithAllBanditFaction() {
    const Ref<FactionSpawner> spawner = Engine().factionSpawner;
    if (!spawner || !spawner->Settings) return {};
    // Takes the first spawn type that fits, in the order of the settings. If creating its faction
    // fails the result is null, and later types are not tried.
    for (const Ref<FactionSpawnerSpawnType>& type : spawner->Settings->FactionTypes) {
        // A kind that always runs exactly one ship is no horde.
        if (!type || !type->TypeInfo || type->TypeInfo->factionType != FactionType::Bandit ||
            (type->MinFixedShipCount == 1 && type->MaxFixedShipCount == 1))
            continue;
        const Ref<Faction> faction = FactionSpawner::CreateFactionAndAIAndAssignName(*type);
        if (!faction) return {};
        // The settings must exist before the flag can be set, and
        // GetOrCreateHostileWithAllBanditFaction later recognises the faction by that flag.
        faction->CreateAISettingsIfNull();
        if (faction->AISettings) faction->AISettings->HostileWithAll = true;
        return faction;
    }
    return {};
}

int SpawnBanditHordesAtSectorPosition(Sector& sector, Vector3 sectorPosition, int bigFleetCount, int smallFleetCount) {
    // The lambda runs anew for each fleet, which scatters them in a ring 100 to 300 around the
    // point. Around (50, 0, 0), a direction of (1, 0, 0) and a distance of 200 give (250, 0, 0).
    return SpawnHordes(sector, bigFleetCount, smallFleetCount, [&] {
        const Vector3 direction = Geometry::RandomXZUnitVector();
        const float distance = Random::Range(MinHordeDistance, MaxHordeDistance);
        return sectorPosition + direction * distance;
    });
}

int SpawnBanditHordesAtRandomSectorPositions(Sector& sector, int bigFleetCount, int smallFleetCount) {
    return SpawnHordes(sector, bigFleetCount, smallFleetCount,
                       [&] { return SectorExtensions::GetRandomSectorPositionWithinGateDistance(sector); });
}

// Centres on the local root unit and returns 0 when there is no such unit or it has no sector.
int SpawnBanditHordesAtCurrentSectorPosition(int bigFleetCount, int smallFleetCount) {
    EngineKVO& engine = Engine();
    const Ref<Sector> sector = engine.GetLocalUnitSector();
    const Ref<Unit> root = engine.GetLocalRootUnit();
    if (!sector || !root) return 0;
    return SpawnBanditHordesAtSectorPosition(*sector, root->GetSectorPosition(), bigFleetCount, smallFleetCount);
}

void SpawnFleetWithLargerUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count) {
    const std::vector<Ref<Unit>> units = SpawnLargerCombatUnits(faction, sector, sectorPosition, count);
    // An empty set must not reach the fleet function, which takes sector and position from the
    // first unit.
    if (!units.empty()) SpawnPlayerFleetWithUnits(faction, units);
}

void SpawnFleetWithSmallUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count) {
    const std::vector<Ref<Unit>> units = SpawnSmallCombatUnits(faction, sector, sectorPosition, count);
    if (!units.empty()) SpawnPlayerFleetWithUnits(faction, units);
}

void SpawnFleetWithLargerMiningUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count) {
    const std::vector<Ref<Unit>> units = SpawnLargeMiningUnits(faction, sector, sectorPosition, count);
    if (!units.empty()) SpawnPlayerFleetWithUnits(faction, units);
}

// Sector comes before faction here, the reverse of the function it calls.
void SpawnFleetWithLargerUnitsAtRandomSectorPosition(Sector& sector, Faction& faction, int count) {
    SpawnFleetWithLargerUnits(faction, sector, SectorExtensions::GetRandomSectorPositionWithinGateDistance(sector),
                              count);
}

void SpawnFleetWithSmallUnitsAtRandomSectorPosition(Sector& sector, Faction& faction, int count) {
    SpawnFleetWithSmallUnits(faction, sector, SectorExtensions::GetRandomSectorPositionWithinGateDistance(sector),
                             count);
}

// Classes that are not set drop out of the choice; if none is set, the result is an empty list and
// not an error.
std::vector<Ref<Unit>> SpawnLargerCombatUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count) {
    UnitClasses& classes = Classes();
    return SpawnUnitsFromSet(
        faction, sector, sectorPosition,
        TemplatesOf({classes.Orion_A, classes.Thunder_A, classes.Venture_A, classes.Overlord_A, classes.Magnus_A}),
        count);
}

std::vector<Ref<Unit>> SpawnSmallCombatUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count) {
    UnitClasses& classes = Classes();
    return SpawnUnitsFromSet(faction, sector, sectorPosition,
                             TemplatesOf({classes.Hauler_A, classes.Venture_A, classes.Shuttle_A}), count);
}

std::vector<Ref<Unit>> SpawnLargeMiningUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count) {
    return SpawnUnitsFromSet(faction, sector, sectorPosition, TemplatesOf({Classes().Hauler_M}), count);
}

// Each unit is a separate random pick, so templates may repeat. The result holds no nulls and can
// be shorter than count when spawns fail; with no templates or a count of zero it is empty.
std::vector<Ref<Unit>> SpawnUnitsFromSet(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition,
                                         const std::vector<Ref<Unit>>& templates, int count) {
    std::vector<Ref<Unit>> units;
    if (templates.empty()) return units;
    for (int i = 0; i < count; ++i) {
        const Ref<Unit> prefab = CollectionExtensions::GetRandom(templates);
        const Ref<Unit> unit = SpawnUnit(*prefab, sector, sectorPosition, faction, true, false, false);
        if (!unit) continue;
        // Replaces the place chosen during the spawn with a slot in a row along x: from x = 50,
        // three units stand at 50, 150 and 250. A failed spawn leaves its slot empty, because the
        // index still moves on.
        unit->GetObject().SetLocalPosition(
            {sectorPosition.x + SetSpacing * static_cast<float>(i), 0, sectorPosition.z});
        units.push_back(unit);
    }
    return units;
}

// Both rating limits are inclusive, so 2 to 5 admits ships rated exactly 2 and exactly 5. A
// minimum above the maximum matches nothing and yields an empty list.
std::vector<Ref<Unit>> SpawnCombatShips(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count,
                                        float minCombatRating, float maxCombatRating) {
    std::vector<Ref<Unit>> templates;
    for (const Ref<UnitClass>& unitClass : EngineClassesWhere([&](const UnitClass& c) {
             return c.IsUsable && !c.IsBarebonesShip() && c.SeedInSandbox && c.unitType == UnitType::Ship &&
                    c.shipType == ShipType::Normal && minCombatRating <= c.CombatRating &&
                    c.CombatRating <= maxCombatRating && c.PurposeWarship;
         }))
        templates.push_back(unitClass->UnitPrefab);
    return SpawnUnitsFromSet(faction, sector, sectorPosition, templates, count);
}

// Needs at least one unit, and the first must not be null; at(0) throws on an empty list. Later
// null entries are skipped.
void SpawnPlayerFleetWithUnits(Faction& faction, const std::vector<Ref<Unit>>& units) {
    const Unit& first = *units.at(0);
    Fleet& fleet = OrdersHelper::CreateAndInitPlayerFleet(faction, first.GetSector(), first.GetSectorPosition(),
                                                          *Engine().PlayerFleetPrefab);
    // Units join through their pilots, so a unit without one is given one before the fleet is set.
    for (const Ref<Unit>& unit : units)
        if (unit) OrdersHelper::FindOrCreateNpc(*unit, true).SetFleet(fleet);
}

// Builds the fleet from the generic prefab step by step and hands it back, whereas the player
// fleet above is set up by OrdersHelper. The same demand holds for the first unit.
Ref<Fleet> SpawnGenericFleetWithUnits(Faction& faction, const std::vector<Ref<Unit>>& units) {
    EngineKVO& engine = Engine();
    const Unit& first = *units.at(0);
    const Ref<Fleet> fleet = Instantiate(*engine.GenericFleetPrefab);
    fleet->Init();
    fleet->SetFaction(faction);
    fleet->SetSector(first.GetSector());
    fleet->GetObject().SetLocalPosition(first.GetSectorPosition());
    // A faction without a preferred style keeps whatever formation the fleet has after Init.
    // Otherwise the engine's formation with the same id is used.
    if (faction.PreferredFormationStyle)
        fleet->SetFleetFormation(engine.GetFleetFormationById(faction.PreferredFormationStyle->UniqueId));
    for (const Ref<Unit>& unit : units)
        if (unit) OrdersHelper::FindOrCreateNpc(*unit, true).SetFleet(fleet);
    return fleet;
}

// The container belongs to no faction. A missing local unit throws, while a missing active sector
// just gives null.
Ref<Unit> SpawnCargoContainerNearLocalUnit(CargoClass& cargoClass, int quantity, float distance) {
    EngineKVO& engine = Engine();
    const Vector3 position = GetSpawnSectorPositionFromLocalUnit(engine.GetLocalUnit(), distance);
    const Ref<Sector> sector = engine.GetActiveSector();
    if (!sector) return {};
    return SpawnCargoContainer(cargoClass, quantity, *sector, position, {});
}

Ref<Unit> SpawnCargoContainer(CargoClass& cargoClass, int quantity, Sector& sector, Vector3 sectorPosition,
                              Ref<Faction> faction) {
    const Ref<UnitClass> containerClass = Classes().CargoContainer;
    if (!containerClass || !containerClass->UnitPrefab) return {};
    // Spawned without a cargo loadout, since the contents are set by hand below.
    const Ref<Unit> unit = SpawnUnit(*containerClass->UnitPrefab, sector, sectorPosition, faction, false, false, false);
    // A container without a cargo component is still returned, unfilled, so a non-null result does
    // not prove that it holds the goods.
    if (!unit || !unit->CargoComponent) return unit;
    Cargo& cargo = *unit->CargoComponent;
    cargo.SetCargoClass(cargoClass);
    cargo.Quantity = quantity;
    cargo.SetSpawnTime();
    // Comes after class and quantity, so that the health is set with the final contents in place.
    cargo.SetHealthBasedOnVolume();
    return unit;
}

// Walks the sectors within maxJumpDistance and scatters stations and ships for one faction. Until
// the first unit stands, all chance rolls are bypassed, so low chances do not by themselves leave
// a faction with nothing. The list may still be empty if no place is found or the sectors are
// full.
std::vector<Ref<Unit>> SpawnPropertyEverywhere(Ref<Faction> faction, Sector& startSector, int maxJumpDistance,
                                               float chanceOfStationInSector, float chanceOfShipInSector,
                                               int maxStationsInSector, int maxShipsInSector, float stationCountPower,
                                               float shipCountPower) {
    std::vector<Ref<Unit>> spawned;
    // Only saves regrowth; it does not limit how many units are spawned.
    spawned.reserve(20);
    const std::vector<Ref<UnitClass>> stationClasses = EngineClassesWhere(IsPropertyStation);
    const std::vector<Ref<UnitClass>> shipClasses = EngineClassesWhere(IsPropertyShip);
    const float stationSpacing = GameSettings::Current().MinDistanceBetweenStations;
    const LayerMask shipMask = GameController::Instance()->StaticNonOverlappingMask;

    const auto attempt = [&](Sector& sector, const std::vector<Ref<UnitClass>>& classes, bool ships) {
        if (classes.empty()) return;
        // The class is drawn before the position because a ship's clearance comes from its shield
        // ring radius. Stations use the common minimum distance instead.
        const Ref<UnitClass> unitClass = CollectionExtensions::GetRandom(classes);
        const float multiplier = Random::Range(0.0f, MaxPropertyGateDistanceMultiplier);
        const std::optional<Vector3> position =
            ships ? SectorExtensions::GetRandomSafeDeploymentSectorPositionOrNull(
                        sector, multiplier, unitClass->GetShieldRingRadius(), shipMask)
                  : SectorExtensions::GetRandomSafeDeploymentSectorPositionOrNull(sector, multiplier, stationSpacing);
        if (!position) return;
        // Goes through the check for room in the sector, so an attempt can fail even with a good
        // position, and only real units enter the list.
        if (const Ref<Unit> unit = TrySpawnUnit(*unitClass->UnitPrefab, sector, *position, faction, true, false, true))
            spawned.push_back(unit);
    };

    WorldHelper::SimpleSectorSearch(
        startSector, maxJumpDistance,
        [&](Sector& sector) {
            // Once something stands, about half of the sectors are passed over. A station chance
            // of 0.4 then works out at 0.5 * 0.4 = 0.2 per visited sector.
            if (!spawned.empty() && Random::Value() >= PropertySkipChance) return;
            if (spawned.empty() || Random::Value() < chanceOfStationInSector) {
                const int count = Maths::RandomIntWithPower(1, maxStationsInSector, stationCountPower);
                // The count is a number of attempts, so three of them may leave fewer than three
                // stations.
                for (int i = 0; i < count; ++i) attempt(sector, stationClasses, false);
            }
            // Tested again after the stations: if every station attempt failed, the list is still
            // empty and ships are tried for certain.
            if (spawned.empty() || Random::Value() < chanceOfShipInSector) {
                const int count = Maths::RandomIntWithPower(1, maxShipsInSector, shipCountPower);
                for (int i = 0; i < count; ++i) attempt(sector, shipClasses, true);
            }
        },
        false);
    return spawned;
}

}  // namespace SpawnUtils
