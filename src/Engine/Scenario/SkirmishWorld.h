#pragma once

#include <utility>

#include "Engine/Scenario/WorldBase.h"
#include "Math/Vector.h"

class CargoClass;
class Fleet;
class NpcPilot;
class PilotRankingSystem;
class SkirmishScenarioParams;
class ProjectileClass;
struct SkirmishScenarioData;
struct SkirmishTeamParamsItem;

// A fight between teams in one sector. Each team gets its own faction and fleet on a circle around the centre,
// facing inwards; the player flies the first ship of the first team, and every team is at war with every other.
class SkirmishWorld : public WorldBase {
    COMPONENT(SkirmishWorld, WorldBase)

public:
    // Ammunition the player's guns take, each cargo class once, in the order its turrets were found.
    using AmmunitionList = std::vector<std::pair<Ref<CargoClass>, Ref<ProjectileClass>>>;

    Ref<PilotRankingSystem> pilotRankingSystem;
    Vector3 PlayerUnitFudgePosition{0, 0, -200};
    float MinNpcRestrictedWeaponUsage = 0.1f;
    float MaxNpcRestrictedWeaponUsage = 0.5f;
    std::vector<Ref<Faction>> activeAIFactions;  // in team order
    Ref<Faction> AIFactionPrefab;
    Ref<Person> AIPilotPrefab;
    Ref<SkirmishScenarioParams> DefaultLoadData;  // the line-up used when none or an invalid one was given
    Ref<Fleet> FleetPrefab;
    int MaxShipLootCount = 3;
    int MaxShipLootInstances = 3;
    int MinShipLootCount = 1;
    int MinShipLootInstances = 1;
    float TeamDistanceFromOrigin = 1000;
    float ShipLootProbability = 0.25f;

    static bool IsScenarioDataValid(const SkirmishScenarioData* data);
    std::shared_ptr<SkirmishScenarioData> GetScenarioData() const { return scenarioData; }
    const AmmunitionList& GetPlayerCompatibleCargoClasses() const { return playerCompatibleCargoClasses; }

    void CreateTeamsAndShips();
    void SetupDiplomacy() { SetFactionsAtWar(); }
    void SetFactionsAtWar();
    void PopulatePlayerCompatibleCargoClasses();
    void CreateLootItemsForDestroyedUnits(Unit& unit);
    Ref<Fleet> CreateFleetAndShips(int teamIndex, int teamCount, Faction& faction,
                                   const std::vector<SkirmishTeamParamsItem>& ships);
    Ref<Unit> CreateUnit(const SkirmishTeamParamsItem& item);
    Ref<GamePlayer> CreatePlayer();
    Ref<Person> CreateNpcPerson(Faction& faction);
    Ref<NpcPilot> CreateNpcPilot(Person& person);
    void CreateNpcShips(Fleet& fleet, const std::vector<SkirmishTeamParamsItem>& ships, Vector3 position,
                        Quaternion rotation);
    Ref<Unit> spawnUnit(const SkirmishTeamParamsItem& item, Ref<Sector> sector);

    void OnPlayerFleetCreated(Fleet& fleet) override;
    void OnPlayerUnitChanged(EngineKVO& engine, Ref<Unit> oldUnit) override;

protected:
    std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData() override;
    void OnNewGame() override;
    void update() override;
    void OnUnitDestroyed(Unit& unit) override;

private:
    std::shared_ptr<SkirmishScenarioData> MakeDefaultData() const;
    void AnnounceFieldWonAfter(const Unit& destroyed);

    AmmunitionList playerCompatibleCargoClasses;
    std::shared_ptr<SkirmishScenarioData> scenarioData;
    bool fieldWonAnnounced = false;
};
