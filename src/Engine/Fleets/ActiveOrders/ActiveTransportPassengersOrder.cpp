/*
 * Carries one passenger group at a time from a station to its destination, driven by the tick:
 * None searches, then GoPickup, PickingUp, Embarking, Transporting, Disembarking and PostDeliver
 * lead back to None. The state and passengerGroup belong together: fetching and delivering need a
 * valid group, and returning to None clears it and destroys passengers still aboard. The search
 * scores waiting groups by size and distance, first in the fleet's own sector and then around its
 * home. Searches are timed by Time::Now, while boarding and leaving are timed by the scenario
 * clock.
 */
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Utils/Helper.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ActiveTransportPassengersOrder) {}

namespace {

using TripState = ActiveTransportPassengerOrderState;

constexpr float PassengerSearchInterval = 10;  // seconds
constexpr float PassengerSearchRetryDelay = 2;
// Together with the next value this sets the trade-off: 10 passengers two jumps away score 50 - 14
// = 36 and beat 8 passengers one jump away with 40 - 7 = 33, before the random part.
constexpr float PassengerDistanceScore = -7;  // per jump; in the fleet's own sector, per gate distance
constexpr float ScorePerPassenger = 5;
constexpr float PassengerScoreRandomness = 1;

}  // namespace

// Only removing a group that was set ends the trip. Setting a new group leaves the state alone, so
// the caller has to set it.
void ActiveTransportPassengersOrder::SetPassengerGroup(Ref<PassengerGroup> value) {
    if (std::exchange(passengerGroup, value) != value && !value) SetCurrentState(TripState::None);
}

void ActiveTransportPassengersOrder::SetCurrentState(ActiveTransportPassengerOrderState value) {
    if (value == currentState) return;
    currentState = value;
    lastStateChangeTime = GetScenarioTime();
    OnStateChanged();
}

// Entering None in mid-journey ends the passengers aboard without a fare. The messages below only
// report a state set without its group or stop; the reset at the end is what acts on it.
void ActiveTransportPassengersOrder::OnStateChanged() {
    if (currentState == TripState::None) {
        passengerGroup = {};
        EndPassengersAboard();
    } else if (currentState == TripState::Embarking || currentState == TripState::PostDeliver) {
        endBuySellTime = ActiveTradeOrder::GetTradeCompletionTime(*fleet);
    } else if (!passengerGroup) {
        Log::Error("Expected objective to have PassengerGroup");
    } else if (!GetNextStop()) {
        Log::Error(IsFetching() ? "AI is attempting to buy but doesn't have a Current Unit"
                                : "AI is attempting to sell but doesn't have a Destination");
    }
    SetIsIdle(false);
    ResetTargetPosition();  // which gives the trip up if it cannot go on
}

void ActiveTransportPassengersOrder::EndPassengersAboard() {
    // The inner loop walks a copy of the ship's list, because destroying a group may remove it
    // from the list being read.
    for (const Ref<Unit>& ship : fleet->GetUnits())
        for (const Ref<PassengerGroup> group : std::vector(ship->GetComponents()->GetPassengerGroups()))
            group->SafeDestroy();
}

bool ActiveTransportPassengersOrder::IsFetching() const {
    return currentState == TripState::GoPickup || currentState == TripState::PickingUp;
}

bool ActiveTransportPassengersOrder::IsDelivering() const {
    return currentState == TripState::Transporting || currentState == TripState::Disembarking;
}

// Null in None, Embarking and PostDeliver, so the fleet gets no docking target in those states. A
// result that is not null also proves that passengerGroup is set.
Ref<Unit> ActiveTransportPassengersOrder::GetNextStop() const {
    if (passengerGroup && IsFetching()) return passengerGroup->GetCurrentUnit();
    return passengerGroup && IsDelivering() ? passengerGroup->Destination : nullptr;
}

bool ActiveTransportPassengersOrder::IsDockedAtNextStop() const { return fleet->AllUnitsAtDock(GetNextStop()); }

