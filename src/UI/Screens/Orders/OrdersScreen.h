#pragma once

#include <string>

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class CargoUsageSlider;
class CloakImageComponent;
class ActiveFleetOrder;
class FleetActiveOrderListItem;
class FleetOrderListItem;
class Fleet;
class FleetOrder;
class Graphic;
class Unit;
class UnitConditionControllerUI;
class UnitContextButton;

// The ships of the fleet whose orders are shown.
class OrdersScreenShipList : public ScrollList<Ref<Unit>> {
    COMPONENT(OrdersScreenShipList, ScrollList)
};

// A ship of the fleet: its condition, hold, pilot and alerts.
class OrdersScreenShipItem : public ScrollListItem<Ref<Unit>> {
    COMPONENT(OrdersScreenShipItem, ScrollListItem)

public:
    Ref<CloakImageComponent> CloakImage;
    Ref<CargoUsageSlider> CargoUsage;
    Ref<UnitConditionControllerUI> UnitCondition;
    Ref<Label> NameLabel, PilotNameLabel;
    Ref<AvatarRendererWrapper> PilotPortrait;  // may be none
    Ref<Graphic> UnderAttackGraphic, BountyGraphic;
    // A name too long for one line, even drawn a little smaller, takes two at this size, so that it reads whole.
    float TwoLineNameSize = 16;

    void Refresh() override;
    void Tick() override;

protected:
    void awake() override;
    void CleanupOnDisable() override;

private:
    void FitName();

    std::string name;           // the ship's whole name, as one line
    float oneLineNameSize = 0;  // the name's size as the row was made
    std::string fittedName;     // the name and the room that it was last fitted to
    float fittedRoom = -1;
};

// A fleet's running and queued orders, and its ships. From here the player adds, removes and clears orders, and opens
// the fleet's settings and cargo.
class OrdersScreen : public EngineScreen {
    COMPONENT(OrdersScreen, EngineScreen)

public:
    static constexpr float ordersButtonAndTextUpdateFrequency = 1;  // seconds, scaled

    Ref<Button> FleetCargoButton, ClearOrdersButton, NewOrderButton, FleetSettingsButton;
    Ref<::UnitContextButton> UnitContextButton;
    Ref<OrdersScreenShipList> ShipList;
    bool NavigateBackWhenFleetInvalid = false;
    Ref<Label> FleetNameLabel, CurrentLocationLabel, NoOrdersText;
    Ref<SceneObject> FleetOrdersTransform;
    Ref<FleetActiveOrderListItem> ActiveOrderListItem;
    Ref<FleetOrderListItem> FleetOrderListItemPrefab;

    Ref<Fleet> GetOrderedFleet() const { return orderedFleet; }
    void SetOrderedFleet(Ref<Fleet> fleet);
    bool OrderedFleetIsValid() const;
    const std::vector<Ref<FleetOrderListItem>>& GetFleetOrderListItems() const { return fleetOrderListItems; }

    // Buttons
    void NewOrderButtonClick();
    void ClearOrdersButtonClick();
    void FleetSettingsButtonClick();
    void FleetCargoButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onDisable() override;

private:
    void RefreshFleetNameText();
    void RefreshCurrentLocationText();
    void RefreshFleetOrderListItems();
    void PopulateShipList();
    void RefreshContextButton();
    void OnQueuedOrderDeleted(FleetOrderListItem& row, Ref<FleetOrder> order);
    void OnActiveOrderDeleted(FleetActiveOrderListItem& row, Ref<ActiveFleetOrder> order);

    float nextUpdateOrdersButtonAndText = 0;
    std::vector<Ref<FleetOrderListItem>> fleetOrderListItems;
    Ref<Fleet> orderedFleet;
};
