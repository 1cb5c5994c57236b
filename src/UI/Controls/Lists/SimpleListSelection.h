#pragma once

#include "Platform/Scene/Component.h"

class Button;
class SimpleListSelectionItem;

// A single selection among the buttons under its object. Showing the choice is up to its owner.
class SimpleListSelection : public Component {
    COMPONENT(SimpleListSelection, Component)

public:
    bool SelectFirstByDefault = true;
    Event<SimpleListSelection&, Ref<SimpleListSelectionItem>> SelectedItemChanged;  // the old item

    const std::vector<Ref<SimpleListSelectionItem>>& GetItems() const { return items; }
    Ref<SimpleListSelectionItem> GetSelectedItem() const { return selectedItem; }
    void SetSelectedItem(Ref<SimpleListSelectionItem> value);
    void SelectFirstItem();
    void RegisterItem(SimpleListSelectionItem& item);
    bool DeregisterItem(SimpleListSelectionItem& item);

protected:
    void OnStarted() override;

private:
    std::vector<Ref<SimpleListSelectionItem>> items;
    Ref<SimpleListSelectionItem> selectedItem;
};

// A button that selects itself in the nearest SimpleListSelection.
class SimpleListSelectionItem : public Component {
    COMPONENT(SimpleListSelectionItem, Component)

public:
    Ref<Button> GetButton() const;
    Ref<SimpleListSelection> GetList() const { return list; }
    void SetList(Ref<SimpleListSelection> value);
    void FindList();

protected:
    void OnCreated() override { FindList(); }
    void OnStarted() override;
    void OnDestroyed() override { SetList({}); }

private:
    Ref<SimpleListSelection> list;
};
