#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class Faction;
class FactionSpawnerSpawnType;
class Sector;

// A bar with a name of its own, kept by a named person who flies the faction's ship.
struct CreateBarCustomName {
    RECORD(CreateBarCustomName);

    std::string FactionName;  // also the short name
    std::string PersonName;
    bool IsMale = true;
};

class CreateBarsSeederSettings : public Component {
    COMPONENT(CreateBarsSeederSettings, Component)

public:
    std::vector<CreateBarCustomName> CustomNames;  // each used at most once
    Ref<FactionSpawnerSpawnType> FactionSpawnType;
};

// Opens the bars of a new universe: small factions, each with its bar station and the person who keeps it.
class CreateBarsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateBarsSeeder, Component)

public:
    Ref<CreateBarsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    static Ref<Faction> SeedFaction(FactionSpawnerSpawnType& spawnType, Sector& homeSector, float wealthPower,
                                    std::vector<CreateBarCustomName>& specialNames);
};
