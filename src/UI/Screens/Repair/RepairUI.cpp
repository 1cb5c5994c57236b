/*
 * Shows what is damaged on the player's docked ship and sells the repair of one part, of all
 * parts, or a recharge of the shield. A refresh takes the ship from the dock screen, then has the
 * list collect the hull and the components below full health, then picks up the selected item.
 * Each update rewrites the prices and enables the buttons, as credits and condition can change
 * while the screen is open. An action reads its price first, then restores the health or the
 * charge, and ends in OnPurchaseRepairs, which books the cost and refreshes the screen.
 */
#include "UI/Screens/Repair/RepairUI.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/GameView.h"
#include "UI/Screens/Docked/DockUI.h"

DESCRIBE(RepairUIItemList) {}
DESCRIBE(RepairUIShipPartItem) {
    schema.Fields(FIELD(ConditionGraphic), REQUIRED(ConditionSlider), REQUIRED(Label), FIELD(RepairUI));
}
DESCRIBE(RepairUI) {
    schema
        .Fields(REQUIRED(UnitNameText), FIELD(ConditionController), REQUIRED(ShieldRechargeButton),
                REQUIRED(ShieldRechargeCostText), REQUIRED(ConditionLabel), REQUIRED(ItemList), REQUIRED(PartNameLabel),
                REQUIRED(RepairAllButton), REQUIRED(RepairAllCostLabel), REQUIRED(RepairButton),
                REQUIRED(RepairCostLabel))
        .Actions(ACTION(Repair), ACTION(RepairAll), ACTION(RechargeShields));
}

std::string RepairItem::ToString() const {
    return "RepairItem. Component: " + (Component ? Component->GetObject().GetName() : std::string("Hull"));
}

// The list

void RepairUIItemList::awake() {
    // A screen assigned beforehand is kept; otherwise the nearest RepairUI among the parents is
    // used.
    if (!repairUI) repairUI = GetComponentInParent<RepairUI>();
}

// Rebuilds the list with the hull first and then the components, taking only what is below 1: a
// part at 0.99 is listed, one at 1 is not. Without a screen or a unit the list becomes empty.
void RepairUIItemList::OnRefreshing() {
    Items items;
    if (repairUI && repairUI->Unit) {
        const ::Unit& unit = *repairUI->Unit;
        // An item with no component stands for the hull.
        if (unit.GetDestructable() && unit.GetDestructable()->GetHealthNormalized() < 1)
            items.push_back(std::make_shared<RepairItem>());
        if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) {
            for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
                if (component && component->GetHealthNormalized() < 1)
                    items.push_back(std::make_shared<RepairItem>(RepairItem{component}));
        }
    }
    // The new items go in before the base class refreshes, so that it works on them and not on the
    // former ones.
    SetItems(std::move(items));
    ScrollList::OnRefreshing();
}

void RepairUIShipPartItem::Refresh() {
    if (!RepairUI) RepairUI = GetComponentInParent<::RepairUI>();
    if (!Item || !RepairUI || !RepairUI->Unit) return;
    // Before the :: only a type or namespace name is looked up, so RepairUI means the class here,
    // although this row has a field of the same name.
    const float condition = RepairUI::GetCurrentComponentCondition(*RepairUI->Unit, Item->Component);
    Label->SetText(RepairUI::GetComponentPartName(Item->Component));
    // Set without notifying, because the slider only displays the condition and is not being moved
    // by the player.
    ConditionSlider->SetValueWithoutNotify(condition);
    if (ConditionGraphic && EngineKVO::Instance())
        ConditionGraphic->SetColour(EngineKVO::Instance()->GetHullColor(condition));
}

// Costs and queries

Ref<::Unit> RepairUI::GetDockUnit() const {
    // The dock screen is reached only while there is an engine; otherwise there is no dock, and
    // the costs that depend on it come out as 0.
    return GetEng() ? GameView::Instance()->GetDockUI().GetPlayerDockUnit() : Ref<::Unit>();
}
Ref<Faction> RepairUI::GetRepairerFaction() const {
    return GetDockUnit() ? GetDockUnit()->GetFaction() : Ref<Faction>();
}

int RepairUI::GetItemRepairCost(const ::RepairItem& item) const {
    const Ref<::Unit> dock = GetDockUnit();
    if (!dock || !Unit) return 0;
    // The component decides which price is asked for: with one it is that part's, without one the
    // hull's.
    if (item.Component)
        return RepairHelper::GetComponentRepairCost(GetRepairerFaction(), Unit->GetFaction(), *dock, *item.Component);
    return RepairHelper::GetHullRepairCost(GetRepairerFaction(), Unit->GetFaction(), *dock, *Unit);
}

