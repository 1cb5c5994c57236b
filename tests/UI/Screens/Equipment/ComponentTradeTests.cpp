/*
 * Tests buying, selling, sorting and filtering equipment on the trade screen, through its methods,
 * its buttons and taps. The fixture docks the ship, opens the screen and finds a fitted turret
 * bay. The trading tests select that bay and an offered class, run frames so the screen catches
 * up, then check credits, bay and widgets. Expected amounts are worked out from the prices the
 * game quotes, not written in as fixed sums. The last test opens a second trade screen, for
 * another station, over the fixture's.
 */
#include <algorithm>

#include "Engine/Economy/UnitComponentTrader.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/ComponentTradeScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// The player's fighter docked at another faction's outpost that sells equipment, with the trade screen open on a
// turret bay.
class ComponentTrade : public GameTest {
protected:
    // The members below are built before this body runs, so ship, outpost and driver are ready.
    // Docking comes before the screen is opened. GoogleTest's ASSERT macros cannot be used in a
    // constructor, so the tests assert on screen and turretBay themselves where they need them.
    ComponentTrade() {
        AddPlayer(ship);
        EXPECT_TRUE(ship.GetComponents()->TryDockInUnit(outpost));
        StepFrames(2);
        ScreenNavigatorExtensions::ShowEquipmentTradeScreen(&ship, &outpost, outpost.GetComponentTrader());
        driver.Wait(0.3f);
        screen = UI::GetNavigator().GetCurrentScreen().As<ComponentTradeScreen>();
        // The last condition keeps the first match. Turret bays with nothing fitted are passed
        // over, because the tests compare prices and classes with an installed turret.
        for (const Ref<ComponentBay>& bay : screen->GetSelectableBays())
            if (bay->bayType->bayType == BayType::Turret && bay->GetInstalledComponent() && !turretBay) turretBay = bay;
    }

    // The first class on offer for the turret bay that is not the one fitted.
    Ref<ComponentClass> Replacement() {
        // What is on offer depends on the selected bay, so the bay is chosen and frames run before
        // the list is read.
        screen->BayList->SetFirstSelectedItem(turretBay);
        driver.Wait(0.1f);
        for (const Ref<ComponentClass>& offered : screen->AvailableComponentsList->GetActiveItems())
            if (offered != turretBay->GetInstalledComponentClass() &&
                screen->IsComponentCompatible(*turretBay, *offered, true))
                return offered;
        // An empty reference means nothing suitable is on offer; the callers assert on it before
        // going further.
        return {};
    }
    int Credits() { return PlayerFaction().GetCredits(); }

    Sector& home = AddSector("Home");
    Faction& merchants = AddFaction(FactionType::None, "Merchants");
    // Members are initialised in the order they are declared, so home and merchants must stay
    // above the units made from them.
    Unit& outpost = AddStation("MilitaryOutpost", home, merchants, {900, 0, 0});
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
    Ref<ComponentTradeScreen> screen;
    Ref<ComponentBay> turretBay;
};

