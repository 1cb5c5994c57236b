#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Faction;
class FactionSpawnerSpawnType;
class Sector;
class Unit;
class UnitClass;

// How many bandit ships are scattered over the sectors of a new universe, and how strong they are.
class BanditSprinklerSeederSettings : public Component {
    COMPONENT(BanditSprinklerSeederSettings, Component)

public:
    Ref<FactionSpawnerSpawnType> BanditsSpawnType;
    float MinShipCombatRating = 0.5f;  // ceiling per ship
    float MaxShipCombatRating = 20;
    float ShipCombatRatingPower = 2;
    int MinShipCount = 3;  // per sector
    int MaxShipCount = 8;
    float ShipCountPower = 1.2f;
    float ProbabilityOfSpawnMultiplierMin = 0.1f;
    float ProbabilityOfSpawnMultiplierMax = 0.9f;
    float ProbabilityOfBounty = 0.75f;
    float ProbabilityOfBountyKnownPosition = 0.5f;
    bool ManualHostileWithAll = false;
    float MinSectorDistanceMultiplier = 0.7f;
    float MaxSectorDistanceMultiplier = 0.9f;
};

// Leaves small bands of bandits outside the gate ring of insecure sectors, each ship guarding its own spot.
class BanditSprinklerSeeder : public Component, public ISeedingLayer {
    COMPONENT(BanditSprinklerSeeder, Component)

public:
    Ref<BanditSprinklerSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void SeedInSector(Sector& sector, const std::vector<Ref<UnitClass>>& possibleShipClasses);
    static Ref<Unit> SprinkleAtPosition(Sector& sector, Faction& faction, Vector3 position, UnitClass& shipClass);
};
