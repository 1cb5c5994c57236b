/*
 * Trades components for the bays of one unit. Choosing a bay sets currentBay, which decides what
 * the offer holds, how its rows are coloured and what can be bought or sold. The lists and rows
 * reach back to the screen for the bay, compatibility and affordability, so the offer needs its
 * link to the screen, made in awake, before it can show anything. A purchase removes the old
 * component, installs the new one and books the difference in one go. IgnoreCost turns the same
 * steps into free installing and removing.
 */
#include "UI/Screens/Equipment/ComponentTradeScreen.h"

#include <algorithm>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Economy/UnitComponentTrader.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Equipment/ShipComponentsHelper.h"
#include "Utils/CollectionStepping.h"

DESCRIBE(ComponentTradeItemList) {
    schema.Fields(FIELD(ComponentTradeUI), FIELD(IncompatibleColor), FIELD(ShowCompatibleOnlyCheck))
        .Actions(ACTION(ShowCompatibleOnlyCheck_Activated));
}
DESCRIBE(ComponentTradeListItemUI) {
    schema.Fields(FIELD(IconImage), FIELD(CompatibilityColorTarget), FIELD(InstalledLabel), REQUIRED(NameLabel),
                  REQUIRED(PriceLabel));
}
DESCRIBE(ComponentTradeBayList) {}
DESCRIBE(ComponentTradeBayItem) {
    schema.Fields(FIELD(FiringArcImage), FIELD(IconImage), REQUIRED(NameText), REQUIRED(InstalledText),
                  FIELD(NothingInstalledColor));
}
DESCRIBE(ComponentTradeSortMode) { schema.Fields(FIELD(SortMode)); }
DESCRIBE(ComponentTradeColumnHeaderGroup) { schema.Fields(REQUIRED(ItemList)); }
DESCRIBE(ComponentTradeScreen) {
    schema
        .Fields(FIELD(IgnoreCost), FIELD(IgnoreCompatibility), FIELD(IncompatibleLimitReachedText),
                FIELD(IncompatibleRatingText), REQUIRED(Title), REQUIRED(BayList), REQUIRED(AvailableComponentsList),
                REQUIRED(BayDetailsRoot), REQUIRED(ComponentBayLabel), REQUIRED(InstalledLabel),
                REQUIRED(InstalledItemInfoButton), REQUIRED(SellRoot), REQUIRED(SellPriceLabel), REQUIRED(SellButton),
                REQUIRED(SellCostRoot), REQUIRED(SelectedComponentRoot), REQUIRED(SelectedLabel),
                REQUIRED(SelectedItemInfoButton), REQUIRED(BuyRoot), REQUIRED(BuyCostLabel), REQUIRED(BuyButton),
                REQUIRED(BuyCostRoot))
        .Actions(ACTION(NextBay), ACTION(PreviousBay), ACTION(SellInstalled));
}

namespace {

// Empty when there is no engine instance, so callers test the result before asking it for a
// sprite.
Ref<EngineResources> Resources() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources : Ref<EngineResources>();
}

Ref<Faction> LocalFaction() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : Ref<Faction>();
}

}  // namespace

// The offer

Ref<EngineKVO> ComponentTradeItemList::GetEng() const {
    return ComponentTradeUI ? ComponentTradeUI->GetEng() : Ref<EngineKVO>();
}

// Gives -1, 0 or 1, and SortDirection turns the sign round. For prices 300 and 500 the result is
// -1 with direction 1, and 1 with direction -1, which puts 500 first. Both classes must be
// non-null. Without a screen there are no prices, so all rows count as equal and keep their order.
int ComponentTradeItemList::ComponentItemComparer::Compare(const Ref<ComponentClass>& x,
                                                           const Ref<ComponentClass>& y) const {
    switch (SortPriceMode) {
        case ComponentTradeSortPriceMode::BuyPrice: {
            const Ref<ComponentTradeScreen> screen =
                ParentUI ? ParentUI->ComponentTradeUI : Ref<ComponentTradeScreen>();
            if (!screen) return 0;
            const int a = screen->GetBuyPrice(*x), b = screen->GetBuyPrice(*y);
            return (a < b ? -1 : a > b ? 1 : 0) * SortDirection;
        }
        case ComponentTradeSortPriceMode::Name: {
            const int order = x->GetFriendlyName().compare(y->GetFriendlyName());
            return (order < 0 ? -1 : order > 0 ? 1 : 0) * SortDirection;
        }
    }
    return 0;
}

