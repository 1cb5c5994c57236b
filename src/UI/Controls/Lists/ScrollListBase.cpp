/*
 * Shows a list of entries through a pool of reusable rows, where the row at an index of uiItemPool
 * shows the entry at that index of activeItems. SetEntries hands out the rows, hides the spare
 * ones, repairs the selection, raises ItemsChanged and then schedules the filling of rows. Where
 * the visible range can be worked out, a row is filled when it first comes into view, and
 * isRefreshed remembers that until the row is handed out again or marked. Refresh instead lets a
 * subclass gather its items in OnRefreshing, and Tick calls it when the list is stale.
 */
#include "UI/Controls/Lists/ScrollListBase.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Math/Maths.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(ScrollListItemBase) { schema.Fields(FIELD(toggle)); }

DESCRIBE(ScrollListBase) {
    schema
        .Fields(FIELD(ItemPrefab), FIELD(ItemContainer), FIELD(NoItemsLabel), FIELD(ItemClickAudioClip),
                FIELD(FilterWidget), FIELD(FilterWidgetOffsetFromHeader), FIELD(UsePool), FIELD(InitialPoolSize),
                FIELD(VisibleItemRangeFudge), FIELD(ForceRefreshAllItems), FIELD(LegacyUpdate), FIELD(RefreshOnEnable),
                FIELD(ResetScrollPositionOnEnable), FIELD(ClearOnDisable), FIELD(SelectionEnabled),
                FIELD(AutoSelectFirstItem), FIELD(CanEnableMultiSelect), FIELD(IsMultiSelectEnabled),
                FIELD(toggleGroup), FIELD(scrollRect))
        .Actions(ACTION(Refresh));
}

Ref<Button> ScrollListItemBase::GetButton() const { return GetComponent<Button>(); }

void ScrollListItemBase::OnCreated() {
    if (!toggle) toggle = GetComponent<Toggle>();
    if (toggle) toggle->ValueChanged.Subscribe(*this, &ScrollListItemBase::OnToggleValueChanged);
    if (GetButton()) GetButton()->Clicked.Subscribe(*this, &ScrollListItemBase::OnButtonClick);
    awake();
}

void ScrollListItemBase::OnButtonClick() { parentList->NotifyItemButtonClick(*this); }

void ScrollListItemBase::OnToggleValueChanged(bool value) {
    if (!parentList) return Log::Error("ItemListItem button activated but item has no ParentList!");
    parentList->NotifyToggleValueChanged(*this, value);
    if (value) OnToggleValueOn();
}

Ref<EngineKVO> ScrollListBase::GetEngine() const { return EngineKVO::Instance(); }

void ScrollListBase::WakeUp() {
    // OnCreated, Refresh and SetEntries all come here, and whichever is first does the setup. The
    // flag is set before awake() runs, so an awake() that refreshes the list does not start the
    // setup again.
    if (std::exchange(isAwake, true)) return;
    if (!scrollRect) scrollRect = GetComponentInParent<ScrollView>();
    if (scrollRect) scrollRect->Scrolled.Subscribe(*this, &ScrollListBase::RefreshVisibleItemsIfRequired);
    // These rows are made before there is an item, so the template is asked for with an empty
    // entry.
    for (int made = 0; UsePool && ItemContainer && made < InitialPoolSize; ++made)
        if (const Ref<ScrollListItemBase> row = MakeRow(GetPrefabFor({}))) uiItemPool.push_back(row);
    HideSpareRows();
    awake();
    if (toggleGroup && IsMultiSelectEnabled) Log::Error("Cannot select multiple when using toggle group");
}

void ScrollListBase::OnEnabled() {
    if (RefreshOnEnable) {
        Log::Error("{0}: Relying on OnEnable to call is no longer guaranteed", GetObject());
        Refresh();
    }
    if (ResetScrollPositionOnEnable) ResetScrollPosition();
}

void ScrollListBase::OnUpdate() {
    if (LegacyUpdate) Tick();
}

void ScrollListBase::CleanupOnDisable() {
    // The rows are cleaned up before activeItems may be cleared below, since the count is taken
    // from it.
    for (int index = 0; index < GetTotalItemCount(); ++index)
        if (uiItemPool[index]) uiItemPool[index]->CleanupOnDisable();
    if (ClearOnDisable) {
        Log::Warning("{0}: Relying on OnDisable to call is no longer guaranteed", GetObject());
        activeItems.clear();
        HideSpareRows();
    }
    if (scrollRect) scrollRect->StopMovement();
}

void ScrollListBase::Refresh() {
    WakeUp();
    OnRefreshing();
    UpdateNoItemsLabel();
    // Comes last, because OnRefreshing may have changed both the items and the selection.
    ApplySelectionToToggles();
}

void ScrollListBase::Tick() {
    if (DetermineIsStale()) Refresh();
    update();
}

