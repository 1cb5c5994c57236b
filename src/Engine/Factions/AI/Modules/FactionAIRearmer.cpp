/*
 * Checks one fleet at a time for missing ammunition and sends it to a place found by a search that
 * runs over several updates. Update either advances the running search or, when the timer is due,
 * moves on to the next fleet. A fleet that needs ammunition starts a search, and only a search
 * that ends with a place leads to an order. The search, its fleet and its priority are held in one
 * set of fields, so there is at most one search per faction.
 */
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"

#include <limits>
#include <utility>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Searches/UnitSearchOperation.h"
#include "Engine/Settings/AI/RearmSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace {

constexpr int MinCreditsToRearm = 2000;
constexpr float MinVolumeWorthRearming = 2;

// The share of the hold that is missing ammunition; 0 for a ship that counts as stocked.
float GetAmmunitionShortfall(const CargoBayComponent& hold, float wantedUsage) {
    // With a capacity of 100, a load of 20, 60 free and a wanted usage of 0.5, the room is min(60,
    // 30) = 30. If the threshold were 0.8, a load below 0.4 would count as low, so this ship's
    // shortfall would be 0.5 - 0.2 = 0.3.
    const float room = std::min(hold.GetFreeSpace(), wantedUsage * hold.GetCapacity() - hold.GetEquipmentLoad());
    const bool isLow =
        hold.GetEquipmentLoad01() < wantedUsage * GameSettings::Current().rearmSettings->EquipmentRequiredThreshold;
    return room > MinVolumeWorthRearming && isLow ? wantedUsage - hold.GetEquipmentLoad01() : 0;
}

}  // namespace

FactionAIRearmer::FactionAIRearmer(FactionAIBase& owner) : factionAI(owner) {}

void FactionAIRearmer::Update(float elapsedTime) {
    if (currentRearmSearchOperation)
        UpdateSearch(elapsedTime);
    else if (Time::Now() > nextCheckForRearmTime)
        CheckNextFleet();
}

float FactionAIRearmer::GetNextDueTime(bool hasFleets) const {
    if (currentRearmSearchOperation) return -std::numeric_limits<float>::infinity();
    // Without fleets CheckNextFleet would return at once, so no time is ever due.
    return hasFleets ? nextCheckForRearmTime : std::numeric_limits<float>::infinity();
}

void FactionAIRearmer::UpdateSearch(float elapsedTime) {
    // A fleet that has gone ends the search early. The unfinished result is then taken and dropped
    // below, because the fleet is null.
    if (currentRearmFleet && !currentRearmSearchOperation->HasFinished())
        return currentRearmSearchOperation->Process(elapsedTime);

    // Both fields are emptied before any return, so whatever the outcome, the next Update goes
    // back to checking fleets.
    const Ref<Unit> location = std::exchange(currentRearmSearchOperation, nullptr)->GetResult();
    const Ref<Fleet> fleet = std::exchange(currentRearmFleet, {});
    // The fleet may have been given other work while the search ran, so it is tested again, now at
    // the priority of its need instead of 0.
    if (!location || !fleet || !CanRearmFleet(*fleet, currentRearmFleetSearchPriority)) return;
    OrderFleetToRearm(*fleet, *location);
    ++DebugCounters().NumTimesFleetSendForRearming;
}

void FactionAIRearmer::CheckNextFleet() {
    Faction& faction = *factionAI->GetFaction();
    const auto& fleets = faction.GetFleets();
    // Returns before the timer is set, so a faction short of credits is tested again on the next
    // Update.
    if (fleets.empty() || !faction.IsAffordableConsideringReserve(MinCreditsToRearm)) return;

    // The next check comes 2 to 4 seconds later.
    nextCheckForRearmTime = Time::Now() + Random::Range(CheckForRearmFrequency, 2 * CheckForRearmFrequency);
    // The index starts at -1, so the first check takes fleet 0. Comparing with >= also brings it
    // back into range after the list has shrunk.
    if (++rearmFleetIndex >= std::ssize(fleets)) rearmFleetIndex = 0;
    if (const Ref<Fleet> fleet = fleets[rearmFleetIndex]) TryRearmFleet(*fleet);
}

bool FactionAIRearmer::CanRearmFleet(const Fleet& fleet, float priority) const {
    return FactionAIBase::CanOrderFleetAtPriority(fleet, priority) && !factionAI->IsGroupActiveMercenaryGroup(fleet) &&
           factionAI->CanRearmFleet(fleet);
}

bool FactionAIRearmer::TryRearmFleet(Fleet& fleet) {
    if (!CanRearmFleet(fleet, 0)) return false;  // only between orders
    const std::optional<float> priority = EvaluateFleetNeedsRearm(*factionAI->GetFaction(), fleet);
    // A true result means only that a search has begun. The order follows from UpdateSearch, if a
    // place is found.
    if (priority) StartRearmLocationSearch(fleet, *priority);
    return priority.has_value();
}

