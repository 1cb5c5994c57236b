/*
 * Shows rows for no fleet, a new fleet and existing fleets, each kind from its own prefab, and
 * reports a tapped row or a cancel through FleetPickedResult, whose flag tells the two apart.
 */
#include "UI/Screens/Pickers/FleetPickerScreen.h"

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/Fleets/FleetListItem.h"

DESCRIBE(FleetPickerList) { schema.Fields(REQUIRED(NoneFleetItemPrefab), REQUIRED(CreateNewFleetItemPrefab)); }
DESCRIBE(FleetPickerListGenericItem) {}
DESCRIBE(FleetPickerListItem) { schema.Fields(REQUIRED(ListItemDisplay)); }
DESCRIBE(FleetPickerScreen) { schema.Fields(REQUIRED(TitleText), REQUIRED(ItemList), REQUIRED(CancelButton)); }

Ref<SceneObject> FleetPickerList::GetItemPrefab(const std::shared_ptr<FleetPickerItem>& item) {
    // A null item takes the ordinary prefab, which also keeps the next line from reading its type.
    if (!item || item->Type == FleetPickerItemType::Fleet) return ItemPrefab;
    return item->Type == FleetPickerItemType::None ? NoneFleetItemPrefab : CreateNewFleetItemPrefab;
}

void FleetPickerListItem::Refresh() {
    if (Item->fleet) ListItemDisplay->Refresh(Item->fleet);
}

void FleetPickerScreen::awake() {
    ItemList->ToggleValueOn.Subscribe(*this, [this](auto&, auto& row) {
        // A fleet can be destroyed while the list is open; a tap on its row then reports nothing.
        if (!row.Item->fleet.IsDestroyed()) FleetPickedResult(*this, true, row.Item);
    });
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
}

void FleetPickerScreen::CancelButtonClick() {
    FleetPickedResult(*this, false, {});
    CloseIfCurrent();
}
