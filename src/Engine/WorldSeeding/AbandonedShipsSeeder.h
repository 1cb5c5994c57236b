#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class GasCloudClass;
class Sector;
class Unit;
class UnitClass;

// How often, and where, derelict ships are left about a new universe.
class AbandonedShipsSeederSettings : public Component {
    COMPONENT(AbandonedShipsSeederSettings, Component)

public:
    std::vector<Ref<GasCloudClass>> SpawnInGasCloudClasses;  // the clouds that derelicts may hide in
    float ProbabilityOfSpawnInGasCloud = 0.8f;
    float BaseProbability = 0;              // per try
    float LowSecurityProbability = 0.15f;   // added, times (1 - security)
    float FringeSectorProbability = 0.15f;  // added, times the fringe rating
    int MaxIterationsPerSector = 3;
    float MaxSectorSecurity = 0.5f;
    float MinShipHealth = 0.1f;
    float MaxShipHealth = 0.3f;
    float MinShipHealthPower = 0.5f;  // in the farthest fringe
    float MaxShipHealthPower = 2;     // in controlled space
    float MinComponentHealth = 0.05f;
    float MaxComponentHealth = 0.4f;
    float MinShieldHealth = 0;
    float MaxShieldHealth = 0.25f;
    float ProbabilityOfShieldBeingUp = 0.4f;  // per facing
    float SmallShipFactor = 4;                // how much secure sectors favour small classes
    float ProbabilityOfAllComponentsOff = 0.75f;
    float ProbabilityOfIndividualComponentsOff = 0.5f;
    float MinDistanceFromOtherShipsAndStations = 2000;
};

// One class that a derelict may be.
struct NewDerilectShipItem {
    Ref<UnitClass> unitClass;
    float Weight = 0;
};

// Leaves wrecked, ownerless ships for anyone to claim in the lawless and far sectors of a new universe.
class AbandonedShipsSeeder : public Component, public ISeedingLayer {
    COMPONENT(AbandonedShipsSeeder, Component)

public:
    Ref<AbandonedShipsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void SeedShips(const AbandonedShipsSeederSettings& settings);

    static std::vector<Ref<UnitClass>> GetUnitClasses();
    static void GetWeightedClassesNonAlloc(const std::vector<Ref<UnitClass>>& unitClasses, const Sector& sector,
                                           const AbandonedShipsSeederSettings& settings,
                                           std::vector<NewDerilectShipItem>& list, float maxShipMoneyValue);
    static float GetMaxSaleCost(const Sector& sector, float maxShipMoneyValue);  // a class must cost less
    static float GetUnitClassWeight(const UnitClass& unitClass, const AbandonedShipsSeederSettings& settings,
                                    const Sector& sector);
    static float GetTryProbability(const Sector& sector,
                                   const AbandonedShipsSeederSettings& settings);  // 0 where none may lie
    static Vector3 GetSectorPosition(Sector& sector, const AbandonedShipsSeederSettings& settings,
                                     const UnitClass& unitClass);
    static bool AnyShipsOrStationsNearPosition(Sector& sector, Vector3 sectorPosition, float checkRadius);
    static Ref<Unit> CreateAndSetupUnit(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition,
                                        const AbandonedShipsSeederSettings& settings);
    static void RandomizeComponentHealth(Unit& unit, const AbandonedShipsSeederSettings& settings);
    static void RandomizeShieldHealth(Unit& unit, const AbandonedShipsSeederSettings& settings);
};
