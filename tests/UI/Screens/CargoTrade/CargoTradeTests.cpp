#include <functional>
#include <map>

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "Support/NoticeCover.h"
#include "UI/Controls/TextControls.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"
#include "UI/Screens/CargoTrade/CargoTradeItemScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/Screens/CargoTrade/TradePriceDisplay.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Factions/FactionTransactionsScreen.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

namespace Trade = CargoTradeHelper;
namespace Screens = ScreenNavigatorExtensions;

// The player's hauler, docked at a farm of another faction that sells grain and buys nothing the test uses, and beside
// it a trade station that buys rations and sells ammunition without limit.
class CargoTradeTest : public GameTest {
protected:
    CargoTradeTest() {
        farm.GetCargoBayComponent()->SetCount(grain, 50);
        DockAt(farm);
        AddPlayer(ship);
        StepFrames(2);
    }

    void DockAt(Unit& dock) {
        ship.GetComponents()->UndockIfDocked();
        ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(dock));
    }
    static int Held(const Unit& unit, const CargoClass& cargo) {
        return unit.GetCargoBayComponent()->GetCountOf(cargo);
    }
    int BuyPrice(Unit& dock, CargoClass& cargo, int quantity = 1) {
        int price = -1;
        Trade::GetBuyPrice(PlayerFaction(), dock, cargo, quantity, price);
        return price;
    }
    int SellPrice(Unit& dock, CargoClass& cargo, int quantity = 1) {
        int price = -1;
        Trade::GetSellPrice(PlayerFaction(), dock, cargo, quantity, price);
        return price;
    }
    // Docks at a station's market on an 800 by 600 screen at each interface size, posts a purchase's two notices and
    // looks at the market every quarter second while either stands; the screen and the size are put back after.
    void WatchAPurchasesNoticesOnA43Screen(Unit& dock, std::initializer_list<float> sizes, const std::string& added,
                                           const std::string& removed,
                                           const std::function<void(CargoTradeScreen&, int step)>& look) {
        DockAt(dock);
        GameController& game = *GameController::Instance();
        const float interface = game.CanvasHeight01;
        HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
        Screen::SetSize(800, 600);
        for (const float size : sizes) {
            SCOPED_TRACE(testing::Message() << "interface " << size);
            game.CanvasHeight01 = size;
            UIController::Instance()->screenScaler->ScaleScreens();
            UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
            driver.Wait(0.3f);
            Screens::ShowCargoTradeScreen(&ship, &dock);
            ASSERT_TRUE(driver.WaitUntil([&] { return messages.GetShownMessageCount() == 0; }, 30));
            driver.Wait(0.3f);
            const Ref<CargoTradeScreen> market = UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
            ASSERT_TRUE(market);
            messages.AddMessage(added);
            messages.AddMessage(removed);
            int seen = 0;
            for (int step = 0; step < 60 && messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0;
                 ++step) {
                driver.Wait(0.25f);
                seen += messages.GetShownMessageCount();
                look(*market, step);
                if (HasFatalFailure()) return;
            }
            EXPECT_GT(seen, 0);
        }
        game.CanvasHeight01 = interface;
        Screen::SetSize(1280, 720);
        UIController::Instance()->screenScaler->ScaleScreens();
    }
    // The market of a dock, open at its row of a cargo.
    Ref<TradeMenuCargoItem> OpenMarketRow(Unit& dock, CargoClass& cargo) {
        Screens::ShowCargoTradeScreen(&ship, &dock);
        driver.Wait(0.3f);
        return UI::GetNavigator()
            .GetCurrentScreen()
            .As<CargoTradeScreen>()
            ->ItemList->GetActiveListItem(&cargo)
            .As<TradeMenuCargoItem>();
    }
    CargoTradeItemScreen& OpenItemScreen(Unit& dock, CargoClass& cargo) {
        Screens::ShowCargoTradeScreen(&ship, &dock);
        Screens::ShowCargoTradeItemScreen(&ship, &dock, &cargo);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CargoTradeItemScreen>();
    }

    Sector& home = AddSector("Home");
    Faction& merchants = AddFaction(FactionType::None, "Merchants");
    Unit& farm = AddStation("Farm", home, merchants, {900, 0, 0});
    Unit& tradeStation = AddStation("TradeStation", home, merchants, {-900, 0, 0});
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    CargoClass& grain = CargoClassNamed("FoodGrains");
    CargoClass& rations = CargoClassNamed("OrganicRations");
    CargoClass& rockets = CargoClassNamed("SmallRockets");
    Driver driver{application};
};

