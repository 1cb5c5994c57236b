/*
 * Moves the fleet point along its route and turns arrivals into docking, gate entry or word to the
 * order. The SetTarget functions fill the shared navTarget, and the MoveToTarget tick finds a path
 * for it when one is due, then steps the point toward the front waypoint. Once the point is there,
 * WaitingForLeaderToReachNavPoint opens the second half: pilots report in, dock if the last
 * waypoint is a dock, and the leader's report takes the waypoint off the path. When the path is
 * empty the target is cleared and the order that set it is told. A pilot's report that comes
 * before the point has arrived does nothing.
 */
#include "Engine/Fleets/Fleet.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/UnableToDockReason.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Math/Quaternion.h"
#include "Math/Scalar.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float DockedTargetStandOff = 2.5f;  // radii of the dock
// Measured from the gate along its own forward axis, so the fleet gathers in front of the gate and
// not at its centre.
constexpr float GateApproachDistance = 200;
constexpr float MaxTargetSightingAge = 60;  // seconds
constexpr float TravelThatCountsAsProgress = 500;
constexpr float MaxSpeedToMatchRotation = 5;

}  // namespace

// Resets navTarget before filling it, so callers add a type or a relative position only after this
// returns. A null target is logged and leaves the previous target in force.
void Fleet::SetTargetToSectorObject(Ref<ActiveFleetOrder> requestor, Ref<SectorObject> target) {
    if (!target) return Log::Error("Fleet {0} given target object from {1} which is null", this, requestor);
    navTarget.Reset();
    navTarget.SetTargetSectorObject(target);
    OnTargetSet(requestor);
}

void Fleet::SetTargetToFleet(Ref<ActiveFleetOrder> requestor, Ref<Fleet> fleet) {
    SetTargetToSectorObject(requestor, fleet);
}

// A docked unit shares its dock's place, so the fleet is given a random point in the horizontal
// plane around the dock instead: with a ring radius of 100 it lies 250 away. The null check is
// needed again here because the call above only logs a null unit and returns.
void Fleet::SetTargetToUnit(Ref<ActiveFleetOrder> requestor, Ref<Unit> unit) {
    SetTargetToSectorObject(requestor, unit);
    if (!unit || !unit->IsDocked()) return;
    const float dockRadius = unit->GetRootUnit()->GetUnitClass()->GetShieldRingRadius();
    navTarget.RelativeTargetPosition = Geometry::RandomXZUnitVector() * dockRadius * DockedTargetStandOff;
}

void Fleet::SetTargetToSectorPosition(Ref<ActiveFleetOrder> requestor, Ref<Sector> targetSector, Vector3 position) {
    if (!targetSector) return Log::Error("Fleet {0}: Null sector specified. Ignoring request", this);
    navTarget.Reset();
    navTarget.OriginalSector = targetSector;
    navTarget.SectorPosition = position;
    OnTargetSet(requestor);
}

void Fleet::SetTargetToSectorWorldPosition(Ref<ActiveFleetOrder> requestor, Sector& targetSector,
                                           Vector3 worldPosition) {
    SetTargetToSectorPosition(requestor, targetSector, targetSector.ToLocalPosition(worldPosition));
}

// Needs a sector and a leader with a ship, as both are dereferenced unchecked;
// SetTargetToGroupLeader tests for the ship first.
void Fleet::SetTargetToCurrentSectorPosition(Ref<ActiveFleetOrder> requestor) {
    SetTargetToSectorWorldPosition(requestor, *GetSector(), GetLeaderUnit()->GetObject().GetPosition());
}

// Does nothing, and keeps the previous target, when the dock is gone or all the fleet's ships are
// already inside it.
void Fleet::SetTargetToDock(Ref<ActiveFleetOrder> requestor, Ref<Unit> dockTarget) {
    if (!dockTarget) return Log::Error("{0}: Attempting to set group dock target to null dock target", this);
    if (!dockTarget->IsValidAndNotDestroyed() || AllUnitsAtDock(dockTarget)) return;
    SetTargetToSectorObject(requestor, dockTarget);
    navTarget.TargetType = WorldNavpointTargetType::Dock;
}

