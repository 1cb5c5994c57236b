/*
 * Shows the market of the dock: a filtered, sorted list of cargo rows with prices, counts and max
 * buttons, where choosing a row opens the item screen. The screen keeps the filter, the sort mode
 * and a stale flag, and the list, headers and rows read them through it. A cargo change in either
 * unit's hold sets the flag; update then refreshes the screen, and the list gathers and sorts its
 * rows anew. The screen also supplies the prices and the order of classes that the item screen
 * uses, and it leaves once the units are no longer docked together.
 */
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"
#include "UI/Screens/CargoTrade/TradePriceDisplay.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(TradeItemListUI) { schema.Fields(FIELD(TradeMenuUI)); }
DESCRIBE(TradeMenuColumnHeader) { schema.Fields(FIELD(SortMode)).Actions(ACTION(OnClick)); }
DESCRIBE(BuySellMaxButton) { schema.Fields(FIELD(PlayerTradeType), FIELD(AmountLabel)).Actions(ACTION(BuySellMax)); }
DESCRIBE(TradeMenuCargoItem) {
    schema.Fields(REQUIRED(CargoImage), REQUIRED(CargoItemNameLabel), FIELD(CompatibleEquipmentLabel),
                  REQUIRED(DockCargoAmountLabel), REQUIRED(PlayerCargoAmountLabel), REQUIRED(BuyTradePriceDisplay),
                  REQUIRED(SellTradePriceDisplay), REQUIRED(BuyMaxButton), REQUIRED(SellMaxButton));
}
DESCRIBE(CargoTradeScreen) {
    schema
        .Fields(FIELD(SortMode), FIELD(SortDirection), FIELD(CargoTypeFilter), FIELD(ShowAllCargos), REQUIRED(ItemList),
                FIELD(FilterModeButton), FIELD(FilterModeLabel), REQUIRED(ShowCompatibleAmmoOnlyToggle),
                REQUIRED(CargoTradeWarningButton), REQUIRED(TitleLabel), REQUIRED(TradingShipLabel),
                REQUIRED(PlayerCargoUsageSlider), REQUIRED(DockCargoUsageSlider))
        .Actions(ACTION(ChangeFilterMode), ACTION(CargoTradeWarningButtonClick));
}

