/*
 * Gives a pilot its place in the fleet: it turns the fleet's state into a navpoint, reports
 * arrival, and handles docking and regrouping. The navpoint methods return true when there is
 * somewhere to fly, and false when the pilot should stay put or has already reported itself in
 * place. On true, TrySetNavpoint goes on to TryUndockForFleetNavpointWhenPossible, so a docked
 * ship leaves only when its fleet has a place for it outside and its dock cooldown is over. A
 * pilot left in another sector than its fleet forms a fleet of its own, with an order to join the
 * old one.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Common/Fleets/DockedPreference.h"
#include "Common/Fleets/FleetState.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr float PassThroughThreshold = 100;
constexpr float MovingDockThreshold = 125;
constexpr float MovingDockSpeedShare = 0.5f;
constexpr float GateEntryThreshold = 80;
// The dot of two rotations is the cosine of half the angle between them, so 0.98 allows about 23
// degrees and not 11.
constexpr float AlignedRotationDot = 0.98f;
constexpr float MaxPlausibleDockingDistance = 500;
constexpr float WaypointOverlapRadii = 1.5f;

}  // namespace

bool NpcPilot::UpdateNavpointFromFleet() {
    switch (fleet->GetCurState()) {
        case FleetState::Idle: return UpdateNavpointFromIdleFleet();
        case FleetState::MoveToTarget: return UpdateNavpointFromMovingFleet();
        case FleetState::Regrouping: return UpdateNavpointFromRegroupingFleet();
        case FleetState::EnteringGate: return UpdateNavpointFromGate();
        default: return false;
    }
}

bool NpcPilot::UpdateNavpointFromIdleFleet() {
    if (!IsDocked()) return SetNavpointToFormationPositionWhenIdle();
    const DockedPreference preference = fleet->GetPreferToDockWhenIdle();
    if (preference == DockedPreference::Undock) return TryUndockForFleetNavpointWhenPossible();
    const Ref<Unit> leaderUnit = fleet->GetLeaderUnit();
    // The host is the ship's own copy, beside its bay, and not the holder's, on the holder's last line: the tick of an
    // idle docked ship reads nothing else of that line, and in a large universe it waited on it every time.
    const bool isWithLeader =
        leaderUnit && UnitExtensions::GetDockUnit(*leaderUnit) == UnitExtensions::GetDockUnit(*currentUnit);
    // With DontCare the ship goes out only if the leader is not in the same dock; having no leader
    // counts as that. With a preference other than this and Undock it stays docked.
    return preference == DockedPreference::DontCare && !isWithLeader && SetNavpointToFormationPositionWhenIdle();
}

bool NpcPilot::UpdateNavpointFromMovingFleet() {
    const AIObjectiveTarget& target = fleet->GetNavTarget();
    if (!target.IsActive) return false;
    // Already docked where the fleet is heading, if only in another unit of the same root: the
    // pilot reports itself arrived, as there is nothing left to fly.
    if (target.TargetType == WorldNavpointTargetType::Dock && IsDocked() &&
        UnitExtensions::HasSameRootUnitAs(*currentUnit, target.GetTargetSectorObject().As<Unit>())) {
        HandleGroupPilotNavigated();
        return false;
    }
    if (target.Waypoints.empty()) return SetNavpointToFormationPosition();

    const WorldNavpoint& waypoint = target.Waypoints.front();
    if (waypoint.TargetType == WorldNavpointTargetType::Dock)
        return SetNavpointToApproachDock(waypoint.TargetSectorObject);
    if (!SetNavpointToFormationPosition()) return false;
    // A point on the way to somewhere else need not be met closely. A threshold of 30 is raised to
    // 100 so that the ship passes through, while one of 140 stays.
    if (waypoint.TargetType == WorldNavpointTargetType::Gate || target.Waypoints.size() > 1)
        targetNavpoint.ArrivalThreshold = std::max(targetNavpoint.ArrivalThreshold, PassThroughThreshold);
    return true;
}

bool NpcPilot::UpdateNavpointFromRegroupingFleet() {
    const Ref<Unit> leaderUnit = fleet->GetLeaderUnit();
    // A ship at the same root unit as its docked leader has regrouped and reports so; otherwise it
    // makes for its formation position.
    if (!leaderUnit || !leaderUnit->IsDocked() || !UnitExtensions::AtTheSameRootUnitAs(*currentUnit, *leaderUnit))
        return SetNavpointToFormationPosition();
    HandleGroupPilotNavigated();
    return false;
}

bool NpcPilot::UpdateNavpointFromGate() {
    const Ref<Wormhole> gate = fleet->GetWormholeBeingEntered();
    // Entry is requested last, once there is a gate and the ship has not yet come through it.
    // While the fleet refuses, the pilot gets no navpoint.
    if (!gate || GetSector() == gate->GetActualTargetSector() || !fleet->RequestGateEntry(*this)) return false;
    SetNavpointToArriveAtSectorPosition(fleet->GetPilotGateEntrySectorPosition(*this));
    targetNavpoint.ArrivalThreshold = GateEntryThreshold;
    return true;
}

bool NpcPilot::SetNavpointToFormationPosition() {
    // Positions count within one sector, so a fleet elsewhere gives no place to fly to.
    if (GetSector() != fleet->GetSector()) return false;
    SetNavpointToArriveAtSectorPosition(GetFormationSectorPosition());
    // With no enemies about, the ship comes in closer to its place. This has to follow the line
    // above, which writes the normal thresholds.
    if (!fleet->HasHostileTargets()) ResetNavpointSlowArrivalDefaults();
    return true;
}

bool NpcPilot::SetNavpointToFormationPositionWhenIdle() {
    // A lone ship has no formation to keep, and stays where it is when idle.
    return fleet->GetShips().size() != 1 && SetNavpointToFormationPosition();
}

bool NpcPilot::SetNavpointToApproachDock(Ref<SectorObject> dock) {
    if (!dock || GetSector() != fleet->GetSector()) return false;
    SetNavpointToArriveAtSectorPosition(GetFormationSectorPosition());
    const float maxSpeed = currentUnitComponents->GetCurrentMaxSpeed();
    // A dock that moves at more than half the ship's top speed is chased without braking: 70
    // against 120 is 0.58 and clears Arrive, so GetDesiredThrottle skips the slowing down, while
    // 50 against 120 is 0.42 and keeps it. The wider threshold makes up for the looser approach.
    if (!dock->IsStatic() && maxSpeed > 0 && dock->GetSpeed() / maxSpeed > MovingDockSpeedShare) {
        targetNavpoint.Arrive = false;
        targetNavpoint.ArrivalThreshold = MovingDockThreshold;
    }
    return true;
}

void NpcPilot::SetNavpointToArriveAtSectorPosition(Vector3 position) {
    // Replaces the whole navpoint, so changes to its thresholds or its Arrive flag have to come
    // after this call.
    targetNavpoint = {position, true};
    ResetNavpointArrivalDefaults(targetNavpoint);
}

Vector3 NpcPilot::GetFormationSectorPosition() const { return fleet->GetPilotFleetFormationSectorPosition(*this); }

void NpcPilot::HandleGroupPilotNavigated() {
    fleet->HandleControllerReachedGroupNavpoint(*this);
    // Checked after the call, since what the fleet does on arrival may leave the pilot without its
    // ship. The fleet itself is tested again for the same reason in OnArrivedAtGroupNavpoint.
    if (currentUnitComponents) currentUnitComponents->SetLastKnownVelocity({});
}

void NpcPilot::OnArrivedAtGroupNavpoint() {
    HandleGroupPilotNavigated();
    if (!fleet) return;
    // Away from the camera the heading is always matched, with no need to measure how far off it is.
    if (!currentUnit->IsActiveInEngine()) return SetDesiredBearingToMatchFleet();
    // A rotation and its negation are the same heading.
    const bool isAligned =
        std::abs(Dot(currentUnit->GetObject().GetRotation(), fleet->GetObject().GetRotation())) >= AlignedRotationDot;
    if (!isAligned) SetDesiredBearingToMatchFleet();
}

bool NpcPilot::UnitIsInFleet(Unit& unit) const { return fleet && UnitExtensions::GetFleet(unit) == fleet; }

bool NpcPilot::UnitIsCurrentGroupWaypoint(const Unit& unit) const {
    const auto waypoint = fleet ? fleet->GetCurrentWaypoint() : std::nullopt;
    return waypoint && waypoint->TargetSectorObject == unit;
}

bool NpcPilot::UnitOverlapsGroupWaypoint(const Unit& unit) const {
    const auto waypoint = fleet ? fleet->GetCurrentWaypoint() : std::nullopt;
    // Covers waypoints that are bare points in space; one with a target object is matched by
    // UnitIsCurrentGroupWaypoint instead.
    return waypoint && !waypoint->TargetSectorObject && waypoint->sector == unit.GetSector() &&
           unit.OverlapsSectorPosition(waypoint->SectorPosition, WaypointOverlapRadii);
}

bool NpcPilot::CheckIfSeparatedFromGroup() const {
    // While the fleet enters a gate its ships are in two sectors for a time, which is no
    // separation.
    if (!fleet || !fleet->GetSector() || fleet->GetCurState() == FleetState::EnteringGate ||
        GetSector() == fleet->GetSector())
        return false;
    // Ships at the same root unit as the leader are together, even where the fleet's sector
    // differs from the pilot's.
    return !fleet->GetLeaderUnit() || !UnitExtensions::AtTheSameRootUnitAs(*currentUnit, *fleet->GetLeaderUnit());
}

void NpcPilot::CreateRegroupOrderWhenSeparated() {
    if (IsFleetLeader() || !CheckIfSeparatedFromGroup()) return;
    Log::Warning("Separated from my fleet. Sector: {0} FleetSector: {1}. Joining...", GetSector(), fleet->GetSector());
    const Ref<Fleet> stragglers = NewSceneObject<Fleet>();
    stragglers->SetSector(currentUnit->GetSector());
    stragglers->Init();
    stragglers->SetFaction(fleet->GetFaction());
    stragglers->GetObject().SetLocalPosition(GetSectorPosition());

    const Ref<JoinFleetOrder> order = NewSceneObject<JoinFleetOrder>();
    // Taken before SetFleet, which makes `fleet` the new one: read afterwards, the order would
    // send the stragglers to join themselves. The faction above is copied early for the same
    // reason.
    order->TargetFleet = fleet;
    SetFleet(stragglers);
    stragglers->EnqueueOrder(order, true);
}

bool NpcPilot::TryUndockForFleetNavpointWhenPossible() {
    if (!IsDocked()) return true;
    if (!DockCooldownElapsed()) return false;
    currentUnitComponents->UndockIfDocked();
    // The fleet point may lie away from the dock, so the leader brings it to where its ship comes
    // out.
    if (IsFleetLeader()) fleet->SetPositionToLeaderShipPosition();
    return true;
}

void NpcPilot::SyncFleetPositionWithDock() {
    // Called only for a docked ship, as the dock is read without a check. A leader aboard a moving
    // carrier carries the fleet point along; a static one needs no update.
    const Ref<Unit> carrier = UnitExtensions::GetDockUnit(*currentUnit);
    if (IsFleetLeader() && !carrier->IsStatic()) fleet->GetObject().SetLocalPosition(carrier->GetSectorPosition());
}

// The fleet is asked only once the cooldown has run out.
bool NpcPilot::CanUndock() { return DockCooldownElapsed() && (!fleet || fleet->RequestUndock(*this)); }

bool NpcPilot::DockCooldownElapsed() const { return Time::Now() > dockCoolDownTime; }

void NpcPilot::SetDockCooldownTime() {
    const GameSettings& settings = GameSettings::Current();
    dockCoolDownTime = Time::Now() + (currentUnit->IsOwnedByPlayer() ? settings.AIDockPlayerOwnedMinCoolDownTime
                                                                     : settings.AIDockMinCoolDownTime);
}

void NpcPilot::UpdateNextComponentUseCooldownTimeForUndock() {
    const NpcPilotBehaviourSettings& settings = *GameSettings::Current().AiUnitControllerSettings;
    componentUseCooldownTime =
        Time::Now() + BySkill(settings.MaxUndockComponentUseCooldownTime, settings.MinUndockComponentUseCooldownTime);
}

void NpcPilot::ValidateDistanceFromHanger(const Unit& hangarUnit) const {
    const float distance = Distance(GetSectorPosition(), hangarUnit.GetSectorPosition());
    // Only logs; the docking itself goes ahead.
    if (distance > MaxPlausibleDockingDistance)
        Log::Warning("Ship {0} docking in a hanger ({1}) from a distance of [{2}]", currentUnit, hangarUnit, distance);
}
