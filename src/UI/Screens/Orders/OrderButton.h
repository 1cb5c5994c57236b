#pragma once

#include <memory>

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class Faction;
class NewOrderTarget;
class Unit;

// Which words of a label stand for a unit: "my target" or "my waypoint".
enum class OrderButtonTargetType { None = 0, CurrentTarget = 1, CurrentWaypoint = 2 };
ENUM_NAMES(OrderButtonTargetType, None, CurrentTarget, CurrentWaypoint)

// One button of the new-order screen, which gives one kind of order to the ships and fleets of an order target, at
// once or after asking the player for a target. It tells its screen just before it orders, so that the screen decides
// whether the order waits behind the others, and when its flow has ended, with or without an order.
class OrderButton : public Component {
    COMPONENT(OrderButton, Component)

public:
    bool Stackable = true;
    OrderButtonTargetType TargetType = OrderButtonTargetType::None;
    Event<OrderButton&> Ordered;
    Event<OrderButton&, bool&> Ordering;  // a listener may change the stack flag

    void Refresh();  // interactable state, then the label
    const std::shared_ptr<NewOrderTarget>& GetOrderTarget() const { return orderTarget; }
    void SetOrderTarget(std::shared_ptr<NewOrderTarget> value);
    Ref<::Button> GetButton() const { return button; }
    bool CanStack() const { return Stackable; }
    void ButtonClick();
    virtual bool ShouldBeInteractable() const;

protected:
    void OnCreated() override;
    virtual void OnButtonClick() {}

    static Ref<Unit> HudTarget();
    static Ref<Unit> WaypointTargetUnit();
    bool OrderedFleetIsMobile() const;
    Ref<Faction> OrderedUnitFaction() const;
    const NewOrderTarget& Target() const { return *orderTarget; }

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
    void RewriteLabel();

    Ref<::Button> button;
    std::shared_ptr<NewOrderTarget> orderTarget;
};

// Where a few kinds of button find the unit they act on.
class UnitTargetOrderButton : public OrderButton {
    COMPONENT(UnitTargetOrderButton, OrderButton)

public:
    virtual Ref<Unit> GetTargetUnit() const { return {}; }
};
