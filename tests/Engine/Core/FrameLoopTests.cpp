/*
 * Steps the whole game frame by frame and checks what the player would notice: time and pause,
 * jumps, the sector's edge, docking and hypersleep. Tests change the world directly, let frames
 * run, then read the outcome from the engine, the ship or the screen. Some of them take away the
 * active sector or the view, to show that the simulation does not depend on either. A second
 * fixture sets a fleet moving two jumps from the player, so its movement is simulated out of the
 * player's sight.
 */
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ICinematics.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Files.h"
#include "Support/FleetTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/UI.h"
#include "drive/Driver.h"

class FrameLoopTest : public GameTest {
protected:
    // Initialised in the order of declaration: the gate needs both sectors, and the player needs
    // the ship, so these lines cannot change places freely.
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    GamePlayer& player = AddPlayer(ship);

    // Puts the ship 150 units short of the gate on the ray from the sector's centre, facing
    // outwards at full throttle, so that stepping frames is enough to carry it in. The gate's
    // position serves as a direction too, which holds because the ship lies on the same ray: a
    // gate at (0, 0, 1000) puts it at (0, 0, 850).
    void FlyAtGate() {
        const Vector3 target = gate.GetUnit()->GetSectorPosition();
        ship.GetObject().SetLocalPosition(target - Normalized(target) * 150.0f);
        ship.GetObject().SetLocalRotation(LookRotation(target));
        ship.GetComponents()->SetEngineThrottle(1);
    }
};

TEST_F(FrameLoopTest, TimeRunsOnlyWhileTheGameIsNotPaused) {
    ship.GetComponents()->SetEngineThrottle(1);
    const double start = Engine().ScenarioElapsedTime;
    StepSeconds(2);
    EXPECT_NEAR(Engine().ScenarioElapsedTime - start, 2, 0.05);
    EXPECT_GT(ship.GetSectorPosition().z, 5);

    Engine().Pause();
    StepSeconds(1);
    // Still 2 and not 3: the second stepped during the pause must add nothing to the clock.
    EXPECT_NEAR(Engine().ScenarioElapsedTime - start, 2, 0.05);
    EXPECT_NEAR(Engine().ElapsedTimeAsPilot, 2, 0.05);
}

TEST_F(FrameLoopTest, FlyingIntoAGateCarriesThePlayerToTheNextSector) {
    Unit& bystander = AddShip("HaulerA", home, {}, {500, 0, 500});
    const Ref<ActiveUnit> bystanderInScene = bystander.GetActiveUnit();
    FlyAtGate();
    // A scale other than 1 is set before the jump, so that the end of the test can tell whether
    // the pause during the animation lost it.
    Time::SetScale(2);
    ASSERT_TRUE(StepUntil([] { return Engine().IsShowingJumpGateAnimation(); }));
    // Between the sectors neither one is active, and the game stands still until the animation is
    // over.
    EXPECT_FALSE(Engine().GetActiveSector());
    EXPECT_TRUE(Engine().IsPaused());

    ASSERT_TRUE(StepUntil([] { return !Engine().IsShowingJumpGateAnimation(); }));
    EXPECT_EQ(ship.GetSector(), away);
    EXPECT_EQ(Engine().GetActiveSector(), away);
    EXPECT_TRUE(Engine().IsPlayerPilotAndHudCurrentPanel());
    EXPECT_TRUE(PlayerFaction().Intel->IsSectorDiscovered(away));
    EXPECT_TRUE(Engine().TimeOfLastAutoSave);
    EXPECT_EQ(Time::GetScale(), 2);
    EXPECT_TRUE(bystanderInScene.IsDestroyed());
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("Away sector discovered"); }, 5));
}

TEST_F(FrameLoopTest, WithoutAnActiveSectorThePlayerStillFliesAndJumps) {
    Engine().SetActiveSector({});
    FlyAtGate();
    // The animation is no guide without an active sector, so the wait is on the ship itself.
    // Arriving must not make the new sector active either.
    ASSERT_TRUE(StepUntil([&] { return ship.GetSector() == away; }));
    EXPECT_FALSE(Engine().GetActiveSector());
}

TEST_F(FrameLoopTest, ThePlayerIsTurnedBackAtTheEdgeOfTheSector) {
    // This lies just beyond the edge. One step has to bring the ship back to 6500 and turn its
    // nose to the centre, which makes the x of its forward direction -1.
    ship.GetObject().SetLocalPosition({7001, 0, 0});
    StepFrames();
    EXPECT_NEAR(ship.GetSectorPosition().x, 6500, 1);
    EXPECT_NEAR(ship.GetObject().GetForward().x, -1, 0.01);
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("You cannot go that way"); }, 2));
}

TEST_F(FrameLoopTest, DockingAndUndockingSwitchTheViewAndDockingAutosaves) {
    Unit& station = AddStation("TradeStation", home, AddFaction(), {0, 0, 900});
    // Cleared so that a time found after docking can only come from the autosave that docking
    // starts.
    Engine().TimeOfLastAutoSave.reset();
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(station));
    StepFrames();
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<DockedScreen>());
    EXPECT_EQ(View().GetDockUI().GetPlayerDockUnit(), station);
    EXPECT_TRUE(Engine().TimeOfLastAutoSave);
    // The file is written on a thread of its own, beside the frames that follow, which run on without waiting for it:
    // on a busy machine it takes longer than any number of them. It is waited for as the game waits on quitting.
    StepFrames();
    EngineIO::WaitForSaves();
    EXPECT_FALSE(EngineIO::IsSaving());
    EXPECT_FALSE(Files::List(SaveGameUtilities::GetSaveDirectory(), SaveGameUtilities::Extension).empty());

    View().GetDockUI().UndockCurrentShip();
    StepFrames();
    EXPECT_TRUE(Engine().IsPlayerPilotAndHudCurrentPanel());
}

