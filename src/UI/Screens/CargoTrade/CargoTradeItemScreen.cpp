/*
 * Lets the player propose a new held quantity of one cargo class and trade the difference. The
 * proposal lives in newPlayerQuantity; the slider and the plus and minus buttons write it, and
 * price, cost and labels are derived from it and from what the unit holds now. A positive change
 * buys and a negative one sells, and the cost has the same sign. Prices come from the market
 * screen, while limits, refusals and the transfer come from CargoTradeHelper. After a trade the
 * proposal returns to the held quantity, and update recomputes the display each frame.
 */
#include "UI/Screens/CargoTrade/CargoTradeItemScreen.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Scalar.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

// Widgets listed with FIELD are tested for null before use in this code; those listed with
// REQUIRED are used without a test.
DESCRIBE(CargoTradeItemScreen) {
    schema
        .Fields(FIELD(QuantitySliderPower), REQUIRED(QuantitySlider), REQUIRED(BuyMaxButton), REQUIRED(BuySellButton),
                REQUIRED(SellMaxButton), REQUIRED(AddCargoButton), REQUIRED(RemoveCargoButton),
                REQUIRED(ShowPricesButton), REQUIRED(InfoButton), FIELD(NextCargoButton), FIELD(PreviousCargoButton),
                REQUIRED(QuantityLabel), REQUIRED(QuantityChangeLabel), REQUIRED(PriceLabel), REQUIRED(CostLabel),
                REQUIRED(BuySellLabel), REQUIRED(AvailableLabel), REQUIRED(BuyAllPriceLabel), FIELD(BuyMaxAmountLabel),
                FIELD(SellMaxAmountLabel), REQUIRED(SellAllPriceLabel), REQUIRED(VolumeText),
                REQUIRED(UnableToTradeText), FIELD(CurrentCargoTypeLabel), REQUIRED(CargoIconImage),
                REQUIRED(PlayerCargoUsageSlider), REQUIRED(DockCargoUsageSlider))
        .Actions(ACTION(BuySell), ACTION(BuyMax), ACTION(SellMax), ACTION(AddCargo), ACTION(RemoveCargo),
                 ACTION(NextCargo), ACTION(PreviousCargo), ACTION(ShowPrices), ACTION(ShowCargoInfo));
}

namespace {

// Neutral colour for a missing price or cost, which replaces the colour left by an earlier price.
const Colour White{1, 1, 1, 1};

GameSettings& Game() { return EngineKVO::Instance()->GetGameSettings(); }

// Rounds half to even, as the rest of the game does.
int RoundHalfEven(float value) { return RoundToInt(value); }

}  // namespace

// The proposal

void CargoTradeItemScreen::SetCargoClass(Ref<CargoClass> value) {
    // The public field is written even when the class is already shown, so that refresh, which
    // compares the two, does not switch back to an older class.
    cargoClass = value;
    if (value == shownClass) return;
    shownClass = value;
    // The quantity comes first, because the slider position is computed from it.
    ResetPlayerQuantity();
    ResetSliderPosition();
    ShowVolume();
}

// Keeps the proposal at 0 or above, which GetSliderPosition relies on. There is no upper limit
// here: a proposal beyond the stock or the hold is judged by CanBuySell.
void CargoTradeItemScreen::SetNewPlayerQuantity(int value) {
    value = std::max(value, 0);
    if (value != newPlayerQuantity) newPlayerQuantity = value;
}

// Proposing exactly what is held means no trade, so the quantity change becomes 0.
void CargoTradeItemScreen::ResetPlayerQuantity() {
    newPlayerQuantity = shownClass ? std::max(GetPlayerQuantity(), 0) : 0;
}

void CargoTradeItemScreen::ResetSliderPosition() {
    // The flag keeps the slider's ValueChanged handler from writing the proposal back. Without it
    // a slider set to the middle would be read as one item more than is held, and an untouched
    // proposal would become a purchase.
    isSettingSliderManually = true;
    QuantitySlider->SetValue(GetSliderPosition());
    isSettingSliderManually = false;
}

