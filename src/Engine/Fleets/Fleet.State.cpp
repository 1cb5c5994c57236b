#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Common/RequestLine.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Utils/LogWrapper.h"

namespace {

// In seconds.
constexpr float UnderAttackWindow = 30;
constexpr float RegroupTimeout = 60;
constexpr float RegroupCheckFrequency = 4;
constexpr float CombatInterceptionTimeoutTime = 90;
constexpr float MovementSampleWindow = 4;

}  // namespace

bool Fleet::CanTick() const {
    return engine && faction && EngineKVO::LoadedAndReady() && !engine->IsPaused() &&
           GameSettings::Current().debugSettings->FleetUpdateEnabled;
}

namespace {

void RequestLines(const void* object, int lines) {
    for (int line = 0; line < lines; ++line) RequestLine(static_cast<const char*>(object) + 64 * line);
}

}  // namespace

void Fleet::RequestTickFields() const {
    // What a tick reads first lies in the three lines that the base's sector begins; the target scanner's two follow,
    // then the line of the navigation target that a fleet under way reads (see the class).
    static_assert(alignof(Fleet) == 64 && offsetof(Fleet, engine) >= 64 + sizeof(Ref<Sector>));
    static_assert(offsetof(Fleet, movementPerSecond) + sizeof(float) <= 256);
    static_assert(offsetof(Fleet, targetScanner) == 256 && offsetof(Fleet, navTarget) == 384);
    static_assert(offsetof(Fleet, UniqueId) < 128 && offsetof(Fleet, cachedCombatRating) + sizeof(float) <= 128);
    static_assert(offsetof(Fleet, minMoveSpeed) >= 320 && offsetof(Fleet, lastGroupMinMoveSpeedCalculation) < 384);
    static_assert(offsetof(Fleet, runningFleetOrder) >= 128 && offsetof(Fleet, runningFleetOrder) < 192);
    const char* fleet = reinterpret_cast<const char*>(this);
    RequestLine(fleet + 64);
    RequestLine(fleet + 128);
    RequestLine(fleet + 192);
    RequestLine(fleet + 256);
    RequestLine(fleet + 320);
    RequestLine(fleet + 384);
}

void Fleet::RequestTickEntries() const {
    engine.RequestEntry();
    faction.RequestEntry();
    leader.RequestEntry();
    activeOrder.RequestEntry();
    runningFleetOrder.RequestEntry();
    if (navTarget.IsActive) navTarget.GetTargetSectorObject().RequestEntry();
    // An idle fleet looks at the time of its next regroup check, which lies far from the lines its tick reads.
    if (curState == FleetState::Idle && !navTarget.IsActive) RequestLine(&nextRegroupCheck);
    // A fleet given a new target finds its path to it at its next tick, and to a place in a sector, which the
    // target keeps in its second line.
    static_assert(offsetof(AIObjectiveTarget, SectorPosition) / 64 == 1);
    if (curState == FleetState::MoveToTarget && navTarget.IsActive && !navTarget.HasAttemptedToCalculatedPath)
        RequestLine(&navTarget.SectorPosition);
    // A fleet intercepting asks its settings at every tick whether it may still attack.
    if (curState == FleetState::CombatInterception) Settings.RequestEntry();
    targetScanner.RequestNextTargets();
}

void Fleet::RequestTickObjects() const {
    if (!pilots.empty()) RequestLine(pilots.data());
    // Whether the faction is still in the game, which the running order's tick asks first: its engine, the first of
    // its own fields, begins its second line, right after its bases.
    static_assert(alignof(Faction) == 64 && sizeof(Component) + sizeof(ICreditsSource) == 64);
    if (const Faction* owner = faction.Get()) RequestLine(reinterpret_cast<const char*>(owner) + 64);
    if (const NpcPilot* pilot = leader.Get()) RequestLines(pilot, 2);
    if (curState == FleetState::CombatInterception)
        if (const FleetSettings* settings = Settings.Get()) RequestLine(&settings->AllowAttack);
    // With them, the first fields of the order's own kind, which the running order's tick reads of it at every turn
    // (how full a mining fleet's holds may get, the least that a trade buys, a patrol's nodes): an order lies on the
    // heap at no particular place in its lines, so those fields are not always in the line of the limits.
    constexpr std::size_t OwnFieldsRead = 32;
    static_assert(offsetof(MineOrder, FullCargoThreshold) + sizeof(float) <= sizeof(FleetOrder) + OwnFieldsRead);
    static_assert(offsetof(TradeOrder, MinBuyQuantity) + sizeof(int) <= sizeof(FleetOrder) + OwnFieldsRead);
    static_assert(offsetof(PatrolOrder, Nodes) + 2 * sizeof(void*) <= sizeof(FleetOrder) + OwnFieldsRead);
    if (const FleetOrder* limits = runningFleetOrder.Get())
        AnyRef::RequestLines(&limits->AllowTimeout,
                             sizeof(FleetOrder) + OwnFieldsRead - offsetof(FleetOrder, AllowTimeout));
    // Whether a target that may move has taken the path's end to another sector: its vtable pointer, and its sector,
    // which begins the line after (see SectorObject).
    if (navTarget.IsActive)
        if (const SectorObject* target = navTarget.GetTargetSectorObject().Get()) RequestLines(target, 2);
    // A fleet under way reads the place of its fleet point to find its path and to step along it, late in its tick:
    // the line of its object's pose, which the fleet's first line points at.
    if (curState == FleetState::MoveToTarget && navTarget.IsActive) GetObject().RequestLocalPosition();
    targetScanner.RequestNextTargetEntries();
}