TEST_F(CargoTradeTest, BuyingTheMostIsBoundByCreditsAndChargesExactlyTheShownPrice) {
    const int price = BuyPrice(farm, grain);
    ASSERT_GT(price, 0);
    PlayerFaction().SetCredits(price * 9 + price / 2);
    ASSERT_EQ(Trade::GetMaxBuyable(&ship, &farm, &grain), 9);
    const int charged = 9 * BuyPrice(farm, grain, 9);
    const int credits = PlayerFaction().GetCredits();

    EXPECT_TRUE(Trade::BuyMax(&ship, &farm, &grain));
    EXPECT_EQ(Held(ship, grain), 9);
    EXPECT_EQ(Held(farm, grain), 41);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - charged);
    ASSERT_FALSE(PlayerFaction().GetRecentTransactions().empty());
    EXPECT_EQ(PlayerFaction().GetRecentTransactions().front().TransactionType, FactionTransactionType::Trade);
    EXPECT_EQ(PlayerFaction().GetRecentTransactions().front().Value, -charged);

    PlayerFaction().SetCredits(price - 1);  // now too poor for one more
    EXPECT_EQ(Trade::GetMaxBuyable(&ship, &farm, &grain), 0);
    EXPECT_FALSE(Trade::BuyMax(&ship, &farm, &grain));
}

TEST_F(CargoTradeTest, SellingTheMostEmptiesTheHoldIntoTheDockForItsPrice) {
    DockAt(tradeStation);
    ship.GetCargoBayComponent()->SetCount(rations, 10);
    const int paid = 10 * SellPrice(tradeStation, rations, 10);
    const int credits = PlayerFaction().GetCredits();

    EXPECT_TRUE(Trade::SellMax(&ship, &tradeStation, &rations));
    EXPECT_EQ(Held(ship, rations), 0);
    EXPECT_EQ(Held(tradeStation, rations), 10);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits + paid);
    EXPECT_FALSE(Trade::SellMax(&ship, &tradeStation, &rations));
}

TEST_F(CargoTradeTest, WhatATraderDoesNotDealInHasNoPriceAndNoTrade) {
    EXPECT_EQ(SellPrice(farm, grain), -1);  // the farm sells grain but does not buy it
    EXPECT_EQ(BuyPrice(tradeStation, rations), -1);
    DockAt(tradeStation);
    EXPECT_EQ(Trade::GetMaxBuyable(&ship, &tradeStation, &rations), 0);
    EXPECT_EQ(Trade::GetMaxPlayerQuantityIgnoreCredits(&ship, &tradeStation, &rations), 0);
    EXPECT_FALSE(Trade::BuyMax(&ship, &tradeStation, &rations));
}

TEST_F(CargoTradeTest, AtTheirOwnDockPlayersMoveStockFreeButPayForUnlimitedStock) {
    farm.SetFaction(PlayerFaction());
    tradeStation.SetFaction(PlayerFaction());
    const int credits = PlayerFaction().GetCredits();
    const size_t transactions = PlayerFaction().GetRecentTransactions().size();

    EXPECT_EQ(BuyPrice(farm, grain), 0);
    EXPECT_TRUE(Trade::BuyMax(&ship, &farm, &grain));
    EXPECT_EQ(Held(ship, grain), 50);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits);
    EXPECT_EQ(PlayerFaction().GetRecentTransactions().size(), transactions);

    DockAt(tradeStation);
    const int price = BuyPrice(tradeStation, rockets);
    EXPECT_GT(price, 0);
    Trade::DoTransferToPlayerAndExchangeCredits(&ship, &tradeStation, &rockets, 5, 5 * price);
    EXPECT_EQ(Held(ship, rockets), 5);
    EXPECT_EQ(Held(tradeStation, rockets), 0);  // unlimited stock leaves the hold alone
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - 5 * price);
}

TEST_F(CargoTradeTest, AProposedTradeIsRefusedForTheFirstReasonThatApplies) {
    CargoTradeItemScreen& screen = OpenItemScreen(farm, grain);
    std::string message;
    const auto refusal = [&](int proposed) {
        screen.SetNewPlayerQuantity(proposed);
        return screen.CanBuySell(message) ? std::string("accepted") : message;
    };
    EXPECT_EQ(refusal(0), "");
    EXPECT_EQ(refusal(51), "Insufficient stock");
    PlayerFaction().SetCredits(BuyPrice(farm, grain, 10) * 10 - 1);
    EXPECT_EQ(refusal(10), "Insufficient credits");
    EXPECT_EQ(refusal(9), "accepted");
    ship.GetCargoBayComponent()->SetCount(rations, ToInt(ship.GetCargoBayComponent()->GetFreeSpace()) - 5);
    EXPECT_EQ(refusal(6), "Insufficient cargo space");

    ship.GetCargoBayComponent()->SetCount(grain, 3);
    EXPECT_EQ(refusal(1), "Trader does not buy");

    screen.BuySell();  // refused: nothing moves
    EXPECT_EQ(Held(ship, grain), 3);
    EXPECT_EQ(Held(farm, grain), 50);
}

