/*
 * Turns attacks on a faction's units into orders, and gives idle fleets something to guard or
 * strike. A reported attack is registered with a processor, and HandleUnitUnderAttack then has the
 * victim's fleet fight or flee, may send other fleets to protect it and may appeal to the faction
 * that controls the sector. GetUnitDefendOrderPriority supplies the scale from 0 to 1 used both
 * for those calls for aid and for choosing a station to guard in quiet times. Orders made in
 * response to danger replace what a fleet was doing, while attacks on scanned targets are queued
 * behind it.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Combat/RecentAttackType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"
#include "Engine/Factions/AI/Modules/FactionAIUnitsUnderAttackProcessor.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStrategyExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Npc/PatrolRouteCreator.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Npcs/AICombatProbabilityCalculator.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/WorldStationSeeder.h"
#include "Math/Geometry.h"
#include "Utils/CollectionExtensions.h"

using FleetCommands::NewOrder;

namespace {

constexpr float ChanceOfAppealingForHelp = 0.2f;
constexpr int MaxDefendingFleets = 3;
constexpr float DefendedStationRestSeconds = 120;

struct WeightedUnit {
    Ref<Unit> unit;
    float DefendPriority = 0;
    float Weight = 0;
};

// Goes by what the faction has discovered, however long ago, so an ID may no longer lead to a
// unit. The first dockable station that grants the request is taken, not the nearest.
Ref<Unit> FindKnownRefuge(Faction& faction, const Sector& sector) {
    for (const int id : faction.Intel->GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(sector)) {
        const Ref<Unit> unit = EngineKVO::Instance()->GetUnitByid(id);
        if (unit && UnitExtensions::IsStation(*unit) && unit->IsDockable() &&
            unit->GetFaction()->RequestDock(unit, faction))
            return unit;
    }
    return {};
}

// Gates the faction has not discovered are ignored, even when they are in the same sector as the
// fleet.
Ref<Wormhole> FindKnownExit(Faction& faction, const Sector& sector) {
    for (const Ref<Unit> gate : sector.GetUnitsByType(UnitType::Wormhole))
        if (faction.Intel->IsUnitDiscovered(gate)) return gate->GetWormholeComponent();
    return {};
}

// Home if home is a station, else into any dock that will have the fleet, out of the sector, or just away.
FleetOrder& CreateEscapeOrder(Fleet& fleet) {
    if (fleet.GetHomeBaseUnit()) return NewOrder<ReturnToBaseOrder>();

    Sector& sector = *fleet.GetSector();
    if (const Ref<Unit> refuge = FindKnownRefuge(*fleet.GetFaction(), sector)) {
        DockOrder& order = NewOrder<DockOrder>();
        order.TargetDock = refuge;
        return order;
    }
    if (const Ref<Wormhole> exit = FindKnownExit(*fleet.GetFaction(), sector)) {
        EnterWormholeOrder& order = NewOrder<EnterWormholeOrder>();
        order.TargetWormhole = exit;
        return order;
    }
    MoveToOrder& order = NewOrder<MoveToOrder>();
    order.Target = SectorTarget::FromSectorPosition(
        sector, SectorExtensions::GetRandomSafeDeploymentSectorPosition(
                    sector, 0, 0.9f, 50, GameController::Instance()->StaticNonOverlappingMask));
    return order;
}

// Only civilian factions appeal, and not to themselves or in a sector nobody controls. The null
// test on the controller also covers the dereference in HandleUnitUnderAttack.
bool WouldAppealTo(const Faction& victim, Ref<Faction> controller) {
    return victim.IsCivilianFromFactionType() && controller && controller != victim &&
           victim.GetOpinion(controller) > Faction::SlightlyUnfriendlyOpinion &&
           !victim.IsHostileToOrAlwaysHostileTo(controller);
}

}  // namespace

void FactionAIBase::RegisterUnitUnderAttack(Unit& attackedUnit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit,
                                            RecentAttackType attackType) {
    if (!unitsUnderAttackProcessor) return;
    unitsUnderAttackProcessor->RegisterUnitUnderAttack(attackedUnit, attackingUnit, attackingFaction, attackType);
    // The mark follows the oldest attack still registered, not the one just added, so a new report
    // cannot push back one that is waiting.
    underAttackDueMark = unitsUnderAttackProcessor->GetOldestRegisteredTime();
    WakeUp();
}

// The victim's own fleet may react to any kind of attack. An old attack ends there, and other
// fleets are called in only for an updated one. The appeal for help is open to both remaining
// cases.
void FactionAIBase::HandleUnitUnderAttack(Unit& attackedUnit, Ref<Faction> attackingFaction, Unit& attackerUnit,
                                          RecentAttackType attackType) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(attackedUnit);
    if (fleet && CanOrderFleet(*fleet)) TryOrderUnitToRespondToAttack(*fleet, attackerUnit);
    if (attackType == RecentAttackType::OldAttack) return;
    if (attackType == RecentAttackType::UpdatedAttack && faction->GetFleets().size() >= 2)
        OrderOtherFleetsToDefendAttackedUnit(attackedUnit);

    const Ref<Faction> controller = UnitExtensions::GetFactionControllingSector(attackedUnit);
    if (Random::Chance(ChanceOfAppealingForHelp) && WouldAppealTo(*faction, controller))
        AppealToHelpFromControllingFaction(*controller, attackingFaction, *attackedUnit.GetSector());
}

void FactionAIBase::AppealToHelpFromControllingFaction(Faction& sectorController, Ref<Faction> attackingFaction,
                                                       Sector& attackSector) {
    ++DebugCounters().NumTimesFactionRequestedHelpFromSectorController;
    sectorController.RequestHelpAgainstAttackingFaction(*this, attackingFaction, attackSector);
}

void FactionAIBase::TryOrderUnitToRespondToAttack(Fleet& fleet, Unit& attackerUnit) {
    // A fleet already in combat interception is left to it, and an attacker that is not hostile
    // provokes neither fight nor flight.
    if (fleet.GetCurState() == FleetState::CombatInterception || !faction->IsHostileToOrAlwaysHostileTo(attackerUnit))
        return;
    // Asked once for both outcomes: a fleet whose present order outranks a fight does not flee
    // either.
    if (!CanOverrideFleetOrder(fleet, OrderPriority::Fight)) return;
    if (!TryOrderFleetToFightBack(fleet, attackerUnit)) OrderFleetToFlee(fleet);
}

bool FactionAIBase::TryOrderFleetToFightBack(Fleet& fleet, Unit& attackerUnit) {
    if (!faction->IsHostileToOrAlwaysHostileTo(attackerUnit)) return false;
    const float odds =
        AICombatProbabilityCalculator::GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(fleet, attackerUnit);
    // Aggression makes up for poor odds. At 0 the odds must exceed 0.5, at 0.5 they must exceed
    // 0.35, and at 1 anything above 0.2 will do.
    if (odds + 0.3f * faction->Aggression <= 0.5f) return false;

    AttackTargetOrder& order = NewOrder<AttackTargetOrder>();
    order.TargetUnit = attackerUnit;
    order.PreferCloak = FleetOrderCloakPreference::OnlyIfAllCanCloak;
    order.MaxDuration = 180;
    order.Priority = OrderPriority::Fight;
    FleetCommands::Replace(fleet, order);
    ++DebugCounters().NumTimesFleetsOrderedToFightBack;
    return true;
}

void FactionAIBase::OrderFleetToFlee(Fleet& fleet) {
    // Must come first, since both the choice of escape and its priority below depend on the home
    // base.
    UpdateFleetHomeBase(fleet);
    FleetOrder& order = CreateEscapeOrder(fleet);
    order.PreferCloak = FleetOrderCloakPreference::OnlyIfAllCanCloak;
    // Keeps the fleet from breaking off its flight to fight.
    order.AllowCombatInterception = false;
    order.MaxDuration = 600;
    order.Priority = fleet.GetHomeBaseUnit() ? OrderPriority::FleeHome : OrderPriority::Urgent;
    FleetCommands::Replace(fleet, order);
    ++DebugCounters().NumTimesFleetsOrderedToFlee;
}

// The calm counterpart of OrderFleetToFlee: priority, cloaking and interception stay at the
// order's defaults, and the caller can adjust them through the returned reference.
ReturnToBaseOrder& FactionAIBase::OrderFleetReturnToBase(Fleet& fleet) {
    ReturnToBaseOrder& order = NewOrder<ReturnToBaseOrder>();
    order.MaxDuration = 600;
    FleetCommands::Replace(fleet, order);
    return order;
}

float FactionAIBase::GetUnitDefendOrderPriority(Unit& unit) {
    const UnitClass& unitClass = *unit.GetUnitClass();
    const float damage = unit.GetDestructable() ? unit.GetDestructable()->GetNormalizedDamage() : 0;
    // Without damage a ship scores 0, so nobody is sent to it. At half damage with a relative cost
    // of 1 it scores 0.5 * 0.75 = 0.375.
    if (!UnitExtensions::IsStation(unit)) return Clamp01(damage * (0.25f + 0.5f * unitClass.RelativeShipSaleCost));

    // A station being built gains 0.3, while a finished one loses up to 0.25 for its own combat
    // strength. One with a combat rating of 10, a purpose priority of 5 and half damage scores
    // -0.25 + 0.25 + 0.25 = 0.25.
    const float helplessness = unit.IsUnderConstruction() ? 0.3f : -0.25f * Clamp01(unit.GetCombatRating() / 10);
    const float importance =
        Clamp01(WorldStationSeeder::GetStationPurposeDefensePriority(unitClass.stationPurpose) / 10);
    return Clamp01(helplessness + 0.5f * importance + 0.5f * damage);
}

void FactionAIBase::OrderOtherFleetsToDefendAttackedUnit(Unit& attackedUnit) {
    if (!UnitExtensions::IsStationOrShip(attackedUnit)) return;
    float priority = GetUnitDefendOrderPriority(attackedUnit);
    if (priority <= 0) return;

    int defenders = 0;
    // Walks over a copy, so that changes to the faction's fleets during the loop cannot upset it.
    for (const Ref<Fleet> fleet : std::vector(faction->GetFleets())) {
        if (!fleet) continue;
        if (FactionStrategyExtensions::IsPeaceful(fleet->FleetStrategy)) priority /= 2;  // for every later fleet too
        // The victim's own fleet is left out because it has already been dealt with in
        // TryOrderUnitToRespondToAttack.
        if (!fleet->IsArmed() || fleet == UnitExtensions::GetFleet(attackedUnit) ||
            !CanOrderFleetAtPriority(*fleet, priority))
            continue;

        ++DebugCounters().NumTimesFleetOrderedToDefendAttackedUnit;
        OrderFleetToProtectUnit(*fleet, attackedUnit, priority);
        if (++defenders == MaxDefendingFleets) return;
    }
}

ProtectOrder& FactionAIBase::OrderFleetToProtectUnit(Fleet& fleet, Unit& unit, float priority) {
    const float standOff = UnitExtensions::IsStation(unit) ? Random::Range(350.f, 500.f) : 0;
    SectorTarget target = SectorTarget::FromUnit(unit);
    // Spreads defenders around the unit in random directions. With a shield ring radius of 20 they
    // hold 90 from a ship and 440 to 590 from a station.
    target.RelativeTargetPosition =
        Geometry::RandomXZUnitVector() * (standOff + 50 + 2 * unit.GetUnitClass()->GetShieldRingRadius());

    ProtectOrder& order = OrderFleetToProtectSectorTarget(fleet, target);
    // Set after the order has been given to the fleet, which works because the call returns a
    // reference to that order and not a copy.
    order.Priority = priority;
    return order;
}

void FactionAIBase::OrderFleetToProtectFleet(Fleet& fleet, Fleet& targetFleet) {
    // The sum of both radii plus a fifth, so the fleets do not overlap: radii of 100 and 50 give
    // 180.
    const float clearance =
        (targetFleet.VeryBasicFleetRadiusCalculation() + fleet.VeryBasicFleetRadiusCalculation()) * 1.2f;
    SectorTarget target = SectorTarget::FromFleet(targetFleet);
    target.RelativeTargetPosition = Geometry::RandomXZUnitVector() * clearance;
    OrderFleetToProtectSectorTarget(fleet, target);
}

ProtectOrder& FactionAIBase::OrderFleetToProtectSectorTarget(Fleet& fleet, const SectorTarget& target) {
    ProtectOrder& order = NewOrder<ProtectOrder>();
    order.Target = target;
    order.MaxDuration = 360;
    FleetCommands::Replace(fleet, order);
    return order;
}

// Picks a station at random by weight and passes back the priority for guarding it. With no pick
// it returns null and the routine priority.
Ref<Unit> FactionAIBase::GetUnitToDefend(Fleet& fleet, float& priority) {
    std::vector<WeightedUnit> candidates;
    for (const Ref<Unit> station : faction->GetUnitsByType(UnitType::Station)) {
        if (!IsAlive(station) || station->GetUnitClass()->stationPurpose == StationPurpose::None ||
            UnitExtensions::IsMinorStation(*station))
            continue;
        // TryOrderFleetToDefend writes these times, so that successive fleets spread over the
        // stations instead of all going to the neediest.
        if (Time::Now() <= CollectionExtensions::GetItemOrDefault(defendTargetCooldownTime, station->GetUniqueId()))
            continue;

        const float need = GetUnitDefendOrderPriority(*station);
        // Need lies between 0 and 1, so a single jump outweighs any difference in it: a need of
        // 0.6 weighs 0.6 in the fleet's home sector and -3.4 one jump away.
        const float weight = need - 4 * fleet.GetHomeSectorOrCurrent()->GetJumpDistanceTo(*station->GetSector());
        // In the home sector a need of 0.6 under attack becomes a weight of 4.8 and a priority of
        // 1.2, above anything a station at peace can reach.
        candidates.push_back(station->IsUnderAttack() ? WeightedUnit{station, 2 * need, 8 * weight}
                                                      : WeightedUnit{station, need, weight});
    }

    const WeightedUnit pick = CollectionExtensions::GetRandomWeighted(candidates);
    priority = pick.unit ? pick.DefendPriority : OrderPriority::Routine;
    return pick.unit;
}

// Always succeeds, since a fleet with no station to guard is sent on patrol instead.
bool FactionAIBase::TryOrderFleetToDefend(Fleet& fleet) {
    float priority = 0;
    if (const Ref<Unit> station = GetUnitToDefend(fleet, priority)) {
        defendTargetCooldownTime[station->GetUniqueId()] = Time::Now() + DefendedStationRestSeconds;
        OrderFleetToProtectUnit(fleet, *station, priority);
    } else {
        OrderDefensivePatrol(fleet);
    }
    return true;
}

void FactionAIBase::OrderDefensivePatrol(Fleet& fleet) {
    ++DebugCounters().NumTimesFleetOrderedToDefensivePatrol;
    PatrolRouteOptions options = GetPatrolRouteOptions();
    // Confines the patrol to one sector: the fleet's home or, if it has none, the sector it is in.
    options.MinSectors = options.MaxSectors = 1;
    const Ref<Sector> home = fleet.GetHomeSector();
    QueuePatrol(fleet, PatrolRouteCreator::CreatePatrolObjective(*faction, home ? *home : *fleet.GetSector(), options));
    LastOrderedPatrolTime = ScenarioNow();
}

bool FactionAIBase::HostilesNearSectorPosition(Sector& sector, Vector3 sectorPosition, float maxDistance) const {
    return std::ranges::any_of(
        FindUnitsNear(sector, sectorPosition, maxDistance, GameController::Instance()->ShipsAndStationsMask),
        [&](Ref<Unit> unit) { return IsAlive(unit) && unit->IsHostileToTwoWay(faction); });
}

void FactionAIBase::NotifyScannedHostileTargetByFleet(Fleet&, Unit& hostileUnit, float) {
    // The scanning fleet and the last argument play no part; the module learns of the target
    // alone.
    if (attackModule) attackModule->NotifyScannedHostileTarget(hostileUnit);
}

void FactionAIBase::NotifyScannedHostileTargetByNpc(NpcPilot&, Unit& hostileUnit, float) {
    if (attackModule) attackModule->NotifyScannedHostileTarget(hostileUnit);
}

bool FactionAIBase::TryOrderFleetToAttack(Fleet& fleet) {
    // A best target that is no longer hostile stays until a scan finds one that scores higher, and is attacked should
    // it turn hostile again before then; a destroyed one leaves its place to any. One that a fleet is sent against is
    // used up: the next fleet waits for a new scan.
    const Ref<Unit> target = attackModule->GetBestAttackTarget();
    if (!attackModule->IsUnitValidAttackTarget(target)) return false;

    AttackTargetOrder& order = NewOrder<AttackTargetOrder>();
    order.TargetUnit = target;
    order.AttackPriority = 10;
    order.MaxDuration = 600;
    // Queued rather than swapped in, so the fleet finishes what it is doing first, unlike the
    // orders given under attack.
    FleetCommands::Queue(fleet, order);
    attackModule->ClearBestAttackTarget();
    return true;
}