void ComponentTradeItemList::awake() {
    // The comparer reaches the screen's prices through this pointer. Without it a sort by price
    // would leave the order unchanged.
    ItemComparer.ParentUI = this;
    if (ShowCompatibleOnlyCheck)
        ShowCompatibleOnlyCheck->ValueChanged.Subscribe(*this, &Self::ShowCompatibleOnlyCheck_Activated);
}

void ComponentTradeItemList::ShowCompatibleOnlyCheck_Activated(bool) {
    Refresh();
    // The filter changes how long the list is, so the old scroll position no longer points at the
    // same rows.
    ResetScrollPosition();
}

void ComponentTradeItemList::SortItems(ComponentTradeSortPriceMode sortMode, int sortDirection) {
    ItemComparer.SortPriceMode = sortMode;
    ItemComparer.SortDirection = sortDirection;
    Refresh();
}

// Builds the offer anew from the current bay. If the screen, unit, bay or engine is missing, the
// list is emptied rather than left with the offer of an earlier bay. A trader with
// SellsSpecificComponents offers its own classes; otherwise the engine's full set is the source.
// Null entries are dropped here, which the comparer relies on.
void ComponentTradeItemList::OnRefreshing() {
    ScrollList::OnRefreshing();
    std::vector<Ref<ComponentClass>> items;
    const Ref<ComponentTradeScreen> screen = ComponentTradeUI;
    const Ref<ComponentBay> bay = screen ? screen->GetCurrentBay() : Ref<ComponentBay>();
    const Ref<EngineKVO> engine = GetEng();
    if (screen && screen->GetUpgradingUnit() && bay && engine) {
        const Ref<UnitComponentTrader> trader = screen->GetComponentTrader();
        const std::vector<Ref<ComponentClass>>& candidates = trader && trader->SellsSpecificComponents
                                                                 ? trader->AvailableComponentClasses
                                                                 : engine->GetComponentClasses();
        // The check box only governs the rating. Classes of the wrong type, or over the unit's
        // limit for an empty bay, are left out either way. With the box off, a class of the wrong
        // rating stays in the list and its row can show it in the incompatible colour.
        const bool considerRating = ShowCompatibleOnlyCheck && ShowCompatibleOnlyCheck->IsOn();
        for (const Ref<ComponentClass>& candidate : candidates)
            if (candidate && candidate->AllowBuy && candidate->componentBayType == bay->bayType &&
                screen->IsComponentCompatible(*bay, *candidate, considerRating))
                items.push_back(candidate);
        const ComponentItemComparer comparer = ItemComparer;
        // The sort is stable, so classes with the same price or name stay in the order of their
        // source.
        std::ranges::stable_sort(items, [&](const Ref<ComponentClass>& a, const Ref<ComponentClass>& b) {
            return comparer.Compare(a, b) < 0;
        });
    }
    SetItems(std::move(items));
}

// A class on offer

Ref<ComponentTradeScreen> ComponentTradeListItemUI::GetParentUI() const {
    const Ref<ComponentTradeItemList> list = GetParentList().As<ComponentTradeItemList>();
    return list ? list->ComponentTradeUI : Ref<ComponentTradeScreen>();
}

Colour ComponentTradeListItemUI::GetIncompatibleColor() const {
    const Ref<ComponentTradeItemList> list = GetParentList().As<ComponentTradeItemList>();
    return list ? list->IncompatibleColor : Colour{1, 1, 1, 1};
}

// The colour is read once, before the row first tints the target. Reading it again later could
// pick up the incompatible colour and keep it as the default.
void ComponentTradeListItemUI::UpdateDefaultColor() {
    if (setDefaultColor || !CompatibilityColorTarget) return;
    defaultColor = CompatibilityColorTarget->GetColour();
    setDefaultColor = true;
}

