/*
 * Declares the repair screen, its list of damaged parts and the row that shows one of them. A
 * RepairItem travels from the list, through its selection event, to the screen, which keeps it as
 * the current item and prices or repairs it. The list and the rows find their way back to the
 * screen through a Ref, as the unit is held only there.
 */
#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class ComponentBase;
class Faction;
class Graphic;
class Label;
// Declared ahead because the list and the row refer to the screen before its definition.
class RepairUI;
class Slider;
class UnitComponentHolder;
class Unit;
class UnitConditionControllerUI;

// One part that can be repaired: a piece of equipment, or the hull when there is none.
struct RepairItem {
    Ref<ComponentBase> Component;  // none for the hull

    // Two items are equal if they mean the same component, and two hull items are equal as both
    // have none.
    bool operator==(const RepairItem& other) const { return Component == other.Component; }
    std::string ToString() const;
};

using RepairItemRef = std::shared_ptr<RepairItem>;

class RepairUIItemList : public ScrollList<RepairItemRef> {
    COMPONENT(RepairUIItemList, ScrollList)

public:
    // Looked up among the parents in awake if it is not set.
    Ref<RepairUI> repairUI;

protected:
    void awake() override;
    void OnRefreshing() override;
};

class RepairUIShipPartItem : public ScrollListItem<RepairItemRef> {
    COMPONENT(RepairUIShipPartItem, ScrollListItem)

public:
    Ref<Graphic> ConditionGraphic;  // may be none
    Ref<Slider> ConditionSlider;
    Ref<::Label> Label;
    // Looked up among the parents at the first Refresh if it is not set.
    Ref<::RepairUI> RepairUI;
    void Refresh() override;
};

// Pays the dock to repair the player's ship: the hull, each damaged piece of equipment, and the shield charge.
class RepairUI : public EngineScreen {
    COMPONENT(RepairUI, EngineScreen)

public:
    Ref<Label> UnitNameText;
    Ref<UnitConditionControllerUI> ConditionController;
    Ref<Button> ShieldRechargeButton;
    Ref<Label> ShieldRechargeCostText, ConditionLabel;
    Ref<RepairUIItemList> ItemList;
    Ref<Label> PartNameLabel;
    Ref<Button> RepairAllButton;
    Ref<Label> RepairAllCostLabel;
    Ref<Button> RepairButton;
    Ref<Label> RepairCostLabel;
    Ref<::Unit> Unit;  // the player's current unit, taken at each refresh

    // Null while nothing is selected.
    RepairItemRef GetCurrentRepairItem() const { return currentRepairItem; }
    void SetCurrentRepairItem(RepairItemRef item);

    // Costs
    Ref<Faction> GetRepairerFaction() const;
    Ref<::Unit> GetDockUnit() const;
    int GetItemRepairCost(const RepairItem& item) const;
    int CalculateRepairAllCost() const;
    int GetShieldRechargeCost() const;
    bool CanAffordCost(int cost) const;
    bool CanAffordToRepairCurrentItem() const;
    // Sums the whole list again at each call, so it follows every change in the prices.
    bool CanAffordRepairAll() const { return CanAffordCost(CalculateRepairAllCost()); }
    bool GetAllowRepairCurrentItem() const;
    bool GetAllowRepairAll() const;
    bool IsShieldRechargeNeeded() const;
    bool CanAffordShieldRecharge() const;
    // Also guarantees that the unit has a shield, which RechargeShields relies on.
    bool CanRechargeShield() const { return IsShieldRechargeNeeded() && CanAffordShieldRecharge(); }
    // A fraction where 1 is undamaged; a null component asks for the hull.
    static float GetCurrentComponentCondition(const ::Unit& unit, Ref<ComponentBase> component);
    float GetCurrentComponentCondition(const RepairItem& item) const;
    bool AreRepairsNeededToCurrentItem() const;
    static bool AreRepairsNeeded(UnitComponentHolder& componentHolder);
    static std::string GetComponentPartName(Ref<ComponentBase> component);
    std::optional<std::string> GetComponentType() const;

    // Actions
    void Repair();
    void RepairAll();
    void RechargeShields();
    // Takes the cost as a positive number and turns the sign itself.
    void OnPurchaseRepairs(int repairCost);
    // The :: names the struct, since inside this class RepairItem is also the name of this method.
    void RepairItem(const ::RepairItem& item);
    void RepairCurrentItem();
    void RepairSlider_ValueChanged(float delta);
    void RefreshCurrentRepairItemData();

protected:
    void update() override;
    void start() override;
    void refresh() override;

private:
    void WriteCost(Label& label, std::optional<int> cost) const;

    // Replaced at each refresh and by the list's selection event.
    RepairItemRef currentRepairItem;
};
