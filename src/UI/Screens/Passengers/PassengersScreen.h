#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Label;
class PassengerGroup;
class PassengersScreen;
class Unit;
class UnitContextButton;
class UnitPathIconsDisplay;

// The groups aboard the unit and, for the player's docked ship, those waiting at the station.
class PassengersScreenItemList : public ScrollList<Ref<PassengerGroup>> {
    COMPONENT(PassengersScreenItemList, ScrollList)

public:
    Ref<PassengersScreen> PassengerInfoScreen;  // the screen above it when none

protected:
    void OnRefreshing() override;
};

class PassengersScreenListItem : public ScrollListItem<Ref<PassengerGroup>> {
    COMPONENT(PassengersScreenListItem, ScrollListItem)

public:
    Ref<SceneObject> CountItemHolder;
    Ref<Label> DestinationLabel, DestinationSectorLabel, FareLabel,
        PassengersOnBoardLabel;  // the first and third may be none
    Ref<UnitPathIconsDisplay> unitPathIconsDisplay;

    void Refresh() override;
};

// Who rides aboard a unit, and the groups waiting at the dock: pick one up, or drop one off.
class PassengersScreen : public EngineScreen {
    COMPONENT(PassengersScreen, EngineScreen)

public:
    Ref<Unit> CurrentUnit, DockUnit;  // set by the opener
    Ref<PassengersScreenItemList> ItemList;
    Ref<Button> PickupButton, EjectButton;
    Ref<Label> FreeSpaceLabel;
    Ref<SceneObject> SelectedItemRoot;
    Ref<UnitContextButton> PassengerUnitContextButton;
    Ref<SceneObject> PassengerCountPrefab;  // one per passenger in a row
    float RefreshInterval = 2;              // seconds of game time

    void PickupButton_Activated();
    bool TryPickupPassengers();
    void EjectButton_Activated();
    void SetWaypointToItem(PassengerGroup& group);

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onDestroy() override;

private:
    void DiscoverPassengerGroupDestinations();
    void RefreshSelectedItemActive();
    void RefreshPickupButton();
    void RefreshEjectButton();
    void PickupPassengers(PassengerGroup& group);

    float lastRefreshTime = 0;
};