// Applies the same rating rule as CanBuyComponent, so a row's colour agrees with what the Buy
// button allows.
bool ComponentTradeListItemUI::IsComponentCompatible() const {
    const Ref<ComponentTradeScreen> screen = GetParentUI();
    const Ref<ComponentBay> bay = screen ? screen->GetCurrentBay() : Ref<ComponentBay>();
    return Item && bay && screen->IsComponentCompatible(*bay, *Item, !screen->IgnoreCompatibility);
}

void ComponentTradeListItemUI::Refresh() {
    if (!Item) return;
    UpdateDefaultColor();
    NameLabel->SetText(Item->GetFriendlyName());
    UpdatePriceLabel();
    if (CompatibilityColorTarget)
        CompatibilityColorTarget->SetColour(IsComponentCompatible() ? defaultColor : GetIncompatibleColor());
    const Ref<ComponentTradeScreen> screen = GetParentUI();
    const Ref<ComponentBay> bay = screen ? screen->GetCurrentBay() : Ref<ComponentBay>();
    if (InstalledLabel) InstalledLabel->SetActive(bay && bay->GetInstalledComponentClass() == Item);
    if (IconImage && Resources()) IconImage->SetSprite(Resources()->GetComponentClassOrBaySpriteOrDefault(Item));
}

void ComponentTradeListItemUI::UpdatePriceLabel() {
    const Ref<ComponentTradeScreen> screen = GetParentUI();
    if (!Item || !screen) return;
    // The row prices against the unit the player is docked at, the deal against the screen's dock unit: the two are
    // one when the screen is opened from the docked view.
    const Ref<Unit> station = screen->GetPlayerDockUnit();
    const int price = ComponentTradeHelper::GetComponentClassSaleCost(
        *Item, station ? station->GetFaction() : Ref<Faction>(), LocalFaction());
    PriceLabel->SetText(TextFormattingHelper::FormatCredits(price, true));
    const Ref<EngineKVO> engine = screen->GetEng();
    // The label shows the full price, but its colour follows the net cost after the installed
    // component is sold back. With 3500 credits, a class at 5000 still counts as affordable if the
    // old component brings 2000, since only 3000 is due.
    if (screen->IgnoreCost)
        PriceLabel->SetColour(engine ? engine->CreditsNeutralColor : Colour{0.5f, 0.5f, 0.5f, 1});
    else
        PriceLabel->SetColour(screen->IsComponentAffordable(*Item) ? GameSettings::Current().AffordableColor
                                                                   : GameSettings::Current().UnaffordableColor);
}

// A bay

void ComponentTradeBayItem::awake() { defaultNameTextColor = NameText->GetColour(); }

void ComponentTradeBayItem::Refresh() {
    if (!Item) return;
    const Ref<ComponentBase> installed = Item->GetInstalledComponent();
    NameText->SetText(Item->GetFriendlyName());
    InstalledText->SetText(installed ? installed->GetComponentClass()->GetFriendlyName() : "[None]");
    // The default colour was saved in awake, before this line could change it, so a bay that is
    // filled again gets its own colour back.
    NameText->SetColour(installed ? defaultNameTextColor : NothingInstalledColor);
    if (IconImage && Resources()) IconImage->SetSprite(Resources()->GetBayComponentOrAmmoSprite(Item));
    RefreshFiringArcSprite();
}

void ComponentTradeBayItem::RefreshFiringArcSprite() {
    if (!FiringArcImage || !Item) return;
    const bool show = Item->ShouldShowFiringArcSprite(true);
    FiringArcImage->SetEnabled(show);
    if (!show) return;
    // The bay's turn about the vertical axis becomes a turn of the flat image, with the opposite
    // sign. A negative yaw is first brought into the range from 0 to 360: -90 becomes 270, and the
    // image is set to -270, which looks the same as 90.
    float yaw = Item->GetObject().GetLocalEulerAngles().y;
    if (yaw < 0) yaw += 360;
    FiringArcImage->GetObject().SetLocalEulerAngles({0, 0, -yaw});
    FiringArcImage->SetSprite(Item->GetFiringArcSprite());
}

// Sorting headers

