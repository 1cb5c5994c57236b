/*
 * Brings a fleet back to health, by paying for repairs at a dock or by waiting until the ships
 * have recovered. The docking orders rely on the base tick to reach the location and to call
 * AttemptService, which repairs ship by ship and completes once an attempt finds no damage. The
 * nearest-station variant fills a queue of sectors and looks through one per tick until a location
 * turns up. The waiting order uses neither dock nor money and just compares the fleet's condition
 * with its thresholds at intervals.
 */
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/Searches/MoveToNearestFriendlyStationSearch.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(ActiveRepairFleetOrder) {}
DESCRIBE(ActiveManualRepairFleetOrder) {}
DESCRIBE(ActiveRepairAtNearestStationOrder) {}
DESCRIBE(ActiveWaitForAutoRepairOrder) {}

bool ActiveRepairFleetOrder::IsRepairLocationValid(Ref<Unit> unit) const {
    return unit && unit->IsDockable() && unit->GetUnitClass()->HasRepairFacilities &&
           HasGoodRelationsWithLocation(*unit, *GetFaction());
}

bool ActiveRepairFleetOrder::UnitRequiresRepair(Unit& unit) {
    return UnitExtensions::RequiresRepair(unit, true, true, 1.0f);
}

void ActiveRepairFleetOrder::AttemptService() {
    bool foundDamage = false;
    for (const Ref<Unit>& ship : fleet->GetUnits()) {
        if (!UnitRequiresRepair(*ship)) continue;
        // Counts ships repaired in this very pass too, so the order completes on a later attempt
        // that finds the whole fleet sound. One damaged ship therefore takes at least two
        // attempts.
        foundDamage = true;
        // A ship that cannot be paid for does not stop the rest, unless the order is set to abort:
        // a cheaper repair further on may still be affordable.
        if (TryPerformRepairs(*ship)) continue;
        hasInsufficientCredits = true;
        if (RepairGroupObjective->insufficientCreditsMode == InsufficientCreditsMode::Abort)
            return InvalidateFromInsufficientCredits();
    }
    if (!foundDamage) OnComplete(false);
}

bool ActiveRepairFleetOrder::TryPerformRepairs(Unit& unit) {
    Unit& yard = *GetLocation();
    Faction& owner = *GetFaction();
    const int cost = RepairHelper::GetCostToRepairAllDamage(yard.GetFaction(), owner, yard, unit);
    // Must precede the transfer below, so that a refusal leaves both the budget and the faction's
    // credits untouched.
    if (!IsAffordableConsideringReserve(cost)) return false;
    // The yard always bills the faction, so an order with a budget of its own pays the faction first.
    if (!fleetOrder->HasUnlimitedSpend) {
        // With a budget of 500 and a cost of 120, the budget falls to 380 and the faction gains
        // 120, which the yard's bill then takes back. The faction ends up even and the order has
        // paid.
        SetCredits(GetCredits() - cost);
        owner.ApplyTransaction(cost, FactionTransactionType::FleetTransfer, {}, unit);
    }
    RepairHelper::RepairAll(yard.GetFaction(), owner, unit, yard);
    return true;
}

std::string ActiveRepairFleetOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (GetStage() == Stage::InService) return GetServiceText("Repair In progress");
    if (GetStage() == Stage::None) return "Looking for repair station";
    return GetLocation() ? "Moving to " + GetKnownName(localFaction, *GetLocation())
                         : Base::GetStatusTextInternal(localFaction);
}

void ActiveManualRepairFleetOrder::onInit() {
    // Keeps a location that has already been set, and otherwise takes the one named in the order.
    if (!GetLocation()) SetLocation(ManualRepairGroupObjective->SpecificRepairLocation);
}

void ActiveManualRepairFleetOrder::OnLocationNullOrInvalid() {
    // The base clears the location and the stage first. With no other yard to turn to, the order
    // is then invalid.
    Base::OnLocationNullOrInvalid();
    OnInvalid("Repair location not valid");
}

