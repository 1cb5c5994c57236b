#pragma once

#include <string>
#include <vector>

#include "Common/Enum.h"
#include "UI/Controls/Lists/ColumnHeaderUI.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Button;
class ComponentBase;
class ComponentBay;
class ComponentClass;
class ComponentTradeScreen;
class Faction;
class Graphic;
class Image;
class Label;
class Toggle;
class Unit;
class UnitComponentTrader;

// How the equipment on offer is sorted.
enum class ComponentTradeSortPriceMode { Name = 0, BuyPrice = 1 };
ENUM_NAMES(ComponentTradeSortPriceMode, Name, BuyPrice)

// The classes on offer for the screen's current bay, sorted by price or name.
class ComponentTradeItemList : public ScrollList<Ref<ComponentClass>> {
    COMPONENT(ComponentTradeItemList, ScrollList)

public:
    // Orders the offer by the screen's buy price or by name.
    struct ComponentItemComparer {
        const ComponentTradeItemList* ParentUI = nullptr;
        int SortDirection = 1;  // 1 ascending, -1 descending
        ComponentTradeSortPriceMode SortPriceMode = ComponentTradeSortPriceMode::BuyPrice;

        int Compare(const Ref<ComponentClass>& x, const Ref<ComponentClass>& y) const;
    };

    Ref<ComponentTradeScreen> ComponentTradeUI;
    Colour IncompatibleColor{1, 1, 1, 1};
    ComponentItemComparer ItemComparer;
    Ref<Toggle> ShowCompatibleOnlyCheck;

    Ref<EngineKVO> GetEng() const;
    void SortItems(ComponentTradeSortPriceMode sortMode, int sortDirection);
    void ShowCompatibleOnlyCheck_Activated(bool state);

protected:
    void awake() override;
    void OnRefreshing() override;
};

// One class on offer: icon, name, price in the colour of what the player can afford, and a mark when it is fitted.
class ComponentTradeListItemUI : public ScrollListItem<Ref<ComponentClass>> {
    COMPONENT(ComponentTradeListItemUI, ScrollListItem)

public:
    Ref<Image> IconImage;
    Ref<Graphic> CompatibilityColorTarget;
    Ref<SceneObject> InstalledLabel;
    Ref<Label> NameLabel, PriceLabel;

    Ref<ComponentTradeScreen> GetParentUI() const;
    Colour GetIncompatibleColor() const;
    void Refresh() override;
    void Tick() override { UpdatePriceLabel(); }
    void UpdatePriceLabel();
    void UpdateDefaultColor();
    bool IsComponentCompatible() const;

protected:
    void awake() override { UpdateDefaultColor(); }

private:
    Colour defaultColor{1, 1, 1, 1};
    bool setDefaultColor = false;
};

// The bays of the unit being equipped.
class ComponentTradeBayList : public ScrollList<Ref<ComponentBay>> {
    COMPONENT(ComponentTradeBayList, ScrollList)
};

// A bay: its name (dimmed while empty), what is fitted, its icon and firing arc.
class ComponentTradeBayItem : public ScrollListItem<Ref<ComponentBay>> {
    COMPONENT(ComponentTradeBayItem, ScrollListItem)

public:
    Ref<Image> FiringArcImage, IconImage;
    Ref<Label> NameText, InstalledText;
    Colour NothingInstalledColor{0.5f, 0.5f, 0.5f, 1};

    void Refresh() override;
    void RefreshFiringArcSprite();

protected:
    void awake() override;

private:
    Colour defaultNameTextColor{1, 1, 1, 1};
};

// The sort order a column header of the offer stands for.
class ComponentTradeSortMode : public Component {
    COMPONENT(ComponentTradeSortMode, Component)

public:
    ComponentTradeSortPriceMode SortMode = ComponentTradeSortPriceMode::BuyPrice;
};

// The column headers above the offer.
class ComponentTradeColumnHeaderGroup : public ColumnHeaderGroupUI {
    COMPONENT(ComponentTradeColumnHeaderGroup, ColumnHeaderGroupUI)

public:
    Ref<ComponentTradeItemList> ItemList;

protected:
    void applySort() override;
};

