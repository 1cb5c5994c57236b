/*
 * Decides when waiting, docking, undocking and flying home are done, and gives the fleet its
 * target where there is one. The base class calls onInit and then resetTargetPosition at the
 * start, and after that tick for as long as the order is neither complete nor invalid. Arrival
 * comes separately through onFleetReachedTarget, so a docking may be noticed there or in tick, and
 * whichever sees it first ends the order.
 */
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/UnableToDockReason.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(ActiveWaitOrder) {}
DESCRIBE(ActiveDockOrder) {}
DESCRIBE(ActiveUndockOrder) {}
DESCRIBE(ActiveReturnToBaseOrder) {}

// Until Init has run this, the expiry is 0 and the wait would count as over. A WaitTime of 30
// begun at 100 gives 130, and the first tick past 130 completes the order.
void ActiveWaitOrder::onInit() { WaitExpiryTime = GetScenarioTime() + WaitObjective->WaitTime; }

bool ActiveWaitOrder::IsComplete() const { return WaitExpiryTime < GetScenarioTime(); }

bool ActiveDockOrder::IsValid() const { return DockObjective->TargetDock && DockObjective->TargetDock->IsDockable(); }

void ActiveDockOrder::resetTargetPosition() {
    if (DockObjective->TargetDock) fleet->SetTargetToDock(this, DockObjective->TargetDock);
}

void ActiveDockOrder::tick(float) {
    constexpr float RequestDockPermissionFrequency = 5;  // seconds
    // Arrival is tested on every tick, but permission is asked for at most once in five seconds.
    if (fleet->AllUnitsAtDock(DockObjective->TargetDock)) return OnComplete(false);
    if (Time::Now() <= lastTimeRequestedDockPermission + RequestDockPermissionFrequency) return;
    lastTimeRequestedDockPermission = Time::Now();
    if (IsDockingDenied(DockObjective->TargetDock)) OnInvalidBecauseNoDockPermission();
}

void ActiveDockOrder::onFleetReachedTarget() {
    if (fleet->AllUnitsAtDock(DockObjective->TargetDock)) OnComplete(false);
}

void ActiveDockOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    // Only a refusal ends the order. For other reasons it goes on idling, which starts the
    // time-out.
    if (reason == UnableToDockReason::Refused)
        OnInvalidBecauseNoDockPermission();
    else
        SetIsIdle(true);
}

void ActiveUndockOrder::tick(float) {
    constexpr float CheckInterval = 2;  // seconds
    if (Time::Now() <= nextCheckTime) return;
    nextCheckTime = Time::Now() + CheckInterval;
    if (fleet->AreAllShipsUndocked()) OnComplete(false);
}

bool ActiveReturnToBaseOrder::IsValid() const { return fleet && fleet->IsHomeBaseValid(); }

bool ActiveReturnToBaseOrder::ShouldDockAtBase() const {
    return fleet->GetHomeBaseUnit() && fleet->Settings->PreferToDock == DockedPreference::Dock;
}

void ActiveReturnToBaseOrder::resetTargetPosition() {
    constexpr float StandOffRadii = 2.5f;
    if (!IsValid()) return;
    const Ref<Unit> base = fleet->GetHomeBaseUnit();
    if (ShouldDockAtBase()) return fleet->SetTargetToDock(this, base);
    fleet->SetTargetToSectorPosition(this, fleet->GetHomeSector(), fleet->GetHomeSectorPosition());
    // The threshold belongs to the target just set, so it must come after it. With a ring radius
    // of 40 the fleet has arrived at 100 from the base.
    if (base) fleet->GetNavTarget().ArrivalThreshold = base->GetUnitClass()->GetShieldRingRadius() * StandOffRadii;
}

void ActiveReturnToBaseOrder::tick(float) {
    // Docking ends the order here, while a mere position near the base ends it in
    // onFleetReachedTarget.
    if (ShouldDockAtBase() && fleet->AllUnitsAtDock(fleet->GetHomeBaseUnit())) OnComplete(false);
}

void ActiveReturnToBaseOrder::onFleetReachedTarget() {
    if (!ShouldDockAtBase()) OnComplete(false);
}

void ActiveReturnToBaseOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit& dock, UnableToDockReason) {
    // A home base that cannot take the fleet still counts as reached, whatever the reason.
    if (fleet->GetHomeBaseUnit() == dock)
        OnComplete(false);
    else
        SetIsIdle(true);
}

std::string ActiveReturnToBaseOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (!IsValid()) return Base::GetStatusTextInternal(localFaction);
    if (const Ref<Unit> base = fleet->GetHomeBaseUnit()) return "Move to " + GetKnownName(localFaction, *base);
    return "Move to " +
           TextFormattingHelper::FormatSectorAndPosition(*fleet->GetHomeSector(), fleet->GetHomeSectorPosition());
}