void Fleet::SetTargetToWormhole(Ref<ActiveFleetOrder> requestor, Wormhole& wormhole) {
    // Asking again for the gate already being flown to must not reset navTarget, or the path and
    // its progress would be lost with each repeated request.
    if (navTarget.IsActive && navTarget.TargetType == WorldNavpointTargetType::Gate &&
        navTarget.GetTargetSectorObject() == wormhole.GetUnit())
        return;
    SetTargetToSectorObject(requestor, wormhole.GetUnit());
    navTarget.TargetType = WorldNavpointTargetType::Gate;
}

// Passes no requestor, so neither arrival nor a failed path search is reported to an order for
// this target.
void Fleet::SetTargetToGroupLeader() {
    if (!GetLeaderUnit())
        Log::Error("Group does not have a leader. Cannot set target");
    else if (const Ref<Unit> dock = UnitExtensions::GetDockUnit(*GetLeaderUnit()))
        SetTargetToDock({}, dock);
    else
        SetTargetToCurrentSectorPosition({});
}

void Fleet::OnTargetSet(Ref<ActiveFleetOrder> requestor) {
    navTarget.SourceOrder = requestor;
    navTarget.IsActive = true;
}

void Fleet::ClearTargetIfInvalid() {
    if (navTarget.IsActive && navTarget.GetIsValid() != AIObjectiveTarget::InvalidNavpointResult::Valid) ClearTarget();
}

std::optional<WorldNavpoint> Fleet::GetCurrentWaypoint() const {
    if (!navTarget.IsActive || navTarget.Waypoints.empty()) return std::nullopt;
    return navTarget.Waypoints.front();
}

// Null outside MoveToTarget even if a route exists, and null when the waypoint's object is not a
// unit.
Ref<Unit> Fleet::GetCurrentNavpointTargetUnit() const {
    const auto waypoint = GetCurrentWaypoint();
    return waypoint && curState == FleetState::MoveToTarget ? waypoint->TargetSectorObject.As<Unit>() : nullptr;
}

bool Fleet::RequiresPathFind() const { return navTarget.IsActive && !AllShipsDockedAtNavTarget(); }

// Distance from the waypoint at which the fleet point counts as arrived. A threshold of 50, a
// fleet radius of 100 and an object radius of 200 give 350; a MaxFleetReach of 120 cuts that to
// 120, and a negative one counts as 0.
float Fleet::GetRequiredDistToTarget(const WorldNavpoint& navpoint) const {
    const float objectRadius = navpoint.TargetSectorObject ? navpoint.TargetSectorObject->GetObjectRadius() : 0;
    const float reach = navpoint.ArrivalThreshold + VeryBasicFleetRadiusCalculation() + objectRadius;
    return navpoint.MaxFleetReach ? std::min(reach, std::max(*navpoint.MaxFleetReach, 0.0f)) : reach;
}

bool Fleet::IsNavpointValid(const WorldNavpoint& navpoint, std::string& message) const {
    const bool needsObject = navpoint.TargetType != WorldNavpointTargetType::None;
    // An empty message is the sign of a valid waypoint, so text left by the caller has to go
    // first. The checks below stop at the first failure, and the bounds are tested only for a
    // point in the fleet's own sector.
    message.clear();
    if (needsObject && !navpoint.GetTargetRootSceneObject())
        message = Format("The target type is {0} but the target is null", navpoint.TargetType);
    else if (navpoint.sector != GetSector() && needsObject)
        message = Format("The target type is {0} but the target sector {1} is not the same as the current sector {2}",
                         navpoint.TargetType, navpoint.sector, GetSector());
    else if (navpoint.sector != GetSector())
        message = Format("Target type is None but the target sector {0} is not the same as the current sector ${1}",
                         navpoint.sector, GetSector());
    else if (!UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(navpoint.SectorPosition))
        message = Format("The target type is outside of the bounds of the {0} sector. Local position: {1}",
                         navpoint.sector, navpoint.SectorPosition);
    return message.empty();
}

