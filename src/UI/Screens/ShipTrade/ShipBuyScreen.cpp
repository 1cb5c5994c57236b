/*
 * Runs a purchase from one dealer's offer, from the displayed price to the finished ships.
 * ShipTraderUnit and CurrentItem are the shared inputs, and nearly every method starts from them.
 * update keeps buttons, toggles and the cost colour in step with the player's credits and the free
 * bays, while RefreshCurentItemData rewrites texts and picture when the offer or quantity changes.
 * A click goes through TryBuy, which checks the hangar, then TryBuyInternal, which checks the
 * credits, and then Buy, which pays, spawns, places and reports the ships.
 */
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/ShipType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/ShipTrade/ShipTraderItemWrapper.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/UIController.h"

DESCRIBE(ShipBuyScreen) {
    schema.Fields(REQUIRED(QuantitySlider), REQUIRED(TotalCostText), REQUIRED(ShipDealerText), REQUIRED(ShipImage),
                  REQUIRED(DockShipsToggle), REQUIRED(DockShipsLabel), REQUIRED(CreateFleetToggle), REQUIRED(BuyButton),
                  REQUIRED(BuyAndEnterShipButton), REQUIRED(ShowInfoButton), REQUIRED(CustomizeButton));
}

namespace {

// Gives 0 when there is no engine, player or player faction, so the affordability tests then fail
// for anything with a price above zero.
int PlayerCredits() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && engine->GetLocalPlayer() && engine->GetLocalFaction() ? engine->GetLocalPlayer()->GetCredits() : 0;
}

}  // namespace

// The dealer is the seller, so its Sell price towards the buyer applies. If either faction is
// missing the listed cost is used unchanged, and both routes are then rounded up under the same
// setting.
int ShipBuyScreen::GetItemSaleCostPerUnit(EngineKVO& engine, int saleCost, Ref<Faction> seller, Ref<Faction> buyer) {
    const float price = seller && buyer ? static_cast<float>(seller->GetMarkedUpPriceAfterOpinionChange(
                                              TradeType::Sell, static_cast<float>(saleCost), buyer, 1))
                                        : static_cast<float>(saleCost);
    return Maths::RoundUpToInt(price, engine.EconomySettings->ShipSaleRounding);
}

// Prices by the class's SaleCost alone; the condition and equipment of this particular unit play
// no part.
int ShipBuyScreen::GetItemSaleCostPerUnit(EngineKVO& engine, const Unit& unitForSale, Ref<Faction> seller,
                                          Ref<Faction> buyer) {
    return GetItemSaleCostPerUnit(engine, unitForSale.GetUnitClass()->SaleCost, seller, buyer);
}

std::string ShipBuyScreen::GetUnitClassification(const Unit& unit) {
    // These unit types are named before the station-or-ship test below, which would otherwise turn
    // those that are neither into a dash.
    switch (unit.GetUnitType()) {
        case UnitType::Cargo: return "Cargo";
        case UnitType::Asteroid: return "Asteroid";
        case UnitType::Wormhole: return "Wormhole";
        default: break;
    }
    if (!UnitExtensions::IsStationOrShip(unit)) return "-";
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!unitClass) return "-";
    // Tested ahead of the hull type, so a freighter of any hull size is called just that.
    if (unitClass->IsFreighter) return "Freighter";
    return EnumName(unitClass->HullType);
}

Ref<UnitShipTrader> ShipBuyScreen::GetShipTrader() const {
    return ShipTraderUnit ? ShipTraderUnit->GetShipTrader() : Ref<UnitShipTrader>();
}

// The cast drops the fraction: a slider value of 2.9 buys 2.
int ShipBuyScreen::GetBuyQuantity() const { return static_cast<int>(QuantitySlider->GetValue()); }