void Fleet::RequestTickTargets() const { targetScanner.RequestNextTargetFields(); }

void Fleet::RequestPilotReads() const {
    // The first line, the two lines that the base's sector begins, the scanner's first line, which holds the list of
    // hostiles that a pilot in formation looks at, and the first line of the navigation target (see the class).
    static_assert(offsetof(Fleet, UniqueId) + sizeof(int) <= 192);
    static_assert(offsetof(Fleet, Settings) + sizeof(Ref<FleetSettings>) <= 192);
    static_assert(offsetof(AIObjectiveTarget, IsActive) < 64 &&
                  offsetof(AIObjectiveTarget, Waypoints) + sizeof(std::vector<WorldNavpoint>) <= 64);
    const char* fleet = reinterpret_cast<const char*>(this);
    RequestLine(fleet);
    RequestLine(fleet + 64);
    RequestLine(fleet + 128);
    RequestLine(&targetScanner.GetHostileTargets());
    RequestLine(fleet + 384);
}

// Reads only the lines that RequestPilotReads asked for. Every pilot asks its fleet's settings whether it may attack.
// A pilot looks at the order only while the fleet is idle or under way, at the list of ships only while it is idle,
// and at the route only while it is under way; the leader that reaches the point the fleet waits at asks whether the
// target came from the running order, which the target keeps in its second line, and then whether the order's target
// is still there, which the order that it carries out keeps (see RequestPilotObjects).
void Fleet::RequestPilotEntries() const {
    static_assert(offsetof(AIObjectiveTarget, SourceOrder) / 64 == 1);
    GetObject().RequestLocalPosition();
    Settings.RequestEntry();
    // A pilot of an idle fleet out of dock keeps its place in the formation unless it flies the fleet's only ship,
    // which it learns from the list of ships in the fleet's fourth line.
    static_assert(offsetof(Fleet, npcShips) / 64 == 3);
    if (curState == FleetState::Idle) RequestLine(&npcShips);
    if (curState != FleetState::Idle && curState != FleetState::MoveToTarget) return;
    activeOrder.RequestEntry();
    if (curState != FleetState::MoveToTarget || !navTarget.IsActive) return;
    if (!navTarget.Waypoints.empty()) AnyRef::RequestLines(navTarget.Waypoints.data(), sizeof(WorldNavpoint));
    // The order that the running order carries out lies in the third line, which RequestPilotReads asked for.
    static_assert(offsetof(Fleet, runningFleetOrder) / 64 == 2);
    if (navTarget.WaitingForLeaderToReachNavPoint) {
        RequestLine(&navTarget.SourceOrder);
        runningFleetOrder.RequestEntry();
    }
}

// The settings' lines of what the pilots read, from their formation's tightness to whether they may attack, and the
// order's first two lines: its vtable pointer, and the fleet through which its formation scale comes. While the fleet
// waits for its leader to reach the route's point, the first fields of the order that the running order carries out:
// a move order keeps its target there, which the leader's arrival checks and sets out for again.
void Fleet::RequestPilotObjects() const {
    // A settings object lies on the heap at no particular place in its lines.
    static_assert(offsetof(FleetSettings, AllowAttack) > offsetof(FleetSettings, FormationTightness));
    if (const FleetSettings* settings = Settings.Get())
        AnyRef::RequestLines(&settings->FormationTightness,
                             offsetof(FleetSettings, AllowAttack) + 1 - offsetof(FleetSettings, FormationTightness));
    if (curState != FleetState::Idle && curState != FleetState::MoveToTarget) return;
    if (const ActiveFleetOrder* order = activeOrder.Get()) RequestLines(order, 2);
    static_assert(offsetof(MoveToOrder, Target) == sizeof(FleetOrder));
    if (curState == FleetState::MoveToTarget && navTarget.IsActive && navTarget.WaitingForLeaderToReachNavPoint)
        if (const FleetOrder* carriedOut = runningFleetOrder.Get())
            AnyRef::RequestLines(reinterpret_cast<const char*>(carriedOut) + sizeof(FleetOrder),
                                 sizeof(MoveToOrder::Target));
}