namespace {

// A trader of another faction with less than this may not be able to pay for what the player sells.
constexpr int LowTraderCredits = 5000;

// Gives exactly -1, 0 or 1, so that SortItems can multiply the result by the sort direction.
int CompareNames(const CargoClass& a, const CargoClass& b) {
    return a.ClassName.compare(b.ClassName) < 0 ? -1 : a.ClassName == b.ClassName ? 0 : 1;
}

int Compare(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

// The list

void TradeItemListUI::awake() {
    ScrollList::awake();
    GetTradeMenu();
}

// The parent is searched once and then remembered; a screen assigned through the field takes
// precedence.
Ref<CargoTradeScreen> TradeItemListUI::GetTradeMenu() {
    if (!TradeMenuUI) TradeMenuUI = GetComponentInParent<CargoTradeScreen>();
    return TradeMenuUI;
}

// Calling GetTradeMenu first also fills TradeMenuUI, which the second half reads.
bool TradeItemListUI::DetermineIsStale() { return GetTradeMenu() && TradeMenuUI->IsStale(); }

// Rebuilds the rows only when both units, the dock's hold and its trader are there; otherwise the
// previous rows and the stale flag stay as they are.
void TradeItemListUI::OnRefreshing() {
    const Ref<CargoTradeScreen> screen = GetTradeMenu();
    if (screen && screen->DockedUnit && screen->DockUnit && screen->DockUnit->GetCargoBayComponent()) {
        if (const Ref<CargoTrader> trader = screen->DockUnit->GetCargoTrader()) {
            Items items = GatherItems(*screen, *trader);
            SortItems(*screen, items);
            SetItems(std::move(items));
            // Cleared once the new rows are in place, and before the base class goes on with them.
            screen->SetStale(false);
        }
    }
    ScrollList::OnRefreshing();
}

// Rows come from two sources: the classes the trader deals in, or all of them with ShowAllCargos,
// and then whatever the player's unit holds. The caller has checked that DockedUnit is set.
TradeItemListUI::Items TradeItemListUI::GatherItems(CargoTradeScreen& screen, const CargoTrader& trader) const {
    Items items;
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
        if (!cargoClass || cargoClass->IsReserved || !screen.PassesFilter(*cargoClass)) continue;
        if (screen.ShowAllCargos || trader.IsSellerOf(*cargoClass) || trader.IsBuyerOf(*cargoClass))
            items.push_back(cargoClass);
    }
    // Held cargo is listed even when the trader neither buys nor sells it, so the player sees the
    // hold's contents as far as the filter lets them through. The search avoids a second row for a
    // class already gathered.
    if (const Ref<CargoBayComponent> hold = screen.DockedUnit->GetCargoBayComponent()) {
        for (const Ref<CargoClass>& held : hold->GetCargoClasses())
            if (held && screen.PassesFilter(*held) && std::find(items.begin(), items.end(), held) == items.end())
                items.push_back(held);
    }
    return items;
}

// Orders the rows by the screen's mode, with the direction as a factor of 1 or -1. For prices 40
// and 50 the comparison gives -1; direction -1 turns it into 1, so 50 comes first.
void TradeItemListUI::SortItems(CargoTradeScreen& screen, Items& items) const {
    const int direction = screen.SortDirection;
    // Keys are read once, before sorting: a price may change while the sort runs.
    std::map<Ref<CargoClass>, int> keys;
    for (const Ref<CargoClass>& item : items) {
        switch (screen.SortMode) {
            case CargoTradeSortMode::Name: break;
            // A class without a price gets -1, so it comes before priced ones in ascending order
            // and after them in descending order.
            case CargoTradeSortMode::BuyPrice: keys[item] = screen.GetBuyPrice(item); break;
            case CargoTradeSortMode::SellPrice: keys[item] = screen.GetSellPrice(item); break;
            case CargoTradeSortMode::ShipQuantity:
                keys[item] = CargoTradeHelper::GetUnitQuantity(screen.DockedUnit, item);
                break;
            case CargoTradeSortMode::DockQuantity:
                keys[item] = CargoTradeHelper::GetUnitQuantity(screen.DockUnit, item);
                break;
        }
    }
    const auto order = [&](const Ref<CargoClass>& a, const Ref<CargoClass>& b) {
        if (screen.SortMode == CargoTradeSortMode::Name) return CompareNames(*a, *b) * (direction == 1 ? 1 : -1);
        // For modes other than ShipQuantity the key decides alone, and equal keys keep the order
        // in which the rows were gathered, which is why the sort must be stable.
        if (const int byKey = Compare(keys[a], keys[b]) * direction;
            byKey != 0 || screen.SortMode != CargoTradeSortMode::ShipQuantity)
            return byKey;
        // Many classes share a ship quantity of 0, so ties are broken further: equipment goes
        // after other cargo, deployables after non-deployables, then by name. The direction does
        // not affect these steps.
        if (a->IsEquipment != b->IsEquipment) return a->IsEquipment ? 1 : -1;
        if (a->IsDeployable != b->IsDeployable) return a->IsDeployable ? 1 : -1;
        return CompareNames(*a, *b);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Ref<CargoClass>& a, const Ref<CargoClass>& b) { return order(a, b) < 0; });
}

// Column headers

void TradeMenuColumnHeader::FindScreenAndButton() {
    // Set before the search, so a failed search is not repeated and its warnings are not logged
    // again from PositionFilterGraphic.
    isFound = true;
    tradeMenuUI = GetComponentInParent<CargoTradeScreen>();
    if (!tradeMenuUI)
        Log::Warning("Could not find TradeScreen in parents");
    else
        tradeMenuUI->RegisterColumnHeader(SortMode, this);
    // Inactive children are searched too, so a button that is hidden at this moment is still found
    // and subscribed.
    button = GetComponentInChildren<Button>(Inactive::Include);
    if (!button)
        Log::Warning("Column header missing button");
    else
        button->Clicked.Subscribe(*this, &Self::OnClick);
}

// Choosing the current column again reverses the order; SortItems on the screen decides that and
// also moves the arrow.
void TradeMenuColumnHeader::OnClick() {
    if (!tradeMenuUI) return;
    tradeMenuUI->SortItems(SortMode);
}