int ShipBuyScreen::GetCurrentItemCostPerUnit() const {
    if (!CurrentItem) return 0;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return CurrentItem->GetCost(ShipTraderUnit ? ShipTraderUnit->GetFaction() : Ref<Faction>(),
                                engine ? engine->GetLocalFaction() : Ref<Faction>());
}

// Multiplied in 64 bits because a large order can pass the int limit: 10 ships at 300,000,000 come
// to 3,000,000,000, above 2,147,483,647. The comparison in CanAffordPurchase is then made in 64
// bits too.
int64_t ShipBuyScreen::GetTotalCost() const { return int64_t{GetCurrentItemCostPerUnit()} * GetBuyQuantity(); }
bool ShipBuyScreen::CanAffordPurchase() const { return PlayerCredits() >= GetTotalCost(); }
bool ShipBuyScreen::CanAffordSinglePurchase() const { return PlayerCredits() >= GetCurrentItemCostPerUnit(); }

bool ShipBuyScreen::UnitAbleToDockUnit(Ref<Unit> dockUnit, Ref<Unit> dealer) {
    return dockUnit && dockUnit->IsDockable() && UnitExtensions::HasSameRootUnitAs(*dockUnit, dealer);
}

// Asks for a free bay that suits the hull and for at least as many free bays as ships: 3 ships
// with 2 free bays are refused. A unit without a hangar is refused as well.
bool ShipBuyScreen::CurrentUnitCanDockUnit(Ref<Unit> dockUnit, const UnitClass& unitClass, int quantity) {
    const Ref<UnitHangar> hangar = dockUnit ? UnitExtensions::GetHangar(*dockUnit) : Ref<UnitHangar>();
    return hangar && hangar->GetBestUnoccupiedBay(unitClass.HullType) &&
           static_cast<int>(hangar->GetUnoccupiedBays().size()) >= quantity;
}

bool ShipBuyScreen::AbleToDockNewShip() const {
    return CurrentItem && CurrentUnitCanDockUnit(ShipTraderUnit, *CurrentItem->UnitClass, GetBuyQuantity());
}

void ShipBuyScreen::awake() {
    EngineScreen::awake();
    BuyButton->Clicked.Subscribe(*this, &Self::TryBuyWithoutEnter);
    BuyAndEnterShipButton->Clicked.Subscribe(*this, &Self::TryBuyAndEnter);
    ShowInfoButton->Clicked.Subscribe(*this, &Self::ShowShipInfo);
    CustomizeButton->Clicked.Subscribe(*this, &Self::CustomizeButtonClick);
    // Only texts and picture need rewriting here; the buttons and toggles that depend on the
    // quantity are brought up to date by update.
    QuantitySlider->ValueChanged.Subscribe(*this, [this](float) { RefreshCurentItemData(); });
    DockShipsToggle->GetObject().SetActive(true);
    // Docking is on by default, and it is set without raising the toggle's change event. The buy
    // buttons start disabled until update has found the offer affordable.
    DockShipsToggle->SetOnWithoutNotify(true);
    BuyButton->SetInteractable(false);
    BuyAndEnterShipButton->SetInteractable(false);
}

void ShipBuyScreen::refresh() {
    EngineScreen::refresh();
    RefreshCurentItemData();
}

void ShipBuyScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    // Coming back, for instance from the editor opened by CustomizeButtonClick, may find the
    // offer's variant changed, so name and price are read again.
    if (!navigatedForward) Refresh();
}