// Also runs from awake, before a class need be set, and then shows a dash.
void CargoTradeItemScreen::ShowVolume() {
    VolumeText->SetText(shownClass ? Format("{0:0.0}", shownClass->Volume) : std::string("-"));
}

// Reading the proposal

int CargoTradeItemScreen::GetPlayerQuantity() const { return GetPlayerQuantity(shownClass); }

int CargoTradeItemScreen::GetPlayerQuantity(Ref<CargoClass> ofClass) const {
    return CargoTradeHelper::GetUnitQuantity(DockedUnit, ofClass);
}

int CargoTradeItemScreen::GetDockQuantity() const { return CargoTradeHelper::GetDockQuantity(DockUnit, shownClass); }

// Concerns the trader's stock, not the player's hold; such stock reads as 999 in GetDockQuantity.
bool CargoTradeItemScreen::DockHasInfiniteOfCurrentCargoClass() const {
    return CargoTradeHelper::DockHasInfiniteOfCurrentCargoClass(DockUnit, shownClass);
}

int CargoTradeItemScreen::GetMaxBuyable() const {
    return CargoTradeHelper::GetMaxBuyable(DockedUnit, DockUnit, shownClass);
}

// Leaves credits out, so the slider's right half spans what stock and hold allow, even when the
// player cannot pay for it.
int CargoTradeItemScreen::GetMaxPlayerQuantity() const {
    return CargoTradeHelper::GetMaxPlayerQuantityIgnoreCredits(DockedUnit, DockUnit, shownClass);
}

// With a dock UI present the seller is the unit which that UI calls current; DockedUnit stands in
// when there is none.
int CargoTradeItemScreen::GetMaxSellable() const {
    const Ref<DockUI> dock = GetDockUI();
    return CargoTradeHelper::GetMaxSellable(dock ? dock->GetPlayerCurrentUnit() : DockedUnit, DockUnit, shownClass);
}

// The price is per item and is asked for the size of the proposed change, since it may depend on
// quantity. A change of 0 counts as buying here, so callers that want no price for an idle
// proposal test the change themselves.
bool CargoTradeItemScreen::GetCurrentPrice(int& price) const {
    price = -1;
    if (!tradeMenu || !shownClass) return false;
    const int change = GetPlayerQuantityChange();
    const int size = std::abs(change);
    return IsBuying() ? tradeMenu->GetBuyPrice(shownClass, size, price)
                      : tradeMenu->GetSellPrice(shownClass, size, price);
}

// The sign follows the change: selling 10 at 48 gives -480, which the player receives, and buying
// 10 gives 480. The price is widened before multiplying, so the product cannot overflow an int. On
// failure the cost is 0, so test the result rather than the cost.
bool CargoTradeItemScreen::GetCurrentCostToPlayer(std::int64_t& cost) const {
    cost = 0;
    int price = -1;
    if (!GetCurrentPrice(price)) return false;
    cost = std::int64_t{price} * GetPlayerQuantityChange();
    return true;
}

// Tells only whether the trader quotes a price for this direction; credits and space are not
// looked at.
bool CargoTradeItemScreen::CanDoTransfer() const {
    int price = -1;
    return GetCurrentPrice(price);
}

int CargoTradeItemScreen::GetPlayerCredits() const {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    return player ? player->GetCredits() : 0;
}

// Here a positive cost is what the trader pays, the reverse of GetCurrentCostToPlayer, so callers
// negate. The credits are those of the faction that owns the dock UI's dock unit, and count as 0
// without an owner.
bool CargoTradeItemScreen::CanTraderAffordCost(std::int64_t cost) const {
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> dockUnit = dock ? dock->GetPlayerDockUnit() : nullptr;
    const Ref<Faction> owner = dockUnit ? dockUnit->GetFaction() : nullptr;
    return (owner ? owner->GetCredits() : 0) >= cost;
}

// One signed cost serves both sides. For a sale at -480 the player's test is against -480, while
// the trader must have 480.
bool CargoTradeItemScreen::CanAffordSliderTransfer() const {
    std::int64_t cost = 0;
    return GetCurrentCostToPlayer(cost) && CanPlayerAffordCost(cost) && CanTraderAffordCost(-cost);
}

