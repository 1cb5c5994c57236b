#pragma once

#include "Platform/Scene/Component.h"
#include "UI/Controls/Lists/ListEntry.h"

class AudioClip;
class Button;
class EngineKVO;
class Graphic;
class Label;
class ScrollListBase;
class ScrollView;
class Toggle;
class ToggleGroup;

// A row of a scroll list, whatever its kind of item. A toggle on its object selects it and a button clicks it.
class ScrollListItemBase : public Component {
    COMPONENT(ScrollListItemBase, Component)

public:
    Ref<Toggle> toggle;  // the one on this object when none

    Ref<ScrollListBase> GetParentListBase() const { return parentList; }
    Ref<Button> GetButton() const;

    // The list calls neither once the row's item has been destroyed.
    virtual void Refresh() {}
    virtual void Tick() {}

protected:
    virtual void awake() {}
    virtual void OnActiveInList() {}  // it was handed an item, and is not yet refreshed
    virtual void OnToggleValueChanged(bool value);
    virtual void OnToggleValueOn() {}
    virtual void OnButtonClick();
    virtual void CleanupOnDisable() {}

    void OnCreated() override;

private:
    friend class ScrollListBase;

    virtual void TakeItem(const ListEntry&) {}

    Ref<ScrollListBase> parentList;
    Ref<SceneObject> prefab;
    ListEntry entry;
    bool isRefreshed = false;
};

// All of a scroll list that does not depend on its kind of item. Row i shows item i; rows are of equal height, are kept
// for reuse, and are filled only as they come into view.
class ScrollListBase : public Component {
    COMPONENT(ScrollListBase, Component)

public:
    Ref<SceneObject> ItemPrefab;
    Ref<SceneObject> ItemContainer;
    Ref<Label> NoItemsLabel;
    Ref<AudioClip> ItemClickAudioClip;
    Ref<Graphic> FilterWidget;  // the sort arrow, which column headers place
    Vector3 FilterWidgetOffsetFromHeader{80, 0, 0};
    bool UsePool = true;
    int InitialPoolSize = 10;
    int VisibleItemRangeFudge = 2;
    bool ForceRefreshAllItems = false;
    bool LegacyUpdate = true;  // ticks itself; otherwise its owner does
    bool RefreshOnEnable = false;
    bool ResetScrollPositionOnEnable = false;
    bool ClearOnDisable = false;

    bool SelectionEnabled = true;  // without it the rows' toggles act as buttons
    bool AutoSelectFirstItem = true;
    bool CanEnableMultiSelect = true;
    bool IsMultiSelectEnabled = false;  // call OnMultiSelectChanged after switching it off
    Ref<ToggleGroup> toggleGroup;

    Event<ScrollListBase&> ItemsChanged, SelectedItemsChanged;

    // Items
    int GetTotalItemCount() const { return static_cast<int>(activeItems.size()); }
    Ref<EngineKVO> GetEngine() const;
    void Refresh();
    void Tick();

    // Rows
    struct Range {
        int Start = 0, Count = 0;
    };
    Range GetVisibleItemRange() const;  // empty without a scroll view that has a vertical bar
    void RefreshAllItems();
    void RefreshVisibleItems();
    void RefreshVisibleItemsIfRequired();
    void MarkAllItemsAsNeedRefresh();
    void TickItems();
    void TickVisibleItems();
    void NotifyItemButtonClick(ScrollListItemBase& row);
    void NotifyToggleValueChanged(ScrollListItemBase& row, bool isOn);

    // Selection
    int GetSelectedItemCount() const { return static_cast<int>(selectedItems.size()); }
    int GetSelectedIndex() const;  // of the first selected item; -1 for none
    void SelectFirstItem();        // throws on an empty list
    void TrySelectFirstItem();
    void SelectAll();
    void ClearSelection();
    void DeselectAllExcept(Ref<ScrollListItemBase> row);
    void OnMultiSelectChanged();

    // Scrolling
    void ScrollToSelected();
    virtual void ResetScrollPosition();

protected:
    using Entries = std::vector<ListEntry>;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual bool DetermineIsStale() { return false; }
    // Where a subclass gathers its items and sets them, before it calls this.
    virtual void OnRefreshing() { RefreshVisibleItems(); }
    virtual void OnLostActiveItem() { ResetScrollPosition(); }
    virtual void OnSelectedItemsChanged();
    virtual void CleanupOnDisable();

    void OnCreated() override { WakeUp(); }
    void OnStarted() override { start(); }
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { CleanupOnDisable(); }

private:
    template <class>
    friend class ScrollList;

    virtual Ref<SceneObject> GetPrefabFor(const ListEntry&) { return ItemPrefab; }
    virtual bool AcceptsRow(const ScrollListItemBase&) const { return true; }
    virtual void RaiseItemClicked(ScrollListItemBase&) {}
    virtual void RaiseToggleValueOn(ScrollListItemBase&) {}
    virtual void RaiseSelectedItemChanged(const ListEntry& /*oldItem*/, const ListEntry& /*newItem*/) {}

    void WakeUp();
    void SetEntries(const Entries& entries);
    bool HandRowTo(const ListEntry& entry);
    Ref<ScrollListItemBase> MakeRow(Ref<SceneObject> prefab);
    void HideSpareRows();
    void UpdateNoItemsLabel();
    void ScheduleRowRefresh();
    static Routine RefreshNextFrame(Ref<ScrollListBase> list);
    bool CanTellVisibleRows() const;
    Range GetRangeToRefresh() const;
    Range GetWholeRange() const { return {0, GetTotalItemCount()}; }
    void ForEachLiveRow(Range range, const std::function<void(ScrollListItemBase&)>& visit);
    int IndexOf(const ListEntry& entry) const;
    Ref<ScrollListItemBase> FindRow(const ListEntry& entry) const;
    ListEntry GetEntryBeside(const ListEntry& entry, int movement) const;

    ListEntry GetFirstSelected() const { return selectedItems.empty() ? ListEntry() : selectedItems.front(); }
    bool IsSelected(const ListEntry& entry) const;
    void SelectOnly(ListEntry entry);
    void SetSelected(ListEntry entry, bool selected);
    void ReplaceSelection(Entries entries);
    void ExtendSelection(const Entries& entries);
    void AnnounceSelectionChange(const ListEntry& oldFirst);
    void RepairSelection();
    void HandleSingleSelectionToggle(const ListEntry& entry, bool isOn);
    void ApplySelectionToToggles();

    Ref<ScrollView> scrollRect;  // the nearest one at or above the list when none
    std::vector<Ref<ScrollListItemBase>> uiItemPool;
    Entries activeItems;
    Entries selectedItems;  // in the order they were selected
    bool isAwake = false;
    bool suppressToggleValueChanged = false;
};
