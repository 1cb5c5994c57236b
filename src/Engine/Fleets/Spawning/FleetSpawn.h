#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Fleet;
class Person;
class Sector;
class Unit;
class UnitClass;

// One ship of a fleet to be spawned: its class, name, pilot and whether it comes loaded.
struct FleetSpawnShipParams {
    RECORD(FleetSpawnShipParams);

    Ref<Person> PilotPrefab;
    std::string ShipName;
    Ref<UnitClass> unitClass;
    bool AddCargoLoadout = true;
};

struct FleetSpawnParams {
    RECORD(FleetSpawnParams);

    Ref<Faction> faction;
    Ref<Fleet> FleetPrefab;
    Ref<Unit> HomeBase;
    Ref<Sector> HomeSector;
    std::string ShipDesignation;
    std::vector<FleetSpawnShipParams> Ships;
    Ref<Unit> TargetDock;  // when set, it takes the place of the sector and position
    Vector3 TargetSectorPosition;
    Ref<Sector> TargetSector;
};

struct FleetTarget {
    Vector3 Position;
    Quaternion TargetRotation;
};

// Creates a whole fleet, with its ships and pilots, from a description.
namespace FleetSpawn {

Ref<Fleet> SpawnGroupFromParams(const FleetSpawnParams& spawnParams);
Ref<Unit> SpawnUnitFromParams(const FleetSpawnShipParams& shipParams, Vector3 worldPosition, Quaternion rotation);

}  // namespace FleetSpawn