// The load the player's hold would have after the trade. With a load of 20, a volume of 0.5 and a
// change of +10 the result is 25.
float CargoTradeItemScreen::CargoUsageAfterTransfer() const {
    const Ref<CargoBayComponent> hold = DockedUnit ? DockedUnit->GetCargoBayComponent() : nullptr;
    if (!hold || !shownClass) return 0;
    return hold->GetLoad() + shownClass->Volume * static_cast<float>(GetPlayerQuantityChange());
}

// The capacity test avoids a division by zero. The result is not clamped, so a proposal too large
// for the hold gives more than 1.
float CargoTradeItemScreen::CargoUsage01AfterTransfer() const {
    const Ref<CargoBayComponent> hold = DockedUnit ? DockedUnit->GetCargoBayComponent() : nullptr;
    return hold && hold->GetCapacity() > 0 ? CargoUsageAfterTransfer() / hold->GetCapacity() : 0;
}

// Maps the slider's 0..1 to -1..1, negative on the selling half.
float CargoTradeItemScreen::GetSliderValueNormalized() const { return (QuantitySlider->GetValue() - 0.5f) * 2; }

// The slider's two halves do not map back and forth exactly: the buying half starts one item above what is held.
int CargoTradeItemScreen::GetSliderCurrentQuantity() const {
    // The distance from the middle is raised to a power, which gives finer control over small
    // amounts. With power 2, holding 10 with room for 100, a slider at 0.75 gives t = 0.25, 25
    // extra items and a proposal of 35.
    const float value = QuantitySlider->GetValue();
    const float t = std::pow(std::abs((value - 0.5f) * 2), QuantitySliderPower);
    const int held = GetPlayerQuantity();
    if (value >= 0.5f) {
        // Room is bounded by both the stock and the free space. Even with no room the right half
        // proposes one item, and CanBuySell then judges that proposal.
        const int room = std::min(GetDockQuantity(), CargoTradeHelper::GetUnitFreeSpaceFor(DockedUnit, shownClass));
        const int extra = RoundHalfEven(t * static_cast<float>(room));
        return held + std::max(extra, 1);
    }
    // The far left gives t = 1 and so a proposal of 0, which sells everything held.
    return held - RoundHalfEven(t * static_cast<float>(held));
}

// Turns the proposal into a place on the slider. With power 2, holding 10 of at most 110, a
// proposal of 35 gives a share of 0.25, whose root is 0.5, and a position of 0.75.
float CargoTradeItemScreen::GetSliderPosition() const {
    if (!shownClass) return 0.5f;
    const int most = GetMaxPlayerQuantity();
    const int held = GetPlayerQuantity();
    const int proposed = newPlayerQuantity;
    if (proposed == held) return 0.5f;
    // A proposal is at least 0, so held is at least 1 in this branch and the division is defined.
    // Half of 100 gives 0.25 * 0.5 = 0.125.
    if (proposed < held)
        return Clamp01(std::pow(static_cast<float>(proposed) / static_cast<float>(held), QuantitySliderPower) * 0.5f);
    // Without room to buy, the share below would divide by zero or turn negative, and a negative
    // base has no real root.
    if (most <= held) return 0.5f;
    const float share = static_cast<float>(proposed - held) / static_cast<float>(most - held);
    // A proposal beyond the maximum gives a share above 1; the clamp leaves the slider at its
    // right end.
    return Clamp01(0.5f + std::pow(share, 1 / QuantitySliderPower) * 0.5f);
}

// Trading

bool CargoTradeItemScreen::CanBuySell(std::string& message) const {
    // The message stays empty when there is no class or no change: nothing was proposed, so there
    // is no refusal to explain. False with an empty message is therefore a normal answer.
    message.clear();
    if (!shownClass) return false;
    const int change = GetPlayerQuantityChange();
    if (change == 0) return false;
    int price = -1;
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> dockUnit = dock ? dock->GetPlayerDockUnit() : nullptr;
    const Ref<Faction> owner = dockUnit ? dockUnit->GetFaction() : nullptr;
    message = CargoTradeHelper::WhyCannotTrade(DockedUnit, DockUnit, shownClass, change,
                                               GetCurrentPrice(price) ? std::optional<int>(price) : std::nullopt,
                                               GetPlayerCredits(), owner ? owner->GetCredits() : 0);
    return message.empty();
}

