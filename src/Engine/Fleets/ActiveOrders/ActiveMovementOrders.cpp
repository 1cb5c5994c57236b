/*
 * Turns movement objectives into the fleet's navigation target and decides when each order is
 * over. resetTargetPosition reads the objective and calls one of the fleet's SetTargetTo methods,
 * then adds offsets and thresholds to the shared navigation target where needed. Arrival comes
 * back through onFleetReachedTarget, and some orders also watch progress in tick. Protecting
 * builds on moving to a target but does not end by arriving, and the station order must finish a
 * search, spread over ticks, before it has anywhere to go.
 */
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/UnitRecentAttacksLogsByInflictor.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/AI/DistanceSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Math/Random.h"

DESCRIBE(ActiveMoveToOrder) {}
DESCRIBE(ActiveProtectOrder) {}
DESCRIBE(ActiveMoveToSectorOrder) {}
DESCRIBE(ActiveEnterWormholeOrder) {}
DESCRIBE(ActiveJoinFleetOrder) {}
DESCRIBE(ActiveMoveToNearestFriendlyStationOrder) {}

bool ActiveMoveToOrder::IsValid() const { return MoveToObjective->Target && MoveToObjective->Target->IsValid(); }

// The order's target, which its own object keeps past the limits that the fleet asks for, then the entries of what
// the target names, then the line of the unit that says where it is and whether it is sound, or the fleet's first
// two lines, which say who it is and where.
void ActiveMoveToOrder::RequestTargetRecords() const {
    if (const MoveToOrder* objective = MoveToObjective.Get())
        AnyRef::RequestLines(&objective->Target, sizeof(objective->Target));
}

void ActiveMoveToOrder::RequestTargetEntries() const {
    const MoveToOrder* objective = MoveToObjective.Get();
    if (!objective || !objective->Target) return;
    objective->Target->TargetUnit.RequestEntry();
    objective->Target->TargetFleet.RequestEntry();
    objective->Target->sector.RequestEntry();
}

void ActiveMoveToOrder::RequestTargetObjects() const {
    const MoveToOrder* objective = MoveToObjective.Get();
    if (!objective || !objective->Target) return;
    if (const Unit* unit = objective->Target->TargetUnit.Get())
        unit->RequestTickFields();
    else
        objective->Target->TargetFleet.RequestObject(128);
}

void ActiveMoveToOrder::onInit() {
    // Bound by reference so that the flag lands in the objective's own target and not in a copy. A
    // target without an object now keeps the flag it came with.
    std::optional<SectorTarget>& target = MoveToObjective->Target;
    if (target && target->GetTargetObject()) target->HadSceneObject = true;
}

// Follows the target's object while that is valid and otherwise flies to the target's place in its
// sector. Offset, threshold and orientation are written after the SetTargetTo call, so they have
// the last word.
void ActiveMoveToOrder::resetTargetPosition() {
    if (!IsValid()) return;
    const SectorTarget& target = *MoveToObjective->Target;
    AIObjectiveTarget& navTarget = fleet->GetNavTarget();
    if (const Ref<SectorObject> object = target.GetTargetObject(); object && object->IsValid()) {
        fleet->SetTargetToSectorObject(this, object);
        navTarget.RelativeTargetPosition = GetRelativePositionFromTarget(object);
    } else {
        fleet->SetTargetToSectorPosition(this, target.GetTargetSector(), target.GetTargetSectorPosition());
    }
    navTarget.ArrivalThreshold = std::max(MoveToObjective->ArrivalThreshold, 0.0f);
    navTarget.MatchTargetOrienation = MoveToObjective->MatchTargetOrientation;
}

