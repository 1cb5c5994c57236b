/*
 * Runs a scenario frame by frame and answers questions about its rules and authored content.
 * Creation begins loading the engine scene, and updates then poll the start until it succeeds or
 * fails. After that, play pays daily income and checks missions; when none is left unfinished,
 * that check can begin the ending, which a timer later completes. Around this loop stand the
 * lookups by id, the permissions and options, the drops of destroyed units and the discoveries
 * made for the local player's faction.
 */
#include "Engine/Scenario/WorldBase.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/LootSettings.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"

namespace {

// The scene of the engine's own objects, loaded beside every scenario.
constexpr const char* EngineSceneName = "EngineScene";

// Uses find rather than operator[], which would add an empty entry for an unknown id and cannot be
// used on a const map.
template <class T>
Ref<T> FindAuthored(const std::map<int, Ref<T>>& index, int id) {
    const auto found = index.find(id);
    return found == index.end() ? Ref<T>() : found->second;
}

}  // namespace

// Static, so the request outlives the scene that made it and reaches the next world.
std::shared_ptr<ScenarioLoadData> WorldBase::LoadData;

// NewGameRoot is required because Init dereferences it without a test. State of the current run,
// such as LoadFailed, is not listed here.
DESCRIBE(WorldBase) {
    schema.Fields(FIELD(scenarioInfo), FIELD(ScenarioTitle), FIELD(ScenarioAuthor), FIELD(ScenarioAuthoringTool),
                  FIELD(ScenarioDescription), FIELD(ScenarioDateYear), FIELD(ScenarioDateMonth), FIELD(ScenarioDateDay),
                  FIELD(ScenarioDateHour), FIELD(ScenarioDateMinute), REQUIRED(NewGameRoot), FIELD(Seeder),
                  FIELD(InitialPlayer), FIELD(InitialSector), FIELD(PlayerPrefab), FIELD(PlayerFaction),
                  FIELD(RespawnCredits), FIELD(MinTimeBeforeFactionSpawn), FIELD(GivePlayerDefaultTitleOnNewGame),
                  FIELD(GivePlayerDefaultFactionNameOnNewGame), FIELD(StartAsPilotIfPossible),
                  FIELD(AITradePurchaseRequiresCredits), FIELD(AIRequisitionPointMultiplier), FIELD(AllowFactionRetire),
                  FIELD(AllowFactionShipsBuild), FIELD(AllowFactionStationBuild),
                  FIELD(CheckObjectivesCompleteInterval), FIELD(CompleteWhenNoObjectivesLeft),
                  FIELD(CompletionInterval), FIELD(GateDistance), FIELD(GenerateUnitLoot),
                  FIELD(ShowQuickTractorButtonForIncompatible), FIELD(UsePilotNamesAsDesignations),
                  FIELD(UseScenarioMusic), FIELD(permissions));
}

void WorldBase::OnCreated() {
    Log::Info("World: Awake. Loading engine scene...");
    // Rules set beside the world count even when the scene does not point at them.
    if (!permissions) permissions = GetComponent<WorldPlayerPermissions>();
    // Additive, so this world's own scene stays loaded. The load is asynchronous, and
    // StartWhenEngineIsReady polls the handle kept here.
    engineSceneLoad = Scenes::LoadAsync(EngineSceneName, SceneMode::Additive);
    OnAwake();
}

// The frame that finishes the start returns at once, so play begins on the next one.
void WorldBase::OnUpdate() {
    if (!hasInitialised) return StartWhenEngineIsReady();
    if (!engine || LoadFailed) return;
    if (objectiveState == ScenarioState::Playing)
        UpdatePlaying();
    else if (objectiveState == ScenarioState::Completing && Time::Now() > completionTime)
        OnScenarioCompleted();
    // Runs in every objective state, Intro and Complete included.
    update();
}

void WorldBase::UpdatePlaying() {
    // Pays once per rise, not once per day: a jump from day 3 to day 6 gives a single payment.
    if (const int days = engine->GetDateTimeUtils().GetGameWorldElapsedDays(); days > elapsedGameDays) {
        elapsedGameDays = days;
        GrantFactionIncome();
    }
    // The limit starts at 0, so the first check comes as soon as play begins and later ones follow
    // at the interval.
    if (Time::Now() > nextCheckObjectives) {
        UpdateActiveMissions();
        nextCheckObjectives = Time::Now() + CheckObjectivesCompleteInterval;
    }
}

void WorldBase::GrantFactionIncome() {
    constexpr int CreditsNeedingNoIncome = 5'000'000;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction->GetFactionAI() || !faction->AISettings) continue;
        const int income = faction->AISettings->DailyIncome;
        // The balance is tested before paying, so a faction with 4,999,999 credits still gets its
        // full income and can end above the limit.
        if (income > 0 && faction->GetCredits() < CreditsNeedingNoIncome)
            faction->ApplyTransaction(income, FactionTransactionType::Gift);
    }
}

// Inactive missions do not count. With no active mission at all nothing is unfinished, so a world
// with CompleteWhenNoObjectivesLeft set completes as a success.
void WorldBase::UpdateActiveMissions() {
    bool anyUnfinished = false;
    for (const Ref<Mission>& mission : engine->GetMissions()) {
        if (!mission || !mission->GetObject().IsActive()) continue;
        mission->UpdateObjectiveState();
        // The reference is tested again because the update may have removed the mission.
        anyUnfinished |= mission && !mission->IsFinished();
    }
    // The state is tested again because a mission update may already have begun an ending, which a
    // success must not replace.
    if (!anyUnfinished && CompleteWhenNoObjectivesLeft && objectiveState == ScenarioState::Playing)
        OnScenarioCompleting(true);
}

