/*
 * Lists what a ship dealer sells, together with the player's own variants of the series it stocks,
 * and leads from a row to the buy screen. GetItems builds and sorts the offers, SetItems gives
 * them to the list, and each row finds its way back to the screen through its parent list to learn
 * the dealer's faction. Switching a row on stores the offer in buyingItem, which NavigateToBuyShip
 * takes out again. The variant buttons work from the same offers and from the saved designs.
 */
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "Math/Maths.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/Screens/ShipTrade/ShipTraderItemWrapper.h"
#include "UI/UIController.h"
#include "Utils/CollectionStepping.h"

DESCRIBE(ShipTradeItemListUI) { schema.Fields(FIELD(ShipTradeUI)); }
DESCRIBE(ShipTradeItemUI) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(DescriptionLabel), REQUIRED(CostLabel), REQUIRED(ClassLabel),
                  REQUIRED(ShipImage));
}
DESCRIBE(ShipTradeScreen) {
    schema.Fields(REQUIRED(ItemList), REQUIRED(CreateNewVariantButton), REQUIRED(ManageVariantsButton));
}

namespace {

Ref<Faction> PlayerFaction() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : Ref<Faction>();
}

// Classes without a series count as order 0, so they sort level with a series whose DisplayOrder
// is 0.
int SeriesOrder(const ShipOffer& offer) {
    return offer->UnitClass->unitSeries ? offer->UnitClass->unitSeries->DisplayOrder : 0;
}

}  // namespace

// Null when the row sits in another kind of list or the list has no screen yet; the callers then
// price without a dealer faction or ignore the tap.
Ref<ShipTradeScreen> ShipTradeItemUI::GetShipTradeUI() const {
    const Ref<ShipTradeItemListUI> list = GetParentList().As<ShipTradeItemListUI>();
    return list ? list->ShipTradeUI : Ref<ShipTradeScreen>();
}

// Item must be set before this is called. Refresh and Tick both test it first.
int ShipTradeItemUI::GetCost() const {
    const Ref<ShipTradeScreen> screen = GetShipTradeUI();
    return Item->GetCost(screen ? screen->GetShipTraderFaction() : Ref<Faction>(), PlayerFaction());
}

void ShipTradeItemUI::Refresh() {
    ScrollListItem::Refresh();
    // An offer without a class only has its name cleared; the remaining labels and the picture are
    // left as they are.
    if (!Item || !Item->UnitClass) {
        NameLabel->SetText("");
        return;
    }
    if (const Ref<EngineKVO> engine = EngineKVO::Instance(); engine && engine->engineResources)
        ShipImage->SetSprite(engine->engineResources->GetUnitClassRenderSpriteOrDefault(*Item->UnitClass));
    NameLabel->SetText(Item->GetClassAndSeriesName());
    DescriptionLabel->SetText(Item->GetDescription());
    RefreshCostLabel();
    RefreshAffordableLabelColor();
    RefreshClassLabel();
}

void ShipTradeItemUI::RefreshCostLabel() { CostLabel->SetText(TextFormattingHelper::FormatCredits(GetCost(), true)); }

void ShipTradeItemUI::RefreshAffordableLabelColor() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const bool affordable = engine && engine->GetLocalPlayer() && engine->GetLocalPlayer()->GetCredits() >= GetCost();
    const GameSettings& settings = GameSettings::Current();
    CostLabel->SetColour(affordable ? settings.AffordableColor : settings.UnaffordableColor);
}

// Only ordinary ships have a class worth naming; containers and the like leave it empty.
void ShipTradeItemUI::RefreshClassLabel() {
    const UnitClass& unitClass = *Item->UnitClass;
    const bool named = unitClass.shipType == ShipType::Normal && unitClass.UnitPrefab;
    ClassLabel->SetText(named ? ShipBuyScreen::GetUnitClassification(*unitClass.UnitPrefab) : "");
}

// Repeats only the parts that can change while the list is open: the price, which depends on the
// two factions, and its colour, which depends on the player's credits.
void ShipTradeItemUI::Tick() {
    if (!Item || !Item->UnitClass) return;
    RefreshCostLabel();
    RefreshAffordableLabelColor();
}

void ShipTradeItemUI::OnToggleValueOn() {
    if (const Ref<ShipTradeScreen> screen = GetShipTradeUI(); screen && Item) screen->AttemptToBuyShip(Item);
}

Ref<UnitShipTrader> ShipTradeScreen::GetShipTrader() const {
    return ShipTraderUnit ? ShipTraderUnit->GetShipTrader() : Ref<UnitShipTrader>();
}
Ref<Faction> ShipTradeScreen::GetShipTraderFaction() const {
    return ShipTraderUnit ? ShipTraderUnit->GetFaction() : Ref<Faction>();
}

void ShipTradeScreen::awake() {
    EngineScreen::awake();
    // A link already set on the list is kept. Without any link the rows could not reach the
    // dealer's faction or open the buy screen.
    if (!ItemList->ShipTradeUI) ItemList->ShipTradeUI = *this;
    CreateNewVariantButton->Clicked.Subscribe(*this, &Self::CreateNewVariantButtonClick);
    ManageVariantsButton->Clicked.Subscribe(*this, &Self::ManageVariantsButtonClick);
}

void ShipTradeScreen::refresh() {
    EngineScreen::refresh();
    // Without a trader the list keeps whatever it held.
    if (GetShipTrader()) SetItems();
}

void ShipTradeScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    // Refreshes in both directions of navigation, since a purchase or a new variant may have
    // changed things while another screen was on top.
    Refresh();
}

std::vector<ShipOffer> ShipTradeScreen::GetItems() const {
    std::vector<ShipOffer> offers;
    const Ref<UnitShipTrader> trader = GetShipTrader();
    if (trader) {
        // Acts on the trader itself, although this method is const for the screen.
        trader->TrimDuplicates();
        // Loops over a copy, so a change to the trader's own list during the loop cannot upset the
        // iteration.
        for (const UnitShipTraderItem& item : std::vector(trader->GetShipItems())) {
            if (!item.unitClass) {
                Log::Error("UnitShipTraderItem has no UnitClass: {0}", trader->GetObject().GetName());
                continue;
            }
            if (!item.unitClass->IsUsable || item.unitClass->IsBarebonesShip() || !item.unitClass->UnitPrefab) continue;
            offers.push_back(ShipTraderItemWrapper::FromShipTraderItem(item));
        }
        try {
            // Runs after the stock offers because each variant is matched against them. If the
            // designs cannot be loaded, the error is logged and the stock offers are still shown.
            for (const CustomUnitVariant& variant : CustomUnitVariantIO::LoadCustomVariantShips(true)) {
                // A variant is listed only if the dealer already offers its series. Variants added
                // earlier in the loop are searched too, but they passed the same test and so bring
                // in no new series.
                const bool seriesSold = std::ranges::any_of(offers, [&](const ShipOffer& offer) {
                    return offer->UnitClass->IsUsable && variant.unitClass &&
                           offer->UnitClass->unitSeries == variant.unitClass->unitSeries;
                });
                if (seriesSold) offers.push_back(ShipTraderItemWrapper::FromCustomVariant(variant));
            }
        } catch (const std::exception& error) {
            Log::Error("Failed to load custom unit variants: {0}", error.what());
        }
    }
    const Ref<Faction> seller = GetShipTraderFaction();
    const Ref<Faction> buyer = PlayerFaction();
    std::vector<std::pair<int, int>> keys;
    // Each price is worked out once here instead of again in every comparison of the sort.
    for (const ShipOffer& offer : offers) keys.emplace_back(SeriesOrder(offer), offer->GetCost(seller, buyer));
    std::vector<size_t> order(offers.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts positions, not offers: pairs compare by series order first and by cost second. Keys
    // (1,500), (0,900) and (1,300) give the order 1, 2, 0. Equal keys keep their earlier order, so
    // stock offers stay ahead of variants.
    std::ranges::stable_sort(order, {}, [&](size_t i) { return keys[i]; });
    std::vector<ShipOffer> sorted;
    for (size_t i : order) sorted.push_back(offers[i]);
    return sorted;
}

void ShipTradeScreen::SetItems() { ItemList->SetItems(GetItems()); }

void ShipTradeScreen::AttemptToBuyShip(const ShipOffer& offer) {
    buyingItem = offer;
    NavigateToBuyShip();
}

void ShipTradeScreen::NavigateToBuyShip() {
    // Empties buyingItem while reading it, so a second call without a new choice does nothing.
    const ShipOffer offer = std::exchange(buyingItem, {});
    if (offer) ScreenNavigatorExtensions::ShowBuyShipScreen(ShipTraderUnit, offer, OnShipBoughtHandler);
}

// Steps through the list's active items, so it follows the order on screen. An empty list gives an
// empty offer, which callers must expect.
ShipOffer ShipTradeScreen::ChangeShip(const ShipOffer& current, int change) const {
    const std::vector<ShipOffer> items = ItemList->GetActiveItems();
    if (items.empty()) return {};
    return CollectionExtensions::StepFrom(items, current, change);
}

void ShipTradeScreen::ManageVariantsButtonClick() {
    try {
        // The designs are loaded only to learn whether there are any; the result is not passed to
        // the next screen.
        if (!CustomUnitVariantIO::LoadCustomVariantShips(true).empty())
            return ScreenNavigatorExtensions::ShowManageCustomUnitVariantsScreen();
    } catch (const IOError&) {
        // The player may have designs that cannot be looked at: the designs screen says why, where "You have not
        // created any variants" would be untrue.
        return ScreenNavigatorExtensions::ShowManageCustomUnitVariantsScreen();
    }
    // Held for the callback, which runs once the player has answered and by then may find the
    // screen gone.
    const Ref<ShipTradeScreen> self = *this;
    UIController::Instance()->ShowMessageBox(
        "You have not created any variants. Create one now?", MessageBoxButtons::OkCancel,
        [self](MessageBoxScreen&, MessageBoxResult result) {
            if (self && result == MessageBoxResult::Ok) self->CreateNewVariant();
        },
        MessageBoxIcon::Question);
}

void ShipTradeScreen::CreateNewVariant() {
    std::vector<Ref<UnitClass>> classes;
    // Offers without a ShipTraderItem are left out, so the wizard is given the classes of the
    // dealer's stock items.
    for (const ShipOffer& offer : ItemList->GetActiveItems())
        if (offer && offer->ShipTraderItem) classes.push_back(offer->UnitClass);
    ScreenNavigatorExtensions::ShowCreateShipVariantWizard(classes);
}