// Moves the list's one sort arrow to this header and points it in the current direction. The
// headers share that arrow, so placing it here takes it away from the previous column.
void TradeMenuColumnHeader::PositionFilterGraphic() {
    if (!isFound) FindScreenAndButton();
    if (!tradeMenuUI) {
        Log::Warning("Could not position filter widget. No reference to trade menu");
        return;
    }
    const Ref<Graphic> arrow = tradeMenuUI->ItemList->FilterWidget;
    if (!arrow) return;
    // The arrow moves into the header, so it stays beside its caption whatever the layout does.
    SceneObject& arrowObject = arrow->GetObject();
    if (arrowObject.GetParent() != Ref(&GetObject())) arrowObject.SetParent(&GetObject(), Keep::LocalPose);
    WidgetRect& rect = WidgetRect::Of(arrowObject);
    // Anchoring comes after the change of parent, because the anchor and the offset are relative
    // to the header.
    rect.SetAnchor(Anchor::Left);
    rect.SetAnchoredPosition(
        {tradeMenuUI->ItemList->FilterWidgetOffsetFromHeader.x, tradeMenuUI->ItemList->FilterWidgetOffsetFromHeader.y});
    // The icon can be set only when the graphic is a label; another graphic is placed but keeps
    // its look.
    if (const Ref<Label> icon = arrow.As<Label>())
        icon->SetIcon(tradeMenuUI->SortDirection > 0 ? "arrow_upward" : "arrow_downward");
    arrowObject.SetActive(true);
}

// Max buttons

void BuySellMaxButton::OnCreated() {
    button = GetObject().GetComponent<Button>();
    if (!button) return;
    button->Clicked.Subscribe(*this, &Self::BuySellMax);
    button->Refused.Subscribe(*this, &Self::ExplainRefusal);
}

// Runs on each update, since the largest trade depends on credits, stock and space, which change
// without this row being refreshed.
void BuySellMaxButton::OnUpdate() {
    if (button) button->SetInteractable(ShouldBeInteractable());
    if (!AmountLabel) return;
    const std::string amount = GetAmountText();
    AmountLabel->SetText(amount);
    AmountLabel->GetObject().SetActive(!amount.empty());  // without it the price stands level with the cargo's name
}

// Any trade type other than Sell counts as buying, as it does in the other methods of this button.
std::string BuySellMaxButton::GetAmountText() const {
    return CargoTradeHelper::DescribeMaxTrade(PlayerUnit, DockUnit, cargoClass, PlayerTradeType != TradeType::Sell);
}

void BuySellMaxButton::ExplainRefusal() const {
    const std::string why =
        CargoTradeHelper::WhyNoMaxTrade(PlayerUnit, DockUnit, cargoClass, PlayerTradeType != TradeType::Sell);
    if (!why.empty() && UIController::Instance()) UIController::Instance()->QuickMsg->AddMessage(why);
}

// The row fills in the class and both units when it refreshes, so until then the button stays
// disabled.
bool BuySellMaxButton::ShouldBeInteractable() const {
    if (!cargoClass || !DockUnit || !PlayerUnit) return false;
    if (PlayerTradeType == TradeType::Sell)
        return CargoTradeHelper::GetMaxSellable(PlayerUnit, DockUnit, cargoClass) > 0;
    return CargoTradeHelper::GetMaxBuyable(PlayerUnit, DockUnit, cargoClass) > 0;
}

void BuySellMaxButton::BuySellMax() {
    // Checked again at the click, because the state may have changed since the last update.
    if (!ShouldBeInteractable()) return;
    if (PlayerTradeType == TradeType::Sell)
        CargoTradeHelper::SellMax(PlayerUnit, DockUnit, cargoClass);
    else
        CargoTradeHelper::BuyMax(PlayerUnit, DockUnit, cargoClass);
    // The list is not refreshed here: the screen watches both holds and rebuilds the rows when
    // their cargo changes.
    if (PlayerUnit) PlayerUnit->TryPlayCargoDoorAudio();
}

// Rows

Ref<CargoTradeScreen> TradeMenuCargoItem::GetTradeUI() const {
    const Ref<TradeItemListUI> list = GetParentListBase().As<TradeItemListUI>();
    return list ? list->GetTradeMenu() : nullptr;
}

void TradeMenuCargoItem::Refresh() {
    const Ref<CargoTradeScreen> screen = GetTradeUI();
    // A row without an item clears its texts and stops before touching the buttons and price
    // displays.
    if (!Item || !screen) {
        DockCargoAmountLabel->SetText("-");
        CargoItemNameLabel->SetText("");
        PlayerCargoAmountLabel->SetText("-");
        return;
    }
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    const Ref<Faction> playerFaction = player ? player->GetFaction() : nullptr;
    const Ref<Unit> dockUnit = screen->DockUnit;
    const Ref<CargoTrader> trader = dockUnit ? dockUnit->GetCargoTrader() : nullptr;
    // The max buttons do not look anything up themselves, so both need the class and the units of
    // this row.
    for (const Ref<BuySellMaxButton>& button : {BuyMaxButton, SellMaxButton}) {
        button->cargoClass = Item;
        button->DockUnit = dockUnit;
        button->PlayerUnit = screen->DockedUnit;
    }
    if (CompatibleEquipmentLabel)
        CompatibleEquipmentLabel->GetObject().SetActive(screen->IsCargoClassCompatible(Item));
    RefreshPrices(trader, playerFaction);
    CargoItemNameLabel->SetText(Item->ClassName);
    RefreshCargoCounts();
    CargoImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item));
}

