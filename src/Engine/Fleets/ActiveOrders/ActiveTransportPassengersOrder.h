/*
 * Keeps the running state of a fleet's passenger trips: the group being served, the stage of the
 * trip and the times that belong to it. Initialising the order searches for a group, arriving at a
 * target checks the trip again, and a failed path drops the group. The searches for a group are
 * const and hand back a result or fill a Candidate, so choosing a group is kept apart from taking
 * it on through SetPassengerGroup.
 */
#pragma once

#include "Common/Fleets/ActiveTransportPassengerOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"

class PassengerGroup;
class UnitComponentHolder;

// Fetches one group of waiting passengers after another and flies each to its destination for the fare. Passengers
// who are still aboard when a trip is given up are lost.
class ActiveTransportPassengersOrder : public ActiveFleetOrder {
    COMPONENT(ActiveTransportPassengersOrder, ActiveFleetOrder)

public:
    Ref<AutonomousTransportPassengersOrder> AutonomousTransportPassengersObjective;

    Ref<PassengerGroup> GetPassengerGroup() const { return passengerGroup; }
    void SetPassengerGroup(Ref<PassengerGroup> value);
    ActiveTransportPassengerOrderState GetCurrentState() const { return currentState; }
    void SetCurrentState(ActiveTransportPassengerOrderState value);
    double GetEndBuySellTime() const { return endBuySellTime; }
    void SetEndBuySellTime(double value) { endBuySellTime = value; }
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    void SetLastStateChangeTime(double value) { lastStateChangeTime = value; }

    // Const, so it can only report. ValidateAndClearIfInvalid is the form that may change the
    // order.
    bool Validate() const;
    void ValidateAndClearIfInvalid();
    void FindPassengerGroup();
    static Ref<UnitComponentHolder> GetUnitWithMostPassengerSpace(const Fleet& carrier);  // none when all are full
    // Static, with faction, group and dock passed in, so it can be used without an order at hand.
    static void DisembarkPassengers(Faction& ourFaction, PassengerGroup& group, Ref<Unit> dockUnit);

    // Stays true with no group set, so waiting for passengers does not make the order invalid.
    bool IsValid() const override { return true; }
    // An empty reference drops the group. The order itself is not ended here.
    void OnFleetFailedToFindPathToTarget() override { SetPassengerGroup({}); }
    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;
    bool RequestUndock(NpcPilot& npcPilot) const override;

protected:
    // The first search is called directly and does not wait for SearchTradeRoutePeriodically.
    void onInit() override { FindPassengerGroup(); }
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override { ValidateAndClearIfInvalid(); }
    void onFinalizeObjective() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    // Handed by reference to the search of a sector, so the best find so far can be carried from
    // one sector to the next.
    struct Candidate {
        Ref<PassengerGroup> Group;
        float Score = 0;
    };

    bool IsFetching() const;
    bool IsDelivering() const;
    Ref<Unit> GetNextStop() const;
    bool IsDockedAtNextStop() const;
    bool ValidatePassengerGroup() const;
    void OnStateChanged();
    void EndPassengersAboard();
    void SearchTradeRoutePeriodically();
    void TryPickupPassengers();

    Ref<PassengerGroup> GetExistingValidPassengerGroups() const;
    Ref<PassengerGroup> SearchForBestPassengerGroup(int freeSpace) const;
    void FindBestPassengerGroupInSector(Sector& sector, int freeSpace, Candidate& best) const;
    Ref<Sector> GetSearchHome() const;
    bool CanPickUpAt(Unit& station) const;
    bool CanCallAt(Unit& station) const;
    bool CanCarry(const PassengerGroup& group, const Sector& from, int freeSpace) const;
    bool IsPassengerGroupTargettedByOtherGroups(const PassengerGroup& group) const;

    Ref<PassengerGroup> passengerGroup;
    ActiveTransportPassengerOrderState currentState = ActiveTransportPassengerOrderState::None;
    double endBuySellTime = 0;  // scenario time
    double lastStateChangeTime = 0;
    // Runs on another clock than endBuySellTime, so the two must not be compared or copied into
    // each other.
    float nextSearchTradeRoutes = 0;  // game time
};
