#include "Engine/Factions/AI/FactionAIBase.h"

#include "Common/RequestLine.h"
#include "Common/Units/DamageDirectType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePropertyOrders.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"

namespace {

constexpr float MinFreeSpaceToCollect = 0.2f;
constexpr int DetourJumpLimit = 99;
constexpr float PrizeRatingAdvantage = 1.25f;  // by which a claimed ship must outclass a pilot's own

}  // namespace

void FactionAIBase::OnNewUnitScanned(Unit& scanner, Unit& scanned, DiscoverUnitResult result) {
    const bool isNews = result == DiscoverUnitResult::New || result == DiscoverUnitResult::Updated;
    const bool mayBeLooseCargo = isNews && scanned.MayBeGateOrContainer();
    // The cargo's reference lies on a line of the unit that nothing before it reads: asked for here, it comes while
    // the bounty and the scanner's fleet are looked at, where a sighting of a container by a fleet waited on it.
    if (mayBeLooseCargo) RequestLine(&scanned.CargoComponent);
    if (isNews) RandomlyRatOnBountyTarget(scanned);

    // Most sightings are of units that have an owner and are no fresh cargo: they ask nothing of the scanner's
    // fleet, so it is not looked up. Nor is it for most of the rest, the rocks, gates and old cargo that nobody may
    // claim: with no fresh cargo to collect first, nothing before the claim can change its check of the unit, which
    // is therefore asked before the fleet is. A fresh sighting of what may be a container asks for the fleet before
    // the unit's cargo, which lies lines away from what the sighting has read of the unit: half the scanners that see
    // one have no fleet, and then neither the cargo nor the claim is theirs to consider. Where it has no cargo, the
    // claim checks the unit as it would have before the fleet.
    if (!mayBeLooseCargo && (scanned.GetFaction() || !ClaimUnitHelper::CanClaimUnit(scanned))) return;
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(scanner);
    if (!fleet) return;
    if (mayBeLooseCargo && scanned.CargoComponent) ConsiderCollectingCargo(*fleet, *scanned.CargoComponent);
    if (!scanned.GetFaction()) ConsiderClaiming(*fleet, scanned);
}

void FactionAIBase::ConsiderCollectingCargo(Fleet& fleet, Cargo& cargo) {
    // Nothing here changes anything unless the fleet may be ordered at all, and asking that reads none of the cargo:
    // in a large universe four sightings of a container in ten come to a fleet that may not, and each waited on the
    // cargo's line, far from anything the sighting had read. It is asked first, while that line comes.
    RequestLine(&cargo.Quantity);
    if (!CanOrderFleet(fleet)) return;
    if (cargo.Quantity < 1) return;
    if (fleet.FleetStrategy != FactionStrategy::Scavenge &&
        !CanOverrideFleetOrder(fleet, GetPriorityToCollectCargo(cargo)))
        return;

    const CargoOwnership ownership = CollectCargoHelper::CalculateCargoOwnership(cargo, faction);
    const bool wouldBeTheft = ownership == CargoOwnership::OwnedByHostile || ownership == CargoOwnership::OwnedByOther;
    if (wouldBeTheft && !RequestStealCargo(cargo.GetUnit()->GetFaction(), ownership)) return;
    if (CanOrderFleetToCollectCargo(fleet)) OrderFleetToCollectCargo(fleet, *cargo.GetUnit());
}

void FactionAIBase::ConsiderClaiming(Fleet& fleet, Unit& unit) {
    if (!ClaimUnitHelper::CanClaimUnit(unit) || !CanClaimUnit(unit) ||
        !CanOrderFleetAtPriority(fleet, OrderPriority::Urgent))
        return;
    if (!fleet.IsUnderAttack() && !fleet.GetActiveOrder().Is<ActiveClaimUnitOrder>())
        OrderFleetToClaimUnit(fleet, unit, OrderPriority::Urgent);
}

float FactionAIBase::GetPriorityToCollectCargo(const Cargo& cargo) const {
    const float irresistibleValue = Lerp(100000.f, 1000.f, faction->Greed);
    return Lerp(0.05f, OrderPriority::Urgent, cargo.GetCreditsValue() / irresistibleValue);
}

