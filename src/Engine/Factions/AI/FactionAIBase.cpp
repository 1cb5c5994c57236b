/*
 * Runs a faction's AI from creation to its end. Init ties the AI to its faction and builds its
 * modules, and OnNewGame and OnWorldInit then prepare leaders, timers and fleets. From there
 * OnUpdate does the light work on each run and the heavy work at a set interval, then rests until
 * the time GetNextDueTime works out. The due marks link the two sides: UpdateLight refreshes them
 * after a module has run, and GetNextDueTime reads them to choose when to wake. Heavy work may
 * retire the faction, so the faction pointer has to be checked again after it.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "Common/Fleets/FleetOrderCompletionMode.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Core/DueTime.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FactionAIStrategyModule.h"
#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"
#include "Engine/Factions/AI/Modules/FactionAIUnitsUnderAttackProcessor.h"
#include "Engine/Factions/AI/Modules/FactionEmpireExpansionSearch.h"
#include "Engine/Factions/AI/Types/FactionAIBandit.h"
#include "Engine/Factions/AI/Types/FactionAIBountyHunter.h"
#include "Engine/Factions/AI/Types/FactionAIEmpire.h"
#include "Engine/Factions/AI/Types/FactionAIEquipmentDealer.h"
#include "Engine/Factions/AI/Types/FactionAIExplorer.h"
#include "Engine/Factions/AI/Types/FactionAIMercenary.h"
#include "Engine/Factions/AI/Types/FactionAIMiner.h"
#include "Engine/Factions/AI/Types/FactionAIOutlaw.h"
#include "Engine/Factions/AI/Types/FactionAIPassengerTransport.h"
#include "Engine/Factions/AI/Types/FactionAIPatroller.h"
#include "Engine/Factions/AI/Types/FactionAIScavenger.h"
#include "Engine/Factions/AI/Types/FactionAIStationBuilder.h"
#include "Engine/Factions/AI/Types/FactionAIStationOwner.h"
#include "Engine/Factions/AI/Types/FactionAITrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Npc/FactionAIPatrolSettings.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Factions/StationBuilding/FactionStationBuildRequestProcessor.h"
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FactionAIBase) {
    schema.Fields(FIELD(ShipBuildSectorMode), FIELD(ShipBuildSectors), FIELD(ShipBuildOnlyAtOwnedDocks),
                  FIELD(MinInterceptionDistance), FIELD(MaxInterceptionDistance));
}

FactionAIBase::FactionAIBase() = default;

// Defined here, where the module headers are included, because destroying a unique_ptr needs the
// complete type it points to.
FactionAIBase::~FactionAIBase() = default;

// Generic gives the plain base class. A type with no case gives null, which the caller has to
// expect.
Ref<FactionAIBase> FactionAIBase::CreateFactionAIType(SceneObject& parent, FactionAIType aiType) {
    switch (aiType) {
        case FactionAIType::Trader: return NewSceneObject<FactionAITrader>(parent);
        case FactionAIType::Miner: return NewSceneObject<FactionAIMiner>(parent);
        case FactionAIType::Patroller: return NewSceneObject<FactionAIPatroller>(parent);
        case FactionAIType::StationBuilder: return NewSceneObject<FactionAIStationBuilder>(parent);
        case FactionAIType::Generic: return NewSceneObject<FactionAIBase>(parent);
        case FactionAIType::Empire: return NewSceneObject<FactionAIEmpire>(parent);
        case FactionAIType::Mercenary: return NewSceneObject<FactionAIMercenary>(parent);
        case FactionAIType::Bandit: return NewSceneObject<FactionAIBandit>(parent);
        case FactionAIType::Scavenger: return NewSceneObject<FactionAIScavenger>(parent);
        case FactionAIType::BountyHunter: return NewSceneObject<FactionAIBountyHunter>(parent);
        case FactionAIType::PassengerTransport: return NewSceneObject<FactionAIPassengerTransport>(parent);
        case FactionAIType::Explorer: return NewSceneObject<FactionAIExplorer>(parent);
        case FactionAIType::EquipmentDealer: return NewSceneObject<FactionAIEquipmentDealer>(parent);
        case FactionAIType::StationOwner: return NewSceneObject<FactionAIStationOwner>(parent);
        case FactionAIType::Outlaw: return NewSceneObject<FactionAIOutlaw>(parent);
        default: return {};
    }
}

// Runs once: a set engine pointer marks the work as done. The AI must sit below a Faction in the
// scene, as the faction is used without a check.
void FactionAIBase::Init() {
    if (engine) return;
    FindFaction();
    // An AI that is already registered as this faction's own passes, so Init can be repeated if
    // the engine was missing the first time.
    if (faction->GetFactionAI() && faction->GetFactionAI() != this)
        throw std::logic_error("Multiple faction AIs not supported");

    // The settings come first because the patrol settings lookup below reads them through
    // aiSettings.
    faction->CreateAISettingsIfNull();
    aiSettings = faction->AISettings;
    faction->SetFactionAI(this);
    FindAIPatrolSettingsIfNull();
    AssignStrategyIfNull();
    unitsUnderAttackProcessor = std::make_unique<FactionAIUnitsUnderAttackProcessor>(*this);
    fleetRearmer = FactionAIRearmer(*this);
    attackModule = std::make_unique<FactionAIAttackModule>(*faction);

    // Set last, as it is the guard at the top. Everything called above runs while engine is still
    // null and must not use it. If it stays null here, OnUpdate does nothing.
    engine = EngineKVO::Instance();
    if (!engine) Log::Error("Faction is missing  the engine");
}

void FactionAIBase::FindFaction() { faction = GetComponentInParent<Faction>(); }

void FactionAIBase::FindAIPatrolSettingsIfNull() {
    if (!aiSettings->PatrolSettings) aiSettings->PatrolSettings = aiSettings->GetComponent<FactionAIPatrolSettings>();
}

// Leaves an existing strategy alone. UpdateHeavy calls this too, so a strategy that has been
// cleared is rebuilt on the next heavy update.
void FactionAIBase::AssignStrategyIfNull() {
    if (!strategy) strategy = std::make_unique<FactionAIStrategy>(FactionAIStrategyModule::BuildStrategy(*this));
}

void FactionAIBase::ValidateSettings() {
    // Nulls go first, so that a list holding nothing but null entries counts as empty in the check
    // below.
    CollectionExtensions::TrimNulls(ShipBuildSectors);
    if (ShipBuildSectorMode == FactionSpawnMode::SpecificSectors && ShipBuildSectors.empty())
        Log::Warning("\"{0}\": Spawn mode set to specific scenes but no scenes listed", GetObject().GetName());
}

void FactionAIBase::AutoNameGameObject() { GetObject().SetName(Format("FactionAI_{0}", GetAIType())); }

void FactionAIBase::OnNewGame() {
    // Only a freelancer gets a leader here. One with no people has a leader created; one with
    // people has a leader picked from among them.
    if (faction->IsFreelancer() && !faction->GetLeaderPerson()) {
        if (faction->GetPeople().empty())
            faction->SetLeaderPerson(CreateLeaderPilot());
        else
            PickLeaderFromExisingPilotsIfNone();
    }
    OnNewGameExtra();

    // Staggered, so that the factions do not all act at once.
    lastExpansionSearchTime =
        Time::Now() - Random::Value() * Faction::GetFactionSettings().TimeBetweenExpansionSearches;
    const GameplaySettings& rules = *GameSettings::Current().gameplaySettings;
    // This time is on the scenario's clock, while the expansion search above is timed on the
    // frame's. The two must not be compared.
    if (shipBuilder)
        NextUnitSpawnTime =
            ScenarioNow() + Random::Range(rules.MinTimeBeforeFactionShipBuild, rules.MaxTimeBeforeFactionShipBuild);
    // A reading of the scenario's clock, not a duration: GetNextDueTime subtracts the elapsed time
    // from it. A draw of 150 holds rearming back until that clock reaches 150.
    rearmCooldownTime = Random::Range(60.f, 240.f);
    // The times set above feed GetNextDueTime, so any rest chosen earlier may be too long.
    WakeUp();
}

void FactionAIBase::OnWorldInit() {
    // Loops over a copy, because disbanding a fleet may change the faction's own list.
    for (const Ref<Fleet> fleet : std::vector(faction->GetFleets())) {
        if (!fleet || fleet->ExcludeFromFactionAI) continue;
        // The verdict is kept until the fleet's settings and orders have been dealt with; only
        // then is an unfit fleet disbanded.
        const bool hasPurpose = ReviewFleetStrategy(*fleet);
        InitFLeetOnWorldInit(*fleet);
        if (!hasPurpose) OnFailedToAssignStrategyToFleet(*fleet);
    }
    // Comes after the loop so that unfit fleets have already been sent off when the strongest is
    // chosen.
    CacheMostPowerfulFleet();
    faction->CreateAISettingsIfNull();
    ReapplyFactionSettingsFromPrefab();
    OnWorldInitExtra();
    WakeUp();
}

// False when the fleet is fit for nothing and should be disbanded.
bool FactionAIBase::ReviewFleetStrategy(Fleet& fleet) {
    // A fleet without ships gives nothing to judge, so it is kept with its strategy unchanged.
    if (fleet.GetShips().empty()) return true;
    const FactionStrategy best = FactionAIStrategyModule::GetBestStrategyForFleet(fleet, *this);
    // The best strategy is worked out even for a fleet that already has one, since finding none is
    // what marks the fleet as unfit.
    if (best == FactionStrategy::Unspecified || ShouldDisbandFleet(fleet)) return false;
    // A strategy that shares any flag with the actionable ones stays, even if another would suit
    // better. A fleet on Scavenge keeps it while Scavenge is actionable, and takes the best one
    // otherwise.
    if (!HasAny(fleet.FleetStrategy, strategy->GetActionableStrategyFlags())) fleet.FleetStrategy = best;
    return true;
}

// Covers the running order and the queued ones alike, since either could repeat. The queue may
// hold nulls.
void FactionAIBase::InitFLeetOnWorldInit(Fleet& fleet) {
    SetFleetSettings(fleet);
    // No order from before the start may repeat for ever.
    if (const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder())
        running->GetFleetOrder()->SetCompletionMode(FleetOrderCompletionMode::Destroy);
    for (const Ref<FleetOrder> order : fleet.OrderQueue)
        if (order) order->SetCompletionMode(FleetOrderCompletionMode::Destroy);
}

void FactionAIBase::OnFailedToAssignStrategyToFleet(Fleet& fleet) {
    ++DebugCounters().NumFactionAIFleetsDisbanded;
    fleet.SafeDestroy();
}

// A loaded game takes these from today's template, so that rebalancing reaches old saves.
void FactionAIBase::ReapplyFactionSettingsFromPrefab() {
    const Ref<Faction> prefab = engine->GetFactionPrefabById(faction->UniqueId);
    // A faction without a template keeps the values it was loaded with.
    if (!prefab) return;
    // A template without AI settings still passes on the four faction values below.
    if (const Ref<FactionAISettings> prefabSettings = prefab->GetComponent<FactionAISettings>()) {
        aiSettings->DailyIncome = prefabSettings->DailyIncome;
        aiSettings->HostileWithAll = prefabSettings->HostileWithAll;
    }
    faction->TradeEfficiency = prefab->TradeEfficiency;
    faction->Aggression = prefab->Aggression;
    faction->Virtue = prefab->Virtue;
    faction->factionType = prefab->factionType;
}

void FactionAIBase::OnUpdate() {
    if (!engine || !EngineKVO::LoadedAndReady() || !GameSettings::Current().debugSettings->FactionAIUpdateEnabled)
        return;
    UpdateLight();
    // The next time is counted from now, so a late update is followed by one heavy run, not
    // several to catch up. It is stored before UpdateHeavy because the faction may be gone
    // afterwards.
    if (Time::Now() > faction->GetNextFactionAIUpdate()) {
        faction->SetNextFactionAIUpdate(Time::Now() +
                                        GameSettings::Current().performanceSettings->FactionAIUpdateInterval);
        UpdateHeavy();
    }
    // A retired faction is gone, its AI with it.
    if (faction) DueTime::RestUpdateUntil(*this, GetNextDueTime());
}

// Ends the rest that OnUpdate chose. Call it after changing something GetNextDueTime depends on,
// as the due time is otherwise worked out again only at the end of the next update.
void FactionAIBase::WakeUp() { DueTime::WakeUpdate(*this); }

// The earliest of all pending work, on the frame's clock. Work added to UpdateLight needs its due
// time here too, or it will wait until something else wakes the AI.
float FactionAIBase::GetNextDueTime() const {
    // Both of these advance a step on each update, so while either has work the AI is due at once
    // and does not rest.
    if (expansionSearch || (stationBuildRequestProcessor && stationBuildRequestProcessor->HasWork()))
        return -std::numeric_limits<float>::infinity();
    const bool hasFleets = !faction->GetFleets().empty();
    float due =
        std::min({faction->GetNextFactionAIUpdate(), FactionAIUnitsUnderAttackProcessor::GetDueTime(underAttackDueMark),
                  FactionAIAttackModule::GetDueTime(attackDueMark)});
    // Repairs count only when there are fleets; otherwise an old repair time would keep the AI
    // awake for nothing.
    if (hasFleets) due = std::min(due, nextCheckForRepairsTime);
    // The rearming waits for a cooldown on the scenario's clock, which runs no faster than the frame's: it is due no
    // sooner than the cooldown's remainder from now, with a second to spare.
    const double cooldown = rearmCooldownTime - engine->ScenarioElapsedTime;
    // With 30 left on the cooldown and the time at 100, this gives 129. With less than a second
    // left it lies in the past, so the AI stays awake until the cooldown ends.
    if (cooldown >= 0)
        due = std::min(due, Time::Now() + static_cast<float>(cooldown) - 1);
    else
        due = std::min(due, fleetRearmer.GetNextDueTime(hasFleets));
    return due;
}

void FactionAIBase::OnDestroyed() {
    // Clears the link only if it points here. An AI that Init turned away must not unregister the
    // one in place.
    if (faction && faction->GetFactionAI() == this) faction->SetFactionAI({});
}

void FactionAIBase::UpdateLight() {
    RepairFleets();
    RearmFleets();
    // The mark is a copy held in this object, so an idle module is not touched at all. It has to
    // be read again after the module runs, or the same work would stay due.
    if (FactionAIUnitsUnderAttackProcessor::IsDue(underAttackDueMark)) {
        unitsUnderAttackProcessor->Update();
        underAttackDueMark = unitsUnderAttackProcessor->GetOldestRegisteredTime();
    }
    if (FactionAIAttackModule::IsDue(attackDueMark)) {
        attackModule->Update();
        attackDueMark = attackModule->GetDueMark();
    }
    if (expansionSearch) UpdateExpansionSearch();
    if (stationBuildRequestProcessor) stationBuildRequestProcessor->Tick();
}

void FactionAIBase::UpdateHeavy() {
    // Pins the fields to 64-byte blocks: faction and recentlyLostUnitCount start within bytes 64
    // to 127, aiSettings at exactly 128, and NextUnitSpawnTime ends by 192. Adding or moving a
    // member in the header can break the build here.
    static_assert(offsetof(FactionAIBase, faction) >= 64 && offsetof(FactionAIBase, recentlyLostUnitCount) < 128 &&
                  offsetof(FactionAIBase, aiSettings) == 128 &&
                  offsetof(FactionAIBase, NextUnitSpawnTime) + sizeof(double) <= 192);
    if (!IsEnabled()) return;
    AutoSetHomeSectorPosition();
    // A likelihood of zero or less switches expansion off for this faction.
    if (aiSettings->SectorControlLikelihood > 0) UpdateExpansion();
    UpdateHeavyInternal();
    // A retired faction is gone at once, its AI with it: nothing is left to avenge a loss or upgrade a station.
    if (!faction) return;

    AvengeOldestLoss();
    AssignStrategyIfNull();
    ConsiderUpgradingStations();
}

void FactionAIBase::UpdateHeavyInternal() {
    // Retirement is considered only where the world allows it. When it happens the rest is
    // skipped, as there may be no faction left to work on.
    if (engine->GetWorld()->AllowFactionRetire && RetireFactionWhenNeeded()) return;
    TryCreateOrPickLeaderIfNone();
    UpdateIdleNpcs();
    UpdateBuilding();
    TrimInvalidDistressCalls();
    UpdateHeavyExtra();
}

Ref<FactionTypeInfo> FactionAIBase::GetFactionTypeInfo() const { return faction->GetFactionTypeInfo(); }

// One handler is made on first use and then shared. Each call points it at another pilot, so a
// handler kept from an earlier call speaks for the newest pilot, not the one it was asked for.
std::shared_ptr<DynamicCommsHandler> FactionAIBase::GetCommsHandlerForPilot(Person& pilot) {
    if (!commsHandler) commsHandler = std::make_shared<DynamicCommsHandler>();
    commsHandler->SetOwnerPilot(pilot);
    commsHandler->SetOwnerFaction(faction);
    return commsHandler;
}