TEST_F(CargoTradeTest, ASaleIsRefusedWhenTheOwnerCannotPay) {
    DockAt(tradeStation);
    ship.GetCargoBayComponent()->SetCount(rations, 10);
    CargoTradeItemScreen& screen = OpenItemScreen(tradeStation, rations);
    const int price = SellPrice(tradeStation, rations, 10);
    std::string message;
    screen.SetNewPlayerQuantity(0);

    merchants.SetCredits(price * 10 - 1);
    EXPECT_FALSE(screen.CanBuySell(message));
    EXPECT_EQ(message, "Station owner has insufficient credits");
    merchants.SetCredits(price * 10);
    EXPECT_TRUE(screen.CanBuySell(message));

    screen.BuySell();
    EXPECT_EQ(Held(ship, rations), 0);
    EXPECT_EQ(screen.GetNewPlayerQuantity(), 0);  // back to what is held
}

TEST_F(CargoTradeTest, TheSliderProposesByItsCurveAndTheButtonsByOne) {
    ship.GetCargoBayComponent()->SetCount(grain, 10);
    CargoTradeItemScreen& screen = OpenItemScreen(farm, grain);
    ASSERT_EQ(screen.GetNewPlayerQuantity(), 10);
    ASSERT_FLOAT_EQ(screen.QuantitySlider->GetValue(), 0.5f);

    const std::vector<std::pair<float, int>> cases{{0.75f, 22}, {0.5f, 11}, {1, 60}, {0, 0}, {0.25f, 8}};
    for (const auto& [value, proposed] : cases) {
        screen.QuantitySlider->SetValue(value);
        EXPECT_EQ(screen.GetNewPlayerQuantity(), proposed) << value;
    }
    screen.SetNewPlayerQuantity(-3);
    EXPECT_EQ(screen.GetNewPlayerQuantity(), 0);
    screen.AddCargo();
    EXPECT_EQ(screen.GetNewPlayerQuantity(), 1);
    screen.RemoveCargo();
    screen.RemoveCargo();
    EXPECT_EQ(screen.GetNewPlayerQuantity(), 0);
}

TEST_F(CargoTradeTest, TheMarketSortsByItsCaptionsFiltersAndWarnsOfAPoorTrader) {
    DockAt(tradeStation);
    ship.GetCargoBayComponent()->SetCount(rations, 7);
    Screens::ShowCargoTradeScreen(&ship, &tradeStation);
    driver.Wait(0.3f);
    CargoTradeScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
    driver.Expect("Organic Rations");
    EXPECT_EQ(screen.ItemList->GetActiveItems().front(), Ref(&rations));  // most held first

    driver.Tap("Ship");
    EXPECT_EQ(screen.SortDirection, 1);
    driver.Tap("Cargo");
    EXPECT_EQ(screen.SortMode, CargoTradeSortMode::Name);
    EXPECT_EQ(screen.SortDirection, 1);

    for (const char* shown : {"Showing Cargo", "Showing Ammo", "Showing All"}) {
        driver.Tap("Filter");
        EXPECT_EQ(screen.FilterModeLabel->GetText(), shown);
    }
    screen.CargoTypeFilter = TraderFilterCargoType::Ammo;
    screen.Refresh();
    for (const Ref<CargoClass>& shown : screen.ItemList->GetActiveItems())
        EXPECT_TRUE(shown->IsEquipment) << shown->ClassName;

    merchants.SetCredits(4999);
    screen.Refresh();
    EXPECT_TRUE(screen.CargoTradeWarningButton->GetObject().IsActive());
    merchants.SetCredits(5000);
    screen.Refresh();
    EXPECT_FALSE(screen.CargoTradeWarningButton->GetObject().IsActive());
}

// A row's compatible mark stands exactly where the ship can use the class: every cargo that is no ammunition, and
// ammunition that one of its fittings fires.
TEST_F(CargoTradeTest, ARowIsMarkedCompatibleExactlyWhereTheShipCanUseItsClass) {
    DockAt(tradeStation);
    tradeStation.GetCargoBayComponent()->SetCount(rations, 10);
    Screens::ShowCargoTradeScreen(&ship, &tradeStation);
    driver.Wait(0.3f);
    CargoTradeScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
    ASSERT_FALSE(ship.GetComponents()->IsCargoClassCompatibleWithAnyComponent(rockets));
    const std::pair<CargoClass*, bool> cases[] = {{&rations, true}, {&rockets, false}};
    for (const auto& [cargo, compatible] : cases) {
        const Ref<TradeMenuCargoItem> row = screen.ItemList->GetActiveListItem(cargo).As<TradeMenuCargoItem>();
        ASSERT_TRUE(row) << cargo->ClassName;
        EXPECT_EQ(screen.IsCargoClassCompatible(cargo), compatible) << cargo->ClassName;
        EXPECT_EQ(row->CompatibleEquipmentLabel->GetObject().IsActive(), compatible) << cargo->ClassName;
    }
}

