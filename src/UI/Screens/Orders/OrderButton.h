#pragma once

#include <memory>
#include <string_view>

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class Faction;
class NewOrderTarget;
class Unit;
class UnitClass;
struct OrderKinds;

// Which words of a label stand for a unit: "my target" or "my waypoint".
enum class OrderButtonTargetType { None = 0, CurrentTarget = 1, CurrentWaypoint = 2 };
ENUM_NAMES(OrderButtonTargetType, None, CurrentTarget, CurrentWaypoint)

// The order a button gives. Buttons that differ only in the unit they act on share one order and name their unit in
// `OrderButtonTarget`.
enum class OrderButtonOrder {
    None,
    // at once
    AttackMyTarget,
    Dock,
    Follow,
    MoveToUnit,
    Protect,
    EnterWormholeAtOnce,
    Explore,
    MineAsteroids,
    MoveToMyWaypoint,
    RepairAtNearest,
    ReturnToBase,
    TransportPassengers,
    Undock,
    WaitForAutoRepair,
    CollectCargoHere,
    // after a pick on the maps
    CollectCargoInSector,
    ExploreSector,
    MineAsteroidsInSector,
    MoveToSector,
    Attack,
    ClaimUnit,
    CollectCargo,
    DockAt,
    EnterWormhole,
    FollowCustom,
    MineAsteroid,
    MoveTo,
    ProtectTarget,
    RearmAt,
    RepairAt,
    // trade
    AutonomousTrade,
    TradeCargoTypes,
    SellAllCargo,
    SellCargoType,
    ManualTrade,
    // dialogs of their own
    BuildStation,
    MergeWithFleet,
    ProtectFleet,
    RearmAtNearest,
    Patrol,
};
ENUM_NAMES(OrderButtonOrder, None, AttackMyTarget, Dock, Follow, MoveToUnit, Protect, EnterWormholeAtOnce, Explore,
           MineAsteroids, MoveToMyWaypoint, RepairAtNearest, ReturnToBase, TransportPassengers, Undock,
           WaitForAutoRepair, CollectCargoHere, CollectCargoInSector, ExploreSector, MineAsteroidsInSector,
           MoveToSector, Attack, ClaimUnit, CollectCargo, DockAt, EnterWormhole, FollowCustom, MineAsteroid, MoveTo,
           ProtectTarget, RearmAt, RepairAt, AutonomousTrade, TradeCargoTypes, SellAllCargo, SellCargoType, ManualTrade,
           BuildStation, MergeWithFleet, ProtectFleet, RearmAtNearest, Patrol)

// The unit an order given at once acts on: the HUD's target, the unit of the player's custom waypoint, the player's
// own ship, or the station at which the player's ship is docked.
enum class OrderButtonTarget { None = 0, MyTarget = 1, MyWaypoint = 2, Me = 3, MyStation = 4 };
ENUM_NAMES(OrderButtonTarget, None, MyTarget, MyWaypoint, Me, MyStation)

// One button of the new-order screen, which gives one kind of order to the ships and fleets of an order target, at
// once or after asking the player for a target. Its template sets the order and the unit it acts on; the kinds, with
// their rules and flows, are one table. It tells its screen just before it orders, so that the screen decides whether
// the order waits behind the others, and when its flow has ended, with or without an order.
class OrderButton : public Component {
    COMPONENT(OrderButton, Component)

public:
    bool Stackable = true;
    OrderButtonTargetType TargetType = OrderButtonTargetType::None;
    OrderButtonOrder Order = OrderButtonOrder::None;
    OrderButtonTarget Target = OrderButtonTarget::None;
    Event<OrderButton&> Ordered;
    Event<OrderButton&, bool&> Ordering;  // a listener may change the stack flag

    void Refresh();  // interactable state, then the label
    const std::shared_ptr<NewOrderTarget>& GetOrderTarget() const { return orderTarget; }
    void SetOrderTarget(std::shared_ptr<NewOrderTarget> value);
    Ref<::Button> GetButton() const { return button; }
    bool CanStack() const { return Stackable; }
    void ButtonClick();
    bool ShouldBeInteractable() const;
    std::string_view GetKindName() const;  // the table's name for the order and target, as "DockWithMeOrderButton"
    Ref<Unit> GetTargetUnit() const;       // the unit of `Target`, or none

protected:
    void OnCreated() override;

    static Ref<Unit> HudTarget();
    static Ref<Unit> WaypointTargetUnit();
    bool OrderedFleetIsMobile() const;
    Ref<Faction> OrderedUnitFaction() const;
    const NewOrderTarget& OrderTarget() const { return *orderTarget; }

    // Ordering, the order, then Ordered.
    template <class Give>
    void Issue(Give&& give) {
        bool stack = OnOrderIssuing();
        give(stack);
        OnOrderIssued();
    }
    bool OnOrderIssuing();  // the stack flag after the listeners
    void OnOrderIssued() { Ordered(*this); }
    void OnOrderCancelled() { Ordered(*this); }

private:
    friend struct OrderKinds;
    void RewriteLabel();

    Ref<::Button> button;
    std::shared_ptr<NewOrderTarget> orderTarget;
    // The choices of the earlier steps of a flow: the stations of a trade route, the station class to build.
    Ref<Unit> firstPick, secondPick;
    Ref<UnitClass> classPick;
};