// Serves both the click and the refused press of the button, so it checks again and shows the
// reason instead of trading when the check fails.
void CargoTradeItemScreen::BuySell() {
    std::string message;
    if (!CanBuySell(message)) {
        if (!message.empty()) UIController::Instance()->QuickMsg->AddMessage(message);
        return;
    }
    // The cost must be read before the transfer, because moving cargo changes the held quantity
    // from which the change and the cost are derived.
    std::int64_t cost = 0;
    GetCurrentCostToPlayer(cost);
    CargoTradeHelper::DoTransferToPlayerAndExchangeCredits(DockedUnit, DockUnit, shownClass, GetPlayerQuantityChange(),
                                                           cost);
    OnBuyOrSell();
}

// Trades the largest possible amount and ignores the proposal, which is then reset.
void CargoTradeItemScreen::BuyMax() {
    CargoTradeHelper::BuyMax(DockedUnit, DockUnit, shownClass);
    OnBuyOrSell();
}

void CargoTradeItemScreen::SellMax() {
    CargoTradeHelper::SellMax(DockedUnit, DockUnit, shownClass);
    OnBuyOrSell();
}

// The proposal must be reset because the held quantity has moved. Holding 10 with a proposal of
// 10, a purchase of 90 would otherwise leave a proposal to sell 90.
void CargoTradeItemScreen::OnBuyOrSell() {
    if (const Ref<DockUI> dock = GetDockUI()) dock->PlayBuySellBeep();
    ResetPlayerQuantity();
    ResetSliderPosition();
    Refresh();
    if (DockedUnit) DockedUnit->TryPlayCargoDoorAudio();
}

// The buttons change the proposal directly and then move the slider to match, so steps of one stay
// exact whatever the slider's rounding does.
void CargoTradeItemScreen::AddCargo() {
    SetNewPlayerQuantity(newPlayerQuantity + 1);
    ResetSliderPosition();
}

void CargoTradeItemScreen::RemoveCargo() {
    SetNewPlayerQuantity(std::max(newPlayerQuantity - 1, 0));
    ResetSliderPosition();
}

// The market answers null when it has no rows or does not list the current class; this screen then
// holds no class.
void CargoTradeItemScreen::SwitchCargo(int step) {
    if (!tradeMenu) return;
    SetCargoClass(tradeMenu->SwitchCargo(shownClass, step));
    Refresh();
}

void CargoTradeItemScreen::ShowPrices() { ScreenNavigatorExtensions::ShowCargoPricesScreen(shownClass); }

void CargoTradeItemScreen::ShowCargoInfo() { ScreenNavigatorExtensions::ShowCargoInfoScreen(shownClass); }

// Reads the slider itself instead of the argument, and skips moves made by ResetSliderPosition.
void CargoTradeItemScreen::QuantitySlider_ValueChanged(float) {
    if (isSettingSliderManually) return;
    SetNewPlayerQuantity(GetSliderCurrentQuantity());
}

// Hooks

void CargoTradeItemScreen::awake() {
    EngineScreen::awake();
    BuyMaxButton->Clicked.Subscribe(*this, &Self::BuyMax);
    BuySellButton->Clicked.Subscribe(*this, &Self::BuySell);
    SellMaxButton->Clicked.Subscribe(*this, &Self::SellMax);
    // A refused press on a max button gives the reason in a quick message.
    BuyMaxButton->Refused.Subscribe(*this, [this] { ExplainRefusedMax(true); });
    SellMaxButton->Refused.Subscribe(*this, [this] { ExplainRefusedMax(false); });
    BuySellButton->Refused.Subscribe(*this, &Self::BuySell);  // which says why it cannot
    QuantitySlider->ValueChanged.Subscribe(*this, &Self::QuantitySlider_ValueChanged);
    ShowPricesButton->Clicked.Subscribe(*this, &Self::ShowPrices);
    InfoButton->Clicked.Subscribe(*this, &Self::ShowCargoInfo);
    if (NextCargoButton) NextCargoButton->Clicked.Subscribe(*this, &Self::NextCargo);
    if (PreviousCargoButton) PreviousCargoButton->Clicked.Subscribe(*this, &Self::PreviousCargo);
    AddCargoButton->Clicked.Subscribe(*this, &Self::AddCargo);
    RemoveCargoButton->Clicked.Subscribe(*this, &Self::RemoveCargo);
    // The market may not be loaded yet, so refresh looks again. Until it is found no price is
    // available and update leaves the widgets alone.
    tradeMenu = UIController::Instance()->screenNavigator->GetLoadedScreen<CargoTradeScreen>();
    ShowVolume();
}

