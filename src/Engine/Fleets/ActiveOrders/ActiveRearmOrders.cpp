/*
 * Buys ammunition for a fleet at a dock, either a given one or one found by a search. The base
 * order's tick takes the fleet through its stages and, once all ships are docked, calls
 * AttemptService at intervals; an attempt buys at most one item per ship, and the order completes
 * on an attempt that finds nothing to buy. The searching variant starts its search and collects
 * the result in tick, while OnUpdate advances it in between. When the location is lost, the manual
 * order becomes invalid and the searching one looks again.
 */
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/RearmHelper.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Fleets/UnableToDockReason.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(ActiveRearmOrder) {}
DESCRIBE(ActiveManualRearmOrder) {}
DESCRIBE(ActiveRearmAtNearestOrder) {}

bool ActiveRearmOrder::IsRearmLocationValid(Ref<Unit> unit, Ref<Fleet> localFleet,
                                            const std::vector<ShipHullType>& hullTypes, Faction& localFaction) {
    // A unit that belongs to the fleet itself cannot be its destination. A null fleet skips that
    // test.
    if (!unit || !unit->IsDockable() || !UnitExtensions::IsEquipmentTrader(*unit) ||
        (localFleet && localFleet->ContainsUnit(unit)))
        return false;
    // With no hull types listed there is nothing to fit into the dock, so relations alone decide.
    return HasGoodRelationsWithLocation(*unit, localFaction) &&
           (hullTypes.empty() || TradeSearchOperation::CanAllGroupUnitsDockAtUnitIgnoreOccupancy(hullTypes, *unit));
}

bool ActiveRearmOrder::IsLocationValid(Ref<Unit> unit) const {
    return IsRearmLocationValid(unit, fleet, fleet->GetNpcShipHullTypes(), *GetFaction());
}

void ActiveRearmOrder::AttemptService() {
    bool foundShortage = false;
    for (const Ref<Unit>& ship : fleet->GetUnits()) {
        const std::optional<RearmItem> item = GetNextPurchase(*ship);
        const std::optional<int> cost =
            item ? RearmHelper::GetCostToRearmUnit(*ship, *GetLocation(), *item) : std::nullopt;
        // No item wanted, or no price for it here, means there is nothing to buy for this ship.
        // Such a ship does not hold the order open, so it can complete with a hold still below the
        // wanted level.
        if (!cost) continue;
        // Set even when the purchase below succeeds, so completion waits for a later attempt: a
        // lone ship that buys on two attempts completes on the third at the earliest.
        foundShortage = true;
        if (IsAffordableConsideringReserve(*cost)) {
            RearmHelper::PerformRearmAndApplyTransaction(*ship, *GetLocation(), *item, *cost, GetCreditsSource());
            fleet->InvalidateCargoUsageStats();
        } else {
            hasInsufficientCredits = true;
            // In the other modes the loop goes on, since a later ship may need something cheaper.
            if (rearmOrder->insufficientCreditsMode == InsufficientCreditsMode::Abort) return OnInvalid();
        }
    }
    if (!foundShortage) OnComplete(false);
}

std::optional<RearmItem> ActiveRearmOrder::GetNextPurchase(Unit& unit) const {
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    // The order's share of the hold, less the equipment already aboard, capped by the free space.
    // With capacity 100, a share of 0.5, a load of 30 and 40 free, this is min(40, 50 - 30) = 20.
    // A load above the share gives a negative number, which the next test turns away.
    const float required = hold ? std::min(hold->GetFreeSpace(),
                                           rearmOrder->EquipmentUsage * hold->GetCapacity() - hold->GetEquipmentLoad())
                                : 0;
    if (required <= 1) return std::nullopt;
    const std::vector<RearmItem> items = RearmHelper::PopulateRearmItems(unit, required);
    if (items.empty()) return std::nullopt;

    RearmItem item = items.front();
    // The item's quantity may exceed what still fits: 30 wanted with room for 12 becomes 12, and
    // no room at all means no purchase.
    item.RequiredQuantity = std::min(item.RequiredQuantity, hold->GetFreeSpaceFor(*item.cargoClass));
    return item.RequiredQuantity > 0 ? std::optional(item) : std::nullopt;
}

void ActiveManualRearmOrder::onInit() {
    // A location that was set before this runs is kept; the order's own is just the default.
    if (!GetLocation()) SetLocation(manualRearmOrder->SpecificRearmLocation);
}

void ActiveManualRearmOrder::OnLocationNullOrInvalid() {
    Base::OnLocationNullOrInvalid();
    OnInvalid("Rearm location not valid");
}

void ActiveManualRearmOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    // Full bays may free up, so the order waits. For other reasons waiting would not help, and
    // there is no second dock to try.
    if (reason == UnableToDockReason::DockingBaysFull)
        SetIsIdle(true);
    else
        OnInvalid(reason == UnableToDockReason::Refused ? "Denied docking permission" : "Unable to dock");
}

std::string ActiveManualRearmOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    return GetStage() == Stage::InService ? GetServiceText("Rearm In progress")
                                          : Base::GetStatusTextInternal(localFaction);
}

void ActiveRearmAtNearestOrder::OnUpdate() {
    if (IsValid() && searchOperation && !searchOperation->HasFinished()) searchOperation->Process(Time::Delta());
}

void ActiveRearmAtNearestOrder::tick(float elapsedTime) {
    constexpr float SearchInterval = 2;  // seconds
    Base::tick(elapsedTime);
    // An attempt inside the base tick can end the order and leave it without a fleet, which the
    // code below needs.
    if (!fleet) return;
    SetIsIdle(!GetLocation());
    if (GetLocation()) return;
    // The interval counts from the start of the last search, not its end: one begun at 100 that
    // finds nothing by 101 is repeated only after 102.
    if (!searchOperation && Time::Now() > lastStartSearchTime + SearchInterval) StartSearch();
    if (!searchOperation || !searchOperation->HasFinished()) return;
    // The result may be null. The operation is dropped either way, so that a new search can start.
    SetLocation(searchOperation->GetResult());
    searchOperation.reset();
}

void ActiveRearmAtNearestOrder::StartSearch() {
    lastStartSearchTime = Time::Now();
    RearmAtNearestSearchOperation& search = searchOperation.emplace();
    search.ShipHullTypes = fleet->GetNpcShipHullTypes();
    search.LocalFleet = fleet;
    search.InitialiseAndStartSearch(fleet->GetSector(), fleet->GetHomeSectorOrCurrent(), fleet->GetSectorPosition(),
                                    GetFaction(), GetActualMaxJumpDist());
}

void ActiveRearmAtNearestOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    if (reason == UnableToDockReason::DockingBaysFull)
        SetIsIdle(true);
    else
        OnLocationNullOrInvalid();
}

std::string ActiveRearmAtNearestOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (GetStage() == Stage::InService) return GetServiceText("Rearm In progress");
    // The stage stays None until the tick after a location is found, so this text can briefly
    // outlast the search.
    if (GetStage() == Stage::None) return "Looking for rearming station";
    return GetLocation() ? "Move to " + GetKnownName(localFaction, *GetLocation())
                         : Base::GetStatusTextInternal(localFaction);
}
