/*
 * Keeps at most one selected item per list and raises SelectedItemChanged when the choice changes.
 * Items enrol themselves: creation finds the nearest list above and registers there, destruction
 * deregisters, and a click passes the item to the list it belongs to at that moment.
 */
#include "UI/Controls/Lists/SimpleListSelection.h"

#include <algorithm>

#include "Platform/Widgets/Button.h"

DESCRIBE(SimpleListSelection) { schema.Fields(FIELD(SelectFirstByDefault)); }
DESCRIBE(SimpleListSelectionItem) {}

void SimpleListSelection::OnStarted() {
    if (SelectFirstByDefault) SelectFirstItem();
}

void SimpleListSelection::SetSelectedItem(Ref<SimpleListSelectionItem> value) {
    if (value == selectedItem) return;
    // The swap comes before the event, so handlers already see the new choice through
    // GetSelectedItem and get the old one as an argument.
    const Ref<SimpleListSelectionItem> oldItem = std::exchange(selectedItem, value);
    if (value) value->FindList();
    SelectedItemChanged(*this, oldItem);
}

void SimpleListSelection::SelectFirstItem() { SetSelectedItem(GetComponentInChildren<SimpleListSelectionItem>()); }

void SimpleListSelection::RegisterItem(SimpleListSelectionItem& item) {
    if (std::ranges::count(items, Ref(item)) == 0) items.push_back(item);
}

bool SimpleListSelection::DeregisterItem(SimpleListSelectionItem& item) {
    const bool wasRegistered = std::erase(items, &item) > 0;
    // Losing the selected item clears the selection, and handlers of that change find it already
    // gone from items.
    if (selectedItem == item) SetSelectedItem({});
    return wasRegistered;
}

Ref<Button> SimpleListSelectionItem::GetButton() const { return GetComponent<Button>(); }
void SimpleListSelectionItem::FindList() { SetList(GetComponentInParent<SimpleListSelection>()); }

void SimpleListSelectionItem::SetList(Ref<SimpleListSelection> value) {
    if (value == list) return;
    if (const Ref<SimpleListSelection> oldList = std::exchange(list, value)) oldList->DeregisterItem(*this);
    if (list) list->RegisterItem(*this);
}

void SimpleListSelectionItem::OnStarted() {
    GetButton()->Clicked.Subscribe(*this, [this] {
        if (list) list->SetSelectedItem(this);
    });
}