// The entries must not be activeItems itself, which is cleared before they are read.
void ScrollListBase::SetEntries(const Entries& entries) {
    WakeUp();
    // Remembered before RepairSelection, which may drop this item and select another. The check
    // further down needs the old one to tell that it has left the list.
    const ListEntry firstSelected = GetFirstSelected();
    activeItems.clear();
    // Stops at the first entry that gets no row. Skipping it instead would shift later entries
    // away from the rows that show them.
    for (const ListEntry& entry : entries)
        if (!ItemContainer || !HandRowTo(entry)) break;
    HideSpareRows();
    if (SelectionEnabled) RepairSelection();
    ApplySelectionToToggles();
    UpdateNoItemsLabel();
    if (firstSelected && IndexOf(firstSelected) < 0) OnLostActiveItem();
    ItemsChanged(*this);
    ScheduleRowRefresh();
}

// A pooled row is reused only for an item that asks for the same template.
bool ScrollListBase::HandRowTo(const ListEntry& entry) {
    // The count of items placed so far is the index of the next row. With a pool of 10, the
    // eleventh item gets index 10, which equals the pool's size, so a row is made and appended.
    const std::size_t index = activeItems.size();
    const Ref<SceneObject> prefab = GetPrefabFor(entry);
    if (index == uiItemPool.size() || !UsePool || uiItemPool[index]->prefab != prefab) {
        const Ref<ScrollListItemBase> made = MakeRow(prefab);
        if (!made) return false;
        if (index == uiItemPool.size()) {
            uiItemPool.push_back(made);
        } else {
            SceneObject& replaced = std::exchange(uiItemPool[index], made)->GetObject();
            // The new row takes the old one's place among its siblings, so the order on screen
            // still matches the order of the items. The index has to be read before the old object
            // is destroyed.
            made->GetObject().SetSiblingIndex(replaced.GetSiblingIndex());
            DestroyImmediate(replaced);
        }
    }
    ScrollListItemBase& row = *uiItemPool[index];
    row.GetObject().SetActive(true);
    // A row pressed as the list re-sorts under the finger must not click the item that it shows now.
    if (!(row.entry == entry)) EventSystem::CancelPressesWithin(row.GetObject());
    // Replaced only after the comparison above, which needs the item that the row showed before.
    row.entry = entry;
    row.isRefreshed = false;
    row.TakeItem(entry);
    row.OnActiveInList();
    // Added once its row is ready, so a failed row leaves no item without one.
    activeItems.push_back(entry);
    return true;
}

// Gives none, with an error in the log, when the template is missing or its row component is not
// of the kind this list holds.
Ref<ScrollListItemBase> ScrollListBase::MakeRow(Ref<SceneObject> prefab) {
    const Ref<ScrollListItemBase> source = prefab ? prefab->GetComponent<ScrollListItemBase>() : nullptr;
    if (!source || !AcceptsRow(*source)) {
        Log::Error("Error creating item for list {0}. Item prefab \"{1}\" did not have expected component type",
                   GetObject(), prefab);
        return {};
    }
    return Instantiate(*source, ItemContainer, [&](ScrollListItemBase& row) {
        row.parentList = this;
        row.prefab = prefab;
        if (!row.toggle) row.toggle = row.GetComponent<Toggle>();
        if (row.toggle) row.toggle->SetGroup(toggleGroup);
    });
}

void ScrollListBase::HideSpareRows() {
    for (std::size_t index = activeItems.size(); index < uiItemPool.size(); ++index)
        if (uiItemPool[index]) uiItemPool[index]->GetObject().SetActive(false);
}

void ScrollListBase::UpdateNoItemsLabel() {
    if (NoItemsLabel) NoItemsLabel->GetObject().SetActive(activeItems.empty());
}

void ScrollListBase::ScheduleRowRefresh() {
    if (activeItems.empty()) return;  // an emptied list, such as a hidden one being cleared, has no row to refresh
    if (ForceRefreshAllItems) return RefreshAllItems();
    if (!GetObject().IsActive()) {
        Log::Warning("Not possible to refresh only visible items as this gameObject is not currently active");
        return RefreshAllItems();
    }
    // The controller outlives the list being switched off in between.
    const Ref<Component> host = UIController::Instance() ? Ref<Component>(UIController::Instance()) : this;
    // Several calls in one frame start several routines, but where visible rows can be told,
    // isRefreshed keeps the later ones from filling a row again.
    host->StartRoutine(RefreshNextFrame(this));
}

// Static and given a Ref, so that the wait does not rely on a bare this; the list may be gone when
// the next frame comes.
Routine ScrollListBase::RefreshNextFrame(Ref<ScrollListBase> list) {
    co_await NextFrame();
    if (list) list->RefreshVisibleItemsIfRequired();
}

