/*
 * Splits a fleet by creating a second one at the same place, handing it some of the pilots, and
 * then moving the original fleet's object aside. Fewer than two ships gives a warning and an empty
 * Ref, with nothing changed.
 */
#include "Engine/Fleets/FleetUtils.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Geometry.h"

bool FleetUtils::CanSplitFleet(const Fleet& fleet) { return fleet.GetShips().size() >= 2; }

Ref<Fleet> FleetUtils::SplitFleet(Fleet& fleet, Fleet& fleetPrefab) {
    if (!CanSplitFleet(fleet)) {
        Log::Warning("Cannot split fleet. Ship count is {0}", fleet.GetShips().size());
        return {};
    }
    const Ref<Fleet> newFleet = OrdersHelper::CreateAndInitPlayerFleet(*fleet.GetFaction(), *fleet.GetSector(),
                                                                       fleet.GetSectorPosition(), fleetPrefab);

    // A list of its own, so that sorting and removing the leader leave the fleet's list alone.
    std::vector<Ref<UnitComponentHolder>> followers = fleet.GetShips();
    std::erase_if(followers, [&](const auto& ship) { return ship->GetUnit() == fleet.GetLeaderUnit(); });
    std::ranges::stable_sort(followers, {}, [](const auto& ship) { return ship->GetUnitClass()->SaleCost; });
    // Starts with the cheapest: followers costing 10, 20, 30 and 40 send 10 and 30 away. A ship
    // without an NPC pilot is passed over and stays.
    for (std::size_t i = 0; i < followers.size(); i += 2)
        if (const Ref<NpcPilot> pilot = followers[i]->GetPilotNpc()) pilot->SetFleet(newFleet);

    const float newRadius = newFleet->VeryBasicFleetRadiusCalculation();
    // Radii of 50 and 30 put the wished position 80 away, in a random direction on the plane.
    const Vector3 aside = fleet.GetSectorPosition() +
                          Geometry::RandomXZUnitVector() * (newRadius + fleet.VeryBasicFleetRadiusCalculation());
    fleet.GetObject().SetLocalPosition(PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        *fleet.GetSector(), aside, newRadius, GameController::Instance()->StaticNonOverlappingMask));
    return newFleet;
}