int RepairUI::CalculateRepairAllCost() const {
    // Added up in 64 bits and then capped, so a large bill cannot wrap to a negative number. Two
    // items at 1,500,000,000 make 3,000,000,000, which does not fit a 32-bit int and is returned
    // as MaxInt.
    std::int64_t total = 0;
    for (const RepairItemRef& item : ItemList->GetActiveItems()) total += GetItemRepairCost(*item);
    return static_cast<int>(std::min<std::int64_t>(total, MaxInt));
}

int RepairUI::GetShieldRechargeCost() const {
    const Ref<::Unit> dock = GetDockUnit();
    return dock && Unit ? RepairHelper::GetCostToRechargeShield(GetRepairerFaction(), Unit->GetFaction(), *dock, *Unit)
                        : 0;
}

bool RepairUI::CanAffordCost(int cost) const {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : Ref<GamePlayer>();
    // Having exactly the cost is enough. Without a local player nothing can be afforded, not even
    // a cost of 0.
    return player && player->GetCredits() >= cost;
}

bool RepairUI::CanAffordToRepairCurrentItem() const {
    return currentRepairItem && CanAffordCost(GetItemRepairCost(*currentRepairItem));
}

bool RepairUI::GetAllowRepairCurrentItem() const {
    return currentRepairItem && Unit && AreRepairsNeededToCurrentItem() && CanAffordToRepairCurrentItem();
}

bool RepairUI::GetAllowRepairAll() const { return Unit && ItemList->GetTotalItemCount() > 0 && CanAffordRepairAll(); }

bool RepairUI::IsShieldRechargeNeeded() const {
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    // A ship without a shield component needs no recharge, so CanRechargeShield is false for it
    // too.
    return holder && holder->shieldComponent && !holder->shieldComponent->IsFullyCharged();
}

// Measured against the credits of the player's faction, whereas CanAffordCost looks at those of
// the player.
bool RepairUI::CanAffordShieldRecharge() const {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : Ref<GamePlayer>();
    const Ref<Faction> faction = player ? player->GetFaction() : nullptr;
    return faction && faction->GetCredits() >= GetShieldRechargeCost();
}

float RepairUI::GetCurrentComponentCondition(const ::Unit& unit, Ref<ComponentBase> component) {
    if (component) return component->GetHealthNormalized();
    // A unit with no destructable part counts as whole, so its hull never asks for repair.
    return unit.GetDestructable() ? unit.GetDestructable()->GetHealthNormalized() : 1;
}

float RepairUI::GetCurrentComponentCondition(const ::RepairItem& item) const {
    return Unit ? GetCurrentComponentCondition(*Unit, item.Component) : 1;
}

bool RepairUI::AreRepairsNeededToCurrentItem() const {
    return currentRepairItem && GetCurrentComponentCondition(*currentRepairItem) < 1;
}

bool RepairUI::AreRepairsNeeded(UnitComponentHolder& componentHolder) {
    // Left to the dock screen, so both screens give the same answer.
    return DockUI::AreRepairsNeeded(componentHolder);
}

std::string RepairUI::GetComponentPartName(Ref<ComponentBase> component) {
    if (!component) return "Hull";
    return component->GetComponentClass() ? component->GetComponentClass()->GetFriendlyName()
                                          : component->GetObject().GetName();
}

std::optional<std::string> RepairUI::GetComponentType() const {
    // Empty for the hull, and also for a component whose class or type is not set; the label then
    // shows nothing between its brackets.
    if (!currentRepairItem || !currentRepairItem->Component) return std::nullopt;
    const Ref<ComponentClass> componentClass = currentRepairItem->Component->GetComponentClass();
    if (!componentClass || !componentClass->componentType) return std::nullopt;
    return componentClass->componentType->FriendlyName;
}

// The screen

void RepairUI::start() {
    RepairButton->Clicked.Subscribe(*this, &Self::Repair);
    RepairAllButton->Clicked.Subscribe(*this, &Self::RepairAll);
    ShieldRechargeButton->Clicked.Subscribe(*this, &Self::RechargeShields);
    ItemList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, RepairItemRef selected) { SetCurrentRepairItem(selected); });
    // A selection made before the subscription above raised no event here, so it is picked up by
    // hand.
    if (const RepairItemRef selected = ItemList->GetFirstSelectedItem()) SetCurrentRepairItem(selected);
}

void RepairUI::SetCurrentRepairItem(RepairItemRef item) {
    currentRepairItem = std::move(item);
    RefreshCurrentRepairItemData();
}

void RepairUI::refresh() {
    // Must come before the list refresh, because the list reads the unit from this screen. Without
    // an engine the former unit stays.
    if (GetEng()) Unit = GameView::Instance()->GetDockUI().GetPlayerCurrentUnit();
    ItemList->Refresh();
    ItemList->MarkAllItemsAsNeedRefresh();
    // The list refresh makes new item objects, so the current item is taken anew instead of
    // keeping one from the former list.
    currentRepairItem = ItemList->GetFirstSelectedItem();
    RefreshCurrentRepairItemData();
    if (Unit) UnitNameText->SetText(UnitExtensions::GetFriendlyName(*Unit, false));
}

