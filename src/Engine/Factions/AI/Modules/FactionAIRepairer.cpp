/*
 * Decides whether a damaged fleet should break off, and gives it the orders to go home and
 * recover. EvaluateFleetNeedsRepair only judges; RepairFleet acts, replacing the fleet's orders
 * with a return to base followed by either a paid repair or a wait for self-repair, depending on
 * the faction's credits. The functions named Order only queue, so RepairFleet has to start the
 * first order itself. The faction's AISettings must be set, since they are read without a check.
 */
#include "Engine/Factions/AI/Modules/FactionAIRepairer.h"

#include <algorithm>

#include "Common/Fleets/InsufficientCreditsMode.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

namespace FactionAIRepairer {
namespace {

constexpr float AtHomeDistance = 1500;

bool IsAtHome(const Fleet& fleet) {
    return fleet.GetSector() == fleet.GetHomeSector() &&
           Distance(fleet.GetSectorPosition(), fleet.GetHomeSectorPosition()) < AtHomeDistance;
}

// Important work, a hot temper and an offensive stance each keep a fleet out longer.
float GetTolerableDamage(const Faction& faction, const Fleet& fleet) {
    // An idle fleet counts as priority 0. Work of priority 0.8 with aggression and stance at 0.5
    // adds 0.16 + 0.05 + 0.05 = 0.26 to the base limit.
    const float workPriority = fleet.GetActiveOrder() ? fleet.GetActiveOrder()->GetFleetOrder()->Priority : 0;
    return GameSettings::Current().gameplaySettings->MinDamageBeforeNpcShipNeedsRepair + 0.2f * workPriority +
           0.1f * faction.Aggression + 0.1f * faction.AISettings->OffensiveStance;
}

void QueueDiscreetly(Fleet& fleet, FleetOrder& order, float priority, bool allowCombatInterception) {
    order.PreferCloak = FleetOrderCloakPreference::OnlyIfAllCanCloak;
    order.AllowCombatInterception = allowCombatInterception;
    order.Priority = priority;
    fleet.EnqueueOrder(order, true);
}

}  // namespace

bool EvaluateFleetNeedsRepair(Faction& faction, Fleet& fleet) {
    // A fleet already near its home position is not sent, however damaged it is.
    if (!fleet.IsHomeBaseValid() || IsAtHome(fleet) || FactionAIBase::DoesFleetHaveRepairOrder(fleet)) return false;
    const float tolerable = GetTolerableDamage(faction, fleet);
    // One ship beyond the limit is enough to send the whole fleet, while destroyed ships are
    // passed over.
    return std::ranges::any_of(fleet.GetUnits(), [&](Ref<Unit> ship) {
        return IsAlive(ship) && GetTotalNormalizedUnitDamage(*ship) > tolerable;
    });
}

bool RepairFleet(Fleet& fleet, FactionAIBase& factionAI, bool forceWaitForRepair) {
    if (!fleet.IsHomeBaseValid()) return false;
    fleet.ClearOrders();
    // Queued before the repair or the wait, so that the fleet heads home first.
    OrderReturnToBase(fleet);
    if (forceWaitForRepair || !HasEnoughCreditsToAttemptRepairs(*factionAI.GetFaction()))
        OrderWaitForAutoRepair(fleet);
    else
        OrderRepair(fleet);
    fleet.AssignNextOrder();
    FactionAIBase::OnFleetOrdered(fleet);
    // True means that the orders were given, not that anything has been repaired yet.
    return true;
}

float GetTotalNormalizedUnitDamage(Unit& unit) {
    const float hullDamage = unit.GetDestructable()->GetNormalizedDamage();
    const Ref<ShieldComponent> shield = unit.GetComponents()->shieldComponent;
    // Hull counts for 80 percent and shields for 20. A half-charged shield and hull damage of 0.25
    // give (1 + 2) / 10 = 0.3, and an empty shield over a sound hull gives 0.2. Without a shield
    // the hull counts alone.
    return shield ? ((1 - shield->GetNormalizedShieldCharge()) * 2 + hullDamage * 8) / 10 : hullDamage;
}

bool HasEnoughCreditsToAttemptRepairs(Faction& faction) {
    return faction.GetCreditsAboveReserve() >= faction.AISettings->RepairMinCreditsBeforeRepair;
}

void OrderReturnToBase(Fleet& fleet) {
    QueueDiscreetly(fleet, FleetCommands::NewOrder<ReturnToBaseOrder>(), OrderPriority::ReturnForRepairs, false);
}

void OrderRepair(Fleet& fleet) {
    auto& order = FleetCommands::NewOrder<RepairAtNearestStationOrder>();
    // A faction's only ship would wait for ever for credits that nothing else earns.
    order.insufficientCreditsMode =
        fleet.GetFaction()->GetUnits().size() == 1 ? InsufficientCreditsMode::Abort : InsufficientCreditsMode::Wait;
    order.MaxDuration = 800;
    QueueDiscreetly(fleet, order, OrderPriority::Urgent, false);
    ++DebugCounters().NumTimesFleetSendForRepairs;
}

void OrderWaitForAutoRepair(Fleet& fleet) {
    const float impatience = fleet.GetFaction()->AISettings->OffensiveStance;
    auto& order = FleetCommands::NewOrder<WaitForAutoRepairOrder>();
    // With stance 0 the fleet waits for full hull and components and 95 percent shields; with
    // stance 1 it settles for 80 and 55 percent.
    order.HullConditionThreshold = order.ComponentsConditionThreshold = 1 - 0.2f * impatience;
    order.ShieldConditionThreshold = 0.95f - 0.4f * impatience;
    // Unlike the return and the paid repair, the wait allows combat interception.
    QueueDiscreetly(fleet, order, OrderPriority::Urgent, true);
    ++DebugCounters().NumTimesFleetSendForWaitForRepair;
}

}  // namespace FactionAIRepairer