TEST_F(ComponentTrade, ReplacingATurretIsOneChargeOfTheDifference) {
    ASSERT_TRUE(screen && turretBay);
    const Ref<ComponentClass> replacement = Replacement();
    ASSERT_TRUE(replacement);
    screen->AvailableComponentsList->SetFirstSelectedItem(replacement);
    driver.Wait(0.1f);
    // Negative when the new turret is the dearer one. If the old one sells for 400 and the new one
    // costs 1,000, net is -600, the install cost is 600 and the credits end at 999,400.
    const int net = screen->GetSellPrice(*turretBay->GetInstalledComponent()) - screen->GetBuyPrice(*replacement);
    EXPECT_EQ(screen->GetInstallCost(*replacement), -net);
    EXPECT_EQ(screen->GetBuyPrice(*replacement) % 25, 0);
    // Set only after the prices are read, and followed by frames so that the button sees the new
    // balance.
    PlayerFaction().SetCredits(1'000'000);
    driver.Wait(0.1f);
    ASSERT_TRUE(screen->BuyButton->IsInteractable());
    screen->BuyButton->Click();

    EXPECT_EQ(Credits(), 1'000'000 + net);
    ASSERT_FALSE(PlayerFaction().GetRecentTransactions().empty());
    // The newest record comes first. Had the sale and the purchase been booked separately, this
    // one would hold only its own part of net.
    const FactionTransaction& deal = PlayerFaction().GetRecentTransactions().front();
    EXPECT_EQ(deal.TransactionType, FactionTransactionType::EquipmentPurchase);
    EXPECT_EQ(deal.Value, net);
    EXPECT_EQ(deal.Location, Ref<Unit>(&outpost));
    ASSERT_TRUE(turretBay->GetInstalledComponent());
    EXPECT_EQ(turretBay->GetInstalledComponentClass(), replacement);
    EXPECT_TRUE(turretBay->GetInstalledComponent()->IsUserPowered());
    EXPECT_TRUE(ship.GetComponents()->IsModified());
    EXPECT_EQ(screen->Title->GetText(), "Upgrade " + UnitExtensions::GetFriendlyName(ship, false));

    // Out in space the new gun fires on an enemy ahead.
    ship.GetComponents()->UndockIfDocked();
    StepFrames(2);
    // The cast gives an empty reference if the fitted component is not a turret, which the next
    // check catches.
    const Ref<TurretComponent> turret = turretBay->GetInstalledComponent().As<TurretComponent>();
    ASSERT_TRUE(turret);
    // A full charge takes the charging time out of the test, so no frames are needed for it before
    // firing.
    turret->RechargeFull();
    Faction& enemies = AddFaction(FactionType::None, "Enemies");
    // Placed 250 units along the turret's own forward direction, so the target is ahead of the gun
    // however the ship is turned.
    Unit& enemy =
        AddShip("HaulerA", home, enemies, turret->GetObject().GetPosition() + turret->GetObject().GetForward() * 250.f);
    StepFrames(2);
    EXPECT_TRUE(turret->Fire(enemy));
}

// Buying hides the buy button, since the class is then the one fitted; the info button beside it keeps its place, so a
// second tap where the buy button stood, as a finger taps twice, opens nothing.
TEST_F(ComponentTrade, ASecondTapOnBuyLandsOnNothingOnceTheBuyButtonHasGone) {
    ASSERT_TRUE(screen && turretBay);
    const Ref<ComponentClass> replacement = Replacement();
    ASSERT_TRUE(replacement);
    screen->AvailableComponentsList->SetFirstSelectedItem(replacement);
    PlayerFaction().SetCredits(1'000'000);
    driver.UseTouch(true);
    driver.Wait(0.1f);
    const auto rectOf = [](const Component& control) { return WidgetRect::Of(control).GetScreenRect(); };
    // Both rectangles are taken before the purchase, because the buy button is inactive afterwards
    // and the info button's old place is needed for comparison.
    const Rect info = rectOf(*screen->SelectedItemInfoButton), buy = rectOf(*screen->BuyButton);
    // Near the button's right-hand end, as a thumb from the right taps it.
    const Vector2 finger{buy.GetMax().x - 12, static_cast<float>(Screen::GetHeight()) - buy.GetCentre().y};
    // The finger's y runs the opposite way to the rectangles', so it was subtracted from the
    // screen height: on a screen 720 high, a button centred at 60 is tapped at 660.
    driver.Tap(finger);
    // If the first tap had bought nothing, the button would still be there and the second tap
    // would prove nothing.
    ASSERT_EQ(turretBay->GetInstalledComponentClass(), replacement);
    EXPECT_FALSE(screen->BuyButton->GetObject().IsActive());
    EXPECT_EQ(rectOf(*screen->SelectedItemInfoButton).GetCentre(), info.GetCentre());
    // The same point as before, now without a buy button under it. Had the info button moved
    // there, this tap would open its screen and the trade screen would no longer be current.
    driver.Tap(finger);
    EXPECT_TRUE(screen->IsCurrentScreen());
}

TEST_F(ComponentTrade, WithoutTheMoneyTheBuyButtonRefuses) {
    ASSERT_TRUE(screen && turretBay);
    const Ref<ComponentClass> fitted = turretBay->GetInstalledComponentClass();
    const Ref<ComponentClass> replacement = Replacement();
    ASSERT_TRUE(replacement);
    screen->AvailableComponentsList->SetFirstSelectedItem(replacement);
    const int cost = screen->GetInstallCost(*replacement);
    // A cheaper replacement would bring a cost of zero or less, and lacking one credit would then
    // be no obstacle. With a cost of 600 the player is given 599.
    ASSERT_GT(cost, 0) << "pick a dearer turret";
    PlayerFaction().SetCredits(cost - 1);
    driver.Wait(0.1f);
    EXPECT_FALSE(screen->CanBuyComponent(*replacement));
    EXPECT_FALSE(screen->BuyButton->IsInteractable());
    // The click is sent all the same, since the refusal must keep the credits and the bay as they
    // are and not just grey the button.
    screen->BuyButton->Click();
    EXPECT_EQ(Credits(), cost - 1);
    EXPECT_EQ(turretBay->GetInstalledComponentClass(), fitted);

    screen->IgnoreCost = true;  // free fitting needs no money and moves none
    driver.Wait(0.1f);
    ASSERT_TRUE(screen->BuyButton->IsInteractable());
    screen->BuyButton->Click();
    EXPECT_EQ(Credits(), cost - 1);
    EXPECT_EQ(turretBay->GetInstalledComponentClass(), replacement);
}