void Fleet::UpdateMoveToTargetState(float elapsedTime) {
    if (!activeOrder || !navTarget.IsActive || !GetSector()) return SetCurState(FleetState::Idle);
    // The lag is empty until a pilot reports its distance, and UpdateMoveSpeed empties it again
    // each time it runs. RequestRegroup is called only once the lag is found large enough.
    if (const auto lag = navTarget.MaxPilotDistFromNavpoint; lag && RequiresRegroup(*lag) && RequestRegroup())
        return StartRegroup();
    if (pilots.empty()) return;

    // This and a failed search below can both clear the target, which is why IsActive is tested
    // again after each.
    ClearTargetIfInvalid();
    if (navTarget.IsActive && IsPathFindDue()) {
        // With the whole fleet inside the target dock there is nothing to fly. Setting the flag
        // lets the leader's next report complete the target.
        if (AllShipsDockedAtNavTarget())
            navTarget.WaitingForLeaderToReachNavPoint = true;
        else if (!FindPathToTargetWrapper())
            OnPathFindFailed();
    }
    if (!navTarget.IsActive) return SetCurState(FleetState::Idle);
    if (!navTarget.HasAttemptedToCalculatedPath) return;

    const std::vector<WorldNavpoint>& path = navTarget.Waypoints;
    // Worked out afresh each tick: true for an empty path or a point within reach of the front
    // waypoint, false as soon as the point has way to make again.
    navTarget.WaitingForLeaderToReachNavPoint =
        path.empty() || NavigateToWaypoint(path.front(), elapsedTime, path.size() == 1);
}

// The leader's sector is that of the ship its pilot flies, which its person is aboard: each of the two sets the other's
// ship whenever its own changes, and a pilot without a ship is no fleet's. The ship is read through the pilot, whose
// lines and ship a large universe asks for ahead of the fleet's tick, and not through the person, whose line it does
// not.
bool Fleet::IsPathFindDue() const {
    // A fixed target is not searched for again once tried. For the rest, a search is due when the
    // path is stale, when the interval has run out, or on every tick while the leader's ship is in
    // the target's sector, where a moving target has to be followed closely.
    if (navTarget.HasAttemptedToCalculatedPath && !navTarget.IsMovingTarget()) return false;
    if (navTarget.HasStalePath() || Time::Now() > nextOrderPathFind) return true;
    if (!leader) return false;
    const Ref<Unit> ship = leader->GetCurrentUnit();
    return navTarget.GetTargetSector() == (ship ? ship->GetSector() : nullptr);
}

void Fleet::OnPathFindFailed() {
    LogWrapper::Trace("Ai group {0} failed to find path to target. Moving to idle state", this);
    // The order is told before ClearTarget, while navTarget still describes the target that could
    // not be reached. An order that no longer belongs to a fleet is passed over.
    if (navTarget.SourceOrder && navTarget.SourceOrder->GetFleet())
        navTarget.SourceOrder->OnFleetFailedToFindPathToTarget();
    ClearTarget();
}

bool Fleet::FindPathToTargetWrapper() {
    if (!navTarget.IsActive) return false;
    // Recorded before the search, so that a failed attempt counts as an attempt and also starts
    // the waiting interval.
    navTarget.LastPathCalculationTargetSector = navTarget.GetTargetSector();
    navTarget.HasAttemptedToCalculatedPath = true;
    nextOrderPathFind = Time::Now() + GameSettings::Current().AITimeBetweenPathfinding;
    return FindPathToTarget();
}