void ShipBuyScreen::update() {
    if (!ShipTraderUnit) return;
    const bool affordable = CurrentItem && CanAffordPurchase();
    BuyButton->SetInteractable(affordable);
    // Entering makes sense for one ship only, and only for a class that can be piloted at a place
    // where units may be entered. affordable comes first because it is false without a
    // CurrentItem, which guards the access after it.
    BuyAndEnterShipButton->SetInteractable(
        affordable && GetBuyQuantity() == 1 && CurrentItem->UnitClass->IsPilottable &&
        WorldHelper::CanEnterUnitAtPosition(ShipTraderUnit->GetSector(), ShipTraderUnit->GetSectorPosition()));
    if (!CurrentItem) return;
    const GameSettings& settings = GameSettings::Current();
    TotalCostText->SetColour(affordable ? settings.AffordableColor : settings.UnaffordableColor);
    // The dealer's text speaks of one ship, while the total's colour covers the whole quantity.
    // With 1,500 credits, a price of 1,000 and a quantity of 2, the total is shown as unaffordable
    // but the dealer still asks whether to buy.
    const bool single = CanAffordSinglePurchase();
    // wasAffordable starts empty, which differs from both true and false, so the first pass writes
    // the text. After that it is rewritten only when the player's credits cross the single price.
    if (wasAffordable != single) {
        ShipDealerText->SetText(GetShipDealerText());
        wasAffordable = single;
    }
    const bool canDock = UnitAbleToDockUnit(ShipTraderUnit, ShipTraderUnit) &&
                         CurrentUnitCanDockUnit(ShipTraderUnit, *CurrentItem->UnitClass, GetBuyQuantity());
    DockShipsToggle->SetInteractable(canDock);
    // Switched off as well as disabled, so that TryBuy does not read a docking request that cannot
    // be met. Nothing here switches it on again: after the quantity drops back to what fits, the
    // player has to do so.
    if (!canDock) DockShipsToggle->SetOn(false);
    const bool several = GetBuyQuantity() > 1;
    CreateFleetToggle->SetInteractable(several);
    // A fleet choice left on from a larger quantity would otherwise be passed on for a single
    // ship.
    if (!several) CreateFleetToggle->SetOn(false);
}

std::string ShipBuyScreen::GetItemName() const {
    if (!CurrentItem) return {};
    const UnitClass& unitClass = *CurrentItem->UnitClass;
    // Other ship types get the class and series name alone, without the word "class" and a hull or
    // freighter label.
    if (unitClass.shipType != ShipType::Normal) return unitClass.GetClassAndSeriesName(false);
    return Format("{0} class {1}", CurrentItem->GetClassAndSeriesName(), GetUnitClassification(*unitClass.UnitPrefab));
}

std::string ShipBuyScreen::GetShipDealerText() const {
    if (!CurrentItem) return {};
    const int cost = GetCurrentItemCostPerUnit();
    return Format("The ship dealer is offering the {0} for {1} credits each.", GetItemName(),
                  TextFormattingHelper::FormatCredits(cost, false)) +
           (PlayerCredits() < cost ? "\n\nYou cannot afford this ship" : "\n\nWould you like to buy it?");
}

std::string ShipBuyScreen::GetTotalCostText() const {
    return TextFormattingHelper::FormatCredits(GetTotalCost(), true);
}

Ref<Sprite> ShipBuyScreen::GetShipSprite() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->engineResources) return {};
    if (!CurrentItem) return engine->engineResources->DefaultUnitClassRenderSprite;
    return engine->engineResources->GetUnitClassRenderSpriteOrDefault(*CurrentItem->UnitClass);
}

void ShipBuyScreen::RefreshCurentItemData() {
    DockShipsLabel->SetText(Format("Dock bought ship(s) with {0}",
                                   ShipTraderUnit ? UnitExtensions::GetFriendlyName(*ShipTraderUnit, false) : "-"));
    ShipDealerText->SetText(GetShipDealerText());
    TotalCostText->SetText(GetTotalCostText());
    ShipImage->SetSprite(GetShipSprite());
}

// False does not always mean the end of the matter: when the bays are full a question is shown,
// and the purchase may still follow from its answer.
bool ShipBuyScreen::TryBuy(bool enterShip) {
    if (!CurrentItem || !ShipTraderUnit) return false;
    if (DockShipsToggle->IsOn() && !CurrentUnitCanDockUnit(ShipTraderUnit, *CurrentItem->UnitClass, GetBuyQuantity())) {
        ShowNoFreeHangarsMessagePrompt(enterShip);
        return false;
    }
    return TryBuyInternal(enterShip, DockShipsToggle->IsOn(), CreateFleetToggle->IsOn());
}

