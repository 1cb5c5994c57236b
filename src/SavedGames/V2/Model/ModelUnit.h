#pragma once

#include <list>

#include "SavedGames/V2/Model/ModelJob.h"

// The load of a cargo container, and when it goes.
struct ModelUnitCargoData {
    ModelCargoClass CargoClass{};
    int Quantity = 0;
    bool Expires = false;
    double SpawnTime = 0;
};

struct ModelUnitDebrisData {
    int ScrapQuantity = 0;
    bool Expires = false;
    double ExpiryTime = 0;
    ModelUnitClass RelatedUnitClass{};  // what it is the wreck of
};

struct ModelUnitAsteroidData {
    int RemainingYield = -1;
};

struct ModelUnitShipTraderItem {
    float SellMultiplier = 0;
    ModelUnitClass UnitClass{};
};

using ModelUnitShipTraderData = ModelItems<ModelUnitShipTraderItem>;

struct ModelUnitProjectileData {
    ModelUnit* SourceUnit = nullptr;
    ModelUnit* TargetUnit = nullptr;
    double FireTime = 0;
    float RemainingMovement = 0;
    ModelDamageType DamageType;
};

struct ModelUnitWormholeData {
    ModelUnit* TargetWormholeUnit = nullptr;
    bool IsUnstable = false;
    double UnstableNextChangeTargetTime = 0;
    Vec3 UnstableTargetPosition;
    Vec3 UnstableTargetRotation;
    ModelSector* UnstableTargetSector = nullptr;
};

// Motion in the active sector.
struct ModelUnitActiveData {
    Vec3 Velocity;
    float CurrentTurn = 0;
};

struct ModelUnitHealthData {
    bool IsDestroyed = false;
    float Health = 0;
};

struct ModelPassengerGroup {
    int Id = 0;
    ModelUnit* Unit = nullptr;  // where they are now
    ModelUnit* SourceUnit = nullptr;
    ModelUnit* DestinationUnit = nullptr;
    int PassengerCount = 0;
    double ExpiryTime = 0;
    int Revenue = 0;  // -1 until the fare has been worked out
};

// Anything in a sector: ship, station, container, asteroid, wormhole, planet or shot.
struct ModelUnit {
    int Id = 0;
    int Seed = -1;
    ModelUnitClass Class{};
    ModelSector* Sector = nullptr;
    Vec3 Position;
    Vec3 Rotation;  // Euler degrees
    ModelFaction* Faction = nullptr;
    int RpProvision = 0;
    std::optional<ModelUnitCargoData> CargoData;
    std::optional<ModelUnitDebrisData> DebrisData;
    std::optional<ModelUnitShipTraderData> ShipTraderData;
    std::optional<ModelUnitProjectileData> ProjectileData;
    std::optional<ModelUnitAsteroidData> AsteroidData;
    std::string Name;
    std::string ShortName;
    std::unique_ptr<ModelComponentUnitData> ComponentUnitData;
    std::optional<ModelUnitHealthData> HealthData;
    bool IsInvulnerable = false;
    bool AvoidDestruction = false;
    float TotalDamagedReceived = 0;
    std::list<ModelPassengerGroup> PassengerGroups;
    std::optional<ModelUnitWormholeData> WormholeData;
    std::vector<std::unique_ptr<ModelJob>> Jobs;
    std::optional<ModelUnitActiveData> ActiveData;

    // Only where they differ from the class's.
    std::optional<float> Radius;
    std::optional<float> Mass;
    std::string CustomClassName;
};

// An abandoned ship that waits to be cleared away.
struct ModelDitchedUnit {
    ModelUnit* Unit = nullptr;
    int ExpiryTime = 0;
};

struct ModelTractorerDataItem {
    ModelUnit* TractoredUnit = nullptr;
    ModelUnit* TractoringUnit = nullptr;
};