bool Fleet::FindPathToTarget() {
    std::vector<WorldNavpoint>& path = navTarget.Waypoints;
    // Cleared before any check, so an early return never leaves the old route behind.
    path.clear();
    if (!GetLeaderUnit()) return false;
    // The search starts from the fleet point, which must therefore first be brought to the sector
    // its leader is in.
    if (GetLeaderUnit()->GetSector() != GetSector()) SetPositionToLeaderShipPosition();

    const std::optional<WorldNavpoint> destination = GetDestination();
    if (!destination) return false;
    if (!GetSector() || !destination->sector) {
        Log::Warning("Trying to pathfind but don't have start or end scene. Scene: {0} TargetScene: {1}", GetSector(),
                     destination->sector);
        return false;
    }
    if (!AdvPathfinder::Pathfind(*GetSector(), GetSectorPosition(), *destination->sector, destination->SectorPosition,
                                 *faction, path)
             .IsSuccess) {
        Log::Warning("Fleet {0}: Pathfind from {1} to {2} has failed for order {3}", this, GetSector(),
                     destination->sector, activeOrder);
        return false;
    }

    // Relies on a successful search yielding at least one point. Only the last one carries the
    // target's object and type, which later decide between docking, gate entry and plain arrival.
    WorldNavpoint& last = path.back();
    last.TargetSectorObject = destination->TargetSectorObject;
    last.TargetType = destination->TargetType;
    last.MaxFleetReach = navTarget.MaxReach;
    // MaxFleetReach has to be set before this, as GetRequiredDistToTarget reads it. A single
    // waypoint already within reach keeps the threshold the pathfinder gave it; for example, a
    // point 300 away with a reach of 350 is left alone.
    if (path.size() > 1 || Distance(GetSectorPosition(), last.SectorPosition) > GetRequiredDistToTarget(last))
        last.ArrivalThreshold = navTarget.ArrivalThreshold;
    return true;
}

// A unit that moves is sought where the faction last saw it, and not at all once the trail is cold.
std::optional<WorldNavpoint> Fleet::GetDestination() const {
    WorldNavpoint destination{navTarget.GetTargetSector(), navTarget.GetTargetSectorPosition(),
                              navTarget.GetTargetSectorObject(), navTarget.TargetType};
    const Ref<Unit> unit = destination.TargetSectorObject.As<Unit>();
    // Targets that are not units, and units treated as static, need no sighting; their position is
    // taken straight from navTarget.
    if (!unit || unit->ShouldTreatAtStatic()) return destination;
    if (!AdjustTargetForLastKnownPosition(*unit, destination)) return std::nullopt;
    destination.SectorPosition +=
        destination.TargetSectorObject->GetObject().GetLocalRotation() * navTarget.RelativeTargetPosition;
    return destination;
}

// Returns false only when the faction has no sighting within MaxTargetSightingAge, which makes the
// path search fail.
bool Fleet::AdjustTargetForLastKnownPosition(Unit& targetUnit, WorldNavpoint& destination) const {
    const auto known = faction->Intel->GetLastKnownPosition(targetUnit, MaxTargetSightingAge);
    if (!known) return false;
    if (known->TargetType == WorldNavpointTargetType::Gate) {
        // A sighting at a gate in another sector leaves the destination as navTarget gave it. In
        // the fleet's own sector the gate itself becomes the destination, so that the fleet goes
        // through it after the unit.
        if (known->sector != GetSector()) return true;
        destination.TargetSectorObject = known->TargetSectorObject;
        destination.TargetType = WorldNavpointTargetType::Gate;
    }
    destination.sector = known->sector;
    destination.SectorPosition = known->SectorPosition;
    return true;
}

// The sideways offset belongs to the fleet, so fleets with different offsets approach the same
// gate side by side. For an unrotated gate at (1000, 0, 500) and an offset of 30 the result is
// (1030, 0, 700). Height is always flattened to 0.
Vector3 Fleet::GetApproachPosition(const WorldNavpoint& navpoint) const {
    const Ref<SectorObject> gate = navpoint.TargetSectorObject;
    if (navpoint.TargetType != WorldNavpointTargetType::Gate || !gate) return WithY(navpoint.SectorPosition, 0);
    const Vector3 offset = gate->GetObject().TransformDirection({offsetFromJumpgate, 0, GateApproachDistance});
    return WithY(gate->GetSectorPosition() + offset, 0);
}