void CargoTradeItemScreen::onEnable() {
    EngineScreen::onEnable();
    ResetSliderPosition();
}

void CargoTradeItemScreen::refresh() {
    EngineScreen::refresh();
    if (!tradeMenu) tradeMenu = UIController::Instance()->screenNavigator->GetLoadedScreen<CargoTradeScreen>();
    // Picks up a class that an opener wrote straight into the public field, with the resets that
    // SetCargoClass makes.
    if (cargoClass != shownClass) SetCargoClass(cargoClass);
    if (!shownClass) return;
    if (CurrentCargoTypeLabel) CurrentCargoTypeLabel->SetText(shownClass->ClassName);
    CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(shownClass));
}

void CargoTradeItemScreen::onDestroy() {
    DockedUnit = nullptr;
    DockUnit = nullptr;
    EngineScreen::onDestroy();
}

// Recomputed every frame, because stock, credits and prices can change while the screen is open
// without any action here.
void CargoTradeItemScreen::update() {
    EngineScreen::update();
    if (!shownClass || !tradeMenu) return;
    RefreshCargoUsageSlider();
    BuyMaxButton->SetInteractable(GetMaxBuyable() > 0);
    SellMaxButton->SetInteractable(GetMaxSellable() > 0);
    RefreshMaxPrices();
    for (const auto& [label, buying] : {std::pair{BuyMaxAmountLabel, true}, std::pair{SellMaxAmountLabel, false}}) {
        const std::string amount = CargoTradeHelper::DescribeMaxTrade(DockedUnit, DockUnit, shownClass, buying);
        if (label) label->SetText(amount.empty() ? "-" : amount);
    }
    RefreshTradeButton();
    RefreshQuantityAndCost();
}

// Shows prices per item, not totals, each asked for the size of a large trade: the maximum
// purchase on one side, everything held on the other. The caller has checked that the class and
// the market exist.
void CargoTradeItemScreen::RefreshMaxPrices() {
    const EngineKVO& engine = *EngineKVO::Instance();
    int price = -1;
    if (tradeMenu->GetBuyPrice(shownClass, GetMaxBuyable(), price)) {
        BuyAllPriceLabel->SetText(TextFormattingHelper::FormatCredits(price, true));
        BuyAllPriceLabel->SetColour(engine.GetPriceColor(TradeType::Buy, *shownClass, static_cast<float>(price)));
    } else {
        BuyAllPriceLabel->SetText("-");
        BuyAllPriceLabel->SetColour(White);
    }
    const int held = DockedUnit ? UnitExtensions::GetCargoCountOf(*DockedUnit, *shownClass) : 0;
    // With nothing held there is no sale to price, so the trader is not asked.
    if (held >= 1 && tradeMenu->GetSellPrice(shownClass, held, price)) {
        SellAllPriceLabel->SetText(TextFormattingHelper::FormatCredits(price, true));
        SellAllPriceLabel->SetColour(engine.GetPriceColor(TradeType::Sell, *shownClass, static_cast<float>(price)));
    } else {
        SellAllPriceLabel->SetText("-");
        SellAllPriceLabel->SetColour(White);
    }
}

