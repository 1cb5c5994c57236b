#pragma once

#include <map>
#include <set>

#include "Common/DateTime.h"
#include "Common/Enum.h"
#include "Common/Version.h"
#include "Math/Random.h"
#include "Platform/Scene/Component.h"

class DialogBase;
class DialogStage;
class EngineKVO;
class Faction;
class Fleet;
class GamePlayer;
class MessageTemplate;
class Mission;
class MissionObjective;
class Person;
class ScenarioInfo;
class ScenarioOptions;
class Sector;
class Unit;
class WorldPlayerPermissions;
class WorldSeeder;
struct ScenarioLoadData;
struct SceneLoad;

// Where a scenario stands: its intro, play, its closing moments, or over.
enum class ScenarioState { Intro = 0, Playing = 1, Completing = 2, Complete = 3 };
ENUM_NAMES(ScenarioState, Intro, Playing, Completing, Complete)

// The controller of one scenario scene. It brings up the engine, builds a new game or loads a saved one, and takes
// the scenario from its intro to victory or defeat. Scenarios vary by overriding its virtual operations.
class WorldBase : public Component {
    COMPONENT(WorldBase, Component)

public:
    static constexpr int Scenario_Sandbox = 9952;
    static constexpr int Scenario_Unchartered = 4000;

    // The request that the next world starts from. None starts a new game of that world's own scenario.
    static std::shared_ptr<ScenarioLoadData> LoadData;

    Event<WorldBase&> NewGame;
    Event<WorldBase&> Initialised;  // for new and loaded games alike

    // The scenario
    Ref<ScenarioInfo> scenarioInfo;
    std::string ScenarioTitle;
    std::string ScenarioAuthor;
    std::string ScenarioAuthoringTool;
    std::string ScenarioDescription;
    int ScenarioDateYear = 2236;
    int ScenarioDateMonth = 1;
    int ScenarioDateDay = 1;
    int ScenarioDateHour = 0;
    int ScenarioDateMinute = 0;

    // A new game
    Ref<SceneObject> NewGameRoot;  // holds everything that the scene authors by hand
    Ref<WorldSeeder> Seeder;
    Ref<GamePlayer> InitialPlayer;
    Ref<Sector> InitialSector;  // when there is no InitialPlayer
    Ref<GamePlayer> PlayerPrefab;
    Ref<Faction> PlayerFaction;
    int RespawnCredits = 10000;  // negative leaves a new player's credits alone
    double MinTimeBeforeFactionSpawn = 120;
    bool GivePlayerDefaultTitleOnNewGame = false;
    bool GivePlayerDefaultFactionNameOnNewGame = false;
    bool StartAsPilotIfPossible = true;

    // Rules
    bool AITradePurchaseRequiresCredits = true;
    float AIRequisitionPointMultiplier = 1;
    bool AllowFactionRetire = true;
    bool AllowFactionShipsBuild = true;
    bool AllowFactionStationBuild = true;
    float CheckObjectivesCompleteInterval = 2;  // seconds
    bool CompleteWhenNoObjectivesLeft = false;
    float CompletionInterval = 5;  // seconds from Completing to Complete
    float GateDistance = 3000;
    bool GenerateUnitLoot = true;
    bool ShowQuickTractorButtonForIncompatible = true;
    bool UsePilotNamesAsDesignations = true;
    bool UseScenarioMusic = true;

    // This run
    bool CanLoadLastSave = false;
    bool HasCheated = false;
    bool LoadFailed = false;
    int SaveGameCount = 0;
    float TimeInitialized = 0;
    Version CreatedVersion;
    std::set<int> FleetsBeforeSeed;  // ids of the authored fleets
    RandomGenerator SeederRandom;    // made from a new game's seed

    Ref<EngineKVO> GetEngine() const { return engine; }
    bool HasInitialised() const { return hasInitialised; }  // also after a failed start
    std::shared_ptr<ScenarioLoadData> GetLastLoadedData() const { return lastLoadedData; }
    float GetTimeSinceInitialization() const;
    DateTime GetScenarioStartDateTime() const;

    // Permissions and options
    const WorldPlayerPermissions& GetPermissions() const;  // the game's defaults unless the world has its own
    WorldPlayerPermissions& GetOwnPermissions();           // for changing them: never the shared defaults
    Ref<ScenarioOptions> GetScenarioOptions() const;       // none before the seeder has settings
    void ApplyScenarioOptions();
    bool CanEnterShipFromAnyDistance() const;

    // Authored content by id; none for an unknown id
    void FindMessages(SceneObject& root);
    void FindDialogStages(SceneObject& root);
    void FindDialogs(SceneObject& root);
    Ref<MessageTemplate> GetMessageDataById(int id) const;
    Ref<DialogStage> GetDialogStageById(int id) const;
    Ref<DialogBase> GetDialogById(int id) const;
    const std::map<int, Ref<DialogBase>>& GetDialogsById() const { return dialogsById; }

    // Steps of the start that seeding and tools run on their own
    static void InitNewGameUnit(Unit& unit);
    static void ValidateNewGameUnit(Unit& unit);
    void OnInitNewGamePerson(Person& person);
    void DestroyNewGameUnits();
    void CalculateSectorSecurityLevels();
    void CalculateSectorControl();
    static void CalculateSectorControl(Sector& sector);
    static Ref<Faction> GetSectorControllingFaction(const Sector& sector);
    void CacheAllFactionValidTraders();
    void DiscoverStationsAndFactionsInRange();
    void RefreshElapsedGameWorldDays();
    void ValidateTraderPrices();
    void NameFactionIfNeeded(Faction& faction);
    void AutoAssignShipNames();
    static std::set<int> GetWorldFleets(const WorldBase& world);