// Only the four states with a next stop are checked. PostDeliver must pass without a valid group,
// since the group is destroyed on delivery and the wait still has to run.
bool ActiveTransportPassengersOrder::Validate() const {
    return !(IsFetching() || IsDelivering()) ||
           (passengerGroup && passengerGroup->IsValid() && ValidatePassengerGroup());
}

bool ActiveTransportPassengersOrder::ValidatePassengerGroup() const {
    // Passengers who are in a ship have been taken by someone else.
    if (IsFetching() && (IsDockingDenied(GetNextStop()) || UnitExtensions::IsShip(*GetNextStop()))) return false;
    // The destination is checked while fetching too, so a group that could not be delivered is
    // dropped before it is picked up.
    return !IsDockingDenied(passengerGroup->Destination);
}

void ActiveTransportPassengersOrder::ValidateAndClearIfInvalid() {
    if (Validate()) return;
    SetCurrentState(TripState::None);
    // Replaces whatever was left of the search interval. It also keeps the tick that dropped the
    // trip from searching again at once.
    nextSearchTradeRoutes = Time::Now() + PassengerSearchRetryDelay;
}

// Dropping the trip sets None, which resets the target once more from within this call. None
// passes validation, so that ends there, and the stop read below is then null.
void ActiveTransportPassengersOrder::resetTargetPosition() {
    ValidateAndClearIfInvalid();
    if (const Ref<Unit> stop = GetNextStop()) fleet->SetTargetToDock(this, stop);
}

void ActiveTransportPassengersOrder::tick(float) {
    ValidateAndClearIfInvalid();
    const bool isWaitOver = endBuySellTime < GetScenarioTime();
    switch (currentState) {
        case TripState::None:
            passengerGroup = {};
            SetIsIdle(true);
            SearchTradeRoutePeriodically();
            break;
        case TripState::GoPickup:
            if (IsDockedAtNextStop()) SetCurrentState(TripState::PickingUp);
            break;
        case TripState::PickingUp:
            if (IsDockedAtNextStop()) TryPickupPassengers();
            break;
        case TripState::Embarking:
            // The group may have gone during boarding, as Embarking is not validated; the trip
            // then ends instead of entering Transporting without passengers.
            if (isWaitOver) SetCurrentState(passengerGroup ? TripState::Transporting : TripState::None);
            break;
        case TripState::Transporting:
            if (IsDockedAtNextStop()) SetCurrentState(TripState::Disembarking);
            break;
        case TripState::Disembarking:
            if (!IsDockedAtNextStop()) break;
            // Validation at the top of the tick has ensured that the group is set and valid in
            // this state.
            DisembarkPassengers(*GetFaction(), *passengerGroup, GetNextStop());
            SetCurrentState(TripState::PostDeliver);
            break;
        case TripState::PostDeliver:
            if (isWaitOver) SetCurrentState(TripState::None);
            break;
    }
}

// A group is not split: 12 passengers need one ship with at least 12 free places, and two ships
// with 10 each do not help. Without such a ship the fleet idles in PickingUp and tries again on
// the next tick.
void ActiveTransportPassengersOrder::TryPickupPassengers() {
    for (const Ref<Unit>& ship : fleet->GetUnits()) {
        if (ship->GetComponents()->GetFreePassengerSpace() < passengerGroup->PassengerCount) continue;
        engine->passengerManager->PickupPassengers(*passengerGroup, *ship);
        return SetCurrentState(TripState::Embarking);
    }
    SetIsIdle(true);
}

// The group is destroyed whether or not a fare was found, but only after its count has been used
// for the booking. Without a dock nothing happens to it.
void ActiveTransportPassengersOrder::DisembarkPassengers(Faction& ourFaction, PassengerGroup& group,
                                                         Ref<Unit> dockUnit) {
    if (!dockUnit) return Log::Error("No dockUnit");
    if (const std::optional<int> fare = group.GetCachedRevenueOrCalculate())
        ourFaction.RegisterTaxedTradeWithFaction(dockUnit, dockUnit->GetFaction(), static_cast<float>(*fare),
                                                 FactionTransactionType::PassengerFare, {}, {}, group.PassengerCount);
    group.SafeDestroy();
}