// Returns true once the point is within reach. With the goal 500 away and a reach of 350, 150
// remain: a step of 100 is flown, and at the next tick 100 exceeds the remaining 50, so the point
// has arrived.
bool Fleet::NavigateToWaypoint(const WorldNavpoint& navpoint, float elapsedTime, bool isLastWaypoint) {
    const Vector3 toGoal = GetApproachPosition(navpoint) - GetSectorPosition();
    const float remaining = Length(toGoal) - GetRequiredDistToTarget(navpoint);
    const float pace = IsInActiveSector() ? 1 : GameSettings::Current().InactiveGroupMoveSpdMultiplier;
    const float step = movementSpeed * elapsedTime * pace;
    if (step <= remaining) {
        // A zero step, as when the fleet is slowed to a stop, moves and turns nothing.
        if (step > 0) MoveFleetPoint(Normalized(toGoal), step);
        return false;
    }

    if (isLastWaypoint) TakeArrivalRotation();
    // In an inactive sector the point covers the last stretch exactly, while in the active one it
    // stays where it is. If it is already inside the reach, remaining is negative and would push
    // it backwards.
    if (!IsInActiveSector() && remaining > 0)
        GetObject().SetLocalPosition(GetSectorPosition() + Normalized(toGoal) * remaining);
    return true;
}

// The fleet point turns toward its way no faster than its farthest slot can sweep round at the pace the point moves.
// Turned at once, a fleet whose way turns back (a patrol at its last node) would mirror its formation through the
// fleet point, and every ship would cross the others' ways to reach its new slot; turned as one body, the slots keep
// their distances from each other throughout the turn.
void Fleet::MoveFleetPoint(Vector3 direction, float step) {
    // A point that already faces its way, as one flying straight on does at most of its moves, has nothing to turn,
    // however far its slots reach.
    const Quaternion facing = GetObject().GetLocalRotation(), way = LookRotation(direction);
    // An angle of step / farthest radians moves the farthest slot along an arc as long as the
    // step: a step of 10 with a slot 200 out allows 0.05 radians, about 2.9 degrees. With slots no
    // farther than 1, as for a lone ship, the turn is made at once, which also avoids dividing by
    // zero.
    const auto turned = [&] {
        const float farthest = GetFarthestSlotDistance();
        return RotateTowards(facing, way, farthest > 1 ? step / farthest * RadToDeg : 180);
    };
    PlaceFleetPoint(WithY(GetSectorPosition() + direction * step, 0), facing == way ? way : turned());
    cumulativeMovement += step;
    cumulativeMovementSinceLastIdle += step;
    // The order is marked as not idle once per stretch of travel, not at each move.
    if (cumulativeMovementSinceLastIdle <= TravelThatCountsAsProgress) return;
    cumulativeMovementSinceLastIdle = 0;
    if (activeOrder) activeOrder->SetIsIdle(false);
}

// Of the target's rotation the fleet point takes the heading alone, and keeps to the plane its ships fly in. Taken
// whole from a ship caught banking in a turn, it tipped every slot off the fleet point's line above or below that
// plane, where the ship below could not reach it.
void Fleet::TakeArrivalRotation() {
    const Ref<SectorObject> target = navTarget.GetTargetSectorObject();
    // A target at or above the speed limit, or one that is missing, falls through to the fixed
    // rotation if there is one. The heading is set in world space, the fixed rotation relative to
    // the parent.
    if (navTarget.MatchTargetOrienation && target && target->GetSpeed() < MaxSpeedToMatchRotation)
        GetObject().SetRotation(Euler(0, Yaw(target->GetObject().GetForward()), 0));
    else if (navTarget.Rotation)
        GetObject().SetLocalRotation(*navTarget.Rotation);
}

// The same report means something different in each state; in states not listed it is dropped.
void Fleet::HandleControllerReachedGroupNavpoint(NpcPilot& controller) {
    switch (curState) {
        case FleetState::MoveToTarget: OnPilotReachedPathNavpoint(controller); break;
        case FleetState::Regrouping: OnPilotReachedRegroupNavpoint(controller); break;
        case FleetState::EnteringGate: OnPilotReachedGate(controller); break;
        default: break;
    }
}

void Fleet::OnPilotReachedPathNavpoint(NpcPilot& pilot) {
    if (!navTarget.WaitingForLeaderToReachNavPoint) return;
    // At a final dock a pilot must be inside, or get in now, before its report counts. Ships other
    // than the leader dock through their own reports and go no further than this.
    if (GetPath().size() == 1 && GetPath().front().TargetType == WorldNavpointTargetType::Dock) {
        const Ref<Unit> dock = navTarget.GetTargetSectorObject().As<Unit>();
        const bool isInside = dock && pilot.GetCurrentUnitComponents()->GetDockUnit() == dock;
        if (!isInside && !TryToDockControllerAtNavpoint(pilot, dock)) return;
    }
    if (leader == pilot) NotifyLeaderReachedNavpoint();
}