    // Winning and losing
    ScenarioState GetObjectiveState() const { return objectiveState; }
    void SetObjectiveState(ScenarioState state);
    bool GetScenarioSuccess() const { return scenarioSuccess; }
    void SetPlayingScenario(bool playing);
    void OnScenarioCompleting(bool success);
    void ForceWin() { OnScenarioCompleting(true); }
    void ForceFail() { OnScenarioCompleting(false); }
    void NotifyPlayerRequireExit(bool continueScenario);
    void NotifyPlayerRequireRetry();
    void ReactiveQuickMsgr();
    void OnCombatDifficultyChanged();

    // Missions
    int GetActiveMissionCount() const;
    bool HasIncompleteMissions() const;
    virtual bool CanCompleteMission(Mission& mission) const;
    virtual void OnMissionObjectiveComplete(Mission& mission, MissionObjective& objective, bool success);
    virtual void OnMissionComplete(Mission& mission, bool success);

    // The player's life and death
    Ref<GamePlayer> SpawnNewPlayer();
    virtual bool OnAboutToKillPerson(Person& person);  // false keeps the person alive
    virtual bool OnAboutToKillLocalPlayer(Person& person);
    void NotifyLocalPlayerKilled() { OnLocalPlayerKilled(); }
    bool RespawnOnDeath() const;
    bool TryRespawn(Person& person);
    Ref<Unit> FindPlayerRespawnUnit(Person& person) const;
    static Ref<Unit> GetBestRespawnShipInSector(Sector& sector, Person& person);
    static Ref<Unit> GetBestRespawnStationInSector(Sector& sector, Person& person, Ref<Faction> personFaction);
    void DestroyPlayerEnemies();
    virtual void OnPlayerFleetCreated(Fleet&) {}
    virtual void OnPlayerUnitChanged(EngineKVO&, Ref<Unit> /*oldUnit*/) {}

protected:
    void OnCreated() final;
    void OnUpdate() final;

    // The start, in order
    virtual void OnAwake() {}
    virtual std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData();
    virtual void ApplyFactionSetupOnNewGame();
    virtual void SeedWorldOnNewGame();
    virtual void OnNewGame() {}
    virtual void OnLoadGame();
    virtual void OnInit();

    // Play
    virtual void update() {}  // every frame once the world has started
    virtual void OnUnitDestroyed(Unit& unit);
    virtual void OnUnitKilled(Unit&, Ref<Faction> /*attackerFaction*/) {}
    virtual void OnStateChanged(ScenarioState /*oldState*/) {}
    virtual void OnLocalPlayerKilled();
    virtual void OnScenarioCompleted();
    virtual void ExitScenario();
    virtual bool requestRespawn(Ref<Unit> playerUnit);
    virtual Ref<GamePlayer> SpawnNewPlayerInternal();

    void DiscoverStaticUnitsInCurrentScene();
    void DiscoverStationUnitsInScene();
    void DiscoverNormalJumpGatesInScene();
    // The pilot's title and the faction's names that the player chose for a new game.
    void ApplyDefaultPlayerNames();

    Ref<EngineKVO> engine;

private:
    void StartWhenEngineIsReady();
    void Init();
    void AttachToEngine();
    void PrepareScenario();
    void OnNewGameStarting();
    void LoadSavedGame();
    void ShuffleNames(RandomGenerator& random);
    void ScheduleFactionSpawns();
    void FixRandomSeed();
    void SetInitialScene();
    void NamePeople();
    void FixIncorrectScenarioInfo();

    void InitNewGameObjects();
    void InitMissions(SceneObject& root);
    void InitNewGameUnits();
    void InitNewGameWormholes();
    void InitNewGameSector(Sector& sector);
    static void FindTriggerGroups(SceneObject& root);

    void OnWorldInitSuccessful(bool isLoadedGame);
    void RaiseInitialised();
    void RemoveInvalidRotations();
    void StartPlayerAsPilotIfPossible();
    void CreateAndInitFactions();
    void ApplyDefaultPlayerFactionName();
    void SpreadPeriodicWork();
    void RandomizeTradeSearchStartTimes();
    void RandomizeFactionIntelScanStartTimes();
    void PerformImmediateScanFromAllUnits(bool notifyNewUnits);

    void UpdatePlaying();
    void GrantFactionIncome();
    void UpdateActiveMissions();

    Ref<WorldPlayerPermissions> permissions;
    std::shared_ptr<ScenarioLoadData> lastLoadedData;
    std::map<int, Ref<DialogBase>> dialogsById;
    std::map<int, Ref<DialogStage>> dialogStagesById;
    std::map<int, Ref<MessageTemplate>> messageTemplatesById;
    std::shared_ptr<const SceneLoad> engineSceneLoad;
    bool hasInitialised = false;
    ScenarioState objectiveState = ScenarioState::Intro;
    bool scenarioSuccess = false;
    float completionTime = 0;
    float nextCheckObjectives = 0;
    int elapsedGameDays = 0;            // the last day for which factions were paid
    int minCombatDifficultyIndex = -1;  // the easiest level played at during this run
};