void ComponentTradeColumnHeaderGroup::applySort() {
    const Ref<ColumnHeaderUI> header = GetSelectedHeader();
    const Ref<ComponentTradeSortMode> mode =
        header ? header->GetComponent<ComponentTradeSortMode>() : Ref<ComponentTradeSortMode>();
    // The sort mode sits as a component on the header itself. A header without one, or no selected
    // header, leaves the present order alone.
    if (!ItemList || !mode) return;
    ItemList->SortItems(mode->SortMode, SortDirection);
}

// The screen

void ComponentTradeScreen::SetUpgradingUnit(Ref<Unit> value) {
    // Only stores the unit. The title, bay list and details follow at the next refresh.
    if (unit != value) unit = value;
}

Ref<Faction> ComponentTradeScreen::GetDockFaction() const { return DockUnit ? DockUnit->GetFaction() : Ref<Faction>(); }

// The selected class was picked for the old bay and may not fit the new one, so the selection is
// dropped. Setting the same bay again returns early and keeps it. The offer itself is not rebuilt
// here; BayList_SelectedItemChanged does that.
void ComponentTradeScreen::SetCurrentBay(Ref<ComponentBay> value) {
    if (value == currentBay) return;
    currentBay = value;
    AvailableComponentsList->ClearSelection();
}

Ref<ComponentClass> ComponentTradeScreen::GetCurrentComponentClass() const {
    return AvailableComponentsList->GetFirstSelectedItem();
}

void ComponentTradeScreen::SetCurrentComponentClass(Ref<ComponentClass> value) {
    AvailableComponentsList->SetFirstSelectedItem(value);
}

int ComponentTradeScreen::GetBuyPrice(const ComponentClass& componentClass) const {
    return ComponentTradeHelper::GetComponentClassSaleCost(componentClass, GetDockFaction(), LocalFaction());
}

// The factions change places compared with GetBuyPrice, because here the player gives up the
// component and the dock takes it.
int ComponentTradeScreen::GetSellPrice(const ComponentBase& component) const {
    return ComponentTradeHelper::GetComponentBuyCost(component, LocalFaction(), GetDockFaction());
}

// What the player really pays: the new price less what the installed component brings. A price of
// 5000 with 2000 for the old one gives 3000. The result is negative when the old component is
// worth more, and the player then gains credits.
int ComponentTradeScreen::GetInstallCost(const ComponentClass& componentClass) const {
    const Ref<ComponentBase> installed = currentBay ? currentBay->GetInstalledComponent() : Ref<ComponentBase>();
    return GetBuyPrice(componentClass) - (installed ? GetSellPrice(*installed) : 0);
}

// Tests the type in any case and the rating only on request; both failures give the same message.
// The error is cleared first, so it is empty whenever the answer is true.
bool ComponentTradeScreen::IsComponentCompatible(const ComponentBay& componentBay, const ComponentClass& componentClass,
                                                 bool considerRating, std::string& error) const {
    error.clear();
    if (!componentBay.IsComponentCorrectType(componentClass) ||
        (considerRating && !componentBay.IsComponentCorrectRating(componentClass))) {
        error = IncompatibleRatingText;
        return false;
    }
    // The limit per component type is asked about only when the install would fill an empty bay.
    // With something installed, the new component takes its place.
    if (componentBay.GetInstalledComponent()) return true;
    const Ref<UnitComponentHolder> holder = componentBay.GetUnitComponents();
    if (holder && componentClass.componentType &&
        !holder->SupportsAdditionalComponentOfType(*componentClass.componentType)) {
        error = IncompatibleLimitReachedText;
        return false;
    }
    return true;
}

bool ComponentTradeScreen::IsComponentCompatible(const ComponentBay& componentBay, const ComponentClass& componentClass,
                                                 bool considerRating) const {
    std::string error;
    return IsComponentCompatible(componentBay, componentClass, considerRating, error);
}

int ComponentTradeScreen::GetPlayerCredits() const {
    const Ref<EngineKVO> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>();
    return player ? player->GetCredits() : 0;
}

