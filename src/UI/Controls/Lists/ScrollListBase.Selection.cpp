/*
 * Keeps the list's selection and the toggles of its rows in step. Changes come from code through
 * the selecting methods, from the player through NotifyToggleValueChanged, and from SetEntries
 * through RepairSelection. A change updates selectedItems first, then the toggles, and then tells
 * listeners, so a listener that reads the selection finds the new one. While
 * ApplySelectionToToggles moves the toggles, their notifications are ignored and do not come back
 * as the player's input.
 */
#include "UI/Controls/Lists/ScrollListBase.h"

#include <algorithm>

#include "Platform/Input/Input.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/UI.h"
#include "Utils/LogWrapper.h"

int ScrollListBase::GetSelectedIndex() const { return selectedItems.empty() ? -1 : IndexOf(selectedItems.front()); }

bool ScrollListBase::IsSelected(const ListEntry& entry) const {
    return std::ranges::find(selectedItems, entry) != selectedItems.end();
}

void ScrollListBase::SelectFirstItem() { SelectOnly(activeItems.at(0)); }

void ScrollListBase::TrySelectFirstItem() {
    if (!activeItems.empty()) SelectFirstItem();
}

void ScrollListBase::SelectAll() {
    if (selectedItems.size() < activeItems.size()) ReplaceSelection(activeItems);
}

void ScrollListBase::ClearSelection() {
    if (!selectedItems.empty()) ReplaceSelection({});
}

// Works on a copy, since SetSelected erases from selectedItems. Each removal is announced on its
// own: keeping C out of A, B, C reports the first item going from A to B, then from B to C.
// Without a row the whole selection goes.
void ScrollListBase::DeselectAllExcept(Ref<ScrollListItemBase> row) {
    for (const ListEntry& entry : Entries(selectedItems))
        if (!row || FindRow(entry) != row) SetSelected(entry, false);
}

void ScrollListBase::OnMultiSelectChanged() {
    if (IsMultiSelectEnabled || selectedItems.size() <= 1) return;
    ReplaceSelection(AutoSelectFirstItem ? Entries{GetFirstSelected()} : Entries());
}

void ScrollListBase::SelectOnly(ListEntry entry) {
    const ListEntry oldFirst = GetFirstSelected();
    // Selecting the sole selected item again, or nothing when nothing is selected, stays silent.
    // With A and B selected, choosing A goes on, because B has to be dropped.
    if (entry == oldFirst && selectedItems.size() <= 1) return;
    if (entry && IndexOf(entry) < 0) {
        if (LogWrapper::LogMsgs) LogWrapper::Log("Attempting to select item that is not in the list");
        entry = {};
    }
    selectedItems = entry ? Entries{entry} : Entries();
    ApplySelectionToToggles();
    OnSelectedItemsChanged();
    SelectedItemsChanged(*this);
    RaiseSelectedItemChanged(oldFirst, GetFirstSelected());
}

void ScrollListBase::SetSelected(ListEntry entry, bool selected) {
    if (IsSelected(entry) == selected) return;
    const ListEntry oldFirst = GetFirstSelected();
    if (selected)
        selectedItems.push_back(entry);
    else
        std::erase(selectedItems, entry);
    AnnounceSelectionChange(oldFirst);
}

// Takes the entries as given and raises SelectedItemsChanged, but not the event for a new first
// item. The toggles follow through OnSelectedItemsChanged.
void ScrollListBase::ReplaceSelection(Entries entries) {
    selectedItems = std::move(entries);
    OnSelectedItemsChanged();
    SelectedItemsChanged(*this);
}

void ScrollListBase::ExtendSelection(const Entries& entries) {
    if (!CanEnableMultiSelect) return Log::Error("Multi select not enabled");
    IsMultiSelectEnabled = true;
    const ListEntry oldFirst = GetFirstSelected();
    const std::size_t oldCount = selectedItems.size();
    for (const ListEntry& entry : entries) {
        if (IndexOf(entry) < 0)
            Log::Error("Specified item is not in the list");
        else if (!IsSelected(entry))
            selectedItems.push_back(entry);
    }
    // One announcement covers the whole batch, and none is made if nothing was added.
    if (selectedItems.size() > oldCount) AnnounceSelectionChange(oldFirst);
}

void ScrollListBase::AnnounceSelectionChange(const ListEntry& oldFirst) {
    ApplySelectionToToggles();
    OnSelectedItemsChanged();
    if (GetFirstSelected() != oldFirst) RaiseSelectedItemChanged(oldFirst, GetFirstSelected());
    SelectedItemsChanged(*this);
}

void ScrollListBase::RepairSelection() {
    for (const ListEntry& entry : Entries(selectedItems))
        if (IndexOf(entry) < 0) SetSelected(entry, false);
    if (selectedItems.empty() && AutoSelectFirstItem) TrySelectFirstItem();
}

void ScrollListBase::NotifyToggleValueChanged(ScrollListItemBase& row, bool isOn) {
    if (suppressToggleValueChanged) return;
    if (!SelectionEnabled) {
        // The toggle acts as a button here, so it springs back, while isOn stays true and the
        // click below still sounds and is reported.
        if (row.toggle && !toggleGroup) row.toggle->SetOn(false);
    } else if (IsMultiSelectEnabled || (CanEnableMultiSelect && Input::IsControlHeld())) {
        SetSelected(row.entry, isOn);
    } else {
        HandleSingleSelectionToggle(row.entry, isOn);
    }
    if (!isOn) return;
    UI::PlayButtonSound(ItemClickAudioClip);
    RaiseToggleValueOn(row);
}

// Switching on selects the item alone. Switching off the first selected item clears the selection
// only if a toggle group allows that; switching off another item, left from a multiple selection,
// makes that one the whole selection.
void ScrollListBase::HandleSingleSelectionToggle(const ListEntry& entry, bool isOn) {
    if (isOn || entry != GetFirstSelected())
        SelectOnly(entry);
    else if (!toggleGroup)
        ApplySelectionToToggles();  // the item stays selected, so its row must stay lit
    else if (toggleGroup->AllowSwitchOff)
        SelectOnly({});
}

void ScrollListBase::OnSelectedItemsChanged() {
    if (toggleGroup && selectedItems.empty()) toggleGroup->SetAllTogglesOff(false);
    for (int index = 0; index < GetTotalItemCount(); ++index)
        if (const Ref<Toggle> toggle = uiItemPool[index]->toggle)
            toggle->SetOnWithoutNotify(IsSelected(activeItems[index]));
}

void ScrollListBase::ApplySelectionToToggles() {
    // Lets the list move the toggles freely, without taking that for the player's doing.
    struct Takeover {
        ScrollListBase& List;
        // Members are initialized in the order declared, so List is bound before it is used here.
        // The former values are kept, not assumed, so a nested call does not end the outer one's
        // suppression early.
        bool WasSuppressed = std::exchange(List.suppressToggleValueChanged, true);
        bool AllowedSwitchOff = List.toggleGroup && std::exchange(List.toggleGroup->AllowSwitchOff, true);

        ~Takeover() {
            List.suppressToggleValueChanged = WasSuppressed;
            if (List.toggleGroup) List.toggleGroup->AllowSwitchOff = AllowedSwitchOff;
        }
    } takeover{*this};

    // Runs over the whole pool, so that spare rows beyond the items are switched off too.
    for (std::size_t index = 0; index < uiItemPool.size(); ++index)
        if (const Ref<Toggle> toggle = uiItemPool[index]->toggle)
            toggle->SetOn(index < activeItems.size() && IsSelected(activeItems[index]));
}