TEST_F(CargoTradeTest, ARowsMaxButtonsTradeTheRowFollowsAndATapOnItOpensTheCargosOwnTrade) {
    Screens::ShowCargoTradeScreen(&ship, &farm);
    driver.Wait(0.3f);
    const auto screen = [] { return UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>(); };
    for (const Ref<CargoClass>& shown : screen()->ItemList->GetActiveItems())
        EXPECT_TRUE(farm.GetCargoTrader()->IsSellerOf(*shown) || farm.GetCargoTrader()->IsBuyerOf(*shown) ||
                    Held(ship, *shown) > 0)
            << shown->ClassName;
    const int credits = PlayerFaction().GetCredits();
    const int charged = 50 * BuyPrice(farm, grain, 50);
    screen()
        ->ItemList->GetActiveListItem(&grain)
        .As<TradeMenuCargoItem>()
        ->BuyMaxButton->GetObject()
        .GetComponent<Button>()
        ->Click();
    EXPECT_EQ(Held(ship, grain), 50);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - charged);
    driver.Expect("50");

    // The trade re-sorts the list on the next frame; a tap before it would land on the row that grain leaves.
    driver.Wait(0.1f);
    driver.Tap("Food Grains");  // the row itself opens the cargo's own trade
    driver.Wait(0.3f);
    const Ref<CargoTradeItemScreen> item = UI::GetNavigator().GetCurrentScreen().As<CargoTradeItemScreen>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetCargoClass(), &grain);
    driver.Expect("Volume per unit");
}

// Selling the whole of the most held cargo sends its row down the market, and the next cargo's row, with its own Sell
// max, comes under the finger: the second tap of a double tap sells nothing of it.
TEST_F(CargoTradeTest, ADoubleTapOnSellMaxSellsNothingOfTheCargoThatComesUnderIt) {
    DockAt(tradeStation);
    ship.GetCargoBayComponent()->SetCount(rations, 20);
    ship.GetCargoBayComponent()->SetCount(grain, 10);
    ASSERT_GT(SellPrice(tradeStation, grain, 10), 0) << "the station buys grain too";
    const Ref<TradeMenuCargoItem> row = OpenMarketRow(tradeStation, rations);
    ASSERT_TRUE(row);
    driver.UseTouch(true);
    const Rect max = WidgetRect::Of(row->SellMaxButton->GetObject()).GetScreenRect();
    const Vector2 finger{max.GetCentre().x, static_cast<float>(Screen::GetHeight()) - max.GetCentre().y};
    driver.Tap(finger);
    ASSERT_EQ(Held(ship, rations), 0);
    ASSERT_EQ(row->Item, &grain) << "grain has come into the row";
    driver.Tap(finger);
    EXPECT_EQ(Held(ship, grain), 10);
    driver.Wait(0.5f);
    driver.Tap(finger);  // once seen, it is the player's to sell
    EXPECT_EQ(Held(ship, grain), 0);
}

// A row tells what its max buttons would trade before they are tapped, and a tap that cannot trade says why.
TEST_F(CargoTradeTest, ARowShowsWhatItsMaxButtonsWouldTradeAndARefusedTapSaysWhy) {
    const int price = BuyPrice(farm, grain);
    PlayerFaction().SetCredits(price * 9 + price / 2);
    const Ref<TradeMenuCargoItem> row = OpenMarketRow(farm, grain);
    ASSERT_TRUE(row);
    driver.Expect(Format("9 for {0}", TextFormattingHelper::FormatCredits(9 * BuyPrice(farm, grain, 9), true)));
    EXPECT_EQ(row->SellMaxButton->AmountLabel->GetText(), "");
    // Where there is nothing to say, the price stands level with the cargo's name rather than above an empty line.
    driver.Wait(0.1f);
    const auto middleOf = [](const Component& widget) { return WidgetRect::Of(widget).GetScreenRect().GetCentre().y; };
    EXPECT_NEAR(middleOf(*row->SellTradePriceDisplay->PriceText), middleOf(*row->CargoItemNameLabel), 2);
    const auto tap = [&](BuySellMaxButton& button) {
        const Vector2 centre = WidgetRect::Of(button.GetObject()).GetScreenRect().GetCentre();
        driver.Tap(Vector2(centre.x, static_cast<float>(Screen::GetHeight()) - centre.y));
    };

    tap(*row->SellMaxButton);
    driver.Expect("Nothing to sell");
    PlayerFaction().SetCredits(price - 1);
    driver.Wait(0.1f);
    tap(*row->BuyMaxButton);
    driver.Expect("Insufficient credits");
    EXPECT_EQ(Held(ship, grain), 0);
    EXPECT_EQ(PlayerFaction().GetCredits(), price - 1);
}