TEST_F(ComponentTrade, SellingEmptiesTheBayAndPaysItsPrice) {
    ASSERT_TRUE(screen && turretBay);
    screen->BayList->SetFirstSelectedItem(turretBay);
    driver.Wait(0.1f);
    // Read before the sale, as the bay has no component to price afterwards.
    const int price = screen->GetSellPrice(*turretBay->GetInstalledComponent());
    const int before = Credits();
    ASSERT_TRUE(screen->SellRoot->IsActive());
    screen->SellButton->Click();
    EXPECT_EQ(Credits(), before + price);
    EXPECT_FALSE(turretBay->GetInstalledComponent());
    // The bay is empty by now, so a second sale must return false and pay nothing.
    EXPECT_FALSE(screen->SellInstalledComponent(turretBay, true));
    EXPECT_EQ(Credits(), before + price);
}

TEST_F(ComponentTrade, SortingByPriceTwiceReversesAndByNameAscends) {
    ASSERT_TRUE(screen && turretBay);
    screen->BayList->SetFirstSelectedItem(turretBay);
    driver.Wait(0.1f);
    ComponentTradeItemList& list = *screen->AvailableComponentsList;
    // Reads the list anew at each call, so it gives the order left by the latest sort.
    auto prices = [&] {
        std::vector<int> result;
        for (const Ref<ComponentClass>& offered : list.GetActiveItems())
            result.push_back(screen->GetBuyPrice(*offered));
        return result;
    };
    // A list of one counts as sorted in either direction and would prove nothing.
    ASSERT_GT(list.GetTotalItemCount(), 1);
    // The second argument is the direction: 1 ascends and -1 descends. Equal prices may stand side
    // by side in both checks, so 500, 500, 800 passes the first and 800, 500, 500 the second.
    list.SortItems(ComponentTradeSortPriceMode::BuyPrice, 1);
    EXPECT_TRUE(std::ranges::is_sorted(prices()));
    list.SortItems(ComponentTradeSortPriceMode::BuyPrice, -1);
    EXPECT_TRUE(std::ranges::is_sorted(prices(), std::greater<>()));
    list.SortItems(ComponentTradeSortPriceMode::Name, 1);
    const std::vector<Ref<ComponentClass>> byName = list.GetActiveItems();
    for (size_t i = 1; i < byName.size(); ++i)
        EXPECT_LE(byName[i - 1]->GetFriendlyName(), byName[i]->GetFriendlyName());
}

// The price column is chosen from the start and the list comes sorted by it, but the sort arrow shows only once the
// player picks a column, next to that column's heading.
TEST_F(ComponentTrade, TheSortArrowWaitsForTheFirstChoiceOfAColumn) {
    ASSERT_TRUE(screen);
    const auto groups = screen->GetObject().GetComponentsInChildren<ComponentTradeColumnHeaderGroup>();
    ASSERT_EQ(groups.size(), 1u);
    ComponentTradeColumnHeaderGroup& group = *groups.front();
    driver.Wait(0.2f);
    ASSERT_TRUE(group.GetSelectedHeader());
    // This is the name of the heading's object in the scene, not the text of a label.
    EXPECT_EQ(group.GetSelectedHeader()->GetObject().GetName(), "Price");
    EXPECT_FALSE(group.ArrowWidget->IsActiveSelf());
    // Clicking the heading that is already selected counts as a choice too: it brings out the
    // arrow and leaves the direction at -1, which is descending.
    group.GetSelectedHeader()->OnClick();
    EXPECT_TRUE(group.ArrowWidget->IsActiveSelf());
    EXPECT_EQ(group.ArrowWidget->GetParent()->GetName(), "Price");
    EXPECT_EQ(group.SortDirection, -1);
}

