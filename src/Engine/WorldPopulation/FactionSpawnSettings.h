#pragma once

#include "Platform/Scene/Component.h"

class FactionSpawnerSpawnType;

// How often new factions appear during play, and every kind of faction that may be seeded or spawned.
class FactionSpawnSettings : public Component {
    COMPONENT(FactionSpawnSettings, Component)

public:
    float TimeBetweenFactionSpawns = 600;      // seconds after a major faction was chosen
    float TimeBetweenMinorFactionSpawns = 60;  // seconds after a freelancer was chosen
    std::vector<Ref<FactionSpawnerSpawnType>> FactionTypes;
};
