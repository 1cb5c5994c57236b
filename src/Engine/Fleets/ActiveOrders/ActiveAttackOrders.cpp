/*
 * Steers a fleet after an enemy unit or a whole enemy fleet and names the units its pilots should
 * shoot at. A changed target, or an idle fleet found by tick, leads to resetTargetPosition, which
 * lays the course. For a single unit the course has two forms: straight to it, or, once the fleet
 * is near the dock that holds it, slow hops between random points around that dock. The current
 * hop is kept in currentDockSectorPosition; onFleetReachedTarget replaces it and the next reset
 * flies there.
 */
#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"

#include "Common/Factions/Neutrality.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"

DESCRIBE(ActiveAttackTargetOrder) {}
DESCRIBE(ActiveAttackFleetOrder) {}

namespace {

constexpr float SiegeDistance = 500;  // from a docked target, inside which the fleet starts to prowl
constexpr float SiegeMinRadius = 200;
constexpr float SiegeClearance = 20;
constexpr float SiegeSpeedMultiplier = 0.2f;
constexpr float HostileShelterPriority = 5;
constexpr float SingleMindedAttackPriority = 20;
constexpr float MaxDistractionScore = 1000;
constexpr float OwnTargetCargoScore = -1000;

}  // namespace

void ActiveAttackTargetOrder::onInit() {
    SetTarget(AttackTargetObjective->TargetUnit);
    // Noted at the start, because tick compares it with the target's present faction when the
    // objective is to end on a change of hands.
    if (targetUnit) originalTargetFaction = targetUnit->GetFaction();
}

void ActiveAttackTargetOrder::SetTarget(Ref<Unit> value) {
    // The exchange stores the new target before the comparison, so the reset already sees it.
    // Setting the same unit again leaves the course alone.
    if (std::exchange(targetUnit, value) != value) ResetTargetPosition();
}

bool ActiveAttackTargetOrder::IsComplete() const { return !targetUnit || targetUnit->IsDestroyed(); }

bool ActiveAttackTargetOrder::IsTargetDocked() const {
    return targetUnit && targetUnit->IsValidAndNotDestroyed() && targetUnit->IsDocked();
}

void ActiveAttackTargetOrder::tick(float) {
    const bool isAtPeace = AttackTargetObjective->CompleteWhenNotHostile && !GetFaction()->IsHostileTo(*targetUnit);
    const bool changedHands =
        AttackTargetObjective->CompleteWhenChangedFaction && targetUnit->GetFaction() != originalTargetFaction;
    // Both endings apply only if the objective asks for them. Otherwise an idle fleet gets a new
    // course, which is also what sends it on to the next point around a dock.
    if (isAtPeace || changedHands)
        OnComplete(false);
    else if (fleet->IsIdle())
        ResetTargetPosition();
}

void ActiveAttackTargetOrder::resetTargetPosition() {
    if (!targetUnit || !targetUnit->IsValidAndNotDestroyed()) return;
    // All three must hold: a target docked in another sector, or 600 m away in this one, is still
    // flown to directly. The sectors are compared first because positions within a sector say
    // nothing about distance across two.
    const bool isAtItsDock = IsTargetDocked() && targetUnit->GetSector() == fleet->GetSector() &&
                             Distance(fleet->GetSectorPosition(), targetUnit->GetSectorPosition()) < SiegeDistance;
    if (!isAtItsDock) return fleet->SetTargetToUnit(this, targetUnit);
    // A point once drawn survives further resets until the fleet reaches it, so repeated resets do
    // not make the fleet change its mind halfway.
    if (!currentDockSectorPosition) AssignRandomPositionNearDockedTarget();
    fleet->SetTargetToSectorPosition(this, targetUnit->GetSector(), *currentDockSectorPosition);
    AIObjectiveTarget& navTarget = fleet->GetNavTarget();
    navTarget.PreferredMoveSpeedMultiplier = SiegeSpeedMultiplier;
    // A fleet reaches a point within its own radius of it (40 m a ship), which for a few ships is as much as the
    // 200 m from the station at which it prowls: from near the station, every new point would count as reached where
    // the fleet stands, and it would never move. It flies at least half its way to each point.
    navTarget.MaxReach = Distance(WithY(*currentDockSectorPosition, 0), WithY(fleet->GetSectorPosition(), 0)) / 2;
}

