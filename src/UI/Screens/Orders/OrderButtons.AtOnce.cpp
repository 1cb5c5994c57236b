/*
 * Gives the orders that need no further question to the player. A button's ShouldBeInteractable
 * adds its own conditions to the base check, and its OnButtonClick looks up the target unit again
 * and gives the order inside Issue. Issue raises Ordering to learn the stack flag, runs the lambda
 * with it, and then raises Ordered, which lets the screen move on. Variants of one order differ
 * only in GetTargetUnit, so a change to docking, following, moving or protecting reaches them all.
 */
#include "UI/Screens/Orders/OrderButtons.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "UI/Screens/Orders/NewOrderTarget.h"
#include "UI/Screens/Orders/OrdersHelper.h"

// The empty descriptions add no fields or actions for these classes.
DESCRIBE(AttackMyTargetOrderButton) {}
DESCRIBE(DockOrderButton) {}
DESCRIBE(DockAtMyStationOrderButton) {}
DESCRIBE(DockAtMyTargetOrderButton) {}
DESCRIBE(DockAtMyWaypointOrderButton) {}
DESCRIBE(DockWithMeOrderButton) {}
DESCRIBE(FollowOrderButton) {}
DESCRIBE(FollowMeOrderButton) {}
DESCRIBE(FollowMyTargetOrderButton) {}
DESCRIBE(MoveToUnitOrderButton) {}
DESCRIBE(MoveToMyTargetOrderButton) {}
DESCRIBE(ProtectOrderButton) {}
DESCRIBE(ProtectMeOrderButton) {}
DESCRIBE(ProtectMyTargetOrderButton) {}
DESCRIBE(EnterMyTargetWormholeOrderButton) {}
DESCRIBE(EnterMyWaypointWormholeOrderButton) {}
DESCRIBE(ExploreOrderButton) {}
DESCRIBE(MineAsteroidsOrderButton) {}
DESCRIBE(MoveToMyWaypointOrderButton) {}
DESCRIBE(RepairAtNearestOrderButton) {}
DESCRIBE(ReturnToBaseOrderButton) {}
DESCRIBE(TransportPassengersOrderButton) {}
DESCRIBE(UndockOrderButton) {}
DESCRIBE(WaitForAutoRepairOrderButton) {}

namespace {

Ref<Unit> PlayerUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetPlayerUnit() : nullptr;
}

Ref<GamePlayer> Player() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalPlayer() : nullptr;
}

// A missing unit counts as no wormhole. The component is tested as well, because the click
// handlers pass it on to the order.
bool IsLiveWormhole(Ref<Unit> unit) {
    return unit && unit->GetUnitType() == UnitType::Wormhole && unit->IsValid() && !unit->IsDestroyed() &&
           unit->GetWormholeComponent();
}

// Sets the unit and the HadSceneObject flag by hand and leaves the other fields at their defaults.
// Both moving to a unit and protecting one build their target here, so a change affects the two
// orders alike.
SectorTarget TargetOfUnit(Unit& unit) {
    SectorTarget target;
    target.TargetUnit = unit;
    target.HadSceneObject = true;
    return target;
}

}  // namespace

bool AttackMyTargetOrderButton::ShouldBeInteractable() const {
    // The base check stands first here and in the other buttons, so the tests after it are skipped
    // when it fails.
    return OrderButton::ShouldBeInteractable() && Target().AnyUnitArmed() &&
           OrdersHelper::CanOrderAttackTarget(Target(), HudTarget());
}

void AttackMyTargetOrderButton::OnButtonClick() {
    // Read once before Issue, so the order goes to the unit targeted at the click even if a
    // listener of Ordering changes the HUD's target.
    const Ref<Unit> target = HudTarget();
    Issue([&](bool stack) {
        // The order needs a real unit, so none is given without one. Ordering and Ordered are
        // raised all the same, and the screen's callback still runs. Following, moving and
        // protecting work in the same way.
        if (target) OrdersHelper::OrderAttackUnit(Target(), *target, stack);
    });
}

// Docking, following, moving to and protecting a unit

bool DockOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrdersHelper::CanOrderDockAtTarget(Target(), GetTargetUnit());
}

void DockOrderButton::OnButtonClick() {
    const Ref<Unit> target = GetTargetUnit();
    Issue([&](bool stack) { OrdersHelper::OrderDockAtTarget(Target(), target, stack); });
}

Ref<Unit> DockAtMyStationOrderButton::GetTargetUnit() const {
    const Ref<Unit> player = PlayerUnit();
    // Follows the player's ship to the unit it is docked at; without a player ship there is no
    // target.
    return player ? UnitExtensions::GetDockUnit(*player) : nullptr;
}

Ref<Unit> DockWithMeOrderButton::GetTargetUnit() const { return PlayerUnit(); }

bool FollowOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrdersHelper::CanFleetFollowTarget(Target(), GetTargetUnit());
}

void FollowOrderButton::OnButtonClick() {
    const Ref<Unit> target = GetTargetUnit();
    Issue([&](bool stack) {
        if (target) OrdersHelper::OrderFollowTarget(Target(), *target, stack);
    });
}

Ref<Unit> FollowMeOrderButton::GetTargetUnit() const { return PlayerUnit(); }

bool MoveToUnitOrderButton::ShouldBeInteractable() const {
    const Ref<Unit> target = GetTargetUnit();
    // A unit that is itself among the ordered ones is refused, so no ship is sent to itself.
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && target && !Target().IsUnitOrdered(target);
}