// Also guards the divisions in GetVisibleItemRange: there is at least one item, and the row height
// is above zero.
bool ScrollListBase::CanTellVisibleRows() const {
    return !activeItems.empty() && scrollRect && scrollRect->VerticalScrollbar && scrollRect->Content->GetHeight() > 0;
}

// With 50 items in content 2000 high, a row is 40 high. A top offset of 410 starts at row 10, and
// a list 300 high needs 8 rows, or 10 with a fudge of 2, giving rows 10 to 19. From row 45 the
// count is cut to the 5 that remain.
ScrollListBase::Range ScrollListBase::GetVisibleItemRange() const {
    if (!CanTellVisibleRows()) return {};
    const int total = GetTotalItemCount();
    const float rowHeight = scrollRect->Content->GetHeight() / static_cast<float>(total);
    const int start = Clamp(ToInt(scrollRect->GetTopOffset() / rowHeight), 0, total - 1);
    const int count = CeilToInt(WidgetRect::Of(*this).GetHeight() / rowHeight) + VisibleItemRangeFudge;
    return {start, std::min(count, total - start)};
}

ScrollListBase::Range ScrollListBase::GetRangeToRefresh() const {
    // Refreshing falls back to all rows when the visible ones cannot be told, whereas
    // TickVisibleItems then gets an empty range and ticks none.
    return CanTellVisibleRows() ? GetVisibleItemRange() : GetWholeRange();
}

void ScrollListBase::ForEachLiveRow(Range range, const std::function<void(ScrollListItemBase&)>& visit) {
    // The count is read again at each step, so the loop ends in time if a visit shortens the list.
    for (int index = range.Start; index < std::min(range.Start + range.Count, GetTotalItemCount()); ++index)
        if (!activeItems[index].IsDestroyed()) visit(*uiItemPool[index]);
}

// Refreshes regardless of isRefreshed and leaves it as it was.
void ScrollListBase::RefreshAllItems() { ForEachLiveRow(GetWholeRange(), &ScrollListItemBase::Refresh); }
void ScrollListBase::RefreshVisibleItems() { ForEachLiveRow(GetRangeToRefresh(), &ScrollListItemBase::Refresh); }
void ScrollListBase::TickItems() { ForEachLiveRow(GetWholeRange(), &ScrollListItemBase::Tick); }
void ScrollListBase::TickVisibleItems() { ForEachLiveRow(GetVisibleItemRange(), &ScrollListItemBase::Tick); }

void ScrollListBase::RefreshVisibleItemsIfRequired() {
    if (!CanTellVisibleRows()) return RefreshAllItems();
    ForEachLiveRow(GetVisibleItemRange(), [](ScrollListItemBase& row) {
        // The flag is set before the row refreshes, so a row that marks itself as needing another
        // refresh while doing so keeps that mark.
        if (!std::exchange(row.isRefreshed, true)) row.Refresh();
    });
}

// Fills nothing by itself; the rows are refreshed at the next RefreshVisibleItemsIfRequired, such
// as on scrolling.
void ScrollListBase::MarkAllItemsAsNeedRefresh() {
    ForEachLiveRow(GetWholeRange(), [](ScrollListItemBase& row) { row.isRefreshed = false; });
}

void ScrollListBase::NotifyItemButtonClick(ScrollListItemBase& row) {
    UI::PlayButtonSound(ItemClickAudioClip);
    RaiseItemClicked(row);
}

int ScrollListBase::IndexOf(const ListEntry& entry) const {
    const auto found = std::ranges::find(activeItems, entry);
    return found == activeItems.end() ? -1 : static_cast<int>(found - activeItems.begin());
}

Ref<ScrollListItemBase> ScrollListBase::FindRow(const ListEntry& entry) const {
    const int index = IndexOf(entry);
    return index < 0 ? nullptr : uiItemPool[index];
}

// Wraps round at the ends: in a list of 5, one step on from index 4 gives index 0. An entry that
// is not listed counts as index -1, so one step on from it gives the first item.
ListEntry ScrollListBase::GetEntryBeside(const ListEntry& entry, int movement) const {
    return activeItems.empty() ? ListEntry()
                               : activeItems[Maths::WrapValue(IndexOf(entry) + movement, 0, GetTotalItemCount())];
}

void ScrollListBase::ScrollToSelected() {
    const int index = GetSelectedIndex();
    if (!scrollRect || index < 0) return;
    ScrollRectExtensions::ScrollToPosition(*scrollRect,
                                           static_cast<float>(index) / static_cast<float>(GetTotalItemCount()));
    scrollRect->ScrollIntoView(WidgetRect::Of(*uiItemPool[index]));  // that fraction leaves the last rows cut off
}

void ScrollListBase::ResetScrollPosition() {
    if (scrollRect && scrollRect->VerticalScrollbar) RigUIExtensions::ResetScrollValue(*scrollRect->VerticalScrollbar);
}
