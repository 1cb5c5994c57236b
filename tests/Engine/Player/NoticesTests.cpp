/*
 * Follows notices from the engine to the queue that shows them, and then runs the same kinds of
 * event with the queue destroyed. With a queue the tests look for the text on screen; without one
 * they look at the effect behind the notice, such as experience, credits or cargo, which must not
 * depend on its being shown.
 */
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/IntelHelper.h"
#include "Engine/Player/INotices.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

class NoticesTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    GamePlayer& player = AddPlayer(ship);
    HudQuickMsg& queue = *UIController::Instance()->QuickMsg;
};

TEST_F(NoticesTest, TheEnginesNoticesShowInTheInterfacesQueue) {
    // The fixture's queue is the very object behind the port, so what the tests read from it is
    // what the engine's notices reach.
    EXPECT_EQ(Port<INotices>::Get(), Ref<INotices>(UIController::Instance()->QuickMsg));

    player.AddXp(5);
    Engine().AddCreditsToPlayerFactionWithMsg(1250, FactionTransactionType::Mission);
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("Added 5 XP"); }, 2));
    // Also checks the grouping of digits: 1250 is shown as 1,250.
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("1,250 Credits Added"); }, 2));

    // The scenario's end takes them away until the player carries on.
    Notices::Show("Still waiting");
    CurrentWorld().NotifyLocalPlayerKilled();
    EXPECT_FALSE(queue.GetObject().IsActive());
    // Shown and waiting are added up so that neither kind may be left over; hiding the object
    // alone would not empty the queue.
    EXPECT_EQ(queue.GetShownMessageCount() + queue.GetQueuedMessageCount(), 0);
    CurrentWorld().NotifyPlayerRequireExit(true);
    EXPECT_TRUE(queue.GetObject().IsActive());
    Notices::Show("Carrying on");
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("Carrying on"); }, 2));
}

// An interface may have nowhere to show notices: the engine's work goes on without them.
TEST_F(NoticesTest, WithoutAnywhereToShowThemTheGameGoesOn) {
    // From here on queue refers to a destroyed object, and the rest of the test must not use it.
    DestroyImmediate(queue.GetObject());
    ASSERT_FALSE(Port<INotices>::Get());

    // Experience and credits are compared with what was there before, so the test does not depend
    // on what a new player starts with.
    const int xp = player.GetXP();
    player.AddXp(5);
    EXPECT_EQ(player.GetXP(), xp + 5);

    const int credits = player.GetCredits();
    Engine().AddCreditsToPlayerFactionWithMsg(1250, FactionTransactionType::Mission);
    EXPECT_EQ(player.GetCredits(), credits + 1250);

    CargoClass& ore = CargoClassNamed("IronOre");
    Engine().TransferToPlayerCargoWithMsg(ore, 2, true);
    EXPECT_EQ(ship.GetCargoBayComponent()->GetCountOf(ore), 2);
    // Nothing to compare here: the call only has to return with nowhere to show its message.
    IntelHelper::AddIntelPurchasedQuickMessage();

    // The frame loop turns the player back at the edge of the sector.
    ship.GetObject().SetLocalPosition({7001, 0, 0});
    StepFrames();
    // Past the edge at x = 7001 the ship is set back to about 6500, well inside, and not just to
    // the edge.
    EXPECT_NEAR(ship.GetSectorPosition().x, 6500, 1);

    CurrentWorld().NotifyLocalPlayerKilled();
    CurrentWorld().NotifyPlayerRequireExit(true);
    // The kill and the choice to carry on must bring the scenario back to play without a queue to
    // hide and show again.
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
}