// A price is right-aligned against its max button: even a kit's seven figures keep a gap before the arrow, at 4:3 and
// at 21:9.
TEST_F(CargoTradeTest, APriceKeepsAGapBeforeItsMaxButton) {
    const Vector2 before = Screen::GetSize();
    const Ref<TradeMenuCargoItem> row = OpenMarketRow(farm, grain);
    ASSERT_TRUE(row);
    for (const Vector2 size : {Vector2{800, 600}, Vector2{2560, 1080}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        driver.Wait(0.3f);
        for (const auto& [price, button] : {std::pair{row->BuyTradePriceDisplay, row->BuyMaxButton},
                                            std::pair{row->SellTradePriceDisplay, row->SellMaxButton}}) {
            const Rect text = WidgetRect::Of(*price->PriceText).GetScreenRect();
            const Rect max = WidgetRect::Of(button->GetObject()).GetScreenRect();
            EXPECT_GE(max.x - text.GetMax().x, 4.f) << size.x;
        }
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// A purchase's notices stand clear of the market's rows and of the bars of both holds.
TEST_F(CargoTradeTest, APurchasesNoticesLeaveTheMarketAndItsHoldsInSight) {
    Screens::ShowCargoTradeScreen(&ship, &farm);
    driver.Wait(0.3f);
    const Ref<CargoTradeScreen> market = UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
    ASSERT_TRUE(market);
    ASSERT_TRUE(Trade::BuyMax(&ship, &farm, &grain));  // the hold's change and the credits' each tell of it
    driver.Wait(0.5f);
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    ASSERT_GT(messages.GetShownMessageCount(), 0);
    std::vector<Rect> content;
    for (const Ref<Label>& label : market->GetObject().GetComponentsInChildren<Label>())
        if (label->GetObject().IsActive() && !label->GetText().empty() && label != market->TitleLabel)
            content.push_back(WidgetRect::Of(*label).GetScreenRect());
    for (const Ref<Slider>& bar : market->GetObject().GetComponentsInChildren<Slider>())
        if (bar->GetObject().IsActive()) content.push_back(WidgetRect::Of(*bar).GetScreenRect());
    for (const Ref<QuickMsgUI>& row : messages.MessageItems) {
        if (!row->GetObject().IsActive()) continue;
        for (const Rect& shown : content) EXPECT_FALSE(WidgetRect::Of(*row).GetScreenRect().Overlaps(shown));
    }
}

// A purchase's notices over a market whose title names a long faction: where there is no room beside the title, it
// makes itself narrower for the moment that they show, and it stays whole, clear of them and at a readable size, from a
// 4:3 screen at the largest interface size to a 21:9 one and on a phone. The header's credits stay beside them; the
// title is back as it was once the notices are gone.
TEST_F(CargoTradeTest, ATitleBesideThePurchasesNoticesStaysInSightAtEverySize) {
    constexpr float ReadableTitle = 14;  // canvas units, the smallest size of a title on two lines
    Faction& owner = AddFaction(FactionType::None, "Amberlight Commonwealth of the Reach");
    Unit& granary = AddStation("Farm", home, owner, {0, 0, 900});
    DockAt(granary);
    Screens::ShowCargoTradeScreen(&ship, &granary);
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    const DockUIHeader& header = *UIController::Instance()->dockUIHeader;
    struct Case {
        Vector2 Size;
        float Interface;
    };
    for (const Case& size : {Case{{800, 600}, 0}, Case{{800, 600}, 1}, Case{{1280, 720}, 0}, Case{{1920, 1080}, 0},
                             Case{{2560, 1080}, 0}, Case{{844, 390}, 1}, Case{{1170, 540}, 1}}) {
        SCOPED_TRACE(testing::Message() << size.Size.x << "x" << size.Size.y << " interface " << size.Interface);
        Screen::SetSize(static_cast<int>(size.Size.x), static_cast<int>(size.Size.y));
        game.CanvasHeight01 = size.Interface;
        ship.GetCargoBayComponent()->SetCount(grain, 0);
        granary.GetCargoBayComponent()->SetCount(grain, 50);
        PlayerFaction().SetCredits(100'000);
        // The credits shown run to their figure, and the header's width with them.
        ASSERT_TRUE(driver.WaitUntil([&] { return header.CreditsText->GetText() == "100,000 Cr"; }, 10));
        driver.Wait(0.1f);
        const Ref<CargoTradeScreen> market = UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
        ASSERT_TRUE(market);
        Label& title = *market->TitleLabel;
        const float colour = title.GetColour().a, fontSize = title.GetFontSize();
        ASSERT_TRUE(Trade::BuyMax(&ship, &granary, &grain));
        int seen = 0;
        for (int step = 0;
             step < 120 && (step < 2 || messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0);
             ++step) {
            driver.Wait(0.25f);
            ASSERT_THAT(WhatNoticesCover(*market), testing::IsEmpty()) << step;
            if (messages.GetShownMessageCount() == 0) continue;
            // The title's text, as far as it is drawn: its whole label where it wraps, else as far as its one line.
            WidgetRect& titleRect = WidgetRect::Of(title);
            Rect text = titleRect.GetScreenRect();
            const float pixelsPerUnit = text.width / std::max(titleRect.GetWidth(), 1.f);
            text.width = std::min(text.width, title.MeasureText(title.GetPlainText()) * pixelsPerUnit);
            EXPECT_GE(title.GetFontSize(), std::min(fontSize, ReadableTitle)) << step;
            EXPECT_EQ(title.GetColour().a, colour) << step;
            for (const Ref<QuickMsgUI>& row : messages.MessageItems) {
                if (!row->GetObject().IsActive()) continue;
                ++seen;
                const Rect notice = WidgetRect::Of(*row).GetScreenRect();
                ASSERT_FALSE(notice.Overlaps(text)) << step << " " << row->GetMessage().Text;
                ASSERT_TRUE(header.CreditsText->GetObject().IsActive()) << step;
                ASSERT_FALSE(notice.Overlaps(WidgetRect::Of(*header.CreditsText).GetScreenRect())) << step;
            }
        }
        EXPECT_GT(seen, 0);
        PlayerFaction().SetCredits(100'000);
        ASSERT_TRUE(driver.WaitUntil([&] { return header.CreditsText->GetText() == "100,000 Cr"; }, 10));
        driver.Wait(0.1f);
        EXPECT_EQ(title.GetFontSize(), fontSize);
        EXPECT_TRUE(header.CreditsText->GetObject().IsActive());
    }
    game.CanvasHeight01 = interface;
    Screen::SetSize(1280, 720);
}

// On a wide screen a market's long title, which has a line of its own, keeps it beside a purchase's notices: it is
// written a little smaller for the moment that they show, and wraps no more than it does without them.
TEST_F(CargoTradeTest, BesideAPurchasesNoticesALongTitleKeepsOneLineOnAWideScreen) {
    Faction& owner = AddFaction(FactionType::None, "Deepline Metals");
    Unit& refinery = AddStation("Refinery", home, owner, {0, 0, 900});
    DockAt(refinery);
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    game.CanvasHeight01 = 0.2f;  // about what a first start suggests on a desktop display
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    const auto lines = [](const Label& title) {
        return title.MeasureHeight(WidgetRect::Of(title).GetWidth()) / title.MeasureHeight(MaxFloat);
    };
    for (const Vector2 size : {Vector2(1280, 720), Vector2(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        UIController::Instance()->screenScaler->ScaleScreens();
        UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
        driver.Wait(0.3f);
        Screens::ShowCargoTradeScreen(&ship, &refinery);
        ASSERT_TRUE(driver.WaitUntil([&] { return messages.GetShownMessageCount() == 0; }, 30));
        driver.Wait(0.3f);
        const Label& title = *UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>()->TitleLabel;
        ASSERT_LT(lines(title), 1.5f) << title.GetPlainText();
        messages.AddMessage("625x Chemicals Added");
        messages.AddMessage("50,000 Credits Removed");
        int seen = 0;
        for (int step = 0; step < 60 && messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0;
             ++step) {
            driver.Wait(0.25f);
            if (messages.GetShownMessageCount() == 0) continue;
            ++seen;
            EXPECT_LT(lines(title), 1.5f) << step << ": " << title.GetPlainText();
        }
        EXPECT_GT(seen, 0);
    }
    game.CanvasHeight01 = interface;
    Screen::SetSize(1280, 720);
    UIController::Instance()->screenScaler->ScaleScreens();
}

// How many lines a notice's text takes in its row as it stands.
float LinesOf(const QuickMsgUI& row) {
    const Label& text = *row.TextLabel;
    return text.MeasureHeight(WidgetRect::Of(text).GetWidth()) / text.MeasureHeight(MaxFloat);
}

// On a 4:3 screen at a large interface size a market's long title leaves its bar little room beside the header's
// credits. A purchase's notices still take no more than two lines there, so that each stands within the bar's height
// rather than from the window's top edge down past it, and clear of the credits.
TEST_F(CargoTradeTest, OnASmallScreenAPurchasesNoticesTakeTwoLinesAtMostBesideALongTitle) {
    Faction& owner = AddFaction(FactionType::None, "Deepline Metals");
    Unit& refinery = AddStation("Refinery", home, owner, {0, 0, 900});
    const DockUIHeader& header = *UIController::Instance()->dockUIHeader;
    WatchAPurchasesNoticesOnA43Screen(
        refinery, {0.f, 0.2f, 0.5f}, "625x Chemicals Added", "50,000 Credits Removed",
        [&](CargoTradeScreen& market, int step) {
            const Rect bar = WidgetRect::Of(*market.TitleLabel->GetObject().GetParent()).GetScreenRect();
            for (const Ref<QuickMsgUI>& row : UIController::Instance()->QuickMsg->MessageItems) {
                if (!row->GetObject().IsActive()) continue;
                const Rect notice = WidgetRect::Of(*row).GetScreenRect();
                const std::string& what = row->GetMessage().Text;
                EXPECT_LT(LinesOf(*row), 2.5f) << step << " " << what;
                EXPECT_LE(notice.height, bar.height + 0.5f) << step << " " << what;
                EXPECT_FALSE(notice.Overlaps(WidgetRect::Of(*header.CreditsText).GetScreenRect())) << step;
            }
        });
}

// On a 4:3 screen at every interface size a purchase's notices over a market's title of two lines cover nothing of the
// screen under its bar, such as the toggle of compatible ammunition: two notices, each wrapped to two or three lines
// in a narrow column beside the title, hung from the bar down over the toggle at sizes between the largest and the
// middle.
TEST_F(CargoTradeTest, OnA43ScreenAPurchasesNoticesCoverNothingUnderTheBarAtAnySize) {
    Faction& owner = AddFaction(FactionType::None, "Calelle Republic");
    Unit& station = AddStation("TradeStation", home, owner, {0, 0, 900});
    WatchAPurchasesNoticesOnA43Screen(
        station, {0.f, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.75f, 1.f}, "25x Chemicals Added", "2,225 Credits Removed",
        [&](CargoTradeScreen& market, int step) { ASSERT_THAT(WhatNoticesCover(market), testing::IsEmpty()) << step; });
}

TEST_F(CargoTradeTest, AMaxTradeThatCannotBeMadeGivesTheValidationsReason) {
    const auto why = [&](Unit& dock, CargoClass& cargo, bool buying) {
        return Trade::WhyNoMaxTrade(&ship, &dock, &cargo, buying);
    };
    EXPECT_EQ(why(farm, grain, true), "");
    EXPECT_EQ(why(farm, grain, false), "Nothing to sell");
    ship.GetCargoBayComponent()->SetCount(grain, 2);
    EXPECT_EQ(why(farm, grain, false), "Trader does not buy");
    EXPECT_EQ(why(farm, rations, true), "Trader does not sell");
    farm.GetCargoBayComponent()->SetCount(grain, 0);
    EXPECT_EQ(why(farm, grain, true), "Insufficient stock");
    farm.GetCargoBayComponent()->SetCount(grain, 50);
    ship.GetCargoBayComponent()->SetCount(rations, ToInt(ship.GetCargoBayComponent()->GetFreeSpace()));
    EXPECT_EQ(why(farm, grain, true), "Insufficient cargo space");
    ship.GetCargoBayComponent()->SetCount(rations, 0);
    PlayerFaction().SetCredits(0);
    EXPECT_EQ(why(farm, grain, true), "Insufficient credits");
}

TEST_F(CargoTradeTest, OverACargosTradeTheMarketsTitleStaysClearOfTheLocation) {
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Screens::ShowCargoTradeScreen(&ship, &farm);
    driver.Wait(0.3f);
    const Ref<CargoTradeScreen> market = UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
    ASSERT_TRUE(market);
    const Ref<ScreenTitle> title = market->GetObject().GetComponentInChildren<ScreenTitle>();
    ASSERT_TRUE(title);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const auto clear = [&] {
        return !location.GetObject().IsActive() ||
               !WidgetRect::Of(location).GetScreenRect().Overlaps(WidgetRect::Of(*title).GetScreenRect());
    };
    driver.Wait(3);
    EXPECT_TRUE(clear());
    Screens::ShowCargoTradeItemScreen(&ship, &farm, &grain);
    driver.Wait(3);
    ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().As<CargoTradeItemScreen>());
    EXPECT_TRUE(title->GetObject().IsActive());
    EXPECT_TRUE(clear());
}

// The market's title names the dock and its owner: where one line at the title's size cannot hold it, it takes two
// at a smaller size, and all of it stands within the title bar at 16:9 and at 4:3.
TEST_F(CargoTradeTest, TheMarketsLongTitleIsShownWholeWithinItsBar) {
    Faction& owner = AddFaction(FactionType::None, "Amberlight Commonwealth of the Reach");
    Unit& granary = AddStation("Farm", home, owner, {0, 0, 900});
    DockAt(granary);
    const Vector2 before = Screen::GetSize();
    Screens::ShowCargoTradeScreen(&ship, &granary);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        driver.Wait(0.5f);
        const Ref<CargoTradeScreen> market = UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>();
        ASSERT_TRUE(market);
        const Label& title = *market->TitleLabel;
        ASSERT_TRUE(title.GetText().starts_with("Cargo Trade with "));
        const WidgetRect& room = WidgetRect::Of(title);
        EXPECT_LE(title.MeasureText(title.GetPlainText()), 2 * room.GetWidth()) << size.x;
        EXPECT_LE(title.MeasureHeight(room.GetWidth()), room.GetHeight()) << size.x;
        EXPECT_GE(title.GetFontSize(), 14) << size.x;
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

TEST_F(CargoTradeTest, LeavingTheDockClosesTheMarket) {
    Screens::ShowCargoTradeScreen(&ship, &farm);
    driver.Wait(0.3f);
    ship.GetComponents()->UndockIfDocked();
    driver.Wait(0.5f);
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<CargoTradeScreen>());
}

// Buy the most of one cargo, sell some of another with the slider: holds and purse move by what the screen showed,
// and the transactions screen lists both deals.
TEST_F(CargoTradeTest, ABuyMaxAndASliderSaleMoveWhatWasShownAndBothAreListed) {
    DockAt(tradeStation);
    ship.GetCargoBayComponent()->RemoveAllCargo();
    ship.GetCargoBayComponent()->SetCount(rations, 10);
    PlayerFaction().SetCredits(BuyPrice(tradeStation, rockets) * 5);
    const int credits = PlayerFaction().GetCredits();

    CargoTradeItemScreen& buying = OpenItemScreen(tradeStation, rockets);
    const int most = buying.GetMaxBuyable();
    ASSERT_EQ(most, 5);
    const int charged = most * BuyPrice(tradeStation, rockets, most);
    buying.BuyMax();
    driver.Wait(0.1f);
    EXPECT_EQ(Held(ship, rockets), 5);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - charged);

    CargoTradeItemScreen& selling = OpenItemScreen(tradeStation, rations);
    selling.QuantitySlider->SetValue(0.25f);
    driver.Wait(0.1f);
    const int keep = selling.GetNewPlayerQuantity();
    ASSERT_LT(keep, 10);
    std::int64_t cost = 0;
    ASSERT_TRUE(selling.GetCurrentCostToPlayer(cost));
    const int stock = Held(tradeStation, rations);
    selling.BuySell();
    driver.Wait(0.1f);
    EXPECT_EQ(Held(ship, rations), keep);
    EXPECT_EQ(Held(tradeStation, rations), stock + 10 - keep);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - charged - cost);

    Screens::ShowTransactionsScreen(&PlayerFaction());
    driver.Wait(0.3f);
    const auto& listed =
        UI::GetNavigator().GetCurrentScreen().As<FactionTransactionsScreen>()->TransactionsItemList->GetActiveItems();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->Value, -cost);
    EXPECT_EQ(listed[1]->Value, -charged);
}

// When the farm's asking price rises, the arrow beside it points up in the colour of a bad deal, blinks, and is gone
// after its few seconds.
TEST_F(CargoTradeTest, APriceThatMovesShowsABlinkingArrowForAWhile) {
    const Ref<TradeMenuCargoItem> row = OpenMarketRow(farm, grain);
    ASSERT_TRUE(row);
    TradePriceDisplay& asking = *row->BuyTradePriceDisplay;
    TradePriceDisplayChangeIndicator& arrow = *asking.PriceChangeIndicator;
    const std::optional<int> before = asking.GetShownPrice();
    ASSERT_TRUE(before);
    EXPECT_FALSE(arrow.GetObject().IsActiveSelf());

    struct Restore {
        CargoClass& cargo;
        int basePrice = cargo.BasePrice;
        ~Restore() { cargo.BasePrice = basePrice; }
    } restore{grain};
    grain.BasePrice *= 2;  // the market moves
    driver.Wait(0.1f);
    ASSERT_GT(*asking.GetShownPrice(), *before);
    EXPECT_TRUE(arrow.GetObject().IsActiveSelf());
    EXPECT_TRUE(arrow.PositiveChange);
    EXPECT_FALSE(arrow.GoodChange);
    EXPECT_EQ(arrow.DisplayImage->GetColour(), Engine().CreditsDownColor);
    bool blinkedOff = false;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Wait(Driver::FrameSeconds);
        blinkedOff = blinkedOff || !arrow.DisplayImage->IsEnabled();
    }
    EXPECT_TRUE(blinkedOff);
    driver.Wait(arrow.ShowDuration);
    EXPECT_FALSE(arrow.GetObject().IsActiveSelf());
}

}  // namespace