// The inputs must be set before each display refreshes. Trader and faction may be null and are
// passed on as they are.
void TradeMenuCargoItem::RefreshPrices(Ref<CargoTrader> trader, Ref<Faction> playerFaction) {
    for (const Ref<TradePriceDisplay>& display : {BuyTradePriceDisplay, SellTradePriceDisplay}) {
        display->UnitTrader = trader;
        display->TradingFaction = playerFaction;
        display->CargoClass = Item;
        display->Refresh();
    }
}

// Looks up the screen and trader itself, so it needs no values from Refresh. The trader words its
// own count, and the player's count shows a dash instead of 0.
void TradeMenuCargoItem::RefreshCargoCounts() {
    const Ref<CargoTradeScreen> screen = GetTradeUI();
    const Ref<CargoTrader> trader = screen && screen->DockUnit ? screen->DockUnit->GetCargoTrader() : nullptr;
    DockCargoAmountLabel->SetText(trader && Item ? trader->GetCargoCountStr(*Item) : "-");
    const int held = screen ? CargoTradeHelper::GetUnitQuantity(screen->DockedUnit, Item) : 0;
    PlayerCargoAmountLabel->SetText(held < 1 ? "-" : std::to_string(held));
}

// Drops the prices both displays kept from earlier, so the row does not go on from them when it
// becomes active.
void TradeMenuCargoItem::OnActiveInList() {
    BuyTradePriceDisplay->ResetCachedPrice();
    SellTradePriceDisplay->ResetCachedPrice();
}

// Selecting a row opens the item screen for its cargo, with the same two units.
void TradeMenuCargoItem::OnToggleValueOn() { TryShowItem(); }

void TradeMenuCargoItem::TryShowItem() {
    const Ref<CargoTradeScreen> screen = GetTradeUI();
    if (screen && Item) ScreenNavigatorExtensions::ShowCargoTradeItemScreen(screen->DockedUnit, screen->DockUnit, Item);
}

// The screen

void CargoTradeScreen::awake() {
    if (FilterModeButton) FilterModeButton->Clicked.Subscribe(*this, &Self::ChangeFilterMode);
    ShowCompatibleAmmoOnlyToggle->ValueChanged.Subscribe(*this, &Self::ShowCompatibleAmmoOnlyToggleValueChanged);
    RefreshFilterLabel();
    CargoTradeWarningButton->Clicked.Subscribe(*this, &Self::CargoTradeWarningButtonClick);
    EngineScreen::awake();
}

// Puts the arrow on the column of the initial sort mode. If that column's header has not
// registered by now, a warning is logged and the arrow stays where it is.
void CargoTradeScreen::start() {
    EngineScreen::start();
    PositionFilterGraphic();
}

void CargoTradeScreen::onDestroy() {
    // The units must be cleared before FollowHolds: with no units it sees no holds, and so it
    // unsubscribes this screen from both.
    DockedUnit = nullptr;
    DockUnit = nullptr;
    FollowHolds();
    EngineScreen::onDestroy();
}

// Moves the subscription from the watched hold to the unit's present one, and does nothing when
// they are the same, so it can run every frame. The reference parameter is the screen's own record
// of which hold it follows.
void CargoTradeScreen::WatchHold(Ref<CargoBayComponent>& watched, Ref<Unit> unit) {
    const Ref<CargoBayComponent> hold = unit ? unit->GetCargoBayComponent() : nullptr;
    if (hold == watched) return;
    if (watched) watched->CargoAddRemove.Unsubscribe(*this);
    watched = hold;
    // The handler only sets a flag, so a trade that moves cargo in several steps costs one refresh
    // in update rather than one for each step.
    if (watched) watched->CargoAddRemove.Subscribe(*this, [this](auto&, auto&, int) { isStale = true; });
    // A different hold means different contents, even if no cargo moved.
    isStale = true;
}