Vector3 ActiveMoveToOrder::GetRelativePositionFromTarget(Ref<SectorObject> targetObject) const {
    constexpr float Clearance = 75;
    const DistanceSettings& settings = *GameSettings::Current().distanceSettings;
    if (const Ref<Unit> unit = targetObject.As<Unit>(); unit && unit->GetWormholeComponent())
        return Axis::Forward * settings.AIMoveToWormholePreferredDistance;

    // Seeding with the fleet's id makes the draw repeatable: each reset yields the same direction,
    // so the fleet does not change sides whenever its target is set again.
    RandomGenerator random(fleet->UniqueId);
    const Vector3 direction =
        MoveToObjective->PreferredRelativeVectorFromTarget.value_or(Geometry::RandomXZUnitVector(random));
    // The distance adds up the fleet, the gap and the scaled target: a fleet radius of 100 and a
    // target radius of 200 with a multiplier of 1.5 give 100 + 75 + 300 = 475. A preferred vector
    // is not normalised here, so one of length 2 would double that.
    return direction * (fleet->VeryBasicFleetRadiusCalculation() + Clearance +
                        MoveToObjective->Target->GetTargetRadius() * settings.MoveToOrderTargetRadiusMultiplier);
}

void ActiveMoveToOrder::onFleetReachedTarget() {
    if (MoveToObjective->CompleteOnReachTarget) OnComplete(false);
}

bool ActiveMoveToOrder::IsTargetSectorExcludedFromNavigation() const {
    return MoveToObjective->Target && IsSectorExcludedFromNavigation(MoveToObjective->Target->GetTargetSector());
}

std::string ActiveMoveToOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    const AIObjectiveTarget& target = fleet->GetNavTarget();
    const bool awaitsPath =
        fleet->GetCurState() == FleetState::MoveToTarget && target.IsActive && !target.HasAttemptedToCalculatedPath;
    return awaitsPath && target.GetTargetSector() != fleet->GetSector() ? "Looking for path"
                                                                        : Base::GetStatusTextInternal(localFaction);
}

Ref<Unit> ActiveProtectOrder::GetProtectedUnit() const {
    return ProtectObjective->Target ? ProtectObjective->Target->TargetUnit : nullptr;
}

Ref<Fleet> ActiveProtectOrder::GetProtectedFleet() const {
    return ProtectObjective->Target ? ProtectObjective->Target->TargetFleet : nullptr;
}

Ref<Unit> ActiveProtectOrder::GetDockableTargetUnit() const {
    const Ref<Unit> charge = GetProtectedUnit();
    return charge && charge->IsDockable() ? charge : nullptr;
}

// Returns false without touching the navigation target when there is nothing to dock at or the
// fleet's preference is anything but Dock; resetTargetPosition then falls back to following the
// charge.
bool ActiveProtectOrder::TryResetTargetToDock() {
    const Ref<Unit> dock = GetDockableTargetUnit();
    if (!dock || fleet->Settings->PreferToDock != DockedPreference::Dock) return false;
    fleet->SetTargetToDock(this, dock);
    return true;
}

void ActiveProtectOrder::resetTargetPosition() {
    if (!TryResetTargetToDock()) Base::resetTargetPosition();
}

bool ActiveProtectOrder::RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                             bool priorityTarget) {
    if (!ProtectObjective->Target || ProtectObjective->Target->GetTargetSector() != target.GetSector()) return false;
    // An attack on the charge can raise the priority flag but never lowers one that the caller has
    // set. Only a protected unit counts here, not a protected fleet.
    const bool threatensCharge = GetProtectedUnit() && target.IsAttackingUnit(*GetProtectedUnit());
    return Base::RequestInterception(requestor, target, distance, targetScore, priorityTarget || threatensCharge);
}