void ActiveTransportPassengersOrder::SearchTradeRoutePeriodically() {
    if (Time::Now() <= nextSearchTradeRoutes) return;
    // Set before the search, so a search that finds nothing also waits the full interval.
    nextSearchTradeRoutes = Time::Now() + PassengerSearchInterval;
    FindPassengerGroup();
}

void ActiveTransportPassengersOrder::FindPassengerGroup() {
    if (passengerGroup) return;
    // Passengers already in the leader's ship come first and go straight to Transporting, skipping
    // the pickup.
    passengerGroup = GetExistingValidPassengerGroups();
    if (passengerGroup) return SetCurrentState(TripState::Transporting);

    // The largest free space of any single ship is the limit, because one ship has to take the
    // whole group. If every ship is full there is no holder and no search.
    if (const Ref<UnitComponentHolder> roomiest = GetUnitWithMostPassengerSpace(*fleet))
        passengerGroup = SearchForBestPassengerGroup(roomiest->GetFreePassengerSpace());
    if (passengerGroup) return SetCurrentState(TripState::GoPickup);
    LogWrapper::Trace("{0} ({1}) Failed to find a passenger group", fleet, GetFaction());
}

Ref<PassengerGroup> ActiveTransportPassengersOrder::GetExistingValidPassengerGroups() const {
    if (!fleet->GetLeaderUnit()) return {};
    for (const Ref<PassengerGroup>& group : fleet->GetLeaderUnit()->GetComponents()->GetPassengerGroups())
        if (group->IsValid()) return group;
    return {};
}

Ref<UnitComponentHolder> ActiveTransportPassengersOrder::GetUnitWithMostPassengerSpace(const Fleet& carrier) {
    Ref<UnitComponentHolder> roomiest;
    // Starting from 0 with a strict comparison leaves out full ships, and on a tie the earlier
    // ship stays.
    for (const Ref<Unit>& ship : carrier.GetUnits())
        if (ship->GetComponents()->GetFreePassengerSpace() > (roomiest ? roomiest->GetFreePassengerSpace() : 0))
            roomiest = ship->GetComponents();
    return roomiest;
}

Ref<Sector> ActiveTransportPassengersOrder::GetSearchHome() const {
    const Ref<Unit> base = fleet->GetHomeBaseUnit();
    return base && base->IsValid() ? base->GetSector() : fleet->GetSector();
}

Ref<PassengerGroup> ActiveTransportPassengersOrder::SearchForBestPassengerGroup(int freeSpace) const {
    const Ref<Sector> here = fleet->GetSector();
    if (!here || !GetFaction()->Intel) return {};
    Candidate best;
    // The own sector counts only if it lies within range of the search home; a fleet that has
    // strayed too far looks around its home instead.
    if (IsJumpDistanceValid(GetSearchHome()->GetJumpDistanceTo(*here)))
        FindBestPassengerGroupInSector(*here, freeSpace, best);
    // Any group found here wins, even if a larger one waits a jump away.
    if (best.Group) return best.Group;
    for (const Ref<Sector>& sector : FindSectorsInRangeOf(GetSearchHome()))
        if (sector != here) FindBestPassengerGroupInSector(*sector, freeSpace, best);
    return best.Group;
}

void ActiveTransportPassengersOrder::FindBestPassengerGroupInSector(Sector& sector, int freeSpace,
                                                                    Candidate& best) const {
    if (IsSectorExcludedFromNavigation(sector)) return;
    // Scores use the distance from where the fleet is now, while the limits on range are measured
    // from its home.
    const int jumps = fleet->GetSector()->GetJumpDistanceTo(sector);
    for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
        if (!CanPickUpAt(*station)) continue;
        // Within the same sector the distance is a share of the gate distance: a station at half
        // of it counts as 0.5 and costs 3.5 points.
        const float remoteness = jumps != 0 ? static_cast<float>(jumps)
                                            : Distance(fleet->GetSectorPosition(), station->GetSectorPosition()) /
                                                  engine->GetWorld()->GateDistance;
        // The random part is drawn once per station, so groups at one station are still ranked by
        // size alone.
        const float stationScore = PassengerDistanceScore * remoteness + PassengerScoreRandomness * Random::Value();
        for (const Ref<PassengerGroup>& group : station->GetComponents()->GetPassengerGroups()) {
            const float score = stationScore + ScorePerPassenger * static_cast<float>(group->PassengerCount);
            // CanCarry goes through the faction's fleets, so it is asked only about groups that
            // would take the lead.
            if ((!best.Group || score > best.Score) && CanCarry(*group, sector, freeSpace)) best = {group, score};
        }
    }
}