bool FactionAIBase::CanOrderFleetToCollectCargo(Fleet& fleet) {
    return CanOrderFleet(fleet) && fleet.GetCachedFreeCargoSpace01() > MinFreeSpaceToCollect &&
           !IsFleetCollectingCargo(fleet) && !fleet.IsInCombat();
}

bool FactionAIBase::IsFleetCollectingCargo(const Fleet& fleet) {
    return fleet.GetActiveOrder().Is<ActiveCollectCargoOrder>();
}

void FactionAIBase::OrderFleetToCollectCargo(Fleet& fleet, Unit& cargo) {
    CollectCargoOrder& order = FleetCommands::NewOrder<CollectCargoOrder>();
    order.TargetUnit = cargo;
    order.MaxJumpDistance = DetourJumpLimit;
    FleetCommands::Interrupt(fleet, order);
}

void FactionAIBase::OrderFleetToClaimUnit(Fleet& fleet, Unit& unit, float priority) {
    ClaimUnitOrder& order = FleetCommands::NewOrder<ClaimUnitOrder>();
    order.TargetUnit = unit;
    order.MaxJumpDistance = DetourJumpLimit;
    order.Priority = priority;
    FleetCommands::Interrupt(fleet, order);
}

bool FactionAIBase::RequestStealCargo(Ref<Faction> ownerFaction, CargoOwnership cargoOwnership) {
    return cargoOwnership == CargoOwnership::OwnedByHostile ||
           faction->GetOpinion(ownerFaction) + faction->Virtue < StealCargoVirtueThreshold;
}

void FactionAIBase::OnClaimedUnit(Unit& targetUnit, Ref<Fleet> claimerFleet) {
    if (!claimerFleet || !UnitExtensions::IsNormalShip(targetUnit) || !CanUseShip(targetUnit)) return;
    if (!HasAny(engine->GetUnitClassShipStrategyFlags(*targetUnit.GetUnitClass()), claimerFleet->FleetStrategy)) return;

    for (const Ref<UnitComponentHolder> ship : std::vector(claimerFleet->GetShips())) {
        if (!ship->GetPilotNpc() || ship->GetCombatRating() * PrizeRatingAdvantage >= targetUnit.GetCombatRating())
            continue;
        targetUnit.GetComponents()->SetPilotNpc(ship->GetPilotNpc());
        ++DebugCounters().NumTimesNpcPilotJumpedIntoClaimedShip;
        return;
    }
}

// Criminals take being scanned as an attack, the more so the hotter the pilot's temper.
void FactionAIBase::OnUnitScanned(Unit& scannedUnit, Unit& scanningShip) {
    const FactionRecentDamageSettings& settings = Faction::GetRecentDamageSettings();
    const Ref<Faction> intruder = scanningShip.GetFaction();
    if (!settings.ShipScanDamageEnabled || !intruder || intruder == faction ||
        !FactionExtensions::IsBanditOrOutlaw(*faction))
        return;

    const Ref<Person> pilot = UnitExtensions::GetPilot(scannedUnit);
    if (!pilot || pilot->Aggression <= settings.ScannedShipDamageMinAggression) return;
    if (!faction->Intel->IsUnitDiscoveredUsingDefaultDiscoveryAge(scanningShip)) return;
    if (faction->GetOrCreateAttitude(intruder)->GetOpinion() >= settings.ScannedShipDamageMaxOpinion) return;

    const float temper = InverseLerp(settings.ScannedShipDamageMinAggression, 1, pilot->Aggression);
    faction->HandleDamageFromSource(settings.ScannedShipMaxDamage * temper, intruder, scanningShip,
                                    DamageDirectType::Direct);
}

void FactionAIBase::HandleCargoStolen(Ref<Faction> thievingFaction, Ref<Unit> thievingUnit, int cargoValue) {
    if (!thievingFaction) return;
    const FactionRecentDamageSettings& settings = Faction::GetRecentDamageSettings();
    if (ShouldApplyCargoStolenDamage(*thievingFaction))
        faction->HandleDamageFromSource(
            settings.StolenCargoBaseDamage + settings.StolenCargoDamageConversion * cargoValue, thievingFaction,
            thievingUnit, settings.StolenCargoDamageType);
    ConsiderPlacingBounty(StolenCargoValueToBountyConversion * cargoValue, thievingUnit, thievingFaction);
}