void Fleet::Tick() {
    if (!CanTick()) return;
    if (!leader && !pilots.empty()) DesignateLeader();
    const float elapsedTime = Time::Now() - std::exchange(lastUpdate, Time::Now());

    UpdateMoveSpeed();
    targetScanner.Update(elapsedTime);
    UpdateIsInCombat();
    if (activeOrder) activeOrder->Tick(elapsedTime);
    if (IsDisbanded()) return;

    if (GetLeaderUnit() && GetLeaderUnit()->GetSector() != GetSector()) SetPositionToLeaderShipPosition();
    UpdateState(elapsedTime);
    SampleMovement();
}

void Fleet::UpdateState(float elapsedTime) {
    switch (curState) {
        case FleetState::Idle: UpdateIdleFleet(); break;
        case FleetState::MoveToTarget: UpdateMoveToTargetState(elapsedTime); break;
        case FleetState::Regrouping: UpdateGroupRegrouping(); break;
        case FleetState::EnteringGate: UpdateGroupEnteringGate(); break;
        case FleetState::Docking: break;
        case FleetState::CombatInterception:
            UpdateGroupCombatInterception();
            SetPositionToLeaderShipPosition();
            break;
    }
}

void Fleet::SampleMovement() {
    const float sampleTime = Time::Now() - lastTimeCheckMovementPerSecond;
    if (sampleTime <= MovementSampleWindow) return;
    movementPerSecond = std::exchange(cumulativeMovement, 0.0f) / sampleTime;
    lastTimeCheckMovementPerSecond = Time::Now();
}

void Fleet::SetCurState(FleetState value) {
    if (value == curState) return;
    const FleetState oldState = std::exchange(curState, value);
    if (oldState == FleetState::EnteringGate) SetWormholeBeingEntered({});
    if (value != FleetState::MoveToTarget) ClearTarget();
    if (oldState == FleetState::CombatInterception) SetPositionToLeaderShipPosition();
    if (oldState == FleetState::MoveToTarget) navTarget.HasAttemptedToCalculatedPath = false;

    if (value == FleetState::Regrouping) {
        regroupCoolDownTime = Time::Now() + RegroupTimeout;
        for (const Ref<NpcPilot>& pilot : pilots) pilot->SetMovingToFormation(true);
    }
}

bool Fleet::IsIdle() const { return curState == FleetState::Idle && !navTarget.IsActive; }

bool Fleet::IsIdleAndNoObjectives() const { return IsIdle() && !HasAnyOrders(); }

void Fleet::ClearStateAndTarget() {
    SetCurState(FleetState::Idle);
    ClearTarget();
}

void Fleet::UpdateIdleFleet() {
    if (pilots.empty()) return;
    if (GetSector() && GameSettings::Current().debugSettings->AIGroupAutoObjectiveAssignEnabled)
        AssignNextOrderIfNoCurrentOrder();

    if (navTarget.IsActive)
        SetCurState(FleetState::MoveToTarget);
    else if (activeOrder)
        activeOrder->ResetTargetPosition();

    if (!IsIdle() || Time::Now() <= nextRegroupCheck) return;
    nextRegroupCheck = Time::Now() + RegroupCheckFrequency;
    if (GetLeaderUnit() && GetLeaderUnit()->IsDocked() && !ArePilotsAllAtSameDock()) SetTargetToGroupLeader();
}

void Fleet::UpdateGroupRegrouping() {
    if (Time::Now() > regroupCoolDownTime || GetPilotsMovingToFormationCount() == 0) SetCurState(FleetState::Idle);
}

bool Fleet::RequiresRegroup(float maxDistanceFromNavpoint) const {
    return pilots.size() > 1 && maxDistanceFromNavpoint > GameSettings::Current().AIPilotRegroupDist &&
           !IsUnderAttack() && !ArePilotsAllAtSameDock() && !HasSlotInsideObstacle();
}

bool Fleet::RequestRegroup() const { return !IsUnderAttack() && (!activeOrder || activeOrder->RequestFleetRegroup()); }

bool Fleet::RequestUndock(NpcPilot& npcPilot) const { return !activeOrder || activeOrder->RequestUndock(npcPilot); }

DockedPreference Fleet::GetPreferToDockWhenIdle() const {
    const DockedPreference ordered = activeOrder ? activeOrder->GetPreferToDockWhenIdle() : DockedPreference::DontCare;
    return ordered != DockedPreference::DontCare ? ordered : Settings->PreferToDock;
}

void Fleet::SetInCombat(bool value) {
    if (value == inCombat) return;
    inCombat = value;
    LogWrapper::Trace("{0}: Changed InCombat - {1}", this, value);
}

