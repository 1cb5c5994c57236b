#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class FactionSpawnSettings;
class FactionTypeInfo;
class Sector;
enum class FactionType;

// Brings new factions into the universe during play.
class FactionSpawner : public Component {
    COMPONENT(FactionSpawner, Component)

public:
    Ref<FactionSpawnSettings> Settings;
    double NextFactionSpawnTime = 0;  // scenario time
    double NextFreelancerSpawnTime = 0;

    static Ref<Sector> GetBestHomeSectorForNewFactionType(const FactionTypeInfo& typeInfo, bool isMajorFaction);
    static void AssignFactionName(Faction& faction, FactionType type);
};
