/*
 * Takes the world from a loading engine scene to a running scenario. Once the engine has
 * initialised or failed, the world attaches to it, settles the scenario and the load request, and
 * then builds a new game or loads a save; both paths end in the same final step. Exceptions on the
 * way reach one handler, which marks the load as failed and reports it. The order within a new
 * game matters: the seed is fixed first, authored objects are initialised before seeding, and
 * people are named and faction AIs started after it.
 */
#include "Engine/Scenario/WorldBase.h"

#include <random>

#include "Engine/Application/GameController.h"
#include "Engine/Application/Versioning.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/StationBuildDistanceValidator.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Factions/Relations/FactionSetup.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Application.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Strings.h"

namespace {

void ValidateStationDistancesInDevelopment(EngineKVO& engine) {
    if (Application::IsDevelopmentBuild()) engine.stationBuildDistanceValidator->Validate();
}

}  // namespace

// OnUpdate calls this each frame until hasInitialised is set. It returns early while the engine
// scene is loading, and while an engine exists that has neither initialised nor recorded a
// failure.
void WorldBase::StartWhenEngineIsReady() {
    if (!GameController::Instance() || !engineSceneLoad->IsDone) return;
    const Ref<EngineKVO> candidate = EngineKVO::Instance();
    if (candidate && !candidate->HasInitialized() && !candidate->GetInitFailure()) return;
    try {
        if (!candidate && engineSceneLoad->Failure) throw *engineSceneLoad->Failure;
        if (!candidate) throw std::runtime_error("The engine scene could not be loaded");
        // Must come first: it sets the engine member, which the next line and the whole of Init
        // read.
        AttachToEngine();
        if (const std::exception_ptr& failure = engine->GetInitFailure()) std::rethrow_exception(failure);
        Init();
    } catch (const std::exception& error) {
        // Keeps OnUpdate from running play on a half-built world.
        LoadFailed = true;
        // The path is copied out before the reset empties LoadData. Clearing the static request
        // keeps the next world from picking up the one that has just failed.
        const std::string savePath = LoadData ? LoadData->FullSaveGamePath : std::string();
        LoadData.reset();
        if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get())
            loader->ReportStartFailure(error, savePath);
        else
            Log::Error("Failed to start game: {0}", error.what());
    }
    // Set after a failure too, or the start would be tried again on the next frame.
    hasInitialised = true;
}

void WorldBase::AttachToEngine() {
    engine = EngineKVO::Instance();
    engine->SetWorld(this);
    engine->UnitKilled.Subscribe(*this, [this](EngineKVO&, Unit& unit, Ref<Sector>, Ref<Unit>, Ref<Faction> attacker) {
        OnUnitKilled(unit, attacker);
    });
    engine->UnitDestroyed.Subscribe(*this, [this](EngineKVO&, Unit& unit) { OnUnitDestroyed(unit); });
}

void WorldBase::Init() {
    Time::SetScale(1);
    Log::Info("Initialising World...");
    if (!Seeder) Seeder = NewSceneObject<WorldSeeder>(GetObject());
    // The default settings are copied under the seeder, so changes made for this world do not
    // reach the shared ones.
    if (!Seeder->Settings)
        Seeder->Settings = Instantiate(*GameSettings::Current().DefaultWorldSeedSettings, Seeder->GetObject());
    // Indexed for new and loaded games alike, and before the split below, because loading a save
    // destroys NewGameRoot.
    FindMessages(*NewGameRoot);
    FindDialogStages(*NewGameRoot);
    FindDialogs(*NewGameRoot);
    engine->SetAllScenesActive(true);
    PrepareScenario();

    // A request without a path still means a new game, and may carry a scenario, a seed or seed
    // settings.
    const bool isLoadedGame = LoadData && !LoadData->FullSaveGamePath.empty();
    if (isLoadedGame) {
        LoadSavedGame();
    } else {
        Log::Info("World did not find any savegame data. Calling OnNewGAme");
        OnNewGameStarting();
    }
    OnWorldInitSuccessful(isLoadedGame);
}

