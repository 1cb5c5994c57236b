/*
 * Sends a fleet to a building site or to an unowned unit, then builds or claims on arrival. Both
 * orders follow one path: resetTargetPosition aims the fleet and sets how near counts as arrived,
 * and onFleetReachedTarget checks the conditions again before acting, since they may have changed
 * during the flight. They end differently: building calls OnComplete itself, while a claim counts
 * as complete once the target's faction is the order's own.
 */
#include "Engine/Fleets/ActiveOrders/ActivePropertyOrders.h"

#include "Common/Factions/FactionTransactionTaxType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Math/Geometry.h"

DESCRIBE(ActiveBuildStationOrder) {}
DESCRIBE(ActiveClaimUnitOrder) {}

namespace {

constexpr float PropertyStandOff = 50;
constexpr float MaxDistanceToBuildSite = 3000;
constexpr float NewStationSpacing = 10;

}  // namespace

bool ActiveBuildStationOrder::IsValid() const { return buildStationOrder->unitClass && buildStationOrder->sector; }

bool ActiveBuildStationOrder::ValidateCanBuildAtSectorPosition(std::string& errorMessage) const {
    errorMessage.clear();
    const BuildStationOrder& order = *buildStationOrder;
    // IsValid has to come first, because the next operand dereferences the class and the sector.
    // When it fails, the message stays empty.
    return IsValid() &&
           BuildStationValidator::CanBuild(*order.unitClass, *order.sector, order.SectorPosition, errorMessage);
}

void ActiveBuildStationOrder::resetTargetPosition() {
    if (!IsValid()) return;
    fleet->SetTargetToSectorPosition(this, buildStationOrder->sector, buildStationOrder->SectorPosition);
    // The fleet stops outside the station's ring: a ring radius of 400 gives a threshold of 450.
    fleet->GetNavTarget().ArrivalThreshold = buildStationOrder->unitClass->GetShieldRingRadius() + PropertyStandOff;
}

void ActiveBuildStationOrder::onFleetReachedTarget() {
    const BuildStationOrder& order = *buildStationOrder;
    // In the wrong sector, or 3000 or more from the site, the fleet is sent on again instead of
    // building from afar.
    if (fleet->GetSector() != order.sector ||
        Distance(fleet->GetSectorPosition(), order.SectorPosition) >= MaxDistanceToBuildSite)
        return ResetTargetPosition();

    // The site is judged before the money, so a blocked site is reported as such even when the
    // station is also too dear.
    if (std::string objection; !ValidateCanBuildAtSectorPosition(objection))
        OnInvalid(objection);
    else if (IsAffordableConsideringReserve(order.unitClass->SaleCost))
        Build();
    else if (order.insufficientCreditsMode == InsufficientCreditsMode::Abort)
        InvalidateFromInsufficientCredits();
    else
        OnIdle();
}

void ActiveBuildStationOrder::Build() {
    const BuildStationOrder& order = *buildStationOrder;
    const bool needsConstruction = order.unitClass->unitType != UnitType::Ship;
    Unit& station = *WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        *order.unitClass->UnitPrefab, *order.sector, order.SectorPosition, NewStationSpacing, false, needsConstruction);
    station.GetObject().SetLocalRotation(Geometry::RandomYRotation());
    // The owner is set before the engine is notified below, so the notice concerns a station that
    // already has its faction.
    station.SetFaction(GetFaction());
    GetFaction()->ApplyTransaction(-order.unitClass->SaleCost, FactionTransactionType::StationBuild, {}, {}, {},
                                   order.unitClass, FactionTransactionTaxType::None, {}, &GetCreditsSource());
    engine->NotifyNewStationConstructionStarted(station, false);
    OnComplete(false);
}

bool ActiveClaimUnitOrder::IsValid() const {
    const Ref<Unit> target = claimUnitOrder->TargetUnit;
    // An unowned target is valid and one taken by another faction is not. The IsComplete case
    // keeps the order valid after its own claim has given the target a faction.
    return ClaimUnitHelper::IsClaimableUnitType(target) && (!target->GetFaction() || IsComplete());
}

bool ActiveClaimUnitOrder::IsComplete() const {
    const Ref<Unit> target = claimUnitOrder->TargetUnit;
    // The middle test stops an unowned target from matching an order whose own faction is null.
    return target && target->GetFaction() && target->GetFaction() == GetFaction();
}

void ActiveClaimUnitOrder::resetTargetPosition() {
    const Ref<Unit> target = claimUnitOrder->TargetUnit;
    if (!target || !target->IsValidAndNotDestroyed() || target->GetFaction() || UnitExtensions::GetPilot(*target))
        return;
    fleet->SetTargetToUnit(this, target);
    fleet->GetNavTarget().ArrivalThreshold = target->Radius + PropertyStandOff;
}

void ActiveClaimUnitOrder::onFleetReachedTarget() {
    // Another faction may have claimed the target during the flight, which makes IsValid false. A
    // target already owned by this faction is not claimed twice.
    if (IsValid() && !IsComplete()) GetFaction()->ClaimUnit(*claimUnitOrder->TargetUnit, fleet, false);
}
