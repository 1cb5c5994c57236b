/*
 * Prices the player's current ship for the station it is docked at and carries out the sale.
 * refresh picks the ship, stores it with its price and writes the offer; ConfirmSale later works
 * from those two stored values. GetTradeInCost is static and keeps no state, so a ship can be
 * priced without opening the screen. The sale pays first, then moves the player out, then destroys
 * the ship, and that order matters.
 */
#include "UI/Screens/ShipTrade/SellShipScreen.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(SellShipScreen) { schema.Fields(REQUIRED(SellShipLabel), REQUIRED(ShipImage), REQUIRED(ConfirmSaleButton)); }

int SellShipScreen::GetTradeInCost(EngineKVO& engine, Ref<Unit> unitBeingSold, Ref<Faction> seller,
                                   Ref<Faction> buyer) {
    if (!unitBeingSold) return 0;
    const int value = unitBeingSold->CalculateCurrentMoneyValue(true, true);
    // The dealer's faction is the buyer here, so its Buy price towards the seller applies. With no
    // buyer faction the ship's plain value is used.
    const float price = buyer ? static_cast<float>(buyer->GetMarkedUpPriceAfterOpinionChange(
                                    TradeType::Buy, static_cast<float>(value), seller, 1))
                              : static_cast<float>(value);
    // Rounds up, which when selling is in the player's favour.
    return Maths::RoundUpToInt(price, engine.EconomySettings->ShipSaleRounding);
}

void SellShipScreen::awake() {
    EngineScreen::awake();
    ConfirmSaleButton->Clicked.Subscribe(*this, &Self::ConfirmSale);
}

void SellShipScreen::refresh() {
    EngineScreen::refresh();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<DockUI> dockUI = GetDockUI();
    if (!engine || !dockUI || !dockUI->GetPlayerDockUnit()) return;
    const Ref<Unit> dock = dockUI->GetPlayerDockUnit();
    const Ref<Unit> current = dockUI->GetPlayerCurrentUnit();
    // Equal units mean the player is in the station itself, with no ship to offer.
    if (!current || dock == current) return;
    unitBeingSold = current;
    // Stored so that ConfirmSale pays the figure shown in the label, even if the ship's value or
    // the faction's prices have moved since the last refresh.
    saleCredits = GetTradeInCost(*engine, unitBeingSold, engine->GetLocalFaction(), dock->GetFaction());
    // The ship's own name goes between the quotes; the friendly name would bring its own quotes along.
    const Ref<UnitComponentHolder> holder = unitBeingSold->GetComponents();
    // The name the ship was given comes first, then UnitName, and the friendly name only when both
    // are empty.
    const std::string name = holder && !holder->GetShipName().empty() ? holder->GetShipName()
                             : unitBeingSold->UnitName.empty() ? UnitExtensions::GetFriendlyName(*unitBeingSold, true)
                                                               : unitBeingSold->UnitName;
    SellShipLabel->SetText(
        Format("The ship dealer is offering you {0} credits for \"{1}\", a {2} class. Sell the ship?",
               TextFormattingHelper::FormatCredits(saleCredits, false), name,
               unitBeingSold->GetUnitClass()->GetClassAndSeriesName(false)));
    if (engine->engineResources)
        ShipImage->SetSprite(
            engine->engineResources->GetUnitClassRenderSpriteOrDefault(*unitBeingSold->GetUnitClass()));
}

void SellShipScreen::ConfirmSale() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<DockUI> dockUI = GetDockUI();
    // Nothing is sold once the ship or the dock has gone.
    if (!engine || !dockUI || !unitBeingSold || !unitBeingSold->IsValidAndNotDestroyed() ||
        !dockUI->GetPlayerDockUnit() || dockUI->GetPlayerDockUnit() == unitBeingSold)
        return;
    // A positive amount pays the player. ShipBuyScreen registers its purchases under the same
    // transaction type with a negative amount.
    engine->RegisterTaxedPlayerTrade(dockUI->GetPlayerDockUnit(), static_cast<float>(saleCredits),
                                     FactionTransactionType::ShipPurchase, {}, unitBeingSold->GetUnitClass());
    // Reads the ship's class name, so it has to run before the ship is destroyed.
    if (const Ref<UIController> ui = UIController::Instance(); ui && ui->QuickMsg)
        ui->QuickMsg->AddMessage(Format("{0} Sold", unitBeingSold->GetClassAndSeriesName(false)));
    // The player has to be out of the ship before the next step destroys it.
    dockUI->MovePlayerToDockUnit();
    if (unitBeingSold) unitBeingSold->SafeDestroy();
    dockUI->NavigateToInitialScreen();
}