// The request's scenario wins over the scene's own, and the controller's custom one serves only
// when the scene has none. Afterwards lastLoadedData is set, which the seeding steps rely on.
void WorldBase::PrepareScenario() {
    if (!scenarioInfo) scenarioInfo = GameController::Instance()->CustomScenarioInfo;
    if (LoadData && LoadData->scenarioInfo) scenarioInfo = LoadData->scenarioInfo;
    // Shared with LoadData, not copied, so a seed written here later also shows in the request.
    lastLoadedData = LoadData;
    if (!lastLoadedData) {
        lastLoadedData = CreateDefaultLoadData();
        lastLoadedData->SaveVersion = EngineIO::SaveVersion;
    }

    if (!scenarioInfo) return Log::Warning("World does not have a scenario info");
    ScenarioDateYear = scenarioInfo->DateYear;
    ScenarioDateMonth = scenarioInfo->DateMonth;
    ScenarioDateDay = scenarioInfo->DateDay;
    ScenarioDateHour = scenarioInfo->DateHour;
    ScenarioDateMinute = scenarioInfo->DateMinute;
}

// Called after scenarioInfo is settled, so the default request names the scenario in play.
std::shared_ptr<ScenarioLoadData> WorldBase::CreateDefaultLoadData() {
    const auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenarioInfo;
    return loadData;
}

void WorldBase::OnNewGameStarting() {
    FixRandomSeed();
    CreatedVersion = Versioning::Version;
    ScheduleFactionSpawns();
    InitNewGameObjects();
    ApplyFactionSetupOnNewGame();
    Log::Info("Populating economy: Found {0} traders", engine->Traders.size());
    SeedWorldOnNewGame();
    SetInitialScene();

    // Comes after seeding, so that factions added by the seeder are covered as well.
    for (const Ref<Faction>& faction : engine->GetFactions()) faction->PowerUpStations();
    NamePeople();
    // Walks a copy, so an AI that adds or removes a faction cannot upset the loop.
    for (const Ref<Faction>& faction : std::vector(engine->GetFactions())) {
        if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) ai->OnNewGame();
    }
    OnNewGame();
    NewGame(*this);

    // Moves the authored objects out to the top level. The copy is needed because each SetParent
    // changes the root's list of children.
    for (const Ref<SceneObject>& child : std::vector(NewGameRoot->GetChildren())) child->SetParent({});
    ValidateStationDistancesInDevelopment(*engine);
}

// The seed stays in the request, so that a retry builds the same universe.
void WorldBase::FixRandomSeed() {
    // A reference, so a drawn seed is written back into the request. A negative value asks for a
    // random one; 0 is an ordinary seed.
    int& seed = lastLoadedData->CustomSeed;
    if (seed < 0) seed = Random::Range(0, MaxInt);
    Random::Seed(seed);
    SeederRandom = RandomGenerator(seed);
    ShuffleNames(SeederRandom);
}

void WorldBase::ShuffleNames(RandomGenerator& random) {
    engine->shipNames->ClearAndRandomize(random);
    engine->factionNames->ClearAndRandomize(random);
}

void WorldBase::ScheduleFactionSpawns() {
    FactionSpawner& spawner = *engine->factionSpawner;
    // With 0 elapsed and the default minimum of 120, the first faction is due at 120. Freelancers
    // ignore that minimum: a random value of 0.25 and an interval of 400 make theirs due at 100.
    spawner.NextFactionSpawnTime = engine->ScenarioElapsedTime + MinTimeBeforeFactionSpawn;
    spawner.NextFreelancerSpawnTime =
        engine->ScenarioElapsedTime + Random::Value() * spawner.Settings->TimeBetweenMinorFactionSpawns;
}

void WorldBase::ApplyFactionSetupOnNewGame() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (const auto setup = faction->GetComponent<FactionSetup>()) setup->ApplyAttitudes();
    }
}

