#include "UI/Screens/Intel/BuySectorIntelScreen.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/IntelHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

DESCRIBE(BuySectorIntelScreen) { schema.Fields(FIELD(BuyButton), REQUIRED(PromptText)).Actions(ACTION(TryBuy)); }

int BuySectorIntelScreen::GetTotalCost() {
    undiscoveredUnits.clear();
    const Ref<Faction> buyer = BuyingPlayer ? BuyingPlayer->GetFaction() : nullptr;
    if (!buyer || !buyer->Intel || !CurrentLocation || !CurrentLocation->GetSector()) return 0;
    for (const Ref<Unit>& unit : buyer->Intel->GetUndiscoveredUnitsInScene(*CurrentLocation->GetSector()))
        if (unit && IntelHelper::CanPlayerBuySectorIntelOnUnit(*unit)) undiscoveredUnits.push_back(unit);
    return IntelHelper::GetCostToDiscoverUnits(undiscoveredUnits, buyer);
}

int BuySectorIntelScreen::GetBuyerCredits() const {
    const Ref<Faction> buyer = BuyingPlayer ? BuyingPlayer->GetFaction() : nullptr;
    return buyer ? buyer->GetCredits() : 0;
}

std::string BuySectorIntelScreen::GetPromptText() const {
    if (cachedCost < 1) return "No intel is available at this time.";
    return Format(
               "A traveller is offering to add the locations of stations in this sector to your database for {0} "
               "credits",
               TextFormattingHelper::FormatCredits(cachedCost)) +
           (GetBuyerCredits() < cachedCost ? "\n\nYou cannot afford this" : "\n\nWould you like to buy this?");
}

void BuySectorIntelScreen::awake() {
    EngineScreen::awake();
    if (BuyButton) BuyButton->Clicked.Subscribe(*this, &Self::TryBuy);
}

void BuySectorIntelScreen::refresh() {
    EngineScreen::refresh();
    if (!CurrentLocation || !BuyingPlayer) return;
    cachedCost = GetTotalCost();
    PromptText->SetText(GetPromptText());
}

void BuySectorIntelScreen::update() {
    EngineScreen::update();
    if (BuyButton)
        BuyButton->SetInteractable(BuyingPlayer && !undiscoveredUnits.empty() && GetBuyerCredits() >= cachedCost);
}

void BuySectorIntelScreen::TryBuy() {
    if (cachedCost <= 0) return;
    if (GetBuyerCredits() < cachedCost) {
        UIController::Instance()->ShowInsufficientCreditsMessageBox();
        return;
    }
    Buy();
}

void BuySectorIntelScreen::Buy() {
    const Ref<Faction> buyer = BuyingPlayer ? BuyingPlayer->GetFaction() : nullptr;
    if (!buyer || !buyer->Intel) return;
    const Ref<Unit> station = CurrentLocation ? CurrentLocation->GetRootUnit() : nullptr;
    GetEng()->RegisterTaxedPlayerTrade(station, static_cast<float>(-cachedCost), FactionTransactionType::MiscPurchase);
    std::erase_if(undiscoveredUnits, [](const Ref<Unit>& unit) { return !unit; });
    for (const Ref<Unit>& unit : undiscoveredUnits) buyer->Intel->DiscoverUnit(unit, true);
    IntelHelper::AddIntelPurchasedQuickMessage();
    const std::vector<Ref<Unit>> bought = undiscoveredUnits;
    // Nothing more is on offer until the next refresh, so a second click cannot pay twice.
    undiscoveredUnits.clear();
    cachedCost = 0;
    ScreenNavigatorExtensions::ShowBuySectorIntelConfirmScreen(bought);
}