// Without a player the credits count as 0, so only a class with a net cost of 0 or less passes,
// unless cost is ignored.
bool ComponentTradeScreen::IsComponentAffordable(const ComponentClass& componentClass) const {
    return IgnoreCost || GetPlayerCredits() >= GetInstallCost(componentClass);
}

bool ComponentTradeScreen::IsSelectedComponentAffordable() const {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    return selected && IsComponentAffordable(*selected);
}

// Money and fit are tested apart: IgnoreCost waives the first, while IgnoreCompatibility waives
// only the rating. The type and the limit still hold, and there must be a current bay.
bool ComponentTradeScreen::CanBuyComponent(const ComponentClass& componentClass) const {
    if (!IgnoreCost && GetPlayerCredits() < GetInstallCost(componentClass)) return false;
    return currentBay && IsComponentCompatible(*currentBay, componentClass, !IgnoreCompatibility);
}

// Does not test CanBuyComponent itself. It relies on RefreshCurrentBayInfo to keep the Buy button
// disabled when the deal is not allowed, so any new caller has to make that test first.
void ComponentTradeScreen::BuyComponent() {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    if (!currentBay || !selected) return;
    BuyNewComponent(*currentBay, *selected);
    Refresh();
}

void ComponentTradeScreen::BuyNewComponent(ComponentBay& bay, ComponentClass& componentClass) {
    Log::Info("Player buying component: {0} for bay {1}", componentClass.GetFriendlyName(), bay.GetFriendlyName());
    int refund = 0;
    if (const Ref<ComponentBase> installed = bay.GetInstalledComponent()) {
        // The refund must be priced while the old component still exists. It is then removed with
        // changeCredits false, or the player would be paid here and again in the sum below.
        refund = GetSellPrice(*installed);
        SellInstalledComponent(bay, false);
    }
    if (const Ref<ComponentBase> component = bay.InstallComponent(componentClass)) component->SetUserPowered(true);
    // One booking covers both halves of the deal: a refund of 2000 and a price of 5000 change the
    // credits by -3000.
    if (!IgnoreCost) ChangeCreditsAndAddMessage(componentClass, true, refund - GetBuyPrice(componentClass));
    RefreshIsModified();
}

// Returns false and changes nothing when there is no bay or it is empty. The price is taken from
// the component itself, so the credits are booked before it is destroyed.
bool ComponentTradeScreen::SellInstalledComponent(Ref<ComponentBay> bay, bool changeCredits) {
    if (!bay || !bay->GetInstalledComponent()) return false;
    const Ref<ComponentBase> installed = bay->GetInstalledComponent();
    if (changeCredits) ChangeCreditsAndAddMessage(installed->GetComponentClass(), false, GetSellPrice(*installed));
    bay->DestroyInstalledComponent(false);
    RefreshIsModified();
    return true;
}

void ComponentTradeScreen::SellInstalled() {
    // With IgnoreCost the component is just removed and pays nothing, to match a free install.
    SellInstalledComponent(currentBay, !IgnoreCost);
    Refresh();
}

// The docked view knows best which unit the player is docked at. Without that view, the player's
// own unit is asked for its dock, and stands in for it when it has none.
Ref<Unit> ComponentTradeScreen::GetPlayerDockUnit() const {
    if (const Ref<DockUI> dockUI = GetDockUI()) return dockUI->GetPlayerDockUnit();
    const Ref<EngineKVO> engine = GetEng();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    return player ? UnitExtensions::GetDockUnitOrSelf(*player) : Ref<Unit>();
}

// The change is seen from the player's side: positive for credits gained, negative for credits
// paid.
void ComponentTradeScreen::ChangeCreditsAndAddMessage(Ref<ComponentClass>, bool, int creditsChange) {
    if (const Ref<EngineKVO> engine = GetEng())
        engine->RegisterTaxedPlayerTrade(GetPlayerDockUnit(), static_cast<float>(creditsChange),
                                         FactionTransactionType::EquipmentPurchase);
}

void ComponentTradeScreen::RefreshIsModified() {
    // The holder is found through the current bay, so the flag is brought up to date for the unit
    // that bay belongs to.
    if (!currentBay) return;
    if (const Ref<UnitComponentHolder> holder = currentBay->GetUnitComponents()) holder->RefreshIsModded();
}

