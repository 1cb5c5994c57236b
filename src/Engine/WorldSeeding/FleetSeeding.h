#pragma once

#include <set>

#include "Common/Factions/FactionType.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Faction;
class Fleet;
class Sector;
class Unit;

// Groups every AI faction's piloted ships into fleets and sets each fleet in formation near its home base.
class CreateFleetsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateFleetsSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    static void CreatePilotsAndFleets(Faction& faction);
};

// Fills the stations that take passengers with groups waiting to travel.
class CreatePassengersSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreatePassengersSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    static void Seed(WorldBase& world);
    static void SeedAtUnit(Unit& unit);
};

// Lets every AI faction place its starting bounties on pilots of factions it dislikes.
class BountySeeder : public Component, public ISeedingLayer {
    COMPONENT(BountySeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

class OrderFleetsSeederSettings : public Component {
    COMPONENT(OrderFleetsSeederSettings, Component)

public:
    float ProbabilityOfOrderingOnSeed = 0.9f;
};

// Gives idle AI fleets their first orders, escorts last so that their charges are under way.
class OrderFleetsSeeder : public Component, public ISeedingLayer {
    COMPONENT(OrderFleetsSeeder, Component)

public:
    Ref<OrderFleetsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void OrderFleets(WorldBase& world, Faction& faction, const std::vector<Ref<Fleet>>& fleets);
};

class RandomizedFleetSeederSettings : public Component {
    COMPONENT(RandomizedFleetSeederSettings, Component)

public:
    float ProbabilityOfRandomGroupPositionWhenSeeding = 0.95f;  // times the faction type's own multiplier
};

// Moves AI fleets part of the way along their route or patrol, so that some are met in transit, and cloaks the
// fleets that would rather be unseen.
class RandomizedFleetSeeder : public Component, public ISeedingLayer {
    COMPONENT(RandomizedFleetSeeder, Component)

public:
    Ref<RandomizedFleetSeederSettings> RandomFleetSeederSettings;
    std::vector<FactionType> SpecificFactionTypes;
    std::vector<FactionType> ExcludeSpecificFactionTypes;

    void SeedLayer(WorldBase& world) override;
    void RandomizeFactionFleets(WorldBase& world, Faction& faction, const std::set<int>& fleetsToIgnore);
    static void RandomizeFleet(Fleet& fleet);
    static bool TryLerpFleet(Fleet& fleet, Sector& startSector, Vector3 startPosition, Sector& targetSector,
                             Vector3 targetPosition);
    static bool TryLerpFleet(Fleet& fleet, Sector& targetSector, Vector3 targetPosition);
};

class RandomShipDamageSeederSettings : public Component {
    COMPONENT(RandomShipDamageSeederSettings, Component)

public:
    float SpawnedShipProbabilityOfDamage = 0.125f;
    float SpawnedShipDamageMinDamage = 0.05f;  // of maximum health
    float SpawnedShipDamageMaxDamage = 0.3f;
    float SpawnedShipDamagePower = 8;  // high powers favour light damage
};

// Leaves some AI ships damaged, as if they had seen action.
class RandomShipDamageSeeder : public Component, public ISeedingLayer {
    COMPONENT(RandomShipDamageSeeder, Component)

public:
    Ref<RandomShipDamageSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void FactionSeedDamageToShips(Faction& faction);
};
