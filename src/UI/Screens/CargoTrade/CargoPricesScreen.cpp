/*
 * Lists who buys and who sells a chosen cargo, and can send the player's ship to dock at one of
 * them. Choosing a cargo in the side list sets the screen's cargoClass, and both grids then gather
 * their rows from the engine's traders for that class. Choosing a row in either grid sets
 * selectedLocation, which update hands to the dock button. Row records hold the price, stock text
 * and distance found at gathering, and the list items only draw them. A timer in update redraws
 * the visible rows, or gathers again once a listed trader is gone.
 */
#include "UI/Screens/CargoTrade/CargoPricesScreen.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/Controls/Units/UnitPathIconsDisplay.h"
#include "UI/ScreenNavigatorExtensions.h"

// TradePricesUI may stay unset, since OnRefreshing looks the screen up among the parents.
DESCRIBE(CargoPriceItemList) {
    schema.Fields(FIELD(TradePricesUI), FIELD(TradeType), FIELD(SortMode), FIELD(SortDirection));
}
DESCRIBE(CargoPriceListItem) {
    schema.Fields(REQUIRED(SectorLabel), REQUIRED(QuantityLabel), REQUIRED(LocationLabel), REQUIRED(PriceLabel),
                  REQUIRED(unitPathIconsDisplay), FIELD(ShortLocationName));
}
DESCRIBE(CargoPriceTypeList) {}
DESCRIBE(CargoPriceTypeListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(Icon), FIELD(TextColorWithPrice), FIELD(TextColorWithoutPrices));
}
DESCRIBE(OrderShipDockAtButtonController) { schema.Fields(REQUIRED(Button)).Actions(ACTION(ButtonClick)); }
// The code below dereferences the REQUIRED parts without a null check, while the plain fields are
// settings with defaults in the class.
DESCRIBE(CargoPricesScreen) {
    schema
        .Fields(FIELD(IncludeEquipment), FIELD(RefreshPriceListInterval), REQUIRED(CargoTypeList), REQUIRED(BuyersGrid),
                REQUIRED(SellersGrid), REQUIRED(SelectedDockContextButton), REQUIRED(DockOrderButton),
                REQUIRED(SelectedCargoClassRoot), REQUIRED(CargoIconImage), REQUIRED(CargoClassLabel),
                REQUIRED(CargoClassInfoLabel), REQUIRED(CargoInfoButton))
        .Actions(ACTION(CargoInfoButtonClick));
}

namespace {

// Rows without a known route sort as this far away.
constexpr int UnknownJumps = 999;

Ref<Faction> LocalFaction() { return EngineKVO::Instance()->GetLocalFaction(); }

// Null covers both a missing trader and a trader without a unit, so callers need a single test.
Ref<Unit> UnitOf(const CargoPriceData& row) { return row.Trader ? row.Trader->GetUnit() : nullptr; }

}  // namespace

// The grids

