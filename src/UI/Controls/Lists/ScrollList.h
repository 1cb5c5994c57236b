#pragma once

#include <algorithm>
#include <utility>

#include "UI/Controls/Lists/ScrollListBase.h"

// Scroll lists by their kind of item. T is how an item is held: a Ref, or a shared_ptr to a record. Items are told
// apart by identity, so a record that is made anew loses its selection.

template <class T>
class ScrollList;

template <class T>
class ScrollListItem : public ScrollListItemBase {
public:
    T Item;

    Ref<ScrollList<T>> GetParentList() const { return GetParentListBase().template As<ScrollList<T>>(); }

private:
    void TakeItem(const ListEntry& item) final { Item = item.As<T>(); }
};

template <class T>
class ScrollList : public ScrollListBase {
public:
    using Row = ScrollListItem<T>;
    using Items = std::vector<T>;

    std::function<int(const T&, const T&)> ItemComparer;  // negative when the first goes before the second

    Event<ScrollList&, Row&> ItemClicked;
    Event<ScrollList&, Row&> ToggleValueOn;        // by the player
    Event<ScrollList&, T, T> SelectedItemChanged;  // the old and the new first selected item

    // Items
    Items GetActiveItems() const { return ToItems(activeItems); }
    virtual void SetItems(Items items) {
        if (ItemComparer)
            std::stable_sort(items.begin(), items.end(),
                             [&](const T& a, const T& b) { return ItemComparer(a, b) < 0; });
        SetEntries({items.begin(), items.end()});
    }
    void ClearActiveItems() { SetItems({}); }
    void Add(const T& item) { AddRange({item}); }
    void AddRange(const Items& added) {
        Items items = GetActiveItems();
        items.insert(items.end(), added.begin(), added.end());
        SetItems(std::move(items));
    }
    void Remove(const T& item) { RemoveAt(IndexOf(item)); }
    void RemoveAt(int index) {
        Items items = GetActiveItems();
        if (index >= 0 && index < GetTotalItemCount()) items.erase(items.begin() + index);
        SetItems(std::move(items));
    }
    // Hands back `items` with each record that stands for a thing still listed replaced by the record listed now, its
    // fields written anew. Rows tell their items apart by identity, so a record made anew at each refresh would lose
    // its row's selection and let go of a finger on it although the row goes on showing the same thing.
    template <class Same>
        requires requires(const T& record) { *record = *record; }
    Items KeepListedRecords(Items items, Same same) const {
        Items listed = GetActiveItems();
        for (T& item : items) {
            if (!item) continue;
            const auto found = std::ranges::find_if(listed, [&](const T& old) { return old && same(*old, *item); });
            if (found == listed.end()) continue;
            if (found->get() != item.get()) **found = *item;
            item = std::exchange(*found, T());
        }
        return items;
    }
    T SwitchItem(const T& curItem, int movement) const { return GetEntryBeside(curItem, movement).template As<T>(); }
    virtual bool IsItemFiltered(const T&) { return true; }  // true keeps it; for subclasses as they gather items

    // Rows
    Ref<Row> GetActiveListItem(const T& item) const { return FindRow(item).template As<Row>(); }
    Ref<Row> GetSelectedUIItem() const { return GetActiveListItem(GetFirstSelectedItem()); }
    std::vector<Ref<Row>> GetUIItemPool() const {
        std::vector<Ref<Row>> rows;
        for (const Ref<ScrollListItemBase>& row : uiItemPool) rows.push_back(row.As<Row>());
        return rows;
    }

    // Selection
    T GetFirstSelectedItem() const { return GetFirstSelected().template As<T>(); }
    void SetFirstSelectedItem(const T& item) { SelectOnly(item); }  // as the whole selection; none clears it
    T GetSingleSelectedItem() const { return GetSelectedItemCount() == 1 ? GetFirstSelectedItem() : T(); }
    Items GetSelectedItems() const { return ToItems(selectedItems); }
    void SetSelectedItems(const Items& items) { ReplaceSelection({items.begin(), items.end()}); }
    bool IsItemSelected(const T& item) const { return IsSelected(item); }
    void SetItemSelected(const T& item, bool selected) { SetSelected(item, selected); }
    void AddToSelection(const Items& items) { ExtendSelection({items.begin(), items.end()}); }

protected:
    virtual Ref<SceneObject> GetItemPrefab(const T& /*item*/) { return ItemPrefab; }  // none for rows made in advance

private:
    static Items ToItems(const Entries& entries) {
        Items items;
        for (const ListEntry& entry : entries) items.push_back(entry.As<T>());
        return items;
    }

    Ref<SceneObject> GetPrefabFor(const ListEntry& entry) final { return GetItemPrefab(entry.As<T>()); }
    bool AcceptsRow(const ScrollListItemBase& row) const final { return dynamic_cast<const Row*>(&row) != nullptr; }
    void RaiseItemClicked(ScrollListItemBase& row) final { ItemClicked(*this, static_cast<Row&>(row)); }
    void RaiseToggleValueOn(ScrollListItemBase& row) final { ToggleValueOn(*this, static_cast<Row&>(row)); }
    void RaiseSelectedItemChanged(const ListEntry& oldItem, const ListEntry& newItem) final {
        SelectedItemChanged(*this, oldItem.As<T>(), newItem.As<T>());
    }
};
