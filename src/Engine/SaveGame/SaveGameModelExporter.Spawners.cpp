/*
 * Saves the fleet spawners: where they stand, their timing and limits, what they spawn, and the
 * orders they give. Classes are stored by id, pilots and the fleet prefab by object name, and the
 * home base, sector, faction, dock and spawned fleet as pointers to records from earlier passes.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

using namespace SaveGameValues;

void SaveGameModelExporter::ExportFleetSpawners() {
    // Removes empty entries from the engine's own list, because the loop dereferences each spawner
    // unchecked.
    std::erase_if(engine->FleetSpawners, [](const Ref<FleetSpawner>& spawner) { return !spawner; });
    for (const Ref<FleetSpawner>& spawner : engine->FleetSpawners) {
        // Filled in place. The reference is used only within its own turn of the loop, before the
        // next record is added.
        ModelFleetSpawner& record = savedGame.FleetSpawners.emplace_back();
        const SceneObject& object = spawner->GetObject();
        record.Name = object.GetName();
        // Sectors are placed anew on loading: what lasts is the offset from the sector's origin.
        const Ref<Sector> sector = spawner->GetSector();
        // With an unrotated sector at (1000, 0, 0), a spawner at (1050, 0, 20) is saved as (50, 0,
        // 20). Without a sector the position is saved as it stands.
        record.Position = ToVec3(sector ? sector->ToLocalPosition(object.GetPosition()) : object.GetPosition());
        record.Rotation = ToVec4(object.GetRotation());
        record.InitialSpawnTimeRandomness = spawner->InitialSpawnTimeRandomness;
        record.SpawnTimeRandomness = spawner->SpawnTimeRandomness;
        record.ShipDesignation = spawner->ShipDesignation;
        record.ShipName = spawner->ShipName;
        record.NamePrefix = spawner->NamePrefix;
        record.SpawnCounter = spawner->SpawnCounter;
        record.RespawnWhenNoObjectives = spawner->RespawnWhenNoObjectives;
        record.RespawnWhenNoPilots = spawner->RespawnWhenNoPilots;
        record.AllowRespawnInActiveScene = spawner->AllowRespawnInActiveScene;
        record.FleetHomeBase = GetModelUnit(spawner->HomeBaseUnit);
        record.FleetHomeSector = GetModelSector(spawner->HomeSector);
        record.OwnerFaction = GetModelFaction(spawner->faction);
        record.Sector = GetModelSector(sector);
        record.SpawnDock = GetModelUnit(spawner->SpawnDock);
        record.NextSpawnTime = spawner->NextSpawnTime;
        record.MinTimeBeforeSpawn = spawner->MinTimeBeforeSpawn;
        record.MaxTimeBeforeSpawn = spawner->MaxTimeBeforeSpawn;
        record.MinGroupUnitCount = spawner->MinUnitCount;
        record.MaxGroupUnitCount = spawner->MaxUnitCount;
        // Null when the spawner has no fleet at present, or when that fleet has no record.
        record.SpawnedFleet = GetModelFleet(spawner->GetSpawnedGroup());
        // An empty class is kept as -1, so the list keeps its length and places: 7, none, 9
        // becomes 7, -1, 9. Empty pilots below are dropped instead.
        for (const Ref<UnitClass>& unitClass : spawner->UnitClasses)
            record.UnitClasses.push_back(ModelUnitClass{unitClass ? unitClass->UniqueID : -1});
        for (const Ref<Person>& pilot : spawner->PilotPrefabs)
            if (pilot) record.PilotResourceNames.push_back(pilot->GetObject().GetName());
        if (spawner->Prefab) record.FleetResourceName = spawner->Prefab->GetObject().GetName();
        // These records are owned by the spawner's record, not by a fleet's collection. No list
        // for log lines is passed, since this runs after the threaded pass over the fleets and can
        // log directly.
        for (const Ref<FleetOrder>& order : spawner->GetObjectives())
            if (order) record.Orders.push_back(ExportFleetOrder(*order));
    }
}
