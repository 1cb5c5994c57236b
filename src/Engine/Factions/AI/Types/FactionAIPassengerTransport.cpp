/*
 * Sends fleets on the passenger transport strategy exploring when their orders time out, and
 * leaves other fleets to the base class.
 */
#include "Engine/Factions/AI/Types/FactionAIPassengerTransport.h"

#include "Common/Factions/FactionStrategy.h"
#include "Engine/Fleets/Fleet.h"

DESCRIBE(FactionAIPassengerTransport) {}

void FactionAIPassengerTransport::AssignOrdersToTimedOutFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit) {
    if (fleet.FleetStrategy == FactionStrategy::PassengerTransport)
        OrderExplore(fleet);
    else
        Base::AssignOrdersToTimedOutFleet(fleet, groupLeaderUnit);
}