void MoveToUnitOrderButton::OnButtonClick() {
    const Ref<Unit> target = GetTargetUnit();
    Issue([&](bool stack) {
        if (target) OrdersHelper::OrderMoveToSectorTarget(Target(), TargetOfUnit(*target), stack);
    });
}

bool ProtectOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrdersHelper::CanOrderProtectTarget(Target(), GetTargetUnit());
}

void ProtectOrderButton::OnButtonClick() {
    const Ref<Unit> target = GetTargetUnit();
    Issue([&](bool stack) {
        if (target) OrdersHelper::OrderProtectTarget(Target(), TargetOfUnit(*target), stack);
    });
}

Ref<Unit> ProtectMeOrderButton::GetTargetUnit() const { return PlayerUnit(); }

// Wormholes

bool EnterMyTargetWormholeOrderButton::ShouldBeInteractable() const {
    // The lookup may give null here, which IsLiveWormhole turns into a disabled button.
    return OrderButton::ShouldBeInteractable() && IsLiveWormhole(HudTarget()) && OrderedFleetIsMobile();
}

void EnterMyTargetWormholeOrderButton::OnButtonClick() {
    const Ref<Unit> target = HudTarget();
    // Returns before Issue, unlike the attack button: with no target neither event is raised, so
    // the screen's callback does not run and the player can choose again.
    if (!target) return;
    Issue([&](bool stack) { OrdersHelper::OrderEnterWormhole(Target(), target->GetWormholeComponent(), stack); });
}

bool EnterMyWaypointWormholeOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && IsLiveWormhole(WaypointTargetUnit()) && OrderedFleetIsMobile();
}

void EnterMyWaypointWormholeOrderButton::OnButtonClick() {
    const Ref<Unit> target = WaypointTargetUnit();
    // As for the HUD target, a missing waypoint unit ends the click without any event.
    if (!target) return;
    Issue([&](bool stack) { OrdersHelper::OrderEnterWormhole(Target(), target->GetWormholeComponent(), stack); });
}

// Orders without a target

bool ExploreOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}

void ExploreOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderExplore(Target(), stack); });
}

bool MineAsteroidsOrderButton::ShouldBeInteractable() const {
    // The whole group must be able to move, but one ship with mining equipment is enough: two
    // haulers and one miner pass, while a miner beside an immobile unit does not.
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile() && Target().AnyUnitHasMiningEquipment();
}

void MineAsteroidsOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderMineAsteroids(Target(), stack, {}); });
}

bool MoveToMyWaypointOrderButton::ShouldBeInteractable() const {
    const Ref<GamePlayer> player = Player();
    // These tests come before the waypoint's unit is read, so the player is known to exist below.
    if (!OrderButton::ShouldBeInteractable() || !OrderedFleetIsMobile() || !player || !player->HasCustomWaypoint())
        return false;
    const Ref<Unit> unit = player->GetCustomUnitWaypoint();
    // A waypoint may be a bare position without a unit, which is a valid place to go. Only a
    // waypoint on one of the ordered units disables the button.
    return !unit || !Target().IsUnitOrdered(unit);
}

void MoveToMyWaypointOrderButton::OnButtonClick() {
    const Ref<GamePlayer> player = Player();
    // Takes a copy before Issue, so a listener of Ordering that changes the player's waypoint does
    // not redirect this order. Without a player the value is empty and the lambda gives no order.
    const std::optional<PlayerWaypoint> waypoint =
        player ? player->GetWaypointController()->GetCustomPath().GetWaypoint() : std::nullopt;
    Issue([&](bool stack) {
        if (!waypoint) return;
        // The unit wins over the position when the waypoint has both. A waypoint set on a station
        // therefore targets the station itself, while one set in open space targets its sector and
        // the position there.
        const SectorTarget target = waypoint->TargetUnit
                                        ? SectorTarget::FromUnit(*waypoint->TargetUnit)
                                        : SectorTarget::FromSectorPosition(waypoint->sector, waypoint->SectorPosition);
        OrdersHelper::OrderMoveToSectorTarget(Target(), target, stack);
    });
}

bool RepairAtNearestOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AllUnitsCanDock();
}

void RepairAtNearestOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderRepairAtNearest(Target(), stack); });
}

bool ReturnToBaseOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AnyFleetHasHomeBase();
}

void ReturnToBaseOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderReturnToBase(Target(), stack); });
}

bool TransportPassengersOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AnyUnitCanTransportPassengers();
}

void TransportPassengersOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderTransportPassengers(Target(), stack); });
}

bool UndockOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AnyUnitDocked();
}

void UndockOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderUndock(Target(), stack); });
}

bool WaitForAutoRepairOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AnyUnitNeedsRepair(1, 1, 1);
}

void WaitForAutoRepairOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderWaitForAutoRepair(Target(), stack); });
}

// Each fleet scavenges where it is.

void CollectCargoInCurrentSectorOrderButton::OnButtonClick() {
    Issue([&](bool stack) {
        // The sector is read for each fleet, so two fleets in different sectors get different
        // orders; one call for the whole target could not express that. The fleets are requested
        // inside Issue, after the listeners of Ordering have run.
        for (const Ref<Fleet>& fleet : Target().CreateAndReturnFleets())
            if (fleet) OrdersHelper::OrderScavenge(*fleet, fleet->GetSector(), stack);
    });
}