void ShipBuyScreen::ShowNoFreeHangarsMessagePrompt(bool enterShip) {
    // The callback runs after this method has returned, so it holds a Ref and tests it before use
    // in case the screen has gone.
    const Ref<ShipBuyScreen> self = *this;
    UIController::Instance()->ShowMessageBox(
        "There are no free hangar bays for the new ship. Undock the ship?", MessageBoxButtons::OkCancel,
        [self, enterShip](MessageBoxScreen&, MessageBoxResult result) {
            // Goes on without docking. The quantity is not captured, so the slider's value at the
            // time of the answer counts, and TryBuyInternal tests the credits against it.
            if (self && result == MessageBoxResult::Ok)
                self->TryBuyInternal(enterShip, false, self->CreateFleetToggle->IsOn());
        },
        MessageBoxIcon::Warning, "Hangar Bays Occupied");
}

bool ShipBuyScreen::TryBuyInternal(bool enterShip, bool dockShips, bool createFleet) {
    // Tested at the moment of buying, since credits can change between the button being enabled
    // and the click or the answer to the question.
    if (!CanAffordPurchase()) {
        UIController::Instance()->ShowInsufficientCreditsMessageBox();
        return false;
    }
    Buy(enterShip, dockShips, createFleet);
    return true;
}

void ShipBuyScreen::Buy(bool enterShip, bool dockShips, bool createFleet) {
    // The dealer or the offer may have gone while a question was open.
    if (!ShipTraderUnit || !ShipTraderUnit->IsValidAndNotDestroyed() || !CurrentItem) return;
    const int quantity = GetBuyQuantity();
    // Fits in an int when TryBuyInternal has just compared it with the player's credits,
    // themselves an int. A caller that goes straight to Buy must make that check itself.
    const int total = static_cast<int>(GetTotalCost());
    Log::Info("Player buying ship for a price of {0}", total);
    RegisterTransaction(total);
    std::vector<Ref<Unit>> newShips;
    for (int i = 0; i < quantity; ++i) {
        const Ref<Unit> ship = SpawnUnit();
        if (!ship) continue;
        // The new ship joins the dealer's sector before it is docked there or placed beside the
        // dealer.
        ship->SetSector(ShipTraderUnit->GetSector());
        const bool docked = dockShips && TryDockBoughtShipLogIfError(*ship, *ShipTraderUnit);
        // Covers both a purchase made without docking and a ship that failed to dock, so a failure
        // leaves it outside the dealer.
        if (!docked) ship->TransformForUndockFrom(*ShipTraderUnit);
        // A class that cannot be piloted does not stay in a bay, even if docking has just
        // succeeded.
        if (!CurrentItem->UnitClass->IsPilottable && ship->GetComponents()) ship->GetComponents()->UndockIfDocked();
        newShips.push_back(ship);
    }
    // The fleet is created at the first ship's position, so this has to wait until the ships have
    // been placed.
    if (createFleet && !newShips.empty())
        OrdersHelper::CreateFleetForUnits(ShipTraderUnit->GetSector(), newShips.front()->GetSectorPosition(), newShips);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (enterShip && !newShips.empty() && engine->GetLocalPerson())
        engine->GetLocalPerson()->SetCurrentUnit(newShips.front());
    // Comes after the player has been put into the ship, because AddMessages stays silent about
    // the ship the player is in.
    AddMessages(newShips);
    if (OnShipBought.HasSubscribers()) OnShipBought(*this, newShips);
    // Last, so that the view is chosen from the player's status after any change of ship.
    GameView::Instance()->SetUIFromPlayerStatus(false);
}