void Fleet::UpdateIsInCombat() {
    SetInCombat(curState == FleetState::CombatInterception || IsUnderAttack());
    if (inCombat) lastTimeInCombat = Time::Now();
}

bool Fleet::IsUnderAttack() const {
    return engine && engine->fleetRecentAttacksLog->FleetRecentlyAttacked(*this, UnderAttackWindow);
}

bool Fleet::IsUnderAttackBy(const Unit& unit) const {
    return engine && engine->fleetRecentAttacksLog->FleetRecentlyAttackedBy(unit, *this);
}

// Asked by every pilot at every tick. An order can only widen what the settings allow, so when they allow it the order
// need not be asked.
bool Fleet::AllowAttack() const {
    if (const FleetSettings* settings = Settings.Get(); settings && settings->AllowAttack) return true;
    return activeOrder ? activeOrder->CanFleetAttack() : Settings->AllowAttack;
}

bool Fleet::AllowCombatInterception() const {
    return activeOrder ? activeOrder->CanFleetIntercept() : Settings->AllowCombatInterception;
}

bool Fleet::CanMoveIntoCombatState() const {
    return curState != FleetState::EnteringGate && curState != FleetState::Docking && AllowAttack() &&
           AllowCombatInterception();
}

bool Fleet::RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                bool priorityTarget) {
    if (!isArmed || !requestor.GetCurrentUnit()->IsArmed() || !CanMoveIntoCombatState()) return false;
    const bool granted =
        activeOrder ? activeOrder->RequestInterception(requestor, target, distance, targetScore, priorityTarget)
                    : RequestInterceptionInternal(requestor, target, distance, targetScore, priorityTarget);
    if (!granted) return false;
    SetCurState(FleetState::CombatInterception);
    combatInterceptionTimeout = Time::Now() + CombatInterceptionTimeoutTime;
    return true;
}

bool Fleet::RequestInterceptionInternal(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                        bool priorityTarget) const {
    if (priorityTarget || IsUnitTargettedByOtherPilots(requestor, target)) return true;
    if (targetScore < GetInterceptScoreThresholdFromAggression()) return false;
    return distance < Settings->TargetInterceptionLowerDistance ||
           (curState == FleetState::CombatInterception && distance < Settings->TargetInterceptionUpperDistance);
}

bool Fleet::IsUnitTargettedByOtherPilots(const NpcPilot& exclusion, const Unit& target) const {
    return std::ranges::any_of(pilots, [&](const Ref<NpcPilot>& pilot) {
        return pilot != exclusion && pilot->IsOffensive() && pilot->GetCombatTarget() == target;
    });
}

bool Fleet::HasPilotsIntercepting() const {
    return std::ranges::any_of(pilots,
                               [](const auto& pilot) { return pilot->IsOffensive() && pilot->GetCombatTarget(); });
}

void Fleet::ExtendCombatInterceptionTime(float time) {
    if (curState == FleetState::CombatInterception)
        combatInterceptionTimeout = std::max(combatInterceptionTimeout, Time::Now() + time);
}

void Fleet::UpdateGroupCombatInterception() {
    if (CanMoveIntoCombatState() && Time::Now() <= combatInterceptionTimeout && HasPilotsIntercepting()) return;
    ClearCombatInterception();
    if (activeOrder) activeOrder->OnReturningFromCombatState();
}

void Fleet::ClearCombatInterception() {
    if (curState != FleetState::CombatInterception) return;
    SetCurState(FleetState::Idle);
    for (const Ref<NpcPilot>& pilot : pilots) pilot->NotifyFleetOutOfCombatInteceptionState();
}

float Fleet::GetAdditionalCombatTargetPriority(Unit& combatTarget) const {
    return activeOrder ? activeOrder->GetAdditionalCombatTargetPriority(combatTarget) : 0;
}

void Fleet::AddSpecificTargets(std::vector<AISpecificTarget>& targets) const {
    if (activeOrder) activeOrder->AddSpecificTargets(targets);
}

float Fleet::GetInterceptScoreThresholdFromAggression(float aggression) {
    return (1 - aggression) * GameSettings::Current().npcTargetSearchSettings->InterceptTargetScoreThreshold;
}

float Fleet::GetAttackTargetScoreThresholdFromAggression(float aggression) {
    return (1 - aggression) * GameSettings::Current().npcTargetSearchSettings->AttackTargetScoreThreshold;
}

float Fleet::GetInterceptScoreThresholdFromAggression() const {
    return GetInterceptScoreThresholdFromAggression(Settings->Aggression);
}

float Fleet::GetAttackTargetScoreThresholdFromAggression() const {
    return GetAttackTargetScoreThresholdFromAggression(Settings->Aggression);
}
