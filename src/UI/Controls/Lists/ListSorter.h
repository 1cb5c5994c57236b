#pragma once

#include "Platform/Scene/Component.h"

class Dropdown;
class Image;
class Sprite;
class Toggle;

// The values are factors for the result of a comparison.
enum class Sort { Ascending = 1, Descending = -1 };
ENUM_NAMES(Sort, Ascending, Descending)

// How one list is sorted. Its screen listens to Applying and refreshes the list.
class ListSorter : public Component {
    COMPONENT(ListSorter, Component)

public:
    Sort SortOrder = Sort::Ascending;
    Event<ListSorter&> Applying;

    virtual int GetSortMode() const { return 0; }  // an index into the option names
    virtual void SetSortMode(int /*sortType*/) {}
    virtual std::vector<std::string> GetSortOptionNames() const { return {}; }
    virtual void Apply() { Applying(*this); }
};

// A toggle that is on for ascending order, and shows the direction as a picture.
class SortOrderButton : public Component {
    COMPONENT(SortOrderButton, Component)

public:
    Ref<::Image> Image;
    Ref<Sprite> SortAZSprite, SortZASprite;

    Toggle& GetToggle() const;
    Sort GetSortMode() const;
    void SetSortMode(Sort value);
    void RefreshImage();

protected:
    void OnCreated() override;
};

// Lets the player choose a sorter's mode and direction.
class ListSorterControl : public Component {
    COMPONENT(ListSorterControl, Component)

public:
    Ref<SortOrderButton> SortDirectionButton;
    Ref<Dropdown> SortOptionsDropdown;
    Ref<ListSorter> TargetListSorter;

protected:
    void OnCreated() override;

private:
    void SortDirectionToggleValueChanged();
    void SortDropdownValueChanged(int value);
    void ShowDirection();
};