void CargoTradeScreen::FollowHolds() {
    WatchHold(dockedHold, DockedUnit);
    WatchHold(dockHold, DockUnit);
}

// Both units being set is not enough: the player's unit must still be docked at this very dock
// unit.
bool CargoTradeScreen::IsValid() const {
    return DockedUnit && DockUnit && UnitExtensions::GetDockUnit(*DockedUnit) == DockUnit;
}

void CargoTradeScreen::refresh() {
    EngineScreen::refresh();
    // The units may have been replaced since the last refresh, so the subscriptions are brought up
    // to date first.
    FollowHolds();
    RefreshTitleLabel();
    RefreshTradingShipLabel();
    // Cleared first, so that no trader of an earlier dock remains when the units or the new trader
    // are missing.
    unitTrader = nullptr;
    if (GetEng() && DockedUnit && DockUnit) {
        unitTrader = DockUnit->GetCargoTrader();
        if (unitTrader) ItemList->Refresh();
    }
    const Ref<Faction> owner = unitTrader && unitTrader->GetUnit() ? unitTrader->GetUnit()->GetFaction() : nullptr;
    const Ref<Faction> local = GetEng() ? GetEng()->GetLocalFaction() : nullptr;
    // Warns only about another faction's trader with under 5,000 credits: 4,999 shows the button,
    // 5,000 does not. At a dock of the player's own faction it stays hidden.
    CargoTradeWarningButton->GetObject().SetActive(owner && owner != local && owner->GetCredits() < LowTraderCredits);
}

void CargoTradeScreen::update() {
    EngineScreen::update();
    // When the units are gone or undocked, nothing below runs, so lists and sliders are not
    // updated for a lost dock.
    if (!IsValid()) {
        if (InvalidateWhenUnitsNull) {
            InvalidateWhenUnitsNull = false;  // once: leaving takes a frame
            UIController::Instance()->QuickMsg->AddMessage("Lost contact with target");
            GameView::Instance()->SetUIFromPlayerStatus(false);
        }
        return;
    }
    // Runs before the stale test, so that a hold replaced in this frame leads to a refresh in the
    // same frame.
    FollowHolds();
    ItemList->Tick();
    ItemList->TickVisibleItems();
    if (isStale) {
        Refresh();
        // Cleared here as well as in the list, because the list clears it only when it can rebuild
        // its rows. At a dock without a trader the screen would otherwise refresh every frame.
        isStale = false;
    }
    DockCargoUsageSlider->SetUnitAndRefresh(DockUnit);
    PlayerCargoUsageSlider->SetUnitAndRefresh(DockedUnit);
}

void CargoTradeScreen::RefreshTitleLabel() {
    TitleLabel->SetText(
        DockUnit ? Format("Cargo Trade with {0}", UnitNamer::GetNameAndFactionLongNameInParenthesisForPlayer(*DockUnit))
                 : std::string("Cargo Trade"));
}

void CargoTradeScreen::RefreshTradingShipLabel() {
    // A unit may have no component holder and so no ship name; the plain title is used then.
    const Ref<UnitComponentHolder> ship = DockedUnit ? DockedUnit->GetComponents() : nullptr;
    TradingShipLabel->SetText(ship ? Format("\"{0}\" Cargo", ship->GetShipName()) : std::string("Ship Cargo"));
}

// The price for a single item, with -1 for no deal. These one-argument forms serve as sort keys,
// while the longer ones let the item screen ask for a given quantity.
int CargoTradeScreen::GetBuyPrice(Ref<CargoClass> cargoClass) const {
    int price = -1;
    return GetBuyPrice(cargoClass, 1, price) ? price : -1;
}

int CargoTradeScreen::GetSellPrice(Ref<CargoClass> cargoClass) const {
    int price = -1;
    return GetSellPrice(cargoClass, 1, price) ? price : -1;
}

// Adds the local player's faction and this screen's dock unit, so callers need to know only the
// cargo and the quantity.
bool CargoTradeScreen::GetBuyPrice(Ref<CargoClass> cargoClass, int quantity, int& price) const {
    return CargoTradeHelper::GetBuyPrice(EngineKVO::Instance()->GetLocalFaction(), DockUnit, cargoClass, quantity,
                                         price);
}

bool CargoTradeScreen::GetSellPrice(Ref<CargoClass> cargoClass, int quantity, int& price) const {
    return CargoTradeHelper::GetSellPrice(EngineKVO::Instance()->GetLocalFaction(), DockUnit, cargoClass, quantity,
                                          price);
}

