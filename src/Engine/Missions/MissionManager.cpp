/*
 * Fills a unit's job board by repeated weighted draws and sweeps out offers that are no longer
 * valid. A draw picks a job kind, that kind's generator makes the job, and
 * GenerateRandomMissionSpec then registers and prices it. Progress is read from the engine's list
 * of jobs at the unit, so a job counts only once it is registered there. The per-frame update
 * makes no jobs.
 */
#include "Engine/Missions/MissionManager.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Log.h"
#include "Utils/CollectionExtensions.h"

namespace {

// A generator may refuse or make nothing, which leaves the count where it was, so the refill loop
// needs a limit to be sure to end.
constexpr int MaxGenerationAttempts = 21;
constexpr float SweepInterval = 1;  // seconds between two factions' sweeps

}  // namespace

DESCRIBE_RECORD(MissionManagerWeighting) { schema.Fields(FIELD(MissionType), FIELD(weight)); }

DESCRIBE(MissionManager) {
    schema.Fields(FIELD(MissionTypes), FIELD(UnitMinPreferredMissionCount), FIELD(UnitMaxPreferredMissionCount))
        .Actions(ACTION(RegenerateAllMissionSpecs));
}

// Indexes the enabled generators by kind. Where two share a kind, the later one replaces the
// earlier.
void MissionManager::OnCreated() {
    for (const Ref<MissionGenerator>& generator : GetComponentsInChildren<MissionGenerator>())
        if (generator->IsEnabled()) missionSpecGenerators[generator->GetMissionType()] = generator;
}

Ref<MissionGenerator> MissionManager::GetGenerator(MissionManagerMissionType type) const {
    return CollectionExtensions::GetItemOrDefault(missionSpecGenerators, type);
}

void MissionManager::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<WorldBase> world = engine->GetWorld();
    if (!world || world->GetObjectiveState() != ScenarioState::Playing) return;
    if (Time::Now() <= nextUpdateTime) return;
    // Counted from now, not from the last due time, so a long pause is followed by one sweep and
    // no burst.
    nextUpdateTime = Time::Now() + SweepInterval;
    currentCheckFaction = CollectionExtensions::GetNextItem(engine->GetFactions(), 1, currentCheckFaction);
    if (currentCheckFaction) FactionExtensions::DestroyInvalidMissionSpecs(*currentCheckFaction);
}

void MissionManager::ReplenishUnitMissions(Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    if (!faction || !faction->IsValidInGame()) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (const Ref<Faction> playerFaction = engine->GetLocalFaction()) playerFaction->UpdateNetWorth();
    // Invalid jobs go first, or they would take up places in the count below.
    engine->DestroyInvalidJobsAtUnit(unit);

    if (MissionTypes.empty()) {
        Log::Warning("MissionManager doesn't have any mission types defined");
        return;
    }
    // Drawn once, since another call may give another number. A unit whose class makes no missions
    // gets 0 and leaves at the loop's first check.
    const int preferredCount = GetPreferredMissionCount(unit);
    for (int attempt = 0; attempt < MaxGenerationAttempts; ++attempt) {
        if (GetUnitMissionSpecCount(unit) >= preferredCount) return;
        GenerateRandomMissionSpec(unit);
    }
    Log::Warning("Giving up trying to create missions at unit: {0}", unit.ToString());
}

void MissionManager::RegenerateAllMissionSpecs() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    std::vector<Ref<Unit>> stations;
    for (const Ref<MissionSpec>& job : engine->GetJobs()) {
        if (!job) continue;
        // The station is read before SafeDestroy, which clears it, and is noted once however many
        // jobs it had.
        if (const Ref<Unit> station = job->GetUnit(); station && !CollectionExtensions::Contains(stations, station))
            stations.push_back(station);
        job->SafeDestroy();
    }
    // Refilling waits for the end of the first loop, so that old jobs do not count towards a
    // station's target.
    for (const Ref<Unit>& station : stations)
        if (station) ReplenishUnitMissions(*station);
}

Ref<MissionSpec> MissionManager::GenerateRandomMissionSpec(Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    if (!faction) {
        Log::Error("Unit faction is null");
        return {};
    }
    if (MissionTypes.empty()) return {};
    const int picked = CollectionExtensions::GetRandomWeightedIndex(MissionTypes);
    if (picked < 0) {
        Log::Warning("MissionManager has mission types but couldn't find one");
        return {};
    }
    const Ref<MissionSpec> job = GenerateMissionSpecFromType(MissionTypes[picked].MissionType, unit, *faction);
    if (!job) return {};

    // Init registers the job and takes the unit it finds above it in the scene. The setters then
    // make sure of the requested unit and faction, and do nothing where these already match.
    job->Init();
    job->SetUnit(unit, false);
    job->SetFaction(faction, false);
    // A power above 1 pushes the draw towards 0: at power 2, a draw of 0.5 becomes 0.25. Reward
    // and profit share the one value, so a rich job is rich in both calculations.
    const float profitability =
        std::pow(Random::Value(), GameSettings::Current().missionSettings->MissionProfitabilityPower);
    job->SetRewardCredits(job->CalculateRewardCredits(profitability));
    job->SetProfitCredits(job->CalculateProfitCredits(profitability));
    ++numMissionsGenerated;
    return job;
}

Ref<MissionSpec> MissionManager::GenerateMissionSpecFromType(MissionManagerMissionType missionType, Unit& unit,
                                                             Faction& faction) {
    const Ref<MissionGenerator> generator = GetGenerator(missionType);
    if (!generator) {
        Log::Warning("MissionManager doesn't have a generator capable of creating a {0}", EnumName(missionType));
        return {};
    }
    // A refusal is an ordinary outcome and stays silent, whereas a generator that agreed and then
    // made nothing is logged.
    if (!generator->CanGenerateMission(unit, faction)) return {};
    const Ref<MissionSpec> job = generator->GenerateMissionSpec(unit, faction, *EngineKVO::Instance());
    if (!job)
        Log::Warning("MissionManager has a generator for {0} but no mission was generated. Faction={1}",
                     EnumName(missionType), faction.GetDebugName());
    return job;
}

int MissionManager::GetUnitMissionSpecCount(const Unit& unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? static_cast<int>(engine->GetJobsAtUnit(unit).size()) : 0;
}

bool MissionManager::UnitNeedsNewMissions(const Unit& unit) const {
    return GetUnitMissionSpecCount(unit) < UnitMaxPreferredMissionCount;
}

// With the defaults 5 and 9 the result is 5 to 8.
int MissionManager::GetPreferredMissionCount(const Unit& unit) const {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!unitClass || !unitClass->GenerateMissions) return 0;
    return Random::Range(UnitMinPreferredMissionCount, UnitMaxPreferredMissionCount);
}