// An attacker of the protected unit is rated by the age of its last logged attack: 25 at once, 20
// after 10 seconds, 17.5 after 15 and 10 after 30. If no attack is logged it gets 0, and the fleet
// check below is not reached. An attacker of the protected fleet gets a flat 20.
float ActiveProtectOrder::GetAdditionalCombatTargetPriority(Unit& combatTarget) const {
    constexpr float FreshAttackPriority = 25;
    constexpr float OldAttackPriority = 10;
    constexpr float AttackFadeSeconds = 30;
    constexpr float FleetAttackerPriority = 20;
    if (const Ref<Unit> charge = GetProtectedUnit(); charge && combatTarget.IsAttackingUnit(*charge)) {
        const std::optional<float> attackTime =
            engine->GetUnitRecentAttacksLogsByInflictor().GetLastTimeOfAttack(combatTarget, *charge);
        return attackTime
                   ? Lerp(FreshAttackPriority, OldAttackPriority, (Time::Now() - *attackTime) / AttackFadeSeconds)
                   : 0;
    }
    return GetProtectedFleet() && combatTarget.IsAttackingFleet(*GetProtectedFleet()) ? FleetAttackerPriority : 0;
}

bool ActiveMoveToSectorOrder::IsValid() const { return static_cast<bool>(moveToSectorOrder->TargetSector); }

bool ActiveMoveToSectorOrder::IsTargetSectorExcludedFromNavigation() const {
    return IsSectorExcludedFromNavigation(moveToSectorOrder->TargetSector);
}

void ActiveMoveToSectorOrder::onInit() {
    if (IsTargetSectorExcludedFromNavigation())
        OnInvalid("Target sector [" + moveToSectorOrder->TargetSector->Name + "] is excluded from navigation");
}

void ActiveMoveToSectorOrder::resetTargetPosition() {
    // The empty position will do, since tick ends the order by sector and not by place.
    if (IsValid()) fleet->SetTargetToSectorPosition(this, moveToSectorOrder->TargetSector, {});
}

void ActiveMoveToSectorOrder::tick(float) {
    if (!fleet->GetNavTarget().IsActive) SetIsIdle(true);
    // Waits for the whole fleet, so the first ship into the sector does not end the order here
    // while others are still on the way.
    if (fleet->AllUnitsInSector(moveToSectorOrder->TargetSector)) OnComplete(false);
}

bool ActiveEnterWormholeOrder::IsValid() const {
    return fleet && EnterWormholeObjective->TargetWormhole && EnterWormholeObjective->TargetWormhole->IsEnterable();
}

void ActiveEnterWormholeOrder::resetTargetPosition() {
    if (!IsValid()) return;
    Wormhole& wormhole = *EnterWormholeObjective->TargetWormhole;
    if (State == EnterWormholeState::Approach) fleet->SetTargetToSectorObject(this, wormhole.GetUnit());
    if (State == EnterWormholeState::Enter) fleet->SetTargetToWormhole(this, wormhole);
}

void ActiveEnterWormholeOrder::tick(float) {
    constexpr float NearbyWormholeThresholdDistance = 500;
    Wormhole& wormhole = *EnterWormholeObjective->TargetWormhole;
    if (State != EnterWormholeState::Approach || fleet->GetSector() != wormhole.GetSector()) return;
    // Measured flat, without height: 300 along one axis and 350 along the other give about 461,
    // which starts the entry, while exactly 500 does not yet.
    if (Maths::GetDistanceIgnoreY(fleet->GetSectorPosition(), wormhole.GetUnit()->GetSectorPosition()) >=
        NearbyWormholeThresholdDistance)
        return;
    State = EnterWormholeState::Enter;
    fleet->SetTargetToWormhole(this, wormhole);
}

// Changes the state alone; the wormhole becomes the target at the next resetTargetPosition,
// whereas tick switches both together.
void ActiveEnterWormholeOrder::onFleetReachedTarget() {
    if (State == EnterWormholeState::Approach) State = EnterWormholeState::Enter;
}

void ActiveEnterWormholeOrder::OnFleetEnteredWormhole(Wormhole& wormhole) {
    if (EnterWormholeObjective->TargetWormhole == wormhole) State = EnterWormholeState::Complete;
}

bool ActiveJoinFleetOrder::IsValid() const {
    const Ref<Fleet> target = joinFleetOrder->TargetFleet;
    return target && target->IsValid() && target->GetFaction() == GetFaction();
}

