#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class FactionSpawnSettings;
class FactionSpawnerSpawnType;
class FactionTypeInfo;
class Person;
class Sector;
enum class FactionSpawnNumFactionsCountType;
enum class FactionType;

// Brings new factions into the universe during play: a major one now and then, a freelancer more often. Its static
// operations create, fund and name a faction from a spawn type, for the seeding layers as well.
class FactionSpawner : public Component {
    COMPONENT(FactionSpawner, Component)

public:
    Ref<FactionSpawnSettings> Settings;
    double NextFactionSpawnTime = 0;  // scenario time
    double NextFreelancerSpawnTime = 0;

    Ref<Faction> Spawn(FactionSpawnerSpawnType& spawnType);
    bool TrySpawnFromType(FactionSpawnerSpawnType& spawnType);
    Ref<FactionSpawnerSpawnType> GetNewFactionSpawnType(bool freelancer) const;

    // Creating and naming
    static Ref<Faction> CreateFactionAndAIAndAssignName(FactionSpawnerSpawnType& spawnType);
    static Ref<Faction> CreateFactionAndAI(FactionSpawnerSpawnType& spawnType);
    static void AssignNewFactionName(FactionSpawnerSpawnType& spawnType, Faction& faction);
    static void AssignFactionName(Faction& faction, FactionType type);
    static bool TryAssignFactionNameFromPilotName(Faction& faction);
    static Ref<Person> FindSingleFactionPilot(Faction& faction);
    static void AssignFactionNameFromPilotName(Faction& faction, Person& pilot);
    static void SetSpawnedFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction);
    static float GetRandomTradeEfficiency();

    // Where and how many
    static Ref<Sector> GetBestHomeSectorForNewFactionType(const FactionTypeInfo& typeInfo, bool isMajorFaction);
    static int GetRequiredFactionCountOfType(const FactionSpawnerSpawnType& spawnType);
    static int GetRequiredFactionCountFromCountTYpe(FactionSpawnNumFactionsCountType countType);

    // Team colours
    static bool ShouldApplyTeamColour(Faction& faction);
    static Colour GetTeamColour(const Faction& faction);
    static void ApplyTeamColour(Faction& faction);

protected:
    void OnUpdate() override;
};