std::vector<Ref<ComponentBay>> ComponentTradeScreen::GetSelectableBays() const {
    return unit ? ShipComponentsHelper::GetUnitVisibleBays(*unit) : std::vector<Ref<ComponentBay>>{};
}

void ComponentTradeScreen::ChangeComponentBay(int change) {
    const std::vector<Ref<ComponentBay>> bays = GetSelectableBays();
    // A unit without visible bays leaves the current bay as it is; there is nothing to step to.
    if (bays.empty()) return;
    SetCurrentBay(CollectionExtensions::StepFrom(bays, currentBay, change));
}

void ComponentTradeScreen::AutoSelectNextBay() {
    if (!unit) {
        SetCurrentBay({});
        return;
    }
    // A bay that already belongs to the unit is kept, so the player's choice survives. Any other
    // is cleared first, so that the step starts from no bay and not from one that is missing in
    // this unit's list.
    if (currentBay && currentBay->GetUnit() == unit) return;
    SetCurrentBay({});
    ChangeComponentBay(1);
}

void ComponentTradeScreen::AutoSelectBayIfNull() {
    if (!currentBay) AutoSelectNextBay();
}

// Only works out the neighbour in the list as it is shown; the caller has to select it. An empty
// list gives an empty result.
Ref<ComponentClass> ComponentTradeScreen::SwitchItem(int movement, Ref<ComponentClass> curComponentClass) const {
    const std::vector<Ref<ComponentClass>> items = AvailableComponentsList->GetActiveItems();
    if (items.empty()) return {};
    return CollectionExtensions::StepFrom(items, curComponentClass, movement);
}

void ComponentTradeScreen::RefreshBayList() { BayList->SetItems(GetSelectableBays()); }

void ComponentTradeScreen::RefreshTitle() {
    Title->SetText("Upgrade " + (unit ? UnitExtensions::GetFriendlyName(*unit, false) : std::string()));
}

void ComponentTradeScreen::RefreshBayNameLabel(const ComponentBay& componentBay) {
    ComponentBayLabel->SetText(componentBay.GetFriendlyName());
}

// The button and price belong to an installed component, so an empty bay hides the one and blanks
// the other, or they would still show the last bay's figures.
void ComponentTradeScreen::RefreshInstalledComponentInfo(Ref<ComponentBase> component) {
    InstalledItemInfoButton->GetObject().SetActive(static_cast<bool>(component));
    if (component) {
        SellPriceLabel->SetText(GetSellPriceText(GetSellPrice(*component)));
        SellPriceLabel->SetColour(GameSettings::Current().AffordableColor);
        InstalledLabel->SetText(component->GetComponentClass()->GetFriendlyName());
    } else {
        InstalledLabel->SetText("None");
        SellPriceLabel->SetText("");
    }
}

// Shows the net cost, not the list price, so the figure matches what BuyNewComponent books.
std::string ComponentTradeScreen::GetBuyCostText() const {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    if (IgnoreCost || !selected) return "-";
    return TextFormattingHelper::FormatCredits(GetInstallCost(*selected), true);
}

std::string ComponentTradeScreen::GetSellPriceText(int sellPrice) const {
    return IgnoreCost ? "-" : TextFormattingHelper::FormatCredits(sellPrice, true);
}

