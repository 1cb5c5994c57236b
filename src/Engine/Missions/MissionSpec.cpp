/*
 * Keeps a job offer's registrations in step with its links to engine, unit and faction, and turns
 * the offer into a running mission. The setters leave the old list before joining the new one and
 * do nothing when the value is unchanged. Cleanup is the same setters given empty values, so
 * removal follows the path of registration.
 */
#include "Engine/Missions/MissionSpec.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(MissionSpec) {
    schema.Fields(FIELD(UniqueId), FIELD(ExpiryTime), FIELD(MissionPrefab), FIELD(profitCredits), FIELD(rewardCredits));
}

void MissionSpec::Init() {
    if (hasInit) return;
    hasInit = true;
    // The engine comes first, so that the job has its id before it is listed at a unit.
    SetEngine(EngineKVO::Instance());
    const Ref<Unit> station = GetComponentInParent<Unit>();
    SetUnit(station, false);
    SetFaction(station ? station->GetFaction() : Ref<Faction>{}, false);
}

void MissionSpec::SetEngine(Ref<EngineKVO> value) {
    if (engine == value) return;
    if (engine) engine->DeregisterMissionSpec(*this);
    engine = value;
    if (!engine) return;
    if (UniqueId < 0) UniqueId = engine->GetUniqueJobId();
    engine->RegisterMissionSpec(*this);
}

void MissionSpec::SetUnit(Ref<Unit> value, bool updateParent) {
    if (unit == value) return;
    // A job may be given its unit before its engine; the running instance then serves as the
    // registry.
    const Ref<EngineKVO> registry = engine ? engine : EngineKVO::Instance();
    if (unit && registry) registry->DeregisterMissionSpecFromUnit(*unit, *this);
    unit = value;
    if (unit && registry) registry->RegisterMissionSpecAtUnit(*unit, *this);
    if (updateParent) SetParent();
}

void MissionSpec::SetFaction(Ref<Faction> value, bool updateParent) {
    if (faction == value) return;
    if (faction) CollectionExtensions::Remove(faction->GetMissionSpecs(), Ref<MissionSpec>(this));
    faction = value;
    if (faction) faction->GetMissionSpecs().push_back(this);
    if (updateParent) SetParent();
}

void MissionSpec::SetParent() {
    if (!unit) {
        GetObject().SetParent({});
        return;
    }
    GetObject().SetParent(&unit->GetObject(), Keep::LocalPose);
    GetObject().SetLocalPosition({});
}

bool MissionSpec::IsValid() const { return unit && faction; }

float MissionSpec::CalculateCompletionOpinionChange() const {
    const MissionSettings& settings = *GameSettings::Current().missionSettings;
    // With the default settings, a profit of 35000 gives 0.005 + 0.1 = 0.105.
    return settings.CompletionMinOpinionChange +
           static_cast<float>(profitCredits) / settings.CompletionOpinionChangeReferenceValue;
}

bool MissionSpec::WaitTimeExpired() const { return engine && ExpiryTime < engine->ScenarioElapsedTime; }

float MissionSpec::RewardRandomness(float profitability) {
    const float maxRandomness = GameSettings::Current().missionSettings->MissionsMaxRewardRandomness;
    // With a maximum of 3, profitability 0.25 gives 1 + 2 * 0.25 = 1.5.
    return 1 + (maxRandomness - 1) * Clamp01(profitability);
}

Ref<Mission> MissionSpec::CreateMission(Ref<Faction> factionTakingOnMission) {
    const Ref<Mission> mission = createMission();
    if (!mission) return {};
    mission->MissionGiverFaction = faction;
    if (engine && engine->GetWorld()) {
        mission->GetObject().SetParent(&engine->GetWorld()->GetObject(), Keep::LocalPose);
        mission->GetObject().SetLocalPosition({});
    }
    mission->MissionRewardCredits = rewardCredits;
    mission->FailureOpinionChange = CalculateFailureOpinionChange();
    mission->CompletionOpinionChange = CalculateCompletionOpinionChange();
    mission->OwnerFaction = factionTakingOnMission;
    // Both calls come after the rewards and factions are filled in, so they run on a mission that
    // already has its terms.
    mission->Init();
    mission->InitObjectives();
    return mission;
}

void MissionSpec::SafeDestroy() {
    if (destroyed) return;
    // Cleanup has to precede Destroy, so that the lists let go of the job while it still exists.
    Cleanup();
    Destroy(GetObject());
    destroyed = true;
}

void MissionSpec::Cleanup() {
    // The engine goes last, because without it SetUnit would fall back to the running instance and
    // not the engine the job was registered with. hasInit stays true, so a later Init does
    // nothing.
    SetUnit({}, false);
    SetFaction({}, false);
    SetEngine({});
}
