#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class ComponentBay;
class ComponentClass;
class CreateUnitVariantComponentsScreen;
class Image;
class Label;
struct CustomUnitVariant;

// The bays of a design's class.
class CreateUnitVariantComponentBayList : public ScrollList<Ref<ComponentBay>> {
    COMPONENT(CreateUnitVariantComponentBayList, ScrollList)

public:
    Ref<CreateUnitVariantComponentsScreen> ParentScreen;
};

// A bay: its name (grey while the design leaves it empty), what the design fits there, an icon and its firing arc.
class CreateUnitVariantComponentBayListItem : public ScrollListItem<Ref<ComponentBay>> {
    COMPONENT(CreateUnitVariantComponentBayListItem, ScrollListItem)

public:
    Ref<Label> NameText, InstalledText;
    Ref<Image> IconImage, FiringArcImage;
    Colour NothingInstalledColor{0.5f, 0.5f, 0.5f, 1};

    Ref<CreateUnitVariantComponentsScreen> GetParentScreen() const;  // throws in any other kind of list
    void Refresh() override;
    void RefreshFiringArcSprite();

protected:
    void awake() override;

private:
    Colour defaultNameTextColor{1, 1, 1, 1};
};

enum class VariantComponentSortMode { Name = 0, BuyPrice = 1 };

// The classes that may go into the current bay, by price or by name.
class CreateUnitVariantComponentList : public ScrollList<Ref<ComponentClass>> {
    COMPONENT(CreateUnitVariantComponentList, ScrollList)

public:
    using SortPriceMode = VariantComponentSortMode;

    Ref<CreateUnitVariantComponentsScreen> ParentScreen;

    void SortItems(SortPriceMode sortMode, int sortDirection);

protected:
    void OnRefreshing() override;

private:
    SortPriceMode sortMode = SortPriceMode::BuyPrice;
    int sortDirection = 1;
};

// A class that may go into the current bay, with its price and a mark when the design has it there.
class CreateUnitVariantComponentListItem : public ScrollListItem<Ref<ComponentClass>> {
    COMPONENT(CreateUnitVariantComponentListItem, ScrollListItem)

public:
    Ref<Image> IconImage;
    Ref<SceneObject> InstalledLabel;
    Ref<Label> NameLabel, PriceLabel;

    Ref<CreateUnitVariantComponentsScreen> GetParentScreen() const;
    void Refresh() override;
    void Tick() override { UpdatePriceLabel(); }
    void UpdatePriceLabel();
};

// The bay page of the ship design editor: bay by bay, what the design fits, and what may replace it.
class CreateUnitVariantComponentsScreen : public EngineScreen {
    COMPONENT(CreateUnitVariantComponentsScreen, EngineScreen)

public:
    std::shared_ptr<CustomUnitVariant> UnitVariant;
    Ref<Label> Title;
    Ref<CreateUnitVariantComponentBayList> BayList;
    Ref<CreateUnitVariantComponentList> AvailableComponentsList;
    Ref<SceneObject> BayDetailsRoot, InstalledComponentRoot, RemoveComponentRoot, SelectedComponentRoot, SwapRoot;
    Ref<Label> ComponentBayLabel, InstalledLabel, InstalledComponentValueLabel, SelectedComponentLabel,
        SelectedComponentCostLabel, SwapButtonText;
    Ref<Button> InstalledItemInfoButton, RemoveButton, SelectedItemInfoButton, SwapComponentButton;

    Ref<ComponentBay> GetCurrentBay() const { return currentBay; }
    void SetCurrentBay(Ref<ComponentBay> bay);
    Ref<ComponentClass> GetCurrentComponentClass() const;
    Ref<ComponentClass> GetCurrentBayComponentClass() const;
    bool IsComponentCompatible(const ComponentBay& bay, const ComponentClass& componentClass) const;
    std::vector<Ref<ComponentBay>> GetSelectableBays() const;
    static int GetBuyPrice(const ComponentClass& componentClass);
    void SwapComponent();
    bool RemoveInstalledComponent();
    void RefreshCurrentBayInfo();

    // Stepping, for template controls
    void ChangeComponentBay(int change);
    void NextBay() { ChangeComponentBay(1); }
    void PreviousBay() { ChangeComponentBay(-1); }
    void AutoSelectNextBay();
    void AutoSelectBayIfNull();
    Ref<ComponentClass> SwitchItem(int movement, Ref<ComponentClass> curComponentClass) const;
    Ref<ComponentClass> SwitchItem(int movement) const { return SwitchItem(movement, GetCurrentComponentClass()); }

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    Ref<ComponentBay> currentBay;
};
