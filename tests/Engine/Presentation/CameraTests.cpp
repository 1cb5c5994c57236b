/*
 * Steps a running game and checks what its cameras and the HUD compass do around the player's
 * ship. The fixture reads the camera's place relative to the ship, and the tests drive the flight
 * camera either directly or through the HUD screen, which passes on its mode and target. Later
 * tests use the camera shake, the orbiting spectator and a compass created from its prefab.
 */
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Cameras/CameraSpectator.h"
#include "Engine/Cameras/HudTarget.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Presentation/PresentationTest.h"
#include "Engine/Settings/Presentation/HudCameraSettings.h"
#include "Engine/Units/Unit.h"
#include "UI/Screens/Hud/Compass/UnitCompass.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

class FlightCameraTest : public PresentationTest {
protected:
    // The offset is in world axes and does not turn with the ship, so z is behind or ahead and x
    // is left or right only for a ship that faces along +Z.
    Vector3 OffsetFromShip() const { return CameraObject().GetPosition() - ship->GetObject().GetPosition(); }

    HudCamera& camera = *Engine().hudCamera;
};

TEST_F(FlightCameraTest, TrailsAFastShipWithoutJudder) {
    ship->GetComponents()->SetEngineThrottle(1);
    StepSeconds(6);
    ASSERT_GT(ship->GetCurrentSpeed(), 30);
    EXPECT_LT(OffsetFromShip().z, -10);
    EXPECT_GT(OffsetFromShip().z, -50);
    // At more than 30 units a second the ship covers far more than 0.02 in a frame, so the offset
    // stays this steady only if camera and ship advance together.
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = OffsetFromShip();
        StepFrames();
        EXPECT_LT(Distance(OffsetFromShip(), before), 0.02f);
    }
}

TEST_F(FlightCameraTest, StillOrbitsAndZoomsInAPause) {
    Engine().ShowHud();
    StepSeconds(1);
    Engine().Pause();
    HudScreen::Instance()->CameraMode = HudCameraMode::Free;
    camera.SetCameraDesiredRotationY(90);
    camera.SetCamUnitDistance(5);
    StepSeconds(3);
    // At a yaw of 90 the camera looks along +X and so sits on the ship's -X side. The distance of
    // 5 asked for ends as the class's MaxCameraDistance.
    EXPECT_NEAR(OffsetFromShip().x, -ship->GetActiveUnit()->activeUnitClass->MaxCameraDistance, 0.5f);
}

TEST_F(FlightCameraTest, LooksOnAMomentAtWhereItsTargetDied) {
    Unit& target = AddShip("HornetA", *home, AddFaction(), {300, 0, 0});
    int losses = 0;
    camera.LostTarget.Subscribe([&](HudCamera&, Ref<Unit>) { ++losses; });
    HudScreen::Instance()->CameraMode = HudCameraMode::LockTarget;
    // The HUD hands its target to the camera, and drops a camera target that it has not chosen.
    Engine().GetLocalFaction()->Intel->DiscoverUnit(target);
    HudScreen::Instance()->SetCurrentTarget(target);
    StepSeconds(1);
    EXPECT_NEAR(Yaw(CameraObject().GetForward()), 90, 1);

    target.GetDestructable()->KillAnonymously();
    // Half the cooldown after the kill the camera must still face the spot and have announced
    // nothing. The next wait brings the total to one and a half cooldowns, when the loss must have
    // been announced exactly once.
    StepSeconds(Settings().hudCameraSettings->CooldownTime / 2);
    EXPECT_NEAR(camera.GetDesiredRotation().y, 90, 1);
    EXPECT_EQ(losses, 0);
    StepSeconds(Settings().hudCameraSettings->CooldownTime);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(camera.HasTarget());
}

TEST_F(FlightCameraTest, AShakeDiesAway) {
    ShakeModule& shake = *Engine().GetMainCamera()->GetShakeModule();
    shake.StartShake(0.5f, 100);
    StepSeconds(0.2f);
    EXPECT_GT(Length(shake.CurrentOffset), 0);
    // A strength of 100 was asked for, but the offset may not pass MaxMagnitude.
    EXPECT_LE(Length(shake.CurrentOffset), shake.MaxMagnitude);
    StepSeconds(0.4f);
    EXPECT_EQ(shake.CurrentOffset, Vector3());
}

TEST_F(FlightCameraTest, TheSpectatorCirclesAStationAtADistanceThatFitsIt) {
    Unit& station = AddStation("TradeStation", *home, {}, {1000, 0, 0});
    Engine().CameraStartOrbitUnit(station);
    StepFrames(2);
    const Vector3 start = CameraObject().GetPosition();
    StepSeconds(2);
    const Vector3 toStation = station.GetObject().GetPosition() - CameraObject().GetPosition();
    EXPECT_EQ(Engine().GetCameraSpectator()->GetCurrentState(), SpectateState::Orbit);
    EXPECT_GT(Distance(CameraObject().GetPosition(), start), 1);
    EXPECT_GT(Length(toStation), station.Radius * 1.5f);
    EXPECT_LT(Angle(CameraObject().GetForward(), toStation), 0.1f);
}

TEST_F(FlightCameraTest, TheCompassMarksOwnShipsAndTheTargetOnlyOffScreen) {
    UnitCompass& compass = *Instantiate(*Content::Require<UnitCompass>("Prefabs/Presentation/Compass"));
    compass.TargetUnit = ship;
    Unit& ahead = AddShip("HornetA", *home, PlayerFaction(), {0, 0, 2000});
    Unit& astern = AddShip("HornetA", *home, PlayerFaction(), {0, 0, -2000});
    EXPECT_EQ(compass.ShouldShowCompassPointForUnit(ahead, 2000), std::nullopt);
    // A missing value becomes 0 here, which fails the comparison with 20. The same ship gets no
    // mark at a distance of 10000, and as the HUD's target it gets 100 instead of 20.
    EXPECT_FLOAT_EQ(compass.ShouldShowCompassPointForUnit(astern, 2000).value_or(0), 20);
    EXPECT_EQ(compass.ShouldShowCompassPointForUnit(astern, 10000), std::nullopt);
    EXPECT_EQ(compass.ShouldShowCompassPointForUnit(*ship, 0), std::nullopt);

    HudScreen::Instance()->SetCurrentTarget(astern);
    EXPECT_EQ(compass.ShouldShowCompassPointForUnit(astern, 2000), 100);
}

}  // namespace