// Classes that are not equipment count as compatible with any ship. Equipment needs a component
// that accepts it, so without a unit or its components the answer is false. A null class throws,
// so callers test it first.
bool CargoTradeScreen::IsCargoClassCompatible(Ref<CargoClass> cargoClass) const {
    if (!cargoClass) throw std::invalid_argument("cargoClass");
    if (!cargoClass->IsEquipment) return true;
    const Ref<UnitComponentHolder> components = DockedUnit ? DockedUnit->GetComponents() : nullptr;
    return components && components->IsCargoClassCompatibleWithAnyComponent(*cargoClass);
}

// The compatibility toggle affects equipment only and is applied before the type filter. With the
// filter on Cargo equipment is excluded either way.
bool CargoTradeScreen::PassesFilter(const CargoClass& cargoClass) const {
    if (cargoClass.IsEquipment && ShowCompatibleAmmoOnlyToggle->IsOn() && !IsCargoClassCompatible(&cargoClass))
        return false;
    switch (CargoTypeFilter) {
        case TraderFilterCargoType::Cargo: return !cargoClass.IsEquipment;
        case TraderFilterCargoType::Ammo: return cargoClass.IsEquipment;
        case TraderFilterCargoType::All: break;
    }
    return true;
}

// Steps through the rows as the list holds them, so the item screen follows the market's filter
// and sorting. Null means that there are no rows or that the current class is not among them.
Ref<CargoClass> CargoTradeScreen::SwitchCargo(Ref<CargoClass> current, int step) const {
    const TradeItemListUI::Items rows = ItemList->GetActiveItems();
    if (rows.empty()) return nullptr;
    const auto at = std::find(rows.begin(), rows.end(), current);
    if (at == rows.end()) return nullptr;
    // The step wraps round at either end of the rows; the bounds test after it keeps an index
    // outside them from being used.
    const int index = Maths::WrapValue(static_cast<int>(at - rows.begin()) + step, 0, static_cast<int>(rows.size()));
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
}

// The same column reverses the direction, while a new column keeps the present one. From Name with
// direction 1, a click on Name gives -1, and a click on a price column then sorts that column with
// -1 too.
void CargoTradeScreen::SortItems(SortPriceMode sortMode) {
    if (sortMode == SortMode)
        SortDirection = -SortDirection;
    else
        SortMode = sortMode;
    Refresh();
    // Must follow the change of SortMode and SortDirection, which decide the header and the icon.
    PositionFilterGraphic();
}

// Finds the header registered for the current sort mode and lets it take the arrow. An
// unregistered column still sorts; only the arrow does not move.
void CargoTradeScreen::PositionFilterGraphic() {
    const auto header = columnHeaders.find(SortMode);
    if (header == columnHeaders.end() || !header->second) {
        Log::Warning("Could not find column header: {0}",
                     NamesOf(SortMode).NameOf(static_cast<int64_t>(SortMode), false));
        return;
    }
    header->second->PositionFilterGraphic();
}

// The text is built from the enumerator's name, so renaming a filter value changes what the player
// reads.
void CargoTradeScreen::RefreshFilterLabel() {
    if (FilterModeLabel)
        FilterModeLabel->SetText("Showing " +
                                 NamesOf(CargoTypeFilter).NameOf(static_cast<int64_t>(CargoTypeFilter), false));
}

void CargoTradeScreen::ChangeFilterMode() {
    // Cycles through the three filter kinds that PassesFilter handles; a further kind would need
    // the 3 raised as well.
    CargoTypeFilter = static_cast<TraderFilterCargoType>(Maths::WrapValue(static_cast<int>(CargoTypeFilter) + 1, 0, 3));
    RefreshFilterLabel();
    Refresh();
    // The set of rows has changed, so the old scroll position no longer points at the same cargo.
    ItemList->ResetScrollPosition();
}

// The new value is not needed as an argument, because PassesFilter reads the toggle while the list
// is rebuilt.
void CargoTradeScreen::ShowCompatibleAmmoOnlyToggleValueChanged(bool) {
    Refresh();
    ItemList->ResetScrollPosition();
}

// Explains the warning that refresh shows for a trader below LowTraderCredits. It informs only;
// whether a sale goes through is decided when it is made.
void CargoTradeScreen::CargoTradeWarningButtonClick() {
    UIController::Instance()->ShowMessageBox(
        "The trader is currently low on credits - it may not be possible to sell to the trader at this time",
        MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning, "Low trader credits");
}
