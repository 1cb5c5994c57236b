/*
 * Moves factions, with their fleets and orders, between player and AI control. The switch
 * functions share one path: the local person and piloted unit change faction, then the faction,
 * its orders and its fleets get player settings. Automation runs the other way: a generic AI is
 * created first, then the AI setup draws on it for a leader and pilot ranks. The player and AI
 * setups overwrite many of the same fields, so a change to one usually needs a look at the other.
 */
#include "Engine/Factions/FactionControlUtil.h"

#include "Common/Factions/FactionAIType.h"
#include "Common/Factions/FactionStrategy.h"
#include "Common/Factions/FactionType.h"
#include "Common/Fleets/FleetOrderCompletionMode.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Math/Random.h"

namespace FactionControlUtil {
namespace {

// Dereferences the singleton unchecked, so the engine instance must exist before anything here is
// called.
EngineKVO& Engine() { return *EngineKVO::Instance(); }

// Its running order first, then its queue in order.
template <class Visit>
void ForEachOrderOf(Fleet& fleet, Visit visit) {
    if (const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder())
        if (const Ref<FleetOrder> order = running->GetFleetOrder())
            visit(*order, static_cast<float>(running->GetTimeElapsed()));
    // Iterates over a copy, so a visitor may change the queue. Queued orders report zero elapsed
    // time because they have not started.
    for (const Ref<FleetOrder>& order : std::vector(fleet.OrderQueue))
        if (order) visit(*order, 0.0f);
}

float RandomTradeEfficiency() {
    const EngineEconomySettings& economy = *Engine().EconomySettings;
    // For draws between 0 and 1, a power above 1 pushes results towards the minimum. With power 2,
    // minimum 0.4 and a draw of 0.5, the curve is 0.25 and the result 0.4 + 0.6 * 0.25 = 0.55.
    const float curve = std::clamp(std::pow(Random::Value(), economy.FactionAITradeEfficiencyPower), 0.0f, 1.0f);
    return economy.FactionAIMinTradeEfficiency + (1 - economy.FactionAIMinTradeEfficiency) * curve;
}

void HandToGenericAI(Faction& faction) {
    faction.factionType = FactionType::Generic;
    // Must precede the AI setup below, which skips leader and rank assignment when the faction has
    // no AI.
    faction.CreateAndInitFactionAIFromType(FactionAIType::Generic);
    FactionSpawner::AssignFactionName(faction, FactionType::Generic);
    SetupFactionForAIControl(faction);
}

}  // namespace

void SwitchLocalPlayerFactionTo(Faction& faction) {
    EngineKVO& engine = Engine();
    // Without a current local faction nothing is changed; the two wrappers below turn that case
    // into an exception.
    if (!engine.GetLocalFaction()) return;
    if (const Ref<FactionAIBase> ai = faction.GetFactionAI()) {
        DestroyImmediate(*ai);
        // Clears the reference too, so later lookups don't return the destroyed AI.
        faction.SetFactionAI({});
    }
    const Ref<Unit> unit = engine.GetLocalPilottedUnit();
    if (unit) OrdersHelper::CancelAutoPilot(*unit);
    const Ref<Person> person = engine.GetLocalPerson();
    if (person) person->SetFaction(faction);
    if (unit) unit->SetFaction(faction);
    SetupFactionForPlayerControl(faction);
    if (const Ref<WorldBase> world = engine.GetWorld()) world->CalculateSectorSecurityLevels();
    for (const Ref<Fleet>& fleet : std::vector(faction.GetFleets())) {
        if (!fleet) continue;
        // Elapsed time is ignored because player orders carry no time limit.
        ForEachOrderOf(*fleet, [](FleetOrder& order, float) { SetupOrderForPlayer(order); });
        SetupFleetForPlayerControl(*fleet);
    }
    faction.CreateStatsIfNull();
    faction.ClearGeneratedName();
    faction.RemoveRankingSystemCompletely();
    faction.SetLeaderPerson(person);
    faction.RemoveAllPlacedBounty();
}

void SwitchLocalPlayerFactionToAndDestroyExisting(Faction& faction) {
    // Captured before the switch, while the local faction is still the one being left.
    const Ref<Faction> old = Engine().GetLocalFaction();
    SwitchLocalPlayerFactionTo(faction);
    if (!old) throw std::runtime_error("The player has no faction to destroy");
    // Comes after the switch, which has already moved the local person out of the old faction.
    old->DestroyAllFactionPeople();
    old->SafeDestroy();
}

void SwitchLocalPlayerFactionToAndAutomateExisting(Faction& faction) {
    const Ref<Faction> old = Engine().GetLocalFaction();
    SwitchLocalPlayerFactionTo(faction);
    if (!old) throw std::runtime_error("The player has no faction to automate");
    AutomateFaction(*old);
}

void AutomateFaction(Faction& faction) { HandToGenericAI(faction); }

// Both parameters are outputs. The old faction comes back null if the player had none, in which
// case only the automation is skipped. Just the local person and piloted unit move to the new
// faction; other fleets stay behind.
void LeaveCurrentPlayerFactionAndAutomate(Ref<Faction>& oldPlayerFaction, Ref<Faction>& newPlayerFaction) {
    EngineKVO& engine = Engine();
    oldPlayerFaction = engine.GetLocalFaction();
    const Ref<Unit> unit = engine.GetLocalPilottedUnit();
    if (unit) OrdersHelper::CancelAutoPilot(*unit);

    const Ref<GameController> game = GameController::Instance();
    newPlayerFaction = Instantiate(*game->PlayerFactionPrefab);
    newPlayerFaction->UniqueId = -1;
    newPlayerFaction->Init();
    newPlayerFaction->SetCredits(NewPlayerFactionCredits);

    if (unit) unit->SetFaction(newPlayerFaction);
    if (const Ref<Person> person = engine.GetLocalPerson()) {
        person->SetFaction(newPlayerFaction);
        newPlayerFaction->SetLeaderPerson(person);
    }
    if (oldPlayerFaction) HandToGenericAI(*oldPlayerFaction);
}

void SetupFactionForPlayerControl(Faction& faction) {
    faction.GetAutopilotExcludedSectors().clear();
    faction.factionType = FactionType::Player;
    faction.TradeIllegalGoods = true;
    faction.Greed = PlayerControlGreed;
    faction.Aggression = PlayerControlAggression;
    // Replaces the random efficiency an AI faction was given with the fixed prefab value.
    faction.TradeEfficiency = GameController::Instance()->PlayerFactionPrefab->TradeEfficiency;
}

void SetupFleetForPlayerControl(Fleet& fleet) {
    const FleetSettings& source = *Engine().PlayerFleetPrefab->Settings;
    // Copies single fields into the fleet's own settings object, so settings not listed here keep
    // their values.
    FleetSettings& settings = *fleet.Settings;
    settings.PreferToDock = source.PreferToDock;
    settings.PreferCloak = source.PreferCloak;
    settings.CargoCollectionPreference = source.CargoCollectionPreference;
    settings.TargetInterceptionLowerDistance = source.TargetInterceptionLowerDistance;
    settings.TargetInterceptionUpperDistance = source.TargetInterceptionUpperDistance;
    settings.Aggression = source.Aggression;
    fleet.FleetStrategy = FactionStrategy::Unspecified;
}

void SetupOrderForPlayer(FleetOrder& queuedOrder) {
    queuedOrder.AllowTimeout = false;
    // Zero means no limit has been set, which lets SetupOrderForAI assign a fresh one if the
    // faction is automated later.
    queuedOrder.MaxDuration = 0;
    // Repeating orders become one-shot, and SetupOrderForAI does not turn them back.
    if (queuedOrder.GetCompletionMode() == FleetOrderCompletionMode::Repeat)
        queuedOrder.SetCompletionMode(FleetOrderCompletionMode::Destroy);
}

void SetupFactionForAIControl(Faction& faction) {
    // An AI-run faction keeps no stats object; switching the player into it creates one again.
    if (faction.Stats) {
        DestroyImmediate(*faction.Stats);
        faction.Stats = {};
    }
    faction.GetAutopilotExcludedSectors().clear();
    faction.TradeEfficiency = RandomTradeEfficiency();
    faction.RemoveRankingSystemCompletely();
    faction.pilotRankingSystem = GameSettings::Current().DefaultRankingSystem;
    if (const Ref<FactionAIBase> ai = faction.GetFactionAI()) {
        // Runs before the leader is read below, so a newly chosen leader also shapes the faction's
        // personality. Without a leader, greed, aggression and virtue stay as they were.
        ai->TryCreateOrPickLeaderIfNone();
        ai->PlaceLeaderAtBestStation();
        ai->AssignAllPilotRanks(false);
    }
    if (const Ref<Person> leader = faction.GetLeaderPerson()) {
        faction.Greed = leader->Greed;
        faction.Aggression = leader->Aggression;
        faction.Virtue = leader->Properness;
    }
    for (const Ref<Fleet>& fleet : std::vector(faction.GetFleets()))
        if (fleet) ForEachOrderOf(*fleet, [](FleetOrder& order, float elapsed) { SetupOrderForAI(order, elapsed); });
}

void SetupOrderForAI(FleetOrder& queuedOrder, float elapsedTime) {
    queuedOrder.AllowTimeout = true;
    // An existing limit is kept; only the timeout flag changes.
    if (queuedOrder.MaxDuration != 0) return;
    // Adding the elapsed time leaves a running order half to all of its default duration from now.
    // With 30 elapsed and a default of 100, the limit falls between 80 and 130.
    queuedOrder.MaxDuration = elapsedTime + Random::Range(0.5f, 1.0f) * queuedOrder.GetAIDefaultMaxDuration();
}

}  // namespace FactionControlUtil
