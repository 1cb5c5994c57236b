/*
 * Checks the offer of sector intel from the player's side: what is for sale, what it costs, and
 * what a purchase changes. The fixture builds a sector with one known station and the player's
 * ship docked there; a test then adds its own units and sets the credits before it opens the
 * screen, so the offer is worked out from them. Purchases are made both by tapping the button and
 * by calling the screen directly, and are judged by the faction's credits and its intel. The last
 * test leaves that screen aside and drives a position button alone.
 */
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Intel/BuySectorIntelConfirmScreen.h"
#include "UI/Screens/Intel/BuySectorIntelScreen.h"
#include "UI/Screens/Intel/SectorPositionContextButton.h"
#include "UI/Screens/Passengers/RequestTaxiScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// The player is docked at a station in a sector where nothing else is known yet.
class SectorIntelTest : public GameTest {
protected:
    SectorIntelTest() {
        ship.GetComponents()->TryDockInUnit(dock);
        player = &AddPlayer(ship);
        // The dock is known from the start, so the undiscovered units checked later are only those
        // that a test adds.
        PlayerFaction().Intel->DiscoverUnit(&dock);
        StepFrames(2);
    }

    // The wait lets the screen become the current one before it is fetched and cast. The reference
    // is still used after a confirmation has opened on top.
    BuySectorIntelScreen& Open() {
        Screens::ShowBuySectorIntelScreen(&dock, player);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<BuySectorIntelScreen>();
    }

    // Members are initialised in this order, before the constructor body runs: the stations and
    // the ship need the sector and faction above them.
    Sector& home = AddSector("Home");
    Faction& locals = AddFaction(FactionType::None, "Locals");
    Unit& dock = AddStation("TradeStation", home, locals);
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    Ref<GamePlayer> player;
    Driver driver{application};
};

TEST_F(SectorIntelTest, OnlyTurretsAndSatellitesLeftToFindMeansNoOffer) {
    AddStation("LaserIII", home, locals, {2000, 0, 0});
    AddStation("SmallSatellite", home, locals, {-2000, 0, 0});
    BuySectorIntelScreen& screen = Open();
    EXPECT_EQ(screen.PromptText->GetText(), "No intel is available at this time.");
    EXPECT_FALSE(screen.BuyButton->IsInteractable());
    const int credits = PlayerFaction().GetCredits();
    // Called directly because the button is disabled: the purchase itself must also refuse when
    // there is nothing to sell.
    screen.TryBuy();
    EXPECT_EQ(PlayerFaction().GetCredits(), credits);
}

TEST_F(SectorIntelTest, BuyingRevealsTheUnknownStationsForTheirPriceOnce) {
    Unit& farm = AddStation("Farm", home, locals, {3000, 0, 0});
    Unit& bar = AddStation("Bar", home, locals, {-3000, 0, 0});
    AddStation("Refinery", home, PlayerFaction(), {0, 0, 3000});  // owned, so never sold
    Unit& rock = AddUnit("Space/AsteroidTypeA", home, {}, {0, 0, -3000});
    EXPECT_FALSE(RequestTaxiScreen::ShouldShowUnit(farm));  // a taxi goes only where the player knows of
    // Exactly the price, so the purchase must be allowed at equality and leaves 0 credits.
    PlayerFaction().SetCredits(2300);
    BuySectorIntelScreen& screen = Open();
    ASSERT_EQ(screen.GetCachedCost(), 2300);
    EXPECT_THAT(screen.GetUndiscoveredUnits(), testing::UnorderedElementsAre(Ref(&farm), Ref(&bar), Ref(&rock)));
    EXPECT_THAT(screen.PromptText->GetText(), testing::EndsWith("for 2,300 credits\n\nWould you like to buy this?"));
    EXPECT_TRUE(screen.BuyButton->IsInteractable());

    driver.Tap("Buy intel");
    EXPECT_EQ(PlayerFaction().GetCredits(), 0);
    for (Unit* unit : {&farm, &bar, &rock}) EXPECT_TRUE(PlayerFaction().Intel->IsUnitDiscoveredOrOwned(unit));
    EXPECT_TRUE(RequestTaxiScreen::ShouldShowUnit(farm));
    EXPECT_TRUE(RequestTaxiScreen::ShouldShowUnit(bar));
    const Ref<BuySectorIntelConfirmScreen> confirm =
        UI::GetNavigator().GetCurrentScreen().As<BuySectorIntelConfirmScreen>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->ItemList->GetTotalItemCount(), 3);

    // More than the 2,300 asked before, so a second charge would show and lack of money cannot be
    // what prevents it.
    PlayerFaction().SetCredits(5000);
    screen.TryBuy();  // the same offer, before the screen has looked again
    EXPECT_EQ(PlayerFaction().GetCredits(), 5000);
    UI::GetNavigator().TryNavigateBack();
    driver.Wait(0.3f);
    EXPECT_EQ(screen.PromptText->GetText(), "No intel is available at this time.");
}

TEST_F(SectorIntelTest, ThePoorAreToldTheyCannotAffordIt) {
    AddStation("Farm", home, locals, {3000, 0, 0});
    PlayerFaction().SetCredits(999);
    BuySectorIntelScreen& screen = Open();
    EXPECT_THAT(screen.PromptText->GetText(), testing::EndsWith("You cannot afford this"));
    EXPECT_FALSE(screen.BuyButton->IsInteractable());
}

TEST_F(SectorIntelTest, APositionButtonShowsItsPositionAndHidesWithoutOne) {
    const Ref<SectorPositionContextButton> button =
        Spawn("from: UI/Widgets/SectorPositionContextButton")->GetComponent<SectorPositionContextButton>();
    SectorTarget target;
    target.sector = &home;
    // The label's Y is the third component, -6780 shown as -6.78k; the middle one, 55, is not
    // shown.
    target.SectorPosition = {12340, 55, -6780};
    button->SetTarget(target);
    EXPECT_EQ(button->Label->GetText(), "X: 12.34k Y: -6.78k");
    EXPECT_TRUE(button->Button->IsInteractable());
    button->SetTarget(std::nullopt);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    // A new target brings the button back into view, but must not make it clickable against this
    // flag.
    button->Interactable = false;
    button->SetTarget(target);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_FALSE(button->Button->IsInteractable());
}

}  // namespace