// Counts active missions whether finished or not.
int WorldBase::GetActiveMissionCount() const {
    return static_cast<int>(std::ranges::count_if(
        engine->GetMissions(), [](const Ref<Mission>& mission) { return mission->GetObject().IsActive(); }));
}

// Looks at inactive missions too, unlike UpdateActiveMissions, so it can be true after every
// active one is finished.
bool WorldBase::HasIncompleteMissions() const {
    return std::ranges::any_of(engine->GetMissions(),
                               [](const Ref<Mission>& mission) { return !mission->IsFinished(); });
}

float WorldBase::GetTimeSinceInitialization() const { return Time::Now() - TimeInitialized; }

DateTime WorldBase::GetScenarioStartDateTime() const {
    return DateTime(ScenarioDateYear, ScenarioDateMonth, ScenarioDateDay, ScenarioDateHour, ScenarioDateMinute);
}

const WorldPlayerPermissions& WorldBase::GetPermissions() const {
    return permissions ? *permissions : *GameSettings::Current().DefaultWorldPermissions;
}

// Permissions from outside this world's hierarchy, or none, are replaced by a copy of the values
// now in force. Later calls find that copy within the root and return it, so changes add up.
WorldPlayerPermissions& WorldBase::GetOwnPermissions() {
    if (!permissions || !permissions->GetObject().IsWithin(GetObject().GetRoot()))
        permissions = Instantiate(GetPermissions(), GetObject());
    return *permissions;
}

Ref<ScenarioOptions> WorldBase::GetScenarioOptions() const {
    return Seeder && Seeder->Settings ? Seeder->Settings->scenarioOptions : Ref<ScenarioOptions>();
}

void WorldBase::ApplyScenarioOptions() {
    if (const Ref<ScenarioOptions> options = GetScenarioOptions()) options->ApplyOptions(*this);
}

// The game setting and the scenario option must both agree; a world without options refuses.
bool WorldBase::CanEnterShipFromAnyDistance() const {
    const Ref<ScenarioOptions> options = GetScenarioOptions();
    return GameSettings::Current().CanEntershipFromAnyDistance && options && options->AllowTeleporting;
}

void WorldBase::FindMessages(SceneObject& root) {
    for (const auto& message : root.GetComponentsInChildren<MessageTemplate>(Inactive::Include)) {
        // On a duplicate id the first template found stays in the index.
        if (!messageTemplatesById.try_emplace(message->UniqueId, message).second)
            Log::Error("Found duplicate message template id: {0}", message->UniqueId);
    }
}

void WorldBase::FindDialogStages(SceneObject& root) {
    for (const auto& stage : root.GetComponentsInChildren<DialogStage>(Inactive::Include)) {
        if (!dialogStagesById.try_emplace(stage->UniqueId, stage).second) {
            Log::Error("World contains dialog stage with duplicate id \"{0}\"", stage->UniqueId);
            // A duplicate stage is skipped whole: it is neither initialised nor switched off.
            continue;
        }
        stage->Init();
        stage->GetObject().SetActive(false);
    }
}

// Init calls this after FindDialogStages, so the indexed stages are ready before a dialog's own
// Init runs.
void WorldBase::FindDialogs(SceneObject& root) {
    for (const auto& dialog : root.GetComponentsInChildren<DialogBase>(Inactive::Include)) {
        if (!dialogsById.try_emplace(dialog->UniqueId, dialog).second) {
            Log::Error("World contains dialog with duplicate id \"{0}\"", dialog->UniqueId);
            continue;
        }
        dialog->Init();
        dialog->GetObject().SetActive(false);
    }
}

Ref<MessageTemplate> WorldBase::GetMessageDataById(int id) const { return FindAuthored(messageTemplatesById, id); }

Ref<DialogStage> WorldBase::GetDialogStageById(int id) const { return FindAuthored(dialogStagesById, id); }

Ref<DialogBase> WorldBase::GetDialogById(int id) const { return FindAuthored(dialogsById, id); }

// Cargo and loot are separate rolls, so one ship may leave both, either or neither. Stations never
// drop cargo here but can yield loot, at the same ShipLootProbability as ships. A unit outside a
// sector leaves nothing.
void WorldBase::OnUnitDestroyed(Unit& unit) {
    if (!unit.GetSector()) return;
    const LootSettings& loot = *GameSettings::Current().lootSettings;
    if (unit.GetComponents() && !UnitExtensions::IsStation(unit) && Random::Value() < loot.ShipDropCargoProbability)
        unit.GetComponents()->DropCargoOnDestroyed();
    if (Random::Value() < loot.ShipLootProbability && UnitExtensions::IsStationOrShip(unit)) unit.GenerateLoot();
}

// The sector test comes first, so the local faction is used only when the player is in a sector.
void WorldBase::DiscoverStaticUnitsInCurrentScene() {
    if (const Ref<Sector> sector = engine->GetLocalPlayerSector())
        engine->GetLocalFaction()->Intel->DiscoverUnitsInSector(*sector);
}

void WorldBase::DiscoverStationUnitsInScene() {
    if (const Ref<Sector> sector = engine->GetLocalPlayerSector())
        engine->GetLocalFaction()->Intel->DiscoverStationsInSector(*sector);
}

void WorldBase::DiscoverNormalJumpGatesInScene() {
    const Ref<Sector> sector = engine->GetLocalPlayerSector();
    if (!sector) return;
    for (const Ref<Unit>& gate : sector->GetUnitsByType(UnitType::Wormhole)) {
        // Unstable wormholes are passed over and stay as unknown as they were.
        if (!gate->GetWormholeComponent()->IsUnstable) engine->GetLocalFaction()->Intel->DiscoverUnit(gate, false);
    }
}
