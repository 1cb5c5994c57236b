#include "Engine/Fleets/FleetExtensions.h"

#include <algorithm>

#include "Common/Factions/FactionTransactionTaxType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr float DumpedCargoRefund = 0.8f;

template <class Test>
bool AnyShipOf(const Fleet& fleet, Test test) {
    return std::ranges::any_of(fleet.GetUnits(), [&](const Ref<Unit>& unit) { return test(*unit); });
}

Ref<Fleet> GetFleetProtectedBy(Ref<FleetOrder> order) {
    const Ref<ProtectOrder> protection = order.As<ProtectOrder>();
    return protection && protection->Target ? protection->Target->TargetFleet : nullptr;
}

// True when anything went overboard.
bool DumpFleetCargo(Fleet& fleet, const std::function<bool(Unit&, CargoClass&)>& shouldDump) {
    bool dumpedAny = false;
    for (const Ref<Unit>& unit : fleet.GetUnits()) {
        const Ref<CargoBayComponent> hold = unit->GetCargoBayComponent();
        if (!hold) continue;
        for (const auto& [cargoClass, quantity] : hold->GetCargoItems()) {
            if (quantity < 1 || !shouldDump(*unit, *cargoClass)) continue;
            const int refund = RoundToInt(ActiveFleetOrder::ScoreCargoToCollectBasedOnValue(*cargoClass, quantity) *
                                          DumpedCargoRefund);
            if (fleet.GetFaction())
                fleet.GetFaction()->ApplyTransaction(refund, FactionTransactionType::Trade, {}, unit, cargoClass, {},
                                                     FactionTransactionTaxType::None, quantity);
            hold->AddToCargo(*cargoClass, -quantity);
            dumpedAny = true;
        }
    }
    return dumpedAny;
}

}  // namespace

namespace FleetExtensions {

Ref<Person> GetLeaderPilot(const Fleet& fleet) { return fleet.GetLeader() ? fleet.GetLeader()->GetPerson() : nullptr; }

std::string GetLeaderPilotName(const Fleet& fleet) {
    const Ref<Person> leader = GetLeaderPilot(fleet);
    return leader ? leader->GetNameAndRank(true, true) : std::string();
}

bool HasOrderToJoinFleet(const Fleet& fleet) {
    return fleet.GetActiveOrder().Is<ActiveJoinFleetOrder>() ||
           std::ranges::any_of(fleet.OrderQueue,
                               [](const Ref<FleetOrder>& order) { return order.Is<JoinFleetOrder>(); });
}

Ref<Fleet> IsEscortingFleet(const Fleet& fleet) {
    if (const Ref<Fleet> escorted = GetFleetProtectedBy(fleet.GetCurrentOrNextOrder())) return escorted;
    return HasQueuedOrderToProtectFleet(fleet);
}

Ref<Fleet> HasQueuedOrderToProtectFleet(const Fleet& fleet) {
    for (const Ref<FleetOrder>& order : fleet.OrderQueue)
        if (const Ref<Fleet> escorted = GetFleetProtectedBy(order)) return escorted;
    return {};
}

bool IsPlayerFaction(const Fleet& fleet) { return fleet.IsOwnedByPlayer(); }

bool IsPlayerAutoPilotFleet(Ref<Fleet> fleet) {
    const Ref<Unit> playerShip = EngineKVO::Instance()->GetLocalUnit();
    return fleet && playerShip && UnitExtensions::GetFleet(*playerShip) == fleet;
}

bool IsHostileTo(const Fleet& fleet, Unit& unit) { return fleet.GetFaction() && fleet.GetFaction()->IsHostileTo(unit); }

bool IsHostileTo(const Fleet& fleet, Fleet& otherFleet) {
    return fleet.GetFaction() && FactionExtensions::IsHostileTo(*fleet.GetFaction(), otherFleet);
}

bool AreRepairsNeeded(const Fleet& fleet, bool examineShields, bool examineComponents, float threshold) {
    return AnyShipOf(fleet, [&](Unit& unit) {
        return UnitExtensions::RequiresRepair(unit, examineShields, examineComponents, threshold);
    });
}

bool NeedsRepair(const Fleet& fleet, float hullThreshold, float componentsThreshold, float shieldThreshold) {
    return AnyShipOf(fleet, [&](Unit& unit) {
        return ActiveWaitForAutoRepairOrder::DoesUnitNeedRepair(unit, hullThreshold, componentsThreshold,
                                                                shieldThreshold);
    });
}

bool CanAllUnitsCloak(const Fleet& fleet) { return fleet.CheckCanAllUnitCloak() && fleet.AreAllShipsUndocked(); }

void CloakAllUnitsImmediate(Fleet& fleet) {
    for (const Ref<Unit>& unit : fleet.GetUnits())
        if (unit->GetCloakComponent()) unit->GetCloakComponent()->SetState(CloakState::Cloaked);
}

bool AreAllUnitsCloakedOrDecloaking(const Fleet& fleet) {
    return AnyShipOf(fleet,
                     [](Unit& unit) { return unit.IsFullyCloaked() || unit.GetCloakState() == CloakState::Cloaking; });
}

int GetUnitsSaleCost(const Fleet& fleet) {
    int64_t cost = 0;
    for (const Ref<Unit>& unit : fleet.GetUnits()) cost += unit->GetUnitClass()->SaleCost;
    return SaturateToInt(cost);
}

int GetCargoCountOf(const Fleet& fleet, CargoClass& cargoClass) { return fleet.GetCargoCount(cargoClass); }

bool HasBounty(const Fleet& fleet) { return AnyShipOf(fleet, UnitExtensions::UnitPilotHasBounty); }

void DumpTradeableCargoOfType(Fleet& fleet, CargoClass& cargoClass) {
    if (DumpFleetCargo(fleet, [&](Unit&, CargoClass& held) { return &held == &cargoClass; }))
        ++EngineKVO::Instance()->DebugInfo->NumTimesTradableCargoDumped;
}

void DumpAllTradeableCargo(Fleet& fleet) {
    if (DumpFleetCargo(fleet, [](Unit&, CargoClass& held) { return held.IsTraded; }))
        ++EngineKVO::Instance()->DebugInfo->NumTimesTradableCargoDumped;
}

void DumpAllIncompatibleAmmo(Fleet& fleet) {
    const auto isUseless = [](Unit& unit, CargoClass& held) {
        return held.IsEquipment && unit.GetNpcPilot() && !unit.GetNpcPilot()->IsCargoClassCompatible(held);
    };
    if (DumpFleetCargo(fleet, isUseless)) ++EngineKVO::Instance()->DebugInfo->NumTimesFleetDumpedIncompatibleAmmo;
}

}  // namespace FleetExtensions
