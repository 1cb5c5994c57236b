#pragma once

#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class Button;
class Fleet;
class FleetOrder;
class Label;

// The rows of a fleet's orders: the running one with its status, and each queued one. Both mark an order that requeues
// itself, spends from a budget of its own or has a time limit. Delete is only reported: the owner changes the fleet.

class FleetActiveOrderListItem : public Component {
    COMPONENT(FleetActiveOrderListItem, Component)

public:
    Ref<SceneObject> RequeueGraphic, LimitedSpendGraphic, MaxDurationGraphic;
    Ref<Label> OrderLabel, OrderStatusLabel;
    Ref<Button> DeleteButton, SettingsButton;
    Event<FleetActiveOrderListItem&, Ref<ActiveFleetOrder>> DeleteFleetOrderEvent;

    Ref<ActiveFleetOrder> GetActiveFleetOrder() const { return activeFleetOrder; }
    void SetActiveFleetOrder(Ref<ActiveFleetOrder> value);  // lets go of a finger on the row when it is another
    void Refresh();
    void DeleteButtonClick();
    void SettingsButtonClick();

protected:
    void OnCreated() override;

private:
    Ref<ActiveFleetOrder> activeFleetOrder;
};

class FleetOrderListItem : public Component {
    COMPONENT(FleetOrderListItem, Component)

public:
    Ref<SceneObject> RequeueGraphic, LimitedSpendGraphic, MaxDurationGraphic;
    Ref<Label> OrderLabel;
    Ref<Button> DeleteButton, SettingsButton;
    Event<FleetOrderListItem&, Ref<FleetOrder>> DeleteFleetOrderEvent;

    Ref<FleetOrder> GetFleetOrder() const { return fleetOrder; }
    void SetFleetOrder(Ref<FleetOrder> value);  // lets go of a finger on the row when it is another
    Ref<Fleet> GetFleet() const { return fleet; }
    void SetFleet(Ref<Fleet> value) { fleet = value; }
    void Refresh();
    void RefreshOrderLabel(Ref<FleetOrder> order);
    void DeleteButtonClick();
    void SettingsButtonClick();

protected:
    void OnCreated() override;

private:
    Ref<FleetOrder> fleetOrder;
    Ref<Fleet> fleet;
};

namespace FleetOrderMarkers {

// Which of the three markers an order earns.
struct Shown {
    bool Requeue = false, LimitedSpend = false, MaxDuration = false;
};
Shown For(const FleetOrder& order);

}  // namespace FleetOrderMarkers
