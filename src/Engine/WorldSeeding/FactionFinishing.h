#pragma once

#include <optional>

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class Faction;
class Person;

// Gives every AI faction without a leader one.
class FactionLeaderSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionLeaderSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Rebuilds every faction's list of places to trade, so that the layers after it see what was seeded so far.
class FactionRecacheValidTraderTargetSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionRecacheValidTraderTargetSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Gives factions that know of each other a starting opinion of each other, and starts the wars that some AIs
// always wage.
class FactionRelationSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionRelationSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    static std::optional<float> SeedOpinionForFaction(Faction& faction, Faction& other);
    static float GetChanceOfSeedingOpinion(Faction& faction, Faction& other, int jumpDistance);
};

// Turns a sector's light a quarter turn when it shines almost along the line to the sector's main planet, so that
// the planet is lit from the side.
class FudgeSectorLightDirectionSeeder : public Component, public ISeedingLayer {
    COMPONENT(FudgeSectorLightDirectionSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Works out every sector's security level at once.
class SetAllSecurityLevelsSeeder : public Component, public ISeedingLayer {
    COMPONENT(SetAllSecurityLevelsSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Placeholders that a scene may list; they check nothing yet.
class ValidateOwnedUnitsAreReachableSeeder : public Component, public ISeedingLayer {
    COMPONENT(ValidateOwnedUnitsAreReachableSeeder, Component)

public:
    void SeedLayer(WorldBase&) override {}
};

class ValidateUnitsOutOfBoundsSeeder : public Component, public ISeedingLayer {
    COMPONENT(ValidateUnitsOutOfBoundsSeeder, Component)

public:
    void SeedLayer(WorldBase&) override {}
};