CargoPriceItemList::Items CargoPriceItemList::GetTraders(Ref<CargoClass> cargoClass) const {
    Items rows;
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> local = engine.GetLocalFaction();
    // Discovery, distance and price are all judged for the local faction, so without it or its
    // intel the list is empty.
    if (!cargoClass || !local || !local->Intel) return rows;
    const Ref<Unit> playerUnit = engine.GetPlayerUnit();
    const Ref<Sector> here = playerUnit ? playerUnit->GetSector() : nullptr;
    for (const Ref<CargoTrader>& trader : engine.Traders) {
        const Ref<Unit> unit = trader ? trader->GetUnit() : nullptr;
        // Discovery comes from the faction's intel, so a trader the player has not found yet never
        // shows up here.
        if (!unit || !unit->CalculateIsValidAndNotDestroyed() || !local->Intel->IsUnitDiscoveredOrOwned(unit) ||
            !unit->IsDockable())
            continue;
        // TradeType is the trader's side: Buy keeps those that buy the cargo, anything else those
        // that sell it.
        if (TradeType == ::TradeType::Buy ? !trader->IsBuyerOf(*cargoClass) : !trader->IsSellerOf(*cargoClass))
            continue;
        auto row = std::make_shared<CargoPriceData>();
        row->Trader = trader;
        row->QuantityAvailableText =
            trader->HasInfiniteOf(*cargoClass)
                ? std::string(TextFormattingHelper::UnlimitedCargoText)
                : TextFormattingHelper::FormatCargoAmount(UnitExtensions::GetCargoCountOf(*unit, *cargoClass));
        // The price asked for is that of a single item, whatever amount the trader has.
        row->Price = trader->GetPrice(*cargoClass, local, TradeType, 1);
        // A negative count means no known route, or no player sector to measure from. GateDist
        // then stays empty instead of holding a number that looks like a distance.
        const int jumps = here ? local->Intel->GetMinSectorJumpCount(here, unit->GetSector()) : -1;
        if (jumps >= 0) row->GateDist = jumps;
        rows.push_back(std::move(row));
    }
    const bool ascending = SortDirection == 1;
    const auto before = [&](const std::shared_ptr<CargoPriceData>& a, const std::shared_ptr<CargoPriceData>& b) {
        // Distance mode puts rows without a route at UnknownJumps, so they come last when
        // ascending and first when descending.
        if (SortMode == CargoPriceSortMode::GateDist) {
            const int x = a->GateDist.value_or(UnknownJumps), y = b->GateDist.value_or(UnknownJumps);
            return ascending ? x < y : x > y;
        }
        // In price mode the direction applies only to the prices: rows with a route come first
        // either way, then rows with a price. Ascending, a price of 40 at 5 jumps precedes 50 at 2
        // jumps, and a price of 10 without a route comes after both.
        if (a->GateDist.has_value() != b->GateDist.has_value()) return a->GateDist.has_value();
        if (a->Price.has_value() != b->Price.has_value()) return a->Price.has_value();
        // Both rows lack a price here, so they count as equal; std::stable_sort needs a strict
        // order and leaves them as gathered.
        if (!a->Price) return false;
        return ascending ? *a->Price < *b->Price : *a->Price > *b->Price;
    };
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Checks the records from the last gathering, since a unit can be destroyed while its row is still
// listed.
bool CargoPriceItemList::HasLostATrader() const {
    for (const auto& row : GetActiveItems()) {
        const Ref<Unit> unit = row ? UnitOf(*row) : nullptr;
        if (!unit || !unit->CalculateIsValidAndNotDestroyed()) return true;
    }
    return false;
}

void CargoPriceItemList::OnRefreshing() {
    // The rows are set before the base class refreshes, so it works on the new ones. Without a
    // screen or a cargo the old rows stay.
    if (!TradePricesUI) TradePricesUI = GetComponentInParent<CargoPricesScreen>();
    // A trader still listed keeps its row's record, so that a finger on it goes on to choose it when another is lost.
    if (TradePricesUI && TradePricesUI->cargoClass)
        SetItems(KeepListedRecords(
            GetTraders(TradePricesUI->cargoClass),
            [](const CargoPriceData& listed, const CargoPriceData& row) { return listed.Trader == row.Trader; }));
    ScrollList::OnRefreshing();
}

// Without a route the name is followed by a dash, at 3 jumps by a 3, and at 0 jumps, in the
// player's own sector, it stands alone.
std::string CargoPriceListItem::GetSectorNameAndDistance(const std::string& sectorName, std::optional<int> gateDist) {
    if (!gateDist) return sectorName + " (<sprite index= 0> -)";
    if (*gateDist > 0) return Format("{0} (<sprite index= 0> {1})", sectorName, *gateDist);
    return sectorName;
}

void CargoPriceListItem::Refresh() {
    const Ref<Unit> unit = Item ? UnitOf(*Item) : nullptr;
    if (!unit) return;
    // The price label needs the list for its trade side and its screen; the other labels need only
    // the record.
    const Ref<CargoPriceItemList> list = GetParentListBase().As<CargoPriceItemList>();
    SectorLabel->SetText(
        GetSectorNameAndDistance(unit->GetSector() ? unit->GetSector()->Name : std::string("-"), Item->GateDist));
    QuantityLabel->SetText(Item->QuantityAvailableText);
    RefreshLocationLabelText();
    if (list) RefreshPriceLabel(*list);
    unitPathIconsDisplay->SetUnit(unit);
}

void CargoPriceListItem::RefreshLocationLabelText() {
    const Ref<Unit> unit = UnitOf(*Item);
    std::string text = UnitExtensions::GetFriendlyName(*unit, ShortLocationName);
    // The owner is added in brackets unless the unit already bears the faction's name, which would
    // then show twice.
    if (const Ref<Faction> owner = unit->GetFaction(); owner && unit->UnitName != owner->Name)
        text += Format(" ({0})", owner->GetShortNameElseLong());
    LocationLabel->SetText(text);
    LocationLabel->SetColour(EngineKVO::Instance()->GetFactionHostilityColor(unit->GetFaction(), LocalFaction()));
}

void CargoPriceListItem::RefreshPriceLabel(const CargoPriceItemList& list) {
    const Ref<CargoPricesScreen> screen = list.TradePricesUI;
    // A price of 0 is shown like a missing one, as a white dash.
    if (Item->Price && *Item->Price > 0 && screen && screen->cargoClass) {
        PriceLabel->SetText(TextFormattingHelper::FormatCredits(*Item->Price));
        // The colour is judged from the player's side, the opposite of the trader's: in the list
        // of traders that buy, the player sells.
        const TradeType playerSide = list.TradeType == TradeType::Buy ? TradeType::Sell : TradeType::Buy;
        PriceLabel->SetColour(
            EngineKVO::Instance()->GetPriceColor(playerSide, *screen->cargoClass, static_cast<float>(*Item->Price)));
    } else {
        PriceLabel->SetText("-");
        PriceLabel->SetColour(Colour{1, 1, 1, 1});
    }
}

void CargoPriceTypeListItem::Refresh() {
    if (!Item || !Item->CargoClass) return;
    NameLabel->SetText(Item->CargoClass->ClassName);
    NameLabel->SetColour(Item->HasPrices ? TextColorWithPrice : TextColorWithoutPrices);
    Icon->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item->CargoClass));
}

