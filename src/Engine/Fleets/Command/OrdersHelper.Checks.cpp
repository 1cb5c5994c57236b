/*
 * Answers yes or no to whether a ship, a fleet or a whole order selection may be given a certain
 * order at a target, and lists the sectors the player may pick on the map. The single-unit tests
 * hold the real conditions, and most NewOrderTarget overloads run them over the selected units.
 * Docking demands that every unit passes, while repair, rearm, attack and collect are content with
 * one. Repair and rearm build on the docking test, which itself starts from the player's right to
 * order the unit.
 */
#include "Engine/Fleets/Command/OrdersHelper.h"

#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace OrdersHelper {

namespace {

// The parameter type of check picks the single-unit overload when a caller passes an overloaded
// name. An empty selection gives false.
bool AnyOrderedUnitCan(bool (*check)(Ref<Unit>, Ref<Unit>), const NewOrderTarget& ordered, Ref<Unit> target) {
    return std::ranges::any_of(ordered.GetAllUnits(), [&](const Ref<Unit>& unit) { return check(unit, target); });
}

}  // namespace

// The AllowOrders switch reaches docking, repair and rearm through this test. The attack, collect,
// protect and follow checks do not consult it.
bool CanPlayerOrderUnit(Ref<Unit> unit) {
    return UnitExtensions::IsPilottable(unit) && unit->IsOwnedByPlayer() &&
           WorldPlayerPermissions::Current().AllowOrders;
}

// A missing fleet or one without orders has nothing to refuse the stacking, so the answer is true.
bool CanStackOrderOn(Ref<Fleet> fleet) {
    const Ref<FleetOrder> last = fleet ? fleet->GetLastOrder() : nullptr;
    return !last || last->CanBeStackedOn();
}

bool CanStackOrderOn(const NewOrderTarget& ordered) {
    // The lambda is needed because a bare overloaded name cannot be deduced as a predicate.
    return std::ranges::all_of(ordered.GetOrderedFleets(),
                               [](const Ref<Fleet>& fleet) { return CanStackOrderOn(fleet); });
}

bool CanOrderDockAtTarget(Ref<Unit> unit, Ref<Unit> target) {
    // Occupancy is ignored, so a dock that is full at the moment does not rule the order out.
    return CanPlayerOrderUnit(unit) && target && target != unit && unit->IsMobile() &&
           UnitExtensions::CanFitInDockIgnoreOccupancy(*unit, *target) && target->IsDockable() &&
           !target->IsHostileTo(unit);
}

bool CanOrderDockAtTarget(Ref<Fleet> fleet, Ref<Unit> target) {
    // Refuses a target that belongs to the fleet itself. Unlike the unit overload, this one tests
    // neither ownership nor AllowOrders.
    return fleet && target && UnitExtensions::GetFleet(*target) != fleet && target->IsDockable() &&
           fleet->CanUnitsFitInHangarIgnoreOccupancy(*target) && !UnitExtensions::IsHostileTo(*target, *fleet);
}

bool CanOrderDockAtTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    // One unit that cannot dock blocks the order for the whole selection, but an empty selection
    // passes.
    return std::ranges::all_of(ordered.GetAllUnits(),
                               [&](const Ref<Unit>& unit) { return CanOrderDockAtTarget(unit, target); });
}

bool CanOrderRepairAtTarget(Ref<Unit> unit, Ref<Unit> target) {
    return CanOrderDockAtTarget(unit, target) && target->GetUnitClass()->HasRepairFacilities;
}

bool CanOrderRepairAtTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    // Of three ships where only one passes, this gives true, while the docking check on the same
    // selection gives false.
    return AnyOrderedUnitCan(CanOrderRepairAtTarget, ordered, target);
}

bool CanOrderRearmAtTarget(Ref<Unit> unit, Ref<Unit> target) {
    return CanOrderDockAtTarget(unit, target) && UnitExtensions::IsEquipmentTrader(*target);
}

bool CanOrderRearmAtTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    return AnyOrderedUnitCan(CanOrderRearmAtTarget, ordered, target);
}

// The target comes first here, the reverse of the other checks. Both parameters have the same
// type, so swapped arguments still compile.
bool CanOrderAttackTarget(Ref<Unit> target, Ref<Unit> unit) {
    if (!unit || !target || target == unit || !target->IsValidAndNotDestroyed()) return false;
    const Ref<Fleet> targetFleet = UnitExtensions::GetFleet(*target);
    // The null test matters: two units without fleets would otherwise compare equal and count as
    // fleet mates.
    if (targetFleet && targetFleet == UnitExtensions::GetFleet(*unit)) return false;
    return target->GetUnitClass()->CanFireAt && target->GetDestructable() && !target->IsDocked();
}

bool CanOrderAttackTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    // AnyOrderedUnitCan would pass the unit first and so reverse the roles, hence the separate
    // lambda.
    return std::ranges::any_of(ordered.GetAllUnits(),
                               [&](const Ref<Unit>& unit) { return CanOrderAttackTarget(target, unit); });
}

bool CanOrderCollectTarget(Ref<Unit> unit, Ref<Unit> target) {
    // The unit needs both a cargo bay and a tractor beam, and the target must be a cargo unit with
    // a class set and a quantity above zero.
    return unit && unit->GetCargoBayComponent() && UnitExtensions::HasTractorBeam(*unit) && target &&
           target->IsValidAndNotDestroyed() && target->GetUnitType() == UnitType::Cargo && target->CargoComponent &&
           target->CargoComponent->GetCargoClass() && target->CargoComponent->Quantity > 0;
}

bool CanOrderCollectTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    return AnyOrderedUnitCan(CanOrderCollectTarget, ordered, target);
}

bool CanOrderProtectTarget(Ref<Fleet> fleet, Ref<Unit> target) {
    return fleet && target && UnitExtensions::GetFleet(*target) != fleet &&
           !target->IsHostileToOrAlwaysHostileToTwoWay(fleet->GetFaction());
}

bool CanOrderProtectTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    // Adds to the fleet overload that the target can be destroyed and that all ordered units are
    // mobile.
    return target && target->GetDestructable() && !ordered.IsUnitOrdered(target) && ordered.AllUnitsMobile() &&
           !target->IsHostileToOrAlwaysHostileToTwoWay(ordered.GetFaction());
}

bool CanFleetFollowTarget(const NewOrderTarget& ordered, Ref<Unit> target) {
    // Hostility is not tested, so an enemy ship can be followed too.
    return target && !target->IsStatic() && UnitExtensions::IsShip(*target) && !ordered.IsUnitOrdered(target);
}

std::vector<Ref<Sector>> GetPlayerUniverseMapPickableSectors() {
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    return faction ? faction->Intel->GetCopyOfDiscoveredSectors() : std::vector<Ref<Sector>>();
}

std::vector<Ref<Sector>> GetPlayerUniverseMapPickableSectorsWithEnabledNavigation() {
    std::vector<Ref<Sector>> sectors = GetPlayerUniverseMapPickableSectors();
    // Erasing works on a copy of the discovered sectors, so the faction's intel keeps its full
    // list.
    std::erase_if(sectors,
                  [](const Ref<Sector>& sector) { return SectorExtensions::IsExcludedFromPlayerNavigation(*sector); });
    return sectors;
}

}  // namespace OrdersHelper