void RepairUI::WriteCost(Label& label, std::optional<int> cost) const {
    const GameSettings& settings = GameSettings::Current();
    // No cost is written as a dash and in the affordable colour, so an empty price does not look
    // like a warning.
    label.SetText(cost ? TextFormattingHelper::FormatCredits(*cost, false) : "-");
    label.SetColour(!cost || CanAffordCost(*cost) ? settings.AffordableColor : settings.UnaffordableColor);
}

void RepairUI::RefreshCurrentRepairItemData() {
    // With the ship gone or destroyed, the labels keep their last text.
    if (!Unit || !Unit->IsValidAndNotDestroyed()) return;
    // The condition is a fraction and is shown as a percentage with one decimal: 0.875 reads as
    // 87.5 percent.
    ConditionLabel->SetText(currentRepairItem ? Format("{0:P1}", GetCurrentComponentCondition(*currentRepairItem))
                                              : "-");
    WriteCost(*RepairAllCostLabel, CalculateRepairAllCost());
    WriteCost(*RepairCostLabel,
              currentRepairItem ? std::optional(GetItemRepairCost(*currentRepairItem)) : std::nullopt);
    if (!currentRepairItem)
        PartNameLabel->SetText("");
    else if (!currentRepairItem->Component)
        PartNameLabel->SetText("Hull");
    else
        PartNameLabel->SetText(
            Format("{0} ({1})", GetComponentPartName(currentRepairItem->Component), GetComponentType().value_or("")));
}

void RepairUI::update() {
    if (!Unit || !Unit->IsValidAndNotDestroyed()) return;
    RefreshCurrentRepairItemData();
    RepairButton->SetInteractable(GetAllowRepairCurrentItem());
    RepairAllButton->SetInteractable(GetAllowRepairAll());
    ShieldRechargeButton->SetInteractable(CanRechargeShield());
    if (IsShieldRechargeNeeded()) {
        WriteCost(*ShieldRechargeCostText, GetShieldRechargeCost());
        // WriteCost has just coloured the price by the player's credits. The recharge is judged by
        // the faction's credits, so the colour is set again to agree with whether the button is
        // enabled.
        ShieldRechargeCostText->SetColour(CanAffordShieldRecharge() ? GameSettings::Current().AffordableColor
                                                                    : GameSettings::Current().UnaffordableColor);
    } else {
        WriteCost(*ShieldRechargeCostText, std::nullopt);
    }
    if (ConditionController) ConditionController->SetLocalUnit(Unit);
}

// Actions

void RepairUI::RepairItem(const ::RepairItem& item) {
    if (!Unit) return;
    if (item.Component)
        item.Component->SetHealthNormalized(1);
    else if (Unit->GetDestructable())
        Unit->GetDestructable()->SetHealthNormalized(1);
}

void RepairUI::RepairCurrentItem() {
    if (currentRepairItem) RepairItem(*currentRepairItem);
}

void RepairUI::Repair() {
    if (!Unit || !GetAllowRepairCurrentItem()) return;
    // The price depends on the present damage, so it is read before the repair sets the health to
    // 1.
    const int cost = GetItemRepairCost(*currentRepairItem);
    RepairItem(*currentRepairItem);
    OnPurchaseRepairs(cost);
}

void RepairUI::RepairAll() {
    if (!GetAllowRepairAll() || !Unit) return;
    // The charge is the total shown, taken before anything changes.
    const int total = CalculateRepairAllCost();
    // No refresh happens inside the loop: it would rebuild the list that is being walked.
    // OnPurchaseRepairs does it once at the end.
    for (const RepairItemRef& item : ItemList->GetActiveItems()) RepairItem(*item);
    OnPurchaseRepairs(total);
}

void RepairUI::RechargeShields() {
    if (!CanRechargeShield()) return;
    const int cost = GetShieldRechargeCost();
    // CanRechargeShield has already shown that the unit, its component holder and its shield
    // exist.
    Unit->GetComponents()->shieldComponent->RechargeAllFull();
    OnPurchaseRepairs(cost);
}

void RepairUI::OnPurchaseRepairs(int repairCost) {
    // The trade is booked from the player's side, so a cost of 250 goes in as -250.
    if (GetEng())
        GetEng()->RegisterTaxedPlayerTrade(GetDockUnit(), static_cast<float>(-repairCost),
                                           FactionTransactionType::ShipRepairs);
    // Rebuilds the list, from which the parts now at full health drop out.
    Refresh();
}

// The new value is not used; the labels are simply written again from the real condition.
void RepairUI::RepairSlider_ValueChanged(float) { RefreshCurrentRepairItemData(); }
