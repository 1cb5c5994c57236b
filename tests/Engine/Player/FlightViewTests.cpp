/*
 * Flies the player's ship through a gate and into a dock, first with the HUD behind the flight
 * view and player target ports and then with both ports empty. The fixture builds two joined
 * sectors and a station, and its flight helper is shared by both tests.
 */
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudScreen.h"

// The player flies at a gate to the next sector, with a station of another faction at home.
class FlightViewTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    GamePlayer& player = AddPlayer(ship);
    Unit& station = AddStation("TradeStation", home, AddFaction(), {0, 0, 900});

    // Starts the ship 150 short of the gate, on the line from the sector's centre and facing along
    // it, so the gate must not lie at the centre itself. It waits for the ship and for the
    // engine's active sector, since a jump has to change both.
    void FlyThroughTheGate() {
        const Vector3 target = gate.GetUnit()->GetSectorPosition();
        ship.GetObject().SetLocalPosition(target - Normalized(target) * 150.0f);
        ship.GetObject().SetLocalRotation(LookRotation(target));
        ship.GetComponents()->SetEngineThrottle(1);
        ASSERT_TRUE(StepUntil([&] { return ship.GetSector() == away && Engine().GetActiveSector() == away; }));
    }
};

TEST_F(FlightViewTest, TheHudKeepsThePlayersTargetUntilTheShipMovesOn) {
    HudScreen& hud = *HudScreen::Instance();
    // Both ports must lead to this one HUD, because the test sets the target through a port and
    // reads it from the HUD.
    ASSERT_EQ(Port<IPlayerTarget>::Get(), Ref<IPlayerTarget>(hud));
    ASSERT_EQ(Port<IFlightView>::Get(), Ref<IFlightView>(hud));
    EXPECT_EQ(SpeechModel::OfFlightView(), hud.speechModel);
    StepFrames();

    Port<IPlayerTarget>::Get()->SetTarget(station);
    EXPECT_EQ(hud.GetCurrentTarget(), station);
    FlyThroughTheGate();
    // The target stayed behind in the old sector, so the jump has to clear it.
    EXPECT_FALSE(Port<IPlayerTarget>::Get()->GetTarget());
    EXPECT_TRUE(Engine().IsPlayerPilotAndHudCurrentPanel());
}

// An interface may show no flight view at all: the engine's work goes on without one.
TEST_F(FlightViewTest, WithoutAFlightViewThePlayerStillJumpsAndDocks) {
    // Destroyed at once and not at the end of a frame, as the ports are expected to be empty on
    // the very next line.
    DestroyImmediate(HudScreen::Instance()->GetObject());
    ASSERT_FALSE(Port<IFlightView>::Get());
    ASSERT_FALSE(Port<IPlayerTarget>::Get());
    EXPECT_FALSE(SpeechModel::OfFlightView());
    StepFrames();

    EXPECT_FALSE(Engine().IsPlayerPilotAndHudCurrentPanel());
    EXPECT_FALSE(station.IsScannedByPlayer());
    Engine().NotifyPlayerTargettedByHostileNpc(station);
    Engine().PilotCurrentUnit();
    Engine().ApplyAllPlayerPrefs();

    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(station));
    StepFrames();
    EXPECT_TRUE(ship.IsDocked());
    ship.GetComponents()->UndockIfDocked();
    StepFrames();
    EXPECT_FALSE(ship.IsDocked());

    FlyThroughTheGate();
    // A second more of frames in the new sector, run without a view.
    StepSeconds(1);
    EXPECT_EQ(ship.GetSector(), away);
}