// A docked ship that an NPC flies is the NPC's to undock: the player's own ship docked by its autopilot too. Undock
// stays greyed out and does nothing, until the pilot's seat is the player's again.
TEST_F(FrameLoopTest, ADockedShipFlownByAnNpcCannotBeUndockedByThePlayer) {
    Unit& station = AddStation("TradeStation", home, AddFaction(), {0, 0, 900});
    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {300, 0, 0});
    for (Unit* docked : {&ship, &wingman}) ASSERT_TRUE(docked->GetComponents()->TryDockInUnit(station));
    StepFrames();
    DockUI& dock = View().GetDockUI();
    EXPECT_TRUE(dock.CanUndockShip(*wingman.GetComponents()));  // nobody at its controls
    // One ship is the player's own and the other is not, yet the answer must be the same: whoever
    // sits at the controls decides.
    for (Unit* flown : {&wingman, &ship}) {
        OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*flown);
        ASSERT_TRUE(OrdersHelper::IsPilottedByNpc(*flown));
        EXPECT_FALSE(dock.CanUndockShip(*flown->GetComponents()));
    }
    // The action is called in spite of the greyed button, as it has to refuse by itself and leave
    // the ship, its pilot and the screen as they were.
    dock.UndockCurrentShip();
    StepFrames();
    EXPECT_TRUE(ship.IsDocked());
    EXPECT_TRUE(OrdersHelper::IsPilottedByNpc(ship));
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<DockedScreen>());

    OrdersHelper::CancelAutoPilot(ship);
    EXPECT_TRUE(dock.CanUndockCurrentShip());
}

// An interface may show no game at all: the player docks, changes ship and jumps all the same.
TEST_F(FrameLoopTest, WithoutAGameViewThePlayerStillDocksChangesShipAndJumps) {
    // Empty ports leave the engine without a view and without cinematics from here on, so the
    // state is read from the ship and the engine instead of a screen.
    Port<IGameView>::Provide({});
    Port<ICinematics>::Provide({});
    Unit& station = AddStation("TradeStation", home, AddFaction(), {0, 0, 900});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(station));
    StepFrames();
    EXPECT_TRUE(ship.IsDocked());
    ship.GetComponents()->UndockIfDocked();
    StepFrames();
    EXPECT_FALSE(ship.IsDocked());

    Unit& spare = AddShip("HornetA", home, PlayerFaction(), {300, 0, 0});
    Engine().ChangePlayerUnit(spare);
    EXPECT_EQ(Engine().GetPlayerUnit(), spare);
    // The player goes back to the first ship because FlyAtGate steers that one.
    Engine().ChangePlayerUnit(ship);
    EXPECT_TRUE(Engine().CanShowDialog());

    FlyAtGate();
    // Both conditions are awaited together, since the ship's sector and the active sector need not
    // change in the same frame.
    ASSERT_TRUE(StepUntil([&] { return ship.GetSector() == away && Engine().GetActiveSector() == away; }));
    EXPECT_EQ(Time::GetScale(), 1);
}

// The player at home, and a freighter of another faction two jumps away.
class FarFleetTest : public FleetTest {
protected:
    // The sectors and the fleet below already exist when this body runs. The two seconds at the
    // end let the fleet get under way, so that the tests measure a movement in progress.
    FarFleetTest() {
        Connect(home, middle);
        Connect(middle, far);
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        SkipIntro();
        EnqueueMove(fleet, far, {3000, 0, 0});
        StepSeconds(2);
    }
    // Measures the straight line between the two ends and not the path flown, which is enough here
    // as the fleet is sent straight along x from -3000 to 3000.
    float MovedWhile(const std::function<void()>& step) {
        const Vector3 before = fleet.GetSectorPosition();
        step();
        return Distance(fleet.GetSectorPosition(), before);
    }

    Sector& middle = AddSector("Middle");
    Sector& far = AddSector("Far");
    Fleet& fleet = Launch({"HaulerA"}, {-3000, 0, 0}, them, far);
};

TEST_F(FarFleetTest, AFleetTwoSectorsAwayKeepsMovingFasterInHypersleepAndNotInPause) {
    const float awake = MovedWhile([&] { StepSeconds(2); });
    EXPECT_GT(awake, 20);

    Engine().Pause();
    EXPECT_EQ(MovedWhile([&] { StepSeconds(2); }), 0);
    Engine().Resume(1);

    Game().HypersleepTimeMultiplier = 4;
    HypersleepHelper::TryEnterHypersleep();
    ASSERT_TRUE(StepUntil([] { return Time::GetScale() == 4; }));
    EXPECT_FALSE(Engine().GetActiveSector());
    // Four times the time scale should give about four times the way in the same steps. Asking for
    // three leaves some room: 30 units awake call for more than 90 here.
    EXPECT_GT(MovedWhile([&] { StepSeconds(2); }), awake * 3);
}