// Buys and sells a unit's equipment, bay by bay, with the dock's market.
class ComponentTradeScreen : public EngineScreen {
    COMPONENT(ComponentTradeScreen, EngineScreen)

public:
    bool IgnoreCost = false;           // nothing is charged
    bool IgnoreCompatibility = false;  // every component for every bay
    Ref<Unit> DockUnit;
    std::string IncompatibleLimitReachedText = "An additional component of this type cannot be installed";
    std::string IncompatibleRatingText = "This component is not compatible with the current bay";

    Ref<Label> Title;
    Ref<ComponentTradeBayList> BayList;
    Ref<ComponentTradeItemList> AvailableComponentsList;
    Ref<SceneObject> BayDetailsRoot, SellRoot, SellCostRoot, SelectedComponentRoot, BuyRoot, BuyCostRoot;
    Ref<Label> ComponentBayLabel, InstalledLabel, SellPriceLabel, SelectedLabel, BuyCostLabel;
    Ref<Button> InstalledItemInfoButton, SellButton, SelectedItemInfoButton, BuyButton;

    Ref<Unit> GetUpgradingUnit() const { return unit; }
    void SetUpgradingUnit(Ref<Unit> value);
    Ref<UnitComponentTrader> GetComponentTrader() const { return componentTrader; }
    void SetComponentTrader(Ref<UnitComponentTrader> value) { componentTrader = value; }
    Ref<Faction> GetDockFaction() const;
    Ref<ComponentBay> GetCurrentBay() const { return currentBay; }
    void SetCurrentBay(Ref<ComponentBay> value);
    Ref<ComponentClass> GetCurrentComponentClass() const;
    void SetCurrentComponentClass(Ref<ComponentClass> value);

    // Prices
    int GetBuyPrice(const ComponentClass& componentClass) const;
    int GetSellPrice(const ComponentBase& component) const;
    int GetInstallCost(const ComponentClass& componentClass) const;
    // The unit the player is docked at, else the player's own: where every deal is booked, and whose faction prices
    // the rows of the offer.
    Ref<Unit> GetPlayerDockUnit() const;

    // Rules
    bool IsComponentCompatible(const ComponentBay& componentBay, const ComponentClass& componentClass,
                               bool considerRating, std::string& error) const;
    bool IsComponentCompatible(const ComponentBay& componentBay, const ComponentClass& componentClass,
                               bool considerRating) const;
    bool IsComponentAffordable(const ComponentClass& componentClass) const;
    bool IsSelectedComponentAffordable() const;
    bool CanBuyComponent(const ComponentClass& componentClass) const;

    // Deals
    void BuyComponent();
    void BuyNewComponent(ComponentBay& bay, ComponentClass& componentClass);
    bool SellInstalledComponent(Ref<ComponentBay> bay, bool changeCredits);
    void SellInstalled();
    void ChangeCreditsAndAddMessage(Ref<ComponentClass> componentClass, bool installed, int creditsChange);
    void RefreshIsModified();

    // Bays
    std::vector<Ref<ComponentBay>> GetSelectableBays() const;
    void ChangeComponentBay(int change);
    void NextBay() { ChangeComponentBay(1); }
    void PreviousBay() { ChangeComponentBay(-1); }
    void AutoSelectBayIfNull();
    void AutoSelectNextBay();

    // Items
    Ref<ComponentClass> SwitchItem(int movement, Ref<ComponentClass> curComponentClass) const;
    Ref<ComponentClass> SwitchItem(int movement) const { return SwitchItem(movement, GetCurrentComponentClass()); }

    // Display
    void RefreshBayList();
    void RefreshTitle();
    void RefreshBayNameLabel(const ComponentBay& componentBay);
    void RefreshInstalledComponentInfo(Ref<ComponentBase> component);
    void RefreshCurrentBayInfo();
    std::string GetBuyCostText() const;
    std::string GetSellPriceText(int sellPrice) const;

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    Ref<Unit> unit;
    Ref<UnitComponentTrader> componentTrader;
    Ref<ComponentBay> currentBay;

    int GetPlayerCredits() const;
    void SellButton_Activated();
    void BuyButton_Activated();
    void SelectedItemInfoButtonActivated();
    void InstalledItemInfoButtonActivated();
    void AvailableComponentsListSelectedItemChanged();
    void BayList_SelectedItemChanged(Ref<ComponentBay> newBay);
};