bool ActiveTransportPassengersOrder::CanPickUpAt(Unit& station) const {
    if (UnitExtensions::IsMinorStation(station) || !station.GetComponents() ||
        station.GetComponents()->GetPassengerGroups().empty())
        return false;
    return GetFaction()->Intel->IsUnitDiscoveredOrOwned(station) && CanCallAt(station) &&
           station.GetFaction()->GetOpinion(GetFaction()) > GameSettings::Current().AIMinTradeOpinion;
}

// Applies to both ends of the trip. Occupancy is ignored, so a station whose docks are full at the
// moment still qualifies.
bool ActiveTransportPassengersOrder::CanCallAt(Unit& station) const {
    return (GetFaction()->TradeIllegalGoods || station.GetUnitClass()->Legal) && !IsDockingDenied(station) &&
           fleet->CanDockAllAtUnitIgnoreOccupancy(station);
}

bool ActiveTransportPassengersOrder::CanCarry(const PassengerGroup& group, const Sector& from, int freeSpace) const {
    if (!group.IsValid() || !group.IsWaitingForPickup() || group.PassengerCount > freeSpace) return false;
    if (!CanCallAt(*group.Destination) || IsPassengerGroupTargettedByOtherGroups(group)) return false;
    const Ref<Sector> to = group.Destination->GetSector();
    const int jumps = GetSearchHome()->GetJumpDistanceTo(*to);
    // The destination must be in range of the home, however near it is to the pickup. A
    // destination in the pickup sector skips the exclusion test, which that sector has already
    // passed.
    return jumps >= 0 && IsJumpDistanceValid(jumps) && (to == from || !IsSectorExcludedFromNavigation(to));
}

// Covers the fleets of our own faction only, and leaves out this order itself. Passengers taken by
// another faction's ship are noticed later, in ValidatePassengerGroup.
bool ActiveTransportPassengersOrder::IsPassengerGroupTargettedByOtherGroups(const PassengerGroup& group) const {
    return std::ranges::any_of(GetFaction()->GetFleets(), [&](const Ref<Fleet>& other) {
        const auto rival = other->GetActiveOrder().As<ActiveTransportPassengersOrder>();
        return rival && rival != this && rival->passengerGroup == group;
    });
}

void ActiveTransportPassengersOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    if (passengerGroup && HasGivenUpOnDock(reason))
        SetCurrentState(TripState::None);
    else
        SetIsIdle(true);
}

// In the other four states the ships must stay docked, so that passengers can board or leave.
bool ActiveTransportPassengersOrder::RequestUndock(NpcPilot&) const {
    return currentState == TripState::None || currentState == TripState::GoPickup ||
           currentState == TripState::Transporting;
}

void ActiveTransportPassengersOrder::onFinalizeObjective() {
    SetCurrentState(TripState::None);
    // SetCurrentState returns early when the state is already None, so the group is cleared here
    // in any case.
    passengerGroup = {};
}

std::string ActiveTransportPassengersOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (currentState == TripState::None) return "Finding passengers";
    if (currentState == TripState::Embarking) return "Embarking";
    if (currentState == TripState::PostDeliver) return "Disembarking";
    if (!GetNextStop()) return Base::GetStatusTextInternal(localFaction);
    const int count = passengerGroup->PassengerCount;
    return Format(IsFetching() ? "Picking up {0} {1} from {2}" : "Dropping off {0} {1} at {2}", count,
                  Helper::Pluralise("passenger", count), GetKnownName(localFaction, *GetNextStop()));
}
