#pragma once

#include "Common/Units/StationPurpose.h"
#include "Engine/Passengers/PassengerManagerDestinationSearch.h"
#include "Platform/Scene/Component.h"

class PassengerGroup;
class Sector;

// Walks the universe a station at a time, adding passengers where there is room and removing those who gave up.
class PassengerManager : public Component {
    COMPONENT(PassengerManager, Component)

public:
    // Creation. Seeded groups give up at staggered times; the result is the head count.
    static int CreatePassengerGroup(Unit& unit, Unit& destination, bool initialSeed);
    static bool ShouldCreatePassengersAtUnit(const Unit& unit);
    static bool ShouldCreatePassengersAtStationPurpose(StationPurpose purpose);

    // Destinations
    static bool CanUnitBeDestination(const Unit& currentUnit, Ref<Unit> destination);
    static bool CanUnitBeDestinationForFaction(Ref<Faction> faction, Unit& destinationUnit);
    static Ref<Unit> GetInstantDestination(Unit& currentUnit);
    static void InitDestinationSearch(Unit& currentUnit, PassengerManagerDestinationSearch& search);
    void StartSearchForDestination(Unit& currentUnit);
    void CancelDestinationSearch() { destinationSearch.reset(); }
    bool IsSearchingForDestination() const { return destinationSearch.has_value(); }

    // The station also tells the taxi's faction the way.
    void PickupPassengers(PassengerGroup& passengerGroup, Unit& taxiUnit);

    static void RemoveInvalidOrExpiredPassengerGroupsAtUnit(Unit& unit);
    void InvalidateAllWaitingPassengerGroups();

protected:
    void OnUpdate() override;

private:
    void UpdateDestinationSearch();
    void UpdatePassengerGroupsInSector();

    Ref<Sector> currentCheckSector;  // none between sectors
    int currentCheckSectorIndex = -1;
    int currentCheckUnitIndex = -1;
    Ref<Unit> currentCheckUnit;
    float nextUpdateTime = 0;
    std::optional<PassengerManagerDestinationSearch> destinationSearch;
};

namespace PasssengerGroupHelper {

int GetMaxPassengerGroupCountAtUnit(const Unit& unit);

}  // namespace PasssengerGroupHelper
