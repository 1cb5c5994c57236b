/*
 * Gives a list two ways to switch multiple selection: a long touch on a row, and a toggle in a
 * popup menu that also selects all or none. Both write the same flag on the list, which the menu's
 * button reads back on each update, so the two stay in step. The selection count follows the
 * list's events instead.
 */
#include "UI/Controls/Lists/ListSelectionControls.h"

#include "Engine/Application/GameController.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Lists/ScrollListBase.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/UI.h"

DESCRIBE(ItemAutoMultiSelect) { schema.Fields(FIELD(ToggleTarget), FIELD(Item)); }

DESCRIBE(ItemListSelectionButton) {
    schema.Fields(FIELD(ItemList), REQUIRED(SelectionPopupMenu), REQUIRED(SelectionCountLabel),
                  REQUIRED(MultiSelectEnabledGraphic), REQUIRED(ToggleMultiSelectButton), REQUIRED(SelectAllButton),
                  REQUIRED(SelectNoneButton));
}

void ItemAutoMultiSelect::OnCreated() {
    if (!ToggleTarget) ToggleTarget = GetComponent<Toggle>();
    if (!Item) Item = GetComponent<ScrollListItemBase>();
}

void ItemAutoMultiSelect::OnUpdate() {
    // timePointerDown has a value only while a press is being held, so lifting the pointer early
    // or disabling the row cancels the long press.
    if (!timePointerDown || !ToggleTarget || !Item || !UI::IsTouchInputEnabled()) return;
    const Ref<ScrollListBase> list = Item->GetParentListBase();
    if (!list || !list->CanEnableMultiSelect || !ToggleTarget->CanInteract()) return;
    // Measured in real time: with a setting of 0.5, a press that began at 10 s switches the mode
    // after 10.5 s.
    if (Time::Real() > *timePointerDown + GameController::Instance()->gameSettings->UIAutoMultiSelectTime)
        SwitchMultiSelect(*list);
}

void ItemAutoMultiSelect::SwitchMultiSelect(ScrollListBase& list) {
    constexpr float InputPauseSeconds = 0.2f;
    list.IsMultiSelectEnabled = !list.IsMultiSelectEnabled;
    // The held row ends up on whether the mode is being entered or left.
    ToggleTarget->SetOn(true);
    // Ends the press, or the next update would find it still long enough and switch the mode back.
    timePointerDown.reset();
    // Pausing the pointer also ends this press, so lifting the finger is no click.
    EventSystem::SetSelectedObject({});
    GameController::Instance()->DebouceEventSystem(InputPauseSeconds);
    Gestures::ResetAll();
    // Without multiple selection at most one item may stay selected, so the held row is kept and
    // the others are dropped. With one or none selected there is nothing to reduce.
    if (!list.IsMultiSelectEnabled && list.GetSelectedItemCount() > 1) list.DeselectAllExcept(Item);
}

void ItemListSelectionButton::OnCreated() {
    ItemList->SelectedItemsChanged.Subscribe(*this, &Self::RefreshSelectionCount);
    ItemList->ItemsChanged.Subscribe(*this, &Self::RefreshSelectionCount);
    ToggleMultiSelectButton->ValueChanged.Subscribe(*this, &Self::ToggleMultiSelectButtonValueChanged);
    SelectNoneButton->Clicked.Subscribe(*this, &Self::SelectNoneButtonClick);
    SelectAllButton->Clicked.Subscribe(*this, &Self::SelectAllButtonClick);
    // Checked again at each opening, because touch input or the list's permission may have changed
    // since creation.
    SelectionPopupMenu->Opening.Subscribe(*this, &Self::RefreshMultiSelectToggleVisibility);
    RefreshMultiSelectToggleVisibility();
    RefreshSelectionCount();
}

void ItemListSelectionButton::OnUpdate() {
    // A long press changes the flag directly on the list, so the toggle has to be brought up to
    // date here. It is set without notice, so this does not pass for a choice by the player.
    ToggleMultiSelectButton->SetOnWithoutNotify(ItemList->IsMultiSelectEnabled);
    MultiSelectEnabledGraphic->SetEnabled(ItemList->IsMultiSelectEnabled);
}

void ItemListSelectionButton::RefreshSelectionCount() {
    SelectionCountLabel->SetText(
        Format("{0:N0} / {1:N0} selected", ItemList->GetSelectedItemCount(), ItemList->GetTotalItemCount()));
}

void ItemListSelectionButton::RefreshMultiSelectToggleVisibility() {
    ToggleMultiSelectButton->GetObject().SetActive(UI::IsTouchInputEnabled() && ItemList->CanEnableMultiSelect);
}

void ItemListSelectionButton::ToggleMultiSelectButtonValueChanged(bool value) {
    // The exchange stores the new value and returns the old one, so the list is told only of a
    // real change: false to true calls it, true to true does not.
    if (std::exchange(ItemList->IsMultiSelectEnabled, value) != value) ItemList->OnMultiSelectChanged();
}

void ItemListSelectionButton::SelectAllButtonClick() {
    // Comes before the selection, so that on touch the list is already in multiple selection when
    // all its items are chosen.
    if (UI::IsTouchInputEnabled()) ToggleMultiSelectButton->SetOn(true);
    ItemList->SelectAll();
}

void ItemListSelectionButton::SelectNoneButtonClick() {
    if (UI::IsTouchInputEnabled()) ToggleMultiSelectButton->SetOn(true);
    ItemList->ClearSelection();
}