void ActiveJoinFleetOrder::resetTargetPosition() {
    if (!IsValid()) return;
    fleet->SetTargetToFleet(this, joinFleetOrder->TargetFleet);
    fleet->GetNavTarget().ArrivalThreshold = std::max(joinFleetOrder->ArrivalThreshold, 0.0f);
}

// The order of steps matters. Protection has to end while the ships still belong to this fleet,
// because EndProtectionBy asks which units it contains. The target is then checked again, as it
// may have been lost on the way, and only a valid one receives the pilots.
void ActiveJoinFleetOrder::onFleetReachedTarget() {
    const Ref<Fleet> target = joinFleetOrder->TargetFleet;
    if (target) EndProtectionBy(*target);
    if (!IsValid()) return OnInvalid();
    fleet->SetPilotsFleet(target);
    OnComplete(false);
}

// A fleet cannot escort its own ships.
void ActiveJoinFleetOrder::EndProtectionBy(Fleet& protector) {
    // Only the protector's active order is looked at, and it is left running if it guards neither
    // this fleet nor one of its ships.
    const Ref<ActiveProtectOrder> protection = protector.GetActiveOrder().As<ActiveProtectOrder>();
    if (!protection) return;
    if (protection->GetProtectedFleet() == fleet)
        protection->OnInvalid("Fleet has been merged into ours");
    else if (const Ref<Unit> charge = protection->GetProtectedUnit(); fleet->ContainsUnit(charge))
        protection->OnInvalid("Protected unit " + UnitExtensions::GetFriendlyName(*charge) + " has joined our fleet");
}

bool ActiveMoveToNearestFriendlyStationOrder::IsTargetStationValid(Ref<Unit> station) const {
    return Fleet::IsHomeBaseUnitValid(station, *fleet);
}

// Does one step per call: drop a station that is no longer valid, set up a search, advance it, or
// take its result. If none was found, targetStation stays null and the next tick starts a new
// search, as it does after a drop.
void ActiveMoveToNearestFriendlyStationOrder::tick(float) {
    if (targetStation) {
        if (!IsTargetStationValid(targetStation)) targetStation = {};
    } else if (!search) {
        search.emplace().Init(*fleet, GetActualMaxJumpDist());
    } else if (!search->IsComplete()) {
        search->Search();
    } else {
        targetStation = search->GetBestUnit();
        search.reset();
    }
}

void ActiveMoveToNearestFriendlyStationOrder::resetTargetPosition() {
    if (!targetStation || !targetStation->IsValidAndNotDestroyed()) return;
    // Drawn once and kept, so later resets use the same offset from the station.
    if (!offsetFromTarget) offsetFromTarget = GetRelativePositionFromTarget();
    fleet->SetTargetToSectorObject(this, targetStation);
    fleet->GetNavTarget().RelativeTargetPosition = *offsetFromTarget;
}

// Needs targetStation to be set. The fleet's id seeds both draws, clearance first and direction
// second; swapping them would move each fleet's place. With a shield ring of 400 the point lies
// between 550 and 700 from the station.
Vector3 ActiveMoveToNearestFriendlyStationOrder::GetRelativePositionFromTarget() const {
    RandomGenerator random(fleet->UniqueId);
    const float clearance = random.NextFloat(150, 300);
    return Geometry::RandomXZUnitVector(random) * (clearance + targetStation->GetUnitClass()->GetShieldRingRadius());
}

void ActiveMoveToNearestFriendlyStationOrder::onFleetReachedTarget() {
    if (MoveToNearestFriendlyStationObjective->CompleteOnReachTarget) OnComplete(false);
}

std::string ActiveMoveToNearestFriendlyStationOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    return targetStation ? "Moving to " + GetKnownName(localFaction, *targetStation)
                         : Base::GetStatusTextInternal(localFaction);
}