void ActiveAttackTargetOrder::AssignRandomPositionNearDockedTarget() {
    const Unit& shelter = *targetUnit->GetRootUnit();
    // A shield ring of 60 m gives 120, which is raised to 200; one of 150 m gives 300. The finder
    // starts from a point on that circle, not from anywhere inside it.
    const float radius = std::max(2 * shelter.GetUnitClass()->GetShieldRingRadius(), SiegeMinRadius);
    currentDockSectorPosition = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        *targetUnit->GetSector(), shelter.GetSectorPosition() + Geometry::RandomXZUnitVector() * radius, SiegeClearance,
        GameController::Instance()->StaticNonOverlappingMask);
}

// Arriving at a docked target turns its faction hostile and draws the next point. The fleet is not
// sent there from here: the point is used when the course is next reset.
void ActiveAttackTargetOrder::onFleetReachedTarget() {
    if (!IsTargetDocked()) return;
    GetFaction()->SetNeutralityWith(targetUnit->GetFaction(), Neutrality::Hostile);
    fleet->GetLeader()->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->AttackTargetIsDockedEvent);
    AssignRandomPositionNearDockedTarget();
}

// A docked target is not named. GetAdditionalCombatTargetPriority favours its dock instead,
// provided the faction is hostile to that dock; a neutral station gets 0.
void ActiveAttackTargetOrder::AddSpecificTargets(std::vector<AISpecificTarget>& targets) const {
    if (targetUnit && !targetUnit->IsDocked()) targets.push_back({targetUnit, AttackTargetObjective->AttackPriority});
}

float ActiveAttackTargetOrder::GetAdditionalCombatTargetPriority(Unit& combatTarget) const {
    const bool sheltersTarget = IsTargetDocked() && UnitExtensions::GetDockUnit(*targetUnit) == combatTarget;
    return sheltersTarget && GetFaction()->IsHostileTo(combatTarget) ? HostileShelterPriority : 0;
}

float ActiveAttackTargetOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit& cargoUnit, CargoClass&, int,
                                                   CargoOwnership) const {
    return AttackTargetObjective->TargetUnit == cargoUnit ? OwnTargetCargoScore : Fleet::NpcCargoCollectScore_DontCare;
}

bool ActiveAttackTargetOrder::RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                                  bool priorityTarget) {
    if (targetUnit == target) return true;
    // The threshold itself is not enough: a priority of 20 leaves the choice to the base, 21 does
    // not. At 21 a target scored 1200 is refused, as is one in another sector, while one scored
    // 400 in the quarry's sector still goes to the base.
    const bool isSingleMinded = targetUnit && AttackTargetObjective->AttackPriority > SingleMindedAttackPriority;
    if (isSingleMinded && (targetScore > MaxDistractionScore || target.GetSector() != targetUnit->GetSector()))
        return false;
    return Base::RequestInterception(requestor, target, distance, targetScore, priorityTarget);
}

void ActiveAttackFleetOrder::onInit() { SetTarget(AttackGroupObjective->Target); }

void ActiveAttackFleetOrder::SetTarget(Ref<Fleet> value) {
    if (std::exchange(target, value) != value) ResetTargetPosition();
}

bool ActiveAttackFleetOrder::IsValid() const { return target && target->IsValid(); }

void ActiveAttackFleetOrder::tick(float) {
    if (fleet->IsIdle()) ResetTargetPosition();
}

void ActiveAttackFleetOrder::resetTargetPosition() {
    if (IsValid()) fleet->SetTargetToFleet(this, target);
}

void ActiveAttackFleetOrder::AddSpecificTargets(std::vector<AISpecificTarget>& targets) const {
    if (!target) return;
    // Every ship gets the same priority, docked or not, unlike the order against a single unit.
    for (const Ref<Unit>& ship : target->GetUnits()) targets.push_back({ship, AttackGroupObjective->AttackPriority});
}