// The dock order

void OrderShipDockAtButtonController::OnCreated() { Button->Clicked.Subscribe(*this, &Self::ButtonClick); }

// Asked again on each update, because the player's ship, the target and the loading state can all
// change while the button is shown.
void OrderShipDockAtButtonController::OnUpdate() { Button->SetInteractable(CanOrderMoveToTarget()); }

bool OrderShipDockAtButtonController::CanOrderMoveToTarget() const {
    if (!EngineKVO::LoadedAndReady()) return false;  // a game is being loaded under the screen
    const Ref<Unit> playerUnit = EngineKVO::Instance()->GetPlayerUnit();
    return playerUnit && TargetUnit && OrdersHelper::CanOrderDockAtTarget(playerUnit, TargetUnit);
}

void OrderShipDockAtButtonController::ButtonClick() {
    // The button's state dates from its last update, so the conditions are tested again. This also
    // guarantees the player unit that the next line dereferences.
    if (!CanOrderMoveToTarget()) return;
    Fleet& fleet = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*EngineKVO::Instance()->GetPlayerUnit());
    // The order goes to a fleet, so the ship must first have a pilot and a fleet, which the line
    // above finds or creates.
    OrdersHelper::OrderDockAtTarget(fleet, TargetUnit, false);
    // The screen stays as it was, so the player is told that the ship is on its way, in a line short enough for a
    // title bar.
    if (fleet.GetActiveOrder())
        Notices::Show("Autopilot: docking at " + UnitExtensions::GetFriendlyNameForLocalFaction(*TargetUnit, true));
}

// The screen

CargoPriceTypeList::Items CargoPricesScreen::GetCargoPriceTypeDataItems() const {
    std::vector<Ref<CargoClass>> classes;
    // Reserved classes are left out in any case. The others are listed if traded, or regardless of
    // that when IncludeEquipment is set.
    for (const Ref<CargoClass>& cargo : EngineKVO::Instance()->GetCargoClasses())
        if (cargo && !cargo->IsReserved && (cargo->IsTraded || IncludeEquipment)) classes.push_back(cargo);
    // Sorts into groups, by name within each: plain goods, then equipment that cannot be deployed,
    // then the deployables, with those that are equipment at the very end.
    std::stable_sort(classes.begin(), classes.end(), [](const Ref<CargoClass>& a, const Ref<CargoClass>& b) {
        if (a->IsDeployable != b->IsDeployable) return !a->IsDeployable;
        if (a->IsEquipment != b->IsEquipment) return !a->IsEquipment;
        return a->ClassName < b->ClassName;
    });
    CargoPriceTypeList::Items items;
    for (const Ref<CargoClass>& cargo : classes)
        items.push_back(std::make_shared<CargoPriceTypeData>(CargoPriceTypeData{cargo, true}));
    return items;
}

void CargoPricesScreen::RefreshSelectableCargoTypes() { CargoTypeList->SetItems(GetCargoPriceTypeDataItems()); }

void CargoPricesScreen::awake() {
    EngineScreen::awake();
    CargoInfoButton->Clicked.Subscribe(*this, &Self::CargoInfoButtonClick);
    // The side list is filled before its handler is subscribed, so a selection made during filling
    // cannot replace the cargoClass set by the opener.
    RefreshSelectableCargoTypes();
    CargoTypeList->SelectedItemChanged.Subscribe(*this,
                                                 [this](auto&, auto, const std::shared_ptr<CargoPriceTypeData>& item) {
                                                     // The chosen dock belongs to the previous cargo's
                                                     // rows, so it is dropped before the grids are
                                                     // gathered for the new one.
                                                     SetSelectedLocation(nullptr);
                                                     cargoClass = item ? item->CargoClass : nullptr;
                                                     RefreshCurrentCargoClassDisplay();
                                                     ResetScrollPositions();
                                                 });
    BuyersGrid->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, const auto& row) { OnGridSelection(*BuyersGrid, row); });
    SellersGrid->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, const auto& row) { OnGridSelection(*SellersGrid, row); });
}

