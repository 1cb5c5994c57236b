/*
 * Connects a direction toggle and a dropdown of modes to a ListSorter. The sorter holds the chosen
 * order and mode; the control copies them into the widgets at creation, and later writes the
 * player's choices back and calls Apply. Listeners of Applying do the actual sorting, so the
 * sorter must be fully updated before that call.
 */
#include "UI/Controls/Lists/ListSorter.h"

#include "Platform/Rendering/Sprite.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Toggle.h"

DESCRIBE(ListSorter) { schema.Fields(FIELD(SortOrder)); }
DESCRIBE(SortOrderButton) { schema.Fields(REQUIRED(Image), REQUIRED(SortAZSprite), REQUIRED(SortZASprite)); }
DESCRIBE(ListSorterControl) {
    schema.Fields(REQUIRED(SortDirectionButton), REQUIRED(SortOptionsDropdown), FIELD(TargetListSorter));
}

// Needs a Toggle on the same object, as the result is dereferenced unchecked.
Toggle& SortOrderButton::GetToggle() const { return *GetComponent<Toggle>(); }
Sort SortOrderButton::GetSortMode() const { return GetToggle().IsOn() ? Sort::Ascending : Sort::Descending; }
void SortOrderButton::SetSortMode(Sort value) { GetToggle().SetOn(value == Sort::Ascending); }
void SortOrderButton::RefreshImage() { Image->SetSprite(GetToggle().IsOn() ? SortAZSprite : SortZASprite); }

void SortOrderButton::OnCreated() {
    GetToggle().ValueChanged.Subscribe(*this, &SortOrderButton::RefreshImage);
    RefreshImage();
}

void ListSorterControl::OnCreated() {
    // Without a sorter no handler is subscribed, which is why the handlers can use
    // TargetListSorter without a check.
    if (!TargetListSorter) return;
    SortOptionsDropdown->SetOptions(TargetListSorter->GetSortOptionNames());
    SortOptionsDropdown->SetValue(TargetListSorter->GetSortMode());
    ShowDirection();
    // Subscribed after the widgets have their first values, so filling them in does not set off a
    // sort.
    SortDirectionButton->GetToggle().ValueChanged.Subscribe(*this, &ListSorterControl::SortDirectionToggleValueChanged);
    SortOptionsDropdown->ValueChanged.Subscribe(*this, &ListSorterControl::SortDropdownValueChanged);
}

void ListSorterControl::ShowDirection() {
    // Set without notice, since a notice would run the direction handler and apply the sort. The
    // picture normally follows that same notice, so it has to be refreshed by hand.
    SortDirectionButton->GetToggle().SetOnWithoutNotify(TargetListSorter->SortOrder == Sort::Ascending);
    SortDirectionButton->RefreshImage();
}

void ListSorterControl::SortDirectionToggleValueChanged() {
    TargetListSorter->SortOrder = SortDirectionButton->GetSortMode();
    TargetListSorter->Apply();
}

// A new mode starts in ascending order, whatever the direction was before. The direction is shown
// silently and the mode stored before the one Apply, so the list is not sorted once with the old
// mode and again with the new one.
void ListSorterControl::SortDropdownValueChanged(int value) {
    TargetListSorter->SortOrder = Sort::Ascending;
    ShowDirection();
    TargetListSorter->SetSortMode(value);
    TargetListSorter->Apply();
}
