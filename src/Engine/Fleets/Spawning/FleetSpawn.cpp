/*
 * Builds a fleet in the scene from a parameter record: first the fleet object with its faction and
 * home, then each ship, docked or in a row, with a pilot assigned to the fleet. A ship that fails
 * to spawn is logged and skipped, so the fleet returned can be smaller than requested, or empty.
 */
#include "Engine/Fleets/Spawning/FleetSpawn.h"

#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

DESCRIBE_RECORD(FleetSpawnShipParams) {
    schema.Fields(FIELD(PilotPrefab), FIELD(ShipName), FIELD(unitClass), FIELD(AddCargoLoadout));
}

DESCRIBE_RECORD(FleetSpawnParams) {
    schema.Fields(FIELD(faction), FIELD(FleetPrefab), FIELD(HomeBase), FIELD(HomeSector), FIELD(ShipDesignation),
                  FIELD(Ships), FIELD(TargetDock), FIELD(TargetSectorPosition), FIELD(TargetSector));
}

namespace {

constexpr Vector3 SpawnRowSpacing{50, 0, 0};

// Ships without a class are left out, as SpawnUnitFromParams creates nothing for them. The check
// respects current occupancy, because the ships dock at once.
bool SpawnDockTakesAllShips(const FleetSpawnParams& spawnParams) {
    std::vector<ShipHullType> hullTypes;
    for (const FleetSpawnShipParams& ship : spawnParams.Ships)
        if (ship.unitClass) hullTypes.push_back(ship.unitClass->HullType);
    return spawnParams.TargetDock &&
           TradeSearchOperation::CanAllGroupUnitsDockAtUnit(hullTypes, *spawnParams.TargetDock);
}

void SpawnFleetPilot(Fleet& fleet, Unit& ship, Ref<Person> pilotPrefab) {
    const Ref<NpcPilot> pilot = WorldHelper::SpawnRandomizedNpcFromPersonPrefab(pilotPrefab, ship.GetComponents());
    if (!pilot) return Log::Warning("{0}: AIGroupSpawner failed to spawn controller", fleet);
    pilot->Init();
    // Reads the fleet's faction, so that must be set before any pilot is spawned.
    if (fleet.GetFaction()) pilot->SetCombatEfficiencyFromFactionRange(*fleet.GetFaction());
    pilot->GetSettings()->RestrictedWeaponPreference = Random::Value();
    pilot->SetFleet(fleet);
    pilot->GetPerson()->AssignFirstPilotRankIfNull();
}

}  // namespace

Ref<Fleet> FleetSpawn::SpawnGroupFromParams(const FleetSpawnParams& spawnParams) {
    const Ref<Unit> dock = spawnParams.TargetDock;
    // Without a dock, TargetSector must be set, as it is dereferenced unchecked.
    Sector& sector = *(dock ? dock->GetSector() : spawnParams.TargetSector);
    // Height is flattened to 0 in the sector's own coordinates, before the conversion to world
    // space.
    Vector3 position =
        sector.ToWorldPosition(WithY(dock ? dock->GetSectorPosition() : spawnParams.TargetSectorPosition, 0));

    const Ref<Fleet> fleet = Instantiate(*spawnParams.FleetPrefab, position, Quaternion(), sector.GetObject());
    fleet->Init();
    fleet->SetFaction(spawnParams.faction);
    if (spawnParams.HomeBase) fleet->SetHomeBaseToUnit(*spawnParams.HomeBase);

    // Decided once for the whole fleet before any ship takes a berth: either all try to dock or
    // none does.
    const bool startsDocked = SpawnDockTakesAllShips(spawnParams);
    for (const FleetSpawnShipParams& shipParams : spawnParams.Ships) {
        const Ref<Unit> ship = SpawnUnitFromParams(shipParams, position, Quaternion());
        // Advanced before the failure check, so a failed ship leaves a gap: the ships stand at
        // offsets 0, 50, 100 and so on.
        position += SpawnRowSpacing;
        if (!ship) {
            Log::Warning("{0}: AIGroupSpawner failed to spawn unit", fleet);
            continue;
        }
        ship->SetSector(sector);
        if (startsDocked && !ship->GetComponents()->TryDockInUnit(dock)) Log::Error("Failed to spawn unit at dock");
        ship->GetComponents()->InstallDefaultComponents(true);
        if (!spawnParams.ShipDesignation.empty()) ship->UnitName = spawnParams.ShipDesignation;
        SpawnFleetPilot(*fleet, *ship, shipParams.PilotPrefab);
    }
    return fleet;
}

// Returns null when no class is given. The name and cargo are applied after Init, and just to
// units that have components.
Ref<Unit> FleetSpawn::SpawnUnitFromParams(const FleetSpawnShipParams& shipParams, Vector3 worldPosition,
                                          Quaternion rotation) {
    if (!shipParams.unitClass) return {};
    const Ref<Unit> unit = Instantiate(*shipParams.unitClass->UnitPrefab, worldPosition, rotation);
    unit->Init(true);
    if (const Ref<UnitComponentHolder> ship = unit->GetComponents()) {
        if (shipParams.AddCargoLoadout) ship->AddDefaultCargoLoadout();
        if (!shipParams.ShipName.empty()) ship->SetShipName(shipParams.ShipName);
    }
    return unit;
}