// Keeps at most one row chosen across the two grids. A null row is ignored, so emptying one grid's
// selection does not wipe the location just chosen in the other.
void CargoPricesScreen::OnGridSelection(CargoPriceItemList& grid, const std::shared_ptr<CargoPriceData>& row) {
    if (!row) return;
    CargoPriceItemList& other = &grid == BuyersGrid.Get() ? *SellersGrid : *BuyersGrid;
    other.ClearSelection();
    SetSelectedLocation(UnitOf(*row));
}

// The context button is told at once; the dock button picks the unit up from selectedLocation in
// update.
void CargoPricesScreen::SetSelectedLocation(Ref<Unit> unit) {
    selectedLocation = unit;
    SelectedDockContextButton->SetUnit(unit);
}

void CargoPricesScreen::refresh() {
    EngineScreen::refresh();
    // The order matters: a class must be settled before the side list can be matched to it and the
    // grids gathered for it.
    SelectCargoClassIfNull();
    SyncTypeListSelectedItem();
    RefreshCurrentCargoClassDisplay();
}

void CargoPricesScreen::SelectCargoClassIfNull() {
    if (cargoClass) return;
    const CargoPriceTypeList::Items items = CargoTypeList->GetActiveItems();
    if (!items.empty()) cargoClass = items.front()->CargoClass;
}

// Moves the side list's highlight to a class set from outside. It does nothing when the list has
// no selection, when the highlight already matches, or when the class is not listed.
void CargoPricesScreen::SyncTypeListSelectedItem() {
    const auto selected = CargoTypeList->GetFirstSelectedItem();
    if (!cargoClass || !selected || selected->CargoClass == cargoClass) return;
    for (const auto& item : CargoTypeList->GetActiveItems()) {
        if (item->CargoClass != cargoClass) continue;
        CargoTypeList->SetFirstSelectedItem(item);
        CargoTypeList->ScrollToSelected();
        return;
    }
}

void CargoPricesScreen::RefreshCurrentCargoClassDisplay() {
    // Without a class the whole detail block is hidden and the grids are left alone.
    SelectedCargoClassRoot->SetActive(static_cast<bool>(cargoClass));
    if (!cargoClass) return;
    CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(cargoClass));
    CargoClassLabel->SetText(cargoClass->ClassName);
    CargoClassInfoLabel->SetText(cargoClass->GetShortNameIfAssigned() + " Info");
    RefreshPriceLists();
}

void CargoPricesScreen::CargoInfoButtonClick() {
    if (cargoClass) ScreenNavigatorExtensions::ShowCargoInfoScreen(cargoClass);
}

void CargoPricesScreen::RefreshPriceLists() {
    BuyersGrid->Refresh();
    SellersGrid->Refresh();
}

void CargoPricesScreen::RefreshPriceListsActiveItems() {
    // A trader destroyed since the last gathering would be drawn through a missing unit: gather again instead.
    if (BuyersGrid->HasLostATrader() || SellersGrid->HasLostATrader()) {
        // A destroyed unit must also leave the selection, or both dock buttons would go on
        // pointing at it.
        if (selectedLocation && !selectedLocation->CalculateIsValidAndNotDestroyed()) SetSelectedLocation(nullptr);
        RefreshPriceLists();
        return;
    }
    // The records are not rebuilt here, so prices and distances stay as last gathered, while names
    // and owner colours are read from the units again.
    BuyersGrid->RefreshVisibleItems();
    SellersGrid->RefreshVisibleItems();
}

void CargoPricesScreen::RefreshPriceListsPeriodically() {
    if (Time::Now() <= nextRefreshPriceListsTime) return;
    // The next time is set even when no cargo is chosen. With an interval of 3, a pass at 10 holds
    // off the next until the clock is beyond 13.
    nextRefreshPriceListsTime = Time::Now() + RefreshPriceListInterval;
    if (cargoClass) RefreshPriceListsActiveItems();
}

void CargoPricesScreen::ResetScrollPositions() {
    BuyersGrid->ResetScrollPosition();
    SellersGrid->ResetScrollPosition();
}

void CargoPricesScreen::update() {
    EngineScreen::update();
    // Copied on every update, so whichever path changed the selection, the dock button follows
    // without being told.
    DockOrderButton->TargetUnit = selectedLocation;
    RefreshPriceListsPeriodically();
}