void Fleet::OnPilotReachedRegroupNavpoint(NpcPilot& pilot) {
    // When the leader is docked, the fleet regroups inside that dock. A pilot still in its
    // cooldown stays marked as moving to formation and tries at a later report; after an attempt
    // the mark is removed whether or not the docking worked.
    if (const Ref<Unit> dock = GetLeaderUnit() ? UnitExtensions::GetDockUnit(*GetLeaderUnit()) : nullptr) {
        if (!pilot.DockCooldownElapsed()) return;
        pilot.GetCurrentUnitComponents()->TryDockInUnit(dock);
        pilot.SetDockCooldownTime();
    }
    pilot.SetMovingToFormation(false);
}

void Fleet::NotifyLeaderReachedNavpoint() {
    if (curState == FleetState::MoveToTarget && navTarget.IsActive && navTarget.WaitingForLeaderToReachNavPoint)
        OnLeaderReachedNavpoint();
}

void Fleet::OnLeaderReachedNavpoint() {
    std::vector<WorldNavpoint>& path = navTarget.Waypoints;
    if (!path.empty()) {
        // Must come before the erase, as it reads the front waypoint. At a dock it returns false
        // until all ships are inside, so the waypoint stays and a later report from the leader
        // checks again.
        if (!HandleWaypointReached()) return;
        path.erase(path.begin());
    }
    navTarget.WaitingForLeaderToReachNavPoint = false;
    if (path.empty()) OnAllWaypointsRemoved();
}

bool Fleet::HandleWaypointReached() {
    const WorldNavpoint& waypoint = GetPath().front();
    if (!waypoint.TargetSectorObject) return true;
    if (waypoint.TargetType == WorldNavpointTargetType::Dock)
        return AllUnitsAtDock(waypoint.TargetSectorObject.As<Unit>());
    if (waypoint.TargetType == WorldNavpointTargetType::Gate) InitGateEntry();
    return true;
}

void Fleet::OnAllWaypointsRemoved() {
    ClearTarget();
    // OnGroupReachedTarget may give the fleet another order, so this one is held in a local and
    // compared again before its target position is reset.
    const Ref<ActiveFleetOrder> order = activeOrder;
    if (!order || navTarget.SourceOrder != order) return;
    order->OnGroupReachedTarget();
    if (activeOrder == order && order->IsValid()) order->ResetTargetPosition();
}

bool Fleet::TryToDockControllerAtNavpoint(NpcPilot& controller, Ref<Unit> dock) {
    // These cases return without telling the order; the refusals below are passed to it with their
    // reason.
    if (!dock || !dock->IsDockable() || !controller.DockCooldownElapsed()) return false;
    const auto turnAway = [&](UnableToDockReason reason) {
        if (activeOrder) activeOrder->OnNpcUnableToDockAtNavpoint(controller, *dock, reason);
        return false;
    };

    // Permission is asked only of another faction; a fleet docks at its own faction's units
    // without a request.
    if (dock->GetFaction() != faction && !dock->GetFaction()->RequestDock(dock, faction))
        return turnAway(UnableToDockReason::Refused);
    if (UnitExtensions::GetHangar(*dock)->IsFull()) {
        // A full dock is taken off the trader targets of both the faction and the engine, so that
        // traders are not sent on to a dock with no room.
        faction->RemoveValidTraderTarget(*dock);
        engine->ExcludeUnitFromNpcTraderTargets(*dock);
        return turnAway(UnableToDockReason::DockingBaysFull);
    }
    if (!controller.GetCurrentUnitComponents()->TryDockInUnit(dock)) return turnAway(UnableToDockReason::Other);
    // Only a successful docking starts the cooldown here, so a pilot turned away may try again at
    // its next report.
    controller.SetDockCooldownTime();
    return true;
}