void ActiveRepairAtNearestStationOrder::tick(float elapsedTime) {
    Base::tick(elapsedTime);
    // The base tick may have completed or invalidated the order, which can leave no fleet to
    // search for.
    if (!fleet) return;
    SetIsIdle(!GetLocation());
    if (GetLocation()) return;
    if (!isSearching) return StartSearch();
    if (queuedSearchSectors.IsEmpty()) return;
    // One sector per tick spreads the cost of a wide search. The result may be null, and then the
    // next tick tries the next sector.
    SetLocation(SearchInSector(*queuedSearchSectors.Dequeue().Value));
    // A find ends the search, so if that location is lost later, a fresh one begins from
    // StartSearch.
    isSearching = !GetLocation();
}

void ActiveRepairAtNearestStationOrder::StartSearch() {
    isSearching = true;
    // Sectors left over from an earlier search were ranked from where the fleet was then, so they
    // are thrown away.
    queuedSearchSectors.Clear();
    // The range is taken around the home sector, but the ranking uses the distance to the fleet's
    // present sector. Negating it gives nearer sectors the larger priority: 2 jumps become -2,
    // above -5 for 5 jumps.
    for (const Ref<Sector>& sector : FindSectorsInRangeOf(fleet->GetHomeSectorOrCurrent()))
        queuedSearchSectors.Enqueue(sector, -sector->GetJumpDistanceToAdjustedForDisconnected(*fleet->GetSector()));
}

Ref<Unit> ActiveRepairAtNearestStationOrder::SearchInSector(Sector& searchSector) const {
    // The reference point lies in the fleet's own sector, even when the sector being searched is
    // another one.
    const Ref<Unit> reference =
        WorldHelper::FindNearestStationOrWormhole(*fleet->GetSector(), fleet->GetSectorPosition());
    return FindNearestStationInSector(searchSector, reference,
                                      [this](Unit& station) { return IsRepairLocationValid(station); });
}

bool ActiveWaitForAutoRepairOrder::DoesUnitNeedRepair(Unit& unit, float hullThreshold, float componentsThreshold,
                                                      float shieldThreshold) {
    const UnitComponentHolder& ship = *unit.GetComponents();
    // Hull and shield are compared as condition, but components as damage, hence the 1 -
    // threshold: a wanted condition of 0.75 allows damage of 0.25. Hull or shield exactly at its
    // threshold passes, and a ship without a shield skips that test.
    return unit.GetDestructable()->GetHealthNormalized() < hullThreshold ||
           UnitComponentHolderExtensions::AnyComponentDamaged(ship, 1 - componentsThreshold) ||
           (ship.shieldComponent && ship.shieldComponent->GetNormalizedShieldCharge() < shieldThreshold);
}

bool ActiveWaitForAutoRepairOrder::AnyFleetUnitRequiresRepair() const {
    const WaitForAutoRepairOrder& order = *waitForAutoRepairOrder;
    return FleetExtensions::NeedsRepair(*fleet, order.HullConditionThreshold, order.ComponentsConditionThreshold,
                                        order.ShieldConditionThreshold);
}

void ActiveWaitForAutoRepairOrder::tick(float) {
    constexpr float CheckInterval = 2;  // seconds
    // Checking the whole fleet at every tick is not needed, so the ticks in between return at
    // once.
    if (Time::Now() <= nextCheckConditionTime) return;
    nextCheckConditionTime = Time::Now() + CheckInterval;
    if (!AnyFleetUnitRequiresRepair()) OnComplete(false);
}

void ActiveWaitForAutoRepairOrder::OnComplete(bool silent) {
    // The leader speaks before the base completes the order, while the fleet is still at hand. A
    // silent completion skips the line.
    if (!silent && fleet && fleet->ShouldRaiseDialogEvent())
        fleet->GetLeader()->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->FleetRepairOrderComplete);
    Base::OnComplete(silent);
}