// Brings the whole details panel in line with the current bay and the selected class. It changes
// no trade state, so it can run as often as needed: after a selection, on a refresh and from
// update.
void ComponentTradeScreen::RefreshCurrentBayInfo() {
    BayDetailsRoot->SetActive(static_cast<bool>(currentBay));
    if (currentBay) {
        RefreshBayNameLabel(*currentBay);
        const Ref<ComponentBase> installed = currentBay->GetInstalledComponent();
        RefreshInstalledComponentInfo(installed);
        const Ref<ComponentType> type =
            installed ? installed->GetComponentClass()->componentType : Ref<ComponentType>();
        // A component without a type can be sold; one with a type only if that type allows it.
        SellRoot->SetActive(installed && (!type || type->AllowSell));
        const Ref<ComponentClass> selected = GetCurrentComponentClass();
        SelectedComponentRoot->SetActive(static_cast<bool>(selected));
        if (selected) {
            // Buying the class that is already installed would change nothing, so the buy part is
            // hidden for it, while the name of the selected class still shows.
            const bool buyable = !installed || installed->GetComponentClass() != selected;
            BuyRoot->SetActive(buyable);
            if (buyable) {
                BuyCostLabel->SetText(GetBuyCostText());
                BuyCostLabel->SetColour(IsSelectedComponentAffordable() ? GameSettings::Current().AffordableColor
                                                                        : GameSettings::Current().UnaffordableColor);
                BuyButton->SetInteractable(CanBuyComponent(*selected));
            }
            SelectedLabel->SetText(selected->GetFriendlyName());
        }
    }
    // Row colours and the installed mark depend on the bay and the credits, so the visible rows
    // are redrawn along with the panel, without building the offer anew.
    AvailableComponentsList->RefreshVisibleItems();
}

void ComponentTradeScreen::awake() {
    EngineScreen::awake();
    // A link already set is left alone. Without one, the list could not find the bay or unit and
    // would stay empty.
    if (!AvailableComponentsList->ComponentTradeUI) AvailableComponentsList->ComponentTradeUI = *this;
    SellButton->Clicked.Subscribe(*this, &Self::SellButton_Activated);
    BuyButton->Clicked.Subscribe(*this, &Self::BuyButton_Activated);
    SelectedItemInfoButton->Clicked.Subscribe(*this, &Self::SelectedItemInfoButtonActivated);
    InstalledItemInfoButton->Clicked.Subscribe(*this, &Self::InstalledItemInfoButtonActivated);
    AvailableComponentsList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, const auto&, const auto&) { AvailableComponentsListSelectedItemChanged(); });
    BayList->SelectedItemChanged.Subscribe(
        *this,
        [this](auto&, const Ref<ComponentBay>&, const Ref<ComponentBay>& bay) { BayList_SelectedItemChanged(bay); });
}

void ComponentTradeScreen::refresh() {
    EngineScreen::refresh();
    RefreshBayList();
    RefreshTitle();
    // Without a trader no bay is picked and the details are not refreshed here, though the bay
    // list and title still are.
    if (componentTrader) {
        if (!currentBay) AutoSelectNextBay();
        RefreshCurrentBayInfo();
    }
    SellCostRoot->SetActive(!IgnoreCost);
    BuyCostRoot->SetActive(!IgnoreCost);
    ButtonExtensions::SetText(*SellButton, IgnoreCost ? "Remove" : "Sell");
    ButtonExtensions::SetText(*BuyButton, IgnoreCost ? "Install" : "Buy");
}

void ComponentTradeScreen::update() {
    // Credits and the installed component can change while the screen is open, so prices, colours
    // and buttons are brought up to date here as well.
    if (currentBay) RefreshCurrentBayInfo();
}

void ComponentTradeScreen::SellButton_Activated() { SellInstalled(); }

void ComponentTradeScreen::BuyButton_Activated() { BuyComponent(); }

void ComponentTradeScreen::SelectedItemInfoButtonActivated() {
    if (const Ref<ComponentClass> selected = GetCurrentComponentClass())
        ScreenNavigatorExtensions::ShowComponentInfoScreen(selected);
}

void ComponentTradeScreen::InstalledItemInfoButtonActivated() {
    const Ref<ComponentBase> installed = currentBay ? currentBay->GetInstalledComponent() : Ref<ComponentBase>();
    if (installed) ScreenNavigatorExtensions::ShowComponentInfoScreen(installed->GetComponentClass());
}

void ComponentTradeScreen::AvailableComponentsListSelectedItemChanged() { RefreshCurrentBayInfo(); }

void ComponentTradeScreen::BayList_SelectedItemChanged(Ref<ComponentBay> newBay) {
    // The bay has to be set before the other calls, since the details and the offer both read it.
    // The offer is then rebuilt for the new bay and scrolled back, as its rows may be quite
    // different.
    SetCurrentBay(newBay);
    RefreshCurrentBayInfo();
    AvailableComponentsList->Refresh();
    AvailableComponentsList->ResetScrollPosition();
}