TEST_F(ComponentTrade, WithTheHullFilterOffMisfitsAreListedInTheirColourAndCannotBeBought) {
    ASSERT_TRUE(screen && turretBay);
    screen->BayList->SetFirstSelectedItem(turretBay);
    driver.Wait(0.1f);
    ComponentTradeItemList& list = *screen->AvailableComponentsList;
    // Counted while the filter is still on, as the figure the unfiltered list has to exceed.
    const size_t fitting = list.GetActiveItems().size();
    list.ShowCompatibleOnlyCheck->SetOn(false);
    driver.Wait(0.1f);
    Ref<ComponentClass> misfit;
    // The loop runs to the end, so misfit is the last class listed whose rating does not suit the
    // bay.
    for (const Ref<ComponentClass>& offered : list.GetActiveItems())
        if (!turretBay->IsComponentCorrectRating(*offered)) misfit = offered;
    ASSERT_TRUE(misfit) << "the market should offer a turret too large for a fighter";
    EXPECT_GT(list.GetActiveItems().size(), fitting);

    // Ample money rules out the price as the reason for the refusal below.
    PlayerFaction().SetCredits(10'000'000);
    list.SetFirstSelectedItem(misfit);
    list.ScrollToSelected();
    driver.Wait(0.1f);
    const Ref<ComponentTradeListItemUI> row = list.GetActiveListItem(misfit).As<ComponentTradeListItemUI>();
    ASSERT_TRUE(row && row->CompatibilityColorTarget);
    EXPECT_EQ(row->CompatibilityColorTarget->GetColour(), list.IncompatibleColor);
    EXPECT_FALSE(screen->CanBuyComponent(*misfit));
    EXPECT_FALSE(screen->BuyButton->IsInteractable());

    // Only this flag changes between the two checks of the button, which shows that the misfit
    // alone was holding it back.
    screen->IgnoreCompatibility = true;
    driver.Wait(0.1f);
    EXPECT_TRUE(screen->BuyButton->IsInteractable());
}

// Upgrading at the player's own station while docked at another faction's: each row is priced by the station the
// player is docked at, while the deal, its cost and the order of the prices follow the station traded with.
TEST_F(ComponentTrade, RowsShowThePriceOfTheStationThePlayerIsDockedAt) {
    // The ship stays docked at the merchants' outpost while the screen opened next trades with
    // this station.
    Unit& own = AddStation("MilitaryOutpost", home, PlayerFaction(), {-900, 0, 0});
    ASSERT_TRUE(own.GetComponentTrader());
    ScreenNavigatorExtensions::ShowEquipmentTradeScreen(&ship, &own, own.GetComponentTrader());
    driver.Wait(0.3f);
    const Ref<ComponentTradeScreen> upgrade = UI::GetNavigator().GetCurrentScreen().As<ComponentTradeScreen>();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->GetPlayerDockUnit(), outpost);
    upgrade->BayList->SetFirstSelectedItem(turretBay);
    driver.Wait(0.2f);
    const auto rows = upgrade->AvailableComponentsList->GetObject().GetComponentsInChildren<ComponentTradeListItemUI>();
    ASSERT_FALSE(rows.empty());
    const ComponentClass& first = *rows.front()->Item;
    // If both stations quoted the same price, the rows would pass whichever of them they followed,
    // so a difference is required first.
    ASSERT_NE(ComponentTradeHelper::GetComponentClassSaleCost(first, &merchants, &PlayerFaction()),
              upgrade->GetBuyPrice(first));  // the two differ
    for (const Ref<ComponentTradeListItemUI>& row : rows)
        EXPECT_EQ(row->PriceLabel->GetText(),
                  TextFormattingHelper::FormatCredits(
                      ComponentTradeHelper::GetComponentClassSaleCost(*row->Item, &merchants, &PlayerFaction()), true))
            << row->Item->GetFriendlyName();
    // The class already fitted is skipped, because the buy controls are hidden for it and the cost
    // label below belongs to them.
    const auto other = std::ranges::find_if(
        rows, [&](const auto& row) { return row->Item != turretBay->GetInstalledComponentClass(); });
    ASSERT_NE(other, rows.end());
    upgrade->SetCurrentComponentClass((*other)->Item);
    driver.Wait(0.1f);
    // Unlike the rows, this label follows the station traded with and shows the install cost,
    // which allows for the turret given in exchange.
    EXPECT_EQ(upgrade->BuyCostLabel->GetText(),
              TextFormattingHelper::FormatCredits(upgrade->GetInstallCost(*(*other)->Item), true));
}

}  // namespace
