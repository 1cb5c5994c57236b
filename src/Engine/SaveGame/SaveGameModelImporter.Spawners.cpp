/*
 * Recreates fleet spawners as scene objects, with their timing, unit classes, pilots and template
 * orders. Units, sectors, factions and fleets are looked up by id and must be loaded earlier. The
 * settings and child orders are put in place first, then the spawner is initialised in its
 * restored form, and last it is linked to the fleet it had already spawned. ImportFleetOrder, also
 * used for real fleets, builds the orders.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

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

void SaveGameModelImporter170::ImportFleetSpawners() {
    for (const ModelFleetSpawner& record : savedGame->FleetSpawners) {
        const Ref<FleetSpawner> spawner = NewSceneObject<FleetSpawner>();
        SceneObject& object = spawner->GetObject();
        object.SetName(record.Name);
        object.SetRotation(ToQuaternion(record.Rotation));
        // Negative times are raised to 0 here and for the other random and minimum values.
        spawner->InitialSpawnTimeRandomness = std::max(0.0f, Finite(record.InitialSpawnTimeRandomness));
        spawner->SpawnTimeRandomness = std::max(0.0f, Finite(record.SpawnTimeRandomness));
        spawner->ShipDesignation = record.ShipDesignation;
        spawner->ShipName = record.ShipName;
        spawner->NamePrefix = record.NamePrefix;
        spawner->SpawnCounter = record.SpawnCounter;
        spawner->RespawnWhenNoObjectives = record.RespawnWhenNoObjectives;
        spawner->RespawnWhenNoPilots = record.RespawnWhenNoPilots;
        spawner->AllowRespawnInActiveScene = record.AllowRespawnInActiveScene;
        spawner->HomeBaseUnit = FindUnit(record.FleetHomeBase);
        spawner->HomeSector = engine->GetSectorById(IdOf(record.FleetHomeSector));
        spawner->faction = engine->GetFactionByid(IdOf(record.OwnerFaction));
        const Ref<Sector> sector = engine->GetSectorById(IdOf(record.Sector));
        spawner->SpawnDock = FindUnit(record.SpawnDock);
        spawner->NextSpawnTime = Finite(record.NextSpawnTime);
        spawner->MinTimeBeforeSpawn = std::max(0.0f, Finite(record.MinTimeBeforeSpawn));
        // The maximum is never allowed below the minimum, so the range stays usable: a saved
        // minimum of 30 and maximum of 10 give 30 for both.
        spawner->MaxTimeBeforeSpawn = std::max(spawner->MinTimeBeforeSpawn, Finite(record.MaxTimeBeforeSpawn));
        spawner->MinUnitCount = record.MinGroupUnitCount;
        spawner->MaxUnitCount = record.MaxGroupUnitCount;
        // The dock takes precedence over the sector as parent. With neither, the spawner stays at
        // the top of the scene.
        if (spawner->SpawnDock)
            object.SetParent(spawner->SpawnDock->GetObject());
        else if (sector)
            object.SetParent(sector->GetObject());
        // The saved position is an offset within the sector, even if the spawner hangs under a
        // dock. It is set after the parent, as a world position; without a sector the offset is
        // used as it stands.
        const Vector3 offset = Finite(ToVector3(record.Position));
        object.SetPosition(sector ? sector->ToWorldPosition(offset) : offset);
        for (const ModelUnitClass id : record.UnitClasses)
            if (const Ref<UnitClass> unitClass = engine->GetUnitClassById(static_cast<int>(id)))
                spawner->UnitClasses.push_back(unitClass);
        for (const std::string& name : record.PilotResourceNames)
            if (const Ref<Person> pilot = EngineKVO::LoadPerson(name)) spawner->PilotPrefabs.push_back(pilot);
        if (!record.FleetResourceName.empty()) spawner->Prefab = EngineKVO::LoadFleet(record.FleetResourceName);
        // These orders belong to no fleet yet, so an empty one is passed. They become children of
        // the spawner before it is initialised. An order that cannot be built is skipped here,
        // whereas for a real fleet it stops the import.
        for (const auto& saved : record.Orders) {
            const Ref<FleetOrder> order = saved ? ImportFleetOrder(*saved, {}) : Ref<FleetOrder>();
            if (!order) continue;
            order->GetObject().SetParent(object, Keep::LocalPose);
            order->GetObject().SetLocalPosition({});
        }
        // The saved spawn time is the time itself, not a delay from now.
        spawner->InitRestored();
        // If no fleet with the saved id exists, the spawner gets a null group.
        spawner->SetSpawnedGroup(engine->GetFleetByid(IdOf(record.SpawnedFleet)));
    }
}
