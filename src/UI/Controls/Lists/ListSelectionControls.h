#pragma once

#include "Platform/Widgets/EventSystem.h"

class Button;
class Graphic;
class Label;
class PopupMenu;
class ScrollListBase;
class ScrollListItemBase;
class Toggle;

// On a touch screen, a long press on this row switches its list's multiple selection on or off.
class ItemAutoMultiSelect : public Component, public PressHandler {
    COMPONENT(ItemAutoMultiSelect, Component)

public:
    // Both are those on this object when none.
    Ref<Toggle> ToggleTarget;
    Ref<ScrollListItemBase> Item;

    void OnPointerDown(const PointerEvent&) override { timePointerDown = Time::Real(); }
    void OnPointerUp(const PointerEvent&) override { timePointerDown.reset(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override { timePointerDown.reset(); }

private:
    void SwitchMultiSelect(ScrollListBase& list);

    std::optional<float> timePointerDown;
};

// Counts a list's selected items, and offers a menu to select all or none.
class ItemListSelectionButton : public Component {
    COMPONENT(ItemListSelectionButton, Component)

public:
    Ref<ScrollListBase> ItemList;
    Ref<PopupMenu> SelectionPopupMenu;
    Ref<Label> SelectionCountLabel;
    Ref<Graphic> MultiSelectEnabledGraphic;
    Ref<Toggle> ToggleMultiSelectButton;
    Ref<Button> SelectAllButton, SelectNoneButton;

    void RefreshSelectionCount();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void SelectAllButtonClick();
    void SelectNoneButtonClick();
    void ToggleMultiSelectButtonValueChanged(bool value);
    void RefreshMultiSelectToggleVisibility();
};