void FactionAIRearmer::StartRearmLocationSearch(Fleet& fleet, float priority) {
    // Takes the place of any search still running, whose fleet is then forgotten.
    currentRearmSearchOperation = std::make_shared<RearmAtNearestSearchOperation>();
    currentRearmSearchOperation->ShipHullTypes = fleet.GetNpcShipHullTypes();
    currentRearmSearchOperation->LocalFleet = fleet;
    currentRearmSearchOperation->InitialiseAndStartSearch(fleet.GetSector(), fleet.GetHomeSectorOrCurrent(),
                                                          fleet.GetSectorPosition(), fleet.GetFaction(),
                                                          fleet.Settings->MaxJumpDistance);
    currentRearmFleet = fleet;
    currentRearmFleetSearchPriority = priority;
}

std::optional<float> FactionAIRearmer::EvaluateFleetNeedsRearm(Faction& faction, Fleet& fleet) {
    const float usage = GetFleetEquipmentUsageWhenRearming(fleet);
    // Fleets that deal in equipment have a usage of 0 and so are never sent.
    if (usage <= 0 || !fleet.IsHomeBaseValid() || FactionAIBase::DoesFleetHaveRearmOrder(fleet)) return std::nullopt;

    const RearmSettings& settings = *GameSettings::Current().rearmSettings;
    float wanted = 0, missing = 0, cost = 0;
    for (const Ref<Unit> ship : fleet.GetUnits()) {
        // Ships without ammunition turrets or a hold count in neither sum, so they don't make the
        // fleet look better stocked than it is.
        if (!IsAlive(ship) || !ship->GetComponents()->AnyTurretUsesAmmo() || !ship->GetCargoBayComponent()) continue;
        const CargoBayComponent& hold = *ship->GetCargoBayComponent();
        const float shortfall = GetAmmunitionShortfall(hold, usage);
        wanted += usage;
        missing += shortfall;
        cost += shortfall * hold.GetCapacity() * settings.EstimatedCostPerCargoUnit;
    }
    // The first test also guards the division below when no ship counted.
    if (wanted <= 0 || !faction.IsAffordableConsideringReserve(ToInt(cost))) return std::nullopt;

    // These are shares, not volumes, so a small hold counts as much as a large one. Two ships that
    // each want 0.5 and lack 0.3 and 0 give 0.3 / 1 * 1.1 = 0.33 of the highest priority. The
    // factor 1.1 reaches the full priority once about 91 percent is missing.
    const float priority = Clamp01(missing / wanted * 1.1f) * settings.MaxRearmPriority;
    return priority > settings.RearmPriorityThreshold ? std::optional(priority) : std::nullopt;
}

void FactionAIRearmer::OrderFleetToRearm(Fleet& fleet, Unit& location) {
    fleet.ClearOrders();
    OrderRearmAtLocation(fleet, location, GetFleetEquipmentUsageWhenRearming(fleet));
    fleet.AssignNextOrder();
    FactionAIBase::OnFleetOrdered(fleet);
}

// Only queues the order. Clearing older orders, starting this one and reporting it are left to the
// caller, as OrderFleetToRearm does.
void FactionAIRearmer::OrderRearmAtLocation(Fleet& fleet, Unit& location, float equipmentUsage) {
    ManualRearmOrder& order = FleetCommands::NewOrder<ManualRearmOrder>();
    order.SpecificRearmLocation = location;
    order.EquipmentUsage = equipmentUsage;
    order.PreferCloak = FleetOrderCloakPreference::OnlyIfAllCanCloak;
    order.Priority = OrderPriority::Urgent;
    order.MaxDuration = order.GetAIDefaultMaxDuration();
    fleet.EnqueueOrder(order, true);
}

float FactionAIRearmer::GetFleetEquipmentUsageWhenRearming(const Fleet& fleet) {
    const Ref<FactionAISettings> settings = fleet.GetFaction()->AISettings;
    return GetFleetEquipmentUsageWhenRearming(fleet, settings ? settings->PreferenceToHaveAmmo : 0.5f);
}

float FactionAIRearmer::GetFleetEquipmentUsageWhenRearming(const Fleet& fleet, float preference) {
    switch (fleet.FleetStrategy) {
        case FactionStrategy::War:
        // A preference of 0.5 gives 0.475 here, 0.7 for bounty hunting and 0.2 in the default
        // case.
        case FactionStrategy::Escort: return Lerp(0.15f, 0.8f, preference);
        case FactionStrategy::BountyHunt: return Lerp(0.5f, 0.9f, preference);
        case FactionStrategy::Scavenge: return Lerp(0.1f, 0.2f, preference);
        case FactionStrategy::DealEquipment: return 0;
        default: return Lerp(0.1f, 0.3f, preference);
    }
}