void ShipBuyScreen::RegisterTransaction(int cost) {
    // The cost arrives as a positive number and is negated, which makes the trade a payment by the
    // player.
    EngineKVO::Instance()->RegisterTaxedPlayerTrade(ShipTraderUnit, -static_cast<float>(cost),
                                                    FactionTransactionType::ShipPurchase, {}, CurrentItem->UnitClass,
                                                    GetBuyQuantity());
}

Ref<Unit> ShipBuyScreen::SpawnUnit() {
    const Ref<Unit> ship = Instantiate(*CurrentItem->UnitClass->UnitPrefab);
    ship->Init(true);
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    // Runs before the equipment step, so a custom variant that renames the ship has the final say
    // over the automatic name.
    if (holder) holder->AutoAssignShipName();
    // A variant brings its own components and cargo. The class's default loadout is the
    // alternative, never an addition to it.
    if (CurrentItem->customUnitVariant) {
        CustomUnitVariantHelper::InstallComponentsAddCargoAndRename(*CurrentItem->customUnitVariant, *ship);
    } else if (holder) {
        holder->InstallDefaultComponents(false);
        holder->AddDefaultCargoLoadout();
    }
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine->GetLocalPlayer()) ship->SetFaction(engine->GetLocalPlayer()->GetFaction());
    return ship;
}

// A failure is logged rather than passed on as an error: the ship is already paid for, and Buy
// uses the false result to place it outside.
bool ShipBuyScreen::TryDockBoughtShipLogIfError(Unit& newUnit, Unit& dock) {
    if (newUnit.GetComponents() && newUnit.GetComponents()->TryDockInUnit(dock)) return true;
    Log::Error("Failed to dock bought ship: {0}", newUnit.ToString());
    return false;
}

void ShipBuyScreen::AddMessages(const std::vector<Ref<Unit>>& newShips) {
    // Several ships at once, or a ship the player has just entered, produce no message.
    if (newShips.size() != 1 || !newShips[0] || newShips[0]->IsPlayerCurrentUnit()) return;
    const Unit& ship = *newShips[0];
    const Ref<UIController> ui = UIController::Instance();
    if (!ui || !ui->QuickMsg) return;
    const std::string name = ship.GetComponents() && !ship.GetComponents()->GetShipName().empty()
                                 ? ship.GetComponents()->GetShipName()
                                 : ship.UnitName;
    if (const Ref<Unit> dock = UnitExtensions::GetDockUnit(ship))
        ui->QuickMsg->AddMessage(
            Format("\"{0}\" in Docking Bay of \"{1}\"", name, UnitExtensions::GetFriendlyName(*dock, false)));
    else
        ui->QuickMsg->AddMessage(
            Format("Your \"{0}\" is outside the station", ship.GetUnitClass()->GetClassAndSeriesName(false)));
}

void ShipBuyScreen::ShowShipInfo() {
    if (CurrentItem && CurrentItem->UnitClass && CurrentItem->UnitClass->UnitPrefab)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*CurrentItem->UnitClass->UnitPrefab);
}

void ShipBuyScreen::CustomizeButtonClick() {
    if (!CurrentItem) return;
    // The first customisation of a stock offer starts from a variant made out of its class; later
    // ones continue from the variant already attached.
    if (!CurrentItem->customUnitVariant)
        CurrentItem->customUnitVariant =
            std::make_shared<CustomUnitVariant>(CustomUnitVariantHelper::CreateFromUnitClass(*CurrentItem->UnitClass));
    // Copies the variant, so edits do not reach any other holder of the earlier object. The offer
    // keeps the same copy that it hands to the editor, and SpawnUnit equips new ships from the
    // offer's variant.
    CurrentItem->customUnitVariant = std::make_shared<CustomUnitVariant>(*CurrentItem->customUnitVariant);
    ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(
        CurrentItem->customUnitVariant, true, "",
        [](CreateUnitVariantScreen& editor) { editor.TransientVariant = true; });
}