void CargoTradeItemScreen::ExplainRefusedMax(bool buying) const {
    const std::string why = CargoTradeHelper::WhyNoMaxTrade(DockedUnit, DockUnit, shownClass, buying);
    if (!why.empty()) UIController::Instance()->QuickMsg->AddMessage(why);
}

void CargoTradeItemScreen::RefreshTradeButton() {
    // An idle proposal disables the button without showing a reason, since nothing was refused.
    if (GetPlayerQuantityChange() == 0) {
        BuySellButton->SetInteractable(false);
        UnableToTradeText->GetObject().SetActive(false);
        return;
    }
    std::string message;
    const bool canTrade = CanBuySell(message);
    BuySellButton->SetInteractable(canTrade);
    UnableToTradeText->GetObject().SetActive(!canTrade && !message.empty());
    if (!message.empty()) UnableToTradeText->SetText(message);
}

void CargoTradeItemScreen::RefreshQuantityAndCost() {
    if (!shownClass) {
        PriceLabel->SetText("-");
        QuantityChangeLabel->SetText("");
        BuySellLabel->SetText("Trade");
        return;
    }
    const GameSettings& settings = Game();
    const int change = GetPlayerQuantityChange();
    QuantityLabel->SetText(std::to_string(newPlayerQuantity));
    // The two settings colours mark the direction here, not whether the trade can be paid for: a
    // decrease takes the unaffordable colour, an increase the affordable one.
    if (change == 0) {
        QuantityChangeLabel->SetText("");
    } else if (change < 0) {
        QuantityChangeLabel->SetText(Format("({0})", change));
        QuantityChangeLabel->SetColour(settings.UnaffordableColor);
    } else {
        QuantityChangeLabel->SetText(Format("(+{0})", change));
        QuantityChangeLabel->SetColour(settings.AffordableColor);
    }
    const Ref<CargoTrader> trader = DockUnit ? DockUnit->GetCargoTrader() : nullptr;
    AvailableLabel->SetText(trader ? trader->GetCargoCountStr(*shownClass) : std::string("-"));
    BuySellLabel->SetText(IsBuying() ? "Buy" : "Sell");
    int price = -1;
    // The change is tested first because GetCurrentPrice would quote a buying price for a change
    // of 0.
    if (change != 0 && GetCurrentPrice(price)) {
        PriceLabel->SetText(TextFormattingHelper::FormatCredits(price, true));
        PriceLabel->SetColour(EngineKVO::Instance()->GetPriceColor(change > 0 ? TradeType::Buy : TradeType::Sell,
                                                                   *shownClass, static_cast<float>(price)));
        // A sale gives a negative cost, so the comparison with the player's credits below matters
        // for purchases.
        const std::int64_t cost = std::int64_t{price} * change;
        CostLabel->SetText(TextFormattingHelper::FormatCredits(cost, true));
        CostLabel->SetColour(GetPlayerCredits() < cost ? settings.UnaffordableColor : settings.AffordableColor);
    } else {
        CostLabel->SetText("N/a");
        CostLabel->SetColour(White);
        PriceLabel->SetText("-");
        PriceLabel->SetColour(White);
    }
}

void CargoTradeItemScreen::RefreshCargoUsageSlider() {
    const int change = GetPlayerQuantityChange();
    PlayerCargoUsageSlider->SetUnit(DockedUnit);
    DockCargoUsageSlider->SetUnit(DockUnit);
    // What one hold gains the other loses. A change of -4 at volume 2.5 gives -10, so the player's
    // expected load falls by 10 and the dock's rises by 10. Either unit may lack a hold.
    if (DockedUnit && DockUnit && shownClass && change != 0) {
        const float volume = shownClass->Volume * static_cast<float>(change);
        if (PlayerCargoUsageSlider->CargoBay)
            PlayerCargoUsageSlider->ExpectedCargoUsage = PlayerCargoUsageSlider->CargoBay->GetLoad() + volume;
        if (DockCargoUsageSlider->CargoBay)
            DockCargoUsageSlider->ExpectedCargoUsage = DockCargoUsageSlider->CargoBay->GetLoad() - volume;
    }
    PlayerCargoUsageSlider->Refresh();
    DockCargoUsageSlider->Refresh();
}
