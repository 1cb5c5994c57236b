/*
 * Checks the screen that lists who sells and buys a cargo and that sends the player's ship to a
 * chosen trader. The fixture builds the sectors, ship and farms and makes them known to the
 * player's faction; Open then shows the prices of one cargo, and Traders turns a grid's rows into
 * their units so that tests can compare order and membership. The screen gathers its rows again on
 * a timer, so a test that destroys a trader waits out RefreshPriceListInterval before it looks.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Input/Input.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/CargoTrade/CargoPricesScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// Three farms that sell grain: two here, one a jump away, and one more that the player has never seen.
class CargoPricesTest : public GameTest {
protected:
    CargoPricesTest() {
        // Puts Away one jump from Home, which is what places far behind both nearer farms in the
        // sellers' list.
        Connect(home, away);
        AddPlayer(ship);
        for (Unit* farm : {&cheap, &dear, &far}) PlayerFaction().Intel->DiscoverUnit(farm);
        PlayerFaction().Intel->DiscoverEverything();
        PlayerFaction().Intel->TrimInvalidDiscoveredUnits();
        StepFrames(2);
    }

    CargoPricesScreen& Open(Ref<CargoClass> cargo) {
        Screens::ShowCargoPricesScreen(cargo);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CargoPricesScreen>();
    }
    static std::vector<Ref<Unit>> Traders(const CargoPriceItemList& grid) {
        std::vector<Ref<Unit>> units;
        for (const auto& row : grid.GetActiveItems()) units.push_back(row->Trader->GetUnit());
        return units;
    }

    // Declaration order matters here: the ship and stations below are built from these sectors and
    // factions.
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Faction& farmers = AddFaction(FactionType::None, "Farmers");
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    Unit& cheap = AddStation("Farm", home, farmers, {900, 0, 0});
    Unit& dear = AddStation("Farm", home, AddFaction(FactionType::None, "Greedy"), {-900, 0, 0});
    Unit& far = AddStation("Farm", away, farmers, {900, 0, 0});
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Driver driver{application};
};

TEST_F(CargoPricesTest, SellersAreListedReachableAndCheapestFirstWithTheirPlaceAndStock) {
    cheap.GetCargoBayComponent()->SetCount(grain, 1234);
    CargoPricesScreen& screen = Open(&grain);
    const auto rows = screen.SellersGrid->GetActiveItems();
    ASSERT_EQ(rows.size(), 3u);
    // Price ranks rows at the same distance, so a pair that crosses from one distance to the next
    // is passed over. Writing i + 1 < size keeps the unsigned bound from wrapping on an empty
    // list.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i]->GateDist != rows[i + 1]->GateDist) continue;
        EXPECT_LE(rows[i]->Price.value_or(0), rows[i + 1]->Price.value_or(0));
    }
    EXPECT_EQ(Traders(*screen.SellersGrid).back(), Ref(&far));
    // 1,234 is the stock set on cheap above, so this also shows that cheap leads the list.
    EXPECT_EQ(rows.front()->QuantityAvailableText, "1,234");
    EXPECT_EQ(CargoPriceListItem::GetSectorNameAndDistance("Home", 0), "Home");
    EXPECT_EQ(CargoPriceListItem::GetSectorNameAndDistance("Away", 3), "Away (<sprite index= 0> 3)");
    EXPECT_EQ(CargoPriceListItem::GetSectorNameAndDistance("Lost", std::nullopt), "Lost (<sprite index= 0> -)");
    EXPECT_TRUE(screen.BuyersGrid->GetActiveItems().empty());  // farms do not buy grain
}

TEST_F(CargoPricesTest, AnUnknownTraderIsNotListedAndADestroyedOneIsDroppedAtTheNextRedraw) {
    // Built after the constructor has handed out its discoveries, so the player's intel lacks it.
    AddStation("Farm", AddSector("Hidden"), farmers);  // never discovered
    CargoPricesScreen& screen = Open(&grain);
    EXPECT_EQ(screen.SellersGrid->GetActiveItems().size(), 3u);

    screen.SellersGrid->SetFirstSelectedItem(screen.SellersGrid->GetActiveItems().front());
    const Ref<Unit> chosen = screen.GetSelectedLocation();
    ASSERT_TRUE(chosen);
    chosen->GetDestructable()->KillUnitAndChildren(ship, ship.GetFaction(), DamageDirectType::Direct);
    // Half a second beyond the interval makes room for at least one timed redraw.
    driver.Wait(screen.RefreshPriceListInterval + 0.5f);
    EXPECT_EQ(screen.SellersGrid->GetActiveItems().size(), 2u);
    EXPECT_FALSE(screen.GetSelectedLocation());
}

// A trader lost from a grid gathers its rows again; a finger on a row whose trader is still listed, above the lost
// one, goes on to choose it.
TEST_F(CargoPricesTest, AFingerOnATraderKeepsItWhenAnotherTraderIsLost) {
    CargoPricesScreen& screen = Open(&grain);
    CargoPriceItemList& grid = *screen.SellersGrid;
    ASSERT_EQ(Traders(grid).size(), 3u);
    // far has to be the last row: its loss then leaves the row under the finger where it was, and
    // the point computed below stays good.
    ASSERT_EQ(Traders(grid).back(), Ref(&far));
    const Ref<Unit> aimed = Traders(grid).front();
    const Vector2 finger =
        WidgetRect::Of(*grid.GetActiveListItem(grid.GetActiveItems().front())).GetScreenRect().GetCentre();
    driver.UseTouch(true);
    // Down and Up are posted apart, as a tap would finish before the list is gathered again; the
    // finger rests on the row through the redraw.
    Input::Post(PointerInput{PointerPhase::Down, {true, 0, finger}});
    driver.Wait(0.1f);
    far.GetDestructable()->KillAnonymously();
    driver.Wait(screen.RefreshPriceListInterval + 0.5f);
    ASSERT_EQ(Traders(grid).size(), 2u);  // gathered again without it
    Input::Post(PointerInput{PointerPhase::Up, {true, 0, finger}});
    driver.Wait(0.1f);
    EXPECT_EQ(screen.GetSelectedLocation(), aimed);
    // With nothing selected an empty Ref is compared, so the test fails on the expectation instead
    // of reading through null.
    const auto selected = grid.GetFirstSelectedItem();
    EXPECT_EQ(selected ? selected->Trader->GetUnit() : Ref<Unit>(), aimed);
}

TEST_F(CargoPricesTest, WithoutAClassTheFirstCargoIsShownAndNothingCanBeDockedAt) {
    CargoPricesScreen& screen = Open(nullptr);
    ASSERT_TRUE(screen.cargoClass);
    EXPECT_EQ(screen.cargoClass, screen.CargoTypeList->GetActiveItems().front()->CargoClass);
    EXPECT_TRUE(screen.SelectedCargoClassRoot->IsActive());
    // No trader is chosen yet, so a docking order would have no destination.
    EXPECT_FALSE(screen.DockOrderButton->Button->IsInteractable());
}

TEST_F(CargoPricesTest, ChoosingATraderLetsThePlayersShipBeSentToDockThere) {
    CargoPricesScreen& screen = Open(&grain);
    screen.SellersGrid->SetFirstSelectedItem(screen.SellersGrid->GetActiveItems().front());
    driver.Wait(0.1f);
    ASSERT_TRUE(screen.DockOrderButton->Button->IsInteractable());
    screen.DockOrderButton->Button->Click();
    // The order puts an NPC pilot on the player's own ship.
    EXPECT_TRUE(ship.GetNpcPilot());
    // The screen stays open, and says that the order was taken.
    EXPECT_TRUE(driver.WaitUntil([] { return Driver::IsVisible("Autopilot: docking at Farm"); }, 3));
    EXPECT_TRUE(screen.IsCurrentScreen());
}

}  // namespace
