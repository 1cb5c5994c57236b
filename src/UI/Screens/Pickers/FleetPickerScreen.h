#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Fleet;
class FleetListItem;

// What a row of the fleet picker stands for: nothing, a new fleet, or a fleet.
enum class FleetPickerItemType { None = 0, CreateNew = 1, Fleet = 2 };

struct FleetPickerItem {
    Ref<Fleet> fleet;
    FleetPickerItemType Type = FleetPickerItemType::Fleet;
};

class FleetPickerList : public ScrollList<std::shared_ptr<FleetPickerItem>> {
    COMPONENT(FleetPickerList, ScrollList)

public:
    Ref<SceneObject> NoneFleetItemPrefab, CreateNewFleetItemPrefab;

protected:
    Ref<SceneObject> GetItemPrefab(const std::shared_ptr<FleetPickerItem>& item) override;
};

// A row that shows only what its template holds.
class FleetPickerListGenericItem : public ScrollListItem<std::shared_ptr<FleetPickerItem>> {
    COMPONENT(FleetPickerListGenericItem, ScrollListItem)
};

class FleetPickerListItem : public ScrollListItem<std::shared_ptr<FleetPickerItem>> {
    COMPONENT(FleetPickerListItem, ScrollListItem)

public:
    Ref<FleetListItem> ListItemDisplay;

    void Refresh() override;
};

// Chooses a fleet, no fleet or a new one with a tap. It stays open after a pick; what comes next is up to its opener.
class FleetPickerScreen : public ScreenBase {
    COMPONENT(FleetPickerScreen, ScreenBase)

public:
    Ref<Label> TitleText;
    Ref<FleetPickerList> ItemList;
    Ref<Button> CancelButton;
    FleetPickerList::Items FleetItems;
    Event<FleetPickerScreen&, bool, std::shared_ptr<FleetPickerItem>> FleetPickedResult;

    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override { ItemList->SetItems(FleetItems); }
};