void WorldBase::SeedWorldOnNewGame() {
    // The world takes a copy: the request keeps its own settings for a retry.
    if (lastLoadedData->SeedSettings) {
        // Only settings that sit directly under the seeder are its own to destroy; others may be
        // in use elsewhere.
        if (Seeder->Settings && Seeder->Settings->GetObject().GetParent() == Seeder->GetObject())
            Destroy(Seeder->Settings->GetObject());
        Seeder->Settings = Instantiate(*lastLoadedData->SeedSettings, Seeder->GetObject());
    }
    // Taken just before seeding, so that authored fleets can be told from seeded ones by id.
    FleetsBeforeSeed = GetWorldFleets(*this);
    Seeder->SeedWorld(*this);
}

std::set<int> WorldBase::GetWorldFleets(const WorldBase& world) {
    std::set<int> ids;
    for (const Ref<Sector>& sector : world.engine->GetSectors()) {
        for (const Ref<Fleet>& fleet : sector->GetComponentsInChildren<Fleet>(Inactive::Include))
            ids.insert(fleet->UniqueId);
    }
    return ids;
}

// InitialPlayer wins over InitialSector and brings its own sector along. With neither, the active
// sector is left as it is.
void WorldBase::SetInitialScene() {
    if (InitialPlayer) {
        engine->SetLocalPlayer(InitialPlayer);
        if (InitialSector)
            Log::Warning("World: Ignoring initial scene value because InitialPlayer is set: {0}", InitialSector);
        if (!InitialPlayer->GetSector()) Log::Error("World has been supplied with player that has no scene");
        engine->SetActiveSector(InitialPlayer->GetSector());
    } else if (InitialSector) {
        Log::Info("World: Activating initial scene: {0}", InitialSector);
        engine->SetActiveSector(InitialSector);
    }
}

void WorldBase::NamePeople() {
    const float probabilityOfMale = GameSettings::Current().gameplaySettings->ProbabilityOfMaleNpc;
    for (const Ref<Person>& person : engine->GetPeople()) {
        if (person->GetComponent<GamePlayer>()) continue;
        // Written and already generated names are kept, but the avatar step below still runs for
        // those people.
        if (person->CustomName.empty() && !person->HasGeneratedName())
            person->RandomizeGenderAndName(probabilityOfMale, *engine->characterNames);
        person->AutoAssignAvatarProfileFromFactionIfNone();
    }
}

void WorldBase::LoadSavedGame() {
    // The shift fits an unsigned value into a non-negative int: 4294967295 becomes 2147483647. A
    // fresh seed on each load gives the names a new order.
    RandomGenerator unrepeatable(static_cast<int>(std::random_device()() >> 1));
    ShuffleNames(unrepeatable);
    Log::Info("World loading savegame data from : \"{0}\"", LoadData->FullSaveGamePath);
    // Authored objects must go before the save is read, or they would stand beside the loaded
    // ones.
    DestroyNewGameUnits();
    OnLoadGame();
    ValidateStationDistancesInDevelopment(*engine);
    FixIncorrectScenarioInfo();
}

// The scene's message templates outlive what it authored: a loaded inbox still refers to them.
void WorldBase::DestroyNewGameUnits() {
    for (const auto& [id, message] : messageTemplatesById)
        if (message) message->GetObject().SetParent(GetObject());
    DestroyImmediate(NewGameRoot);
}

void WorldBase::OnLoadGame() {
    EngineIO::Load(LoadData->FullSaveGamePath, *engine);
    // A save without a local player leaves the scene's PlayerFaction in place.
    if (engine->GetLocalPlayer()) PlayerFaction = engine->GetLocalFaction();
    // Reached only if Load did not throw.
    CanLoadLastSave = true;
}

// Some old saves of the Siris universe carry the id of the generated one.
void WorldBase::FixIncorrectScenarioInfo() {
    constexpr int SirisScenarioId = 4050;
    if (!scenarioInfo || scenarioInfo->UniqueId != Scenario_Unchartered) return;
    const bool hasSiris = std::ranges::any_of(
        engine->GetSectors(), [](const Ref<Sector>& sector) { return Strings::Contains(sector->Name, "Siris"); });
    const Ref<ScenarioInfo> siris = GameController::Instance()->GetScenarioInfoById(SirisScenarioId);
    if (hasSiris && siris) scenarioInfo = siris;
}
