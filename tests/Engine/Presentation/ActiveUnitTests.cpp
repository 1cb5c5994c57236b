/*
 * Runs the visible side of units in a live scene: models, colliders, flames, cloaks, fires, wrecks
 * and shield effects. Most tests add a unit, move the camera or change the unit's state, step
 * frames or seconds, and then read the renderers and components of its model. Camera distance
 * decides much of what is drawn, solid or active, so it matters whether the camera jumps, which
 * measures units at once, or is merely set, which leaves them to notice by themselves. Effects
 * come from shared pools, and what one test step takes can be handed out again to the next.
 */
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/ActiveUnits/Effects/ActiveUnitVelocityTrail.h"
#include "Engine/ActiveUnits/Effects/FlareScaler.h"
#include "Engine/ActiveUnits/Effects/UnitDamageParticlesInfo.h"
#include "Engine/ActiveUnits/Effects/UnitThruster.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/AnimatedUnitExplosion.h"
#include "Engine/FX/DebrisSimple.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/FX/ShieldHitRenderer.h"
#include "Engine/FX/ShieldRing.h"
#include "Engine/Presentation/PresentationTest.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitDebris.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Platform/Scene/Scenes.h"

namespace {

class ActiveUnitTest : public PresentationTest {
protected:
    // Returns after two frames, by which time a ship in the active sector has its model; the tests
    // use GetActiveUnit() straight away.
    Unit& AddStranger(Vector3 position) {
        Unit& stranger = AddShip("RangerA", *home, strangers, position);
        StepFrames(2);
        return stranger;
    }

    // Kills it so that it takes its time over dying.
    static Ref<AnimatedUnitExplosion> KillSlowly(Unit& unit) {
        // Goes through inactive objects too, as animations waiting in the pool are not active. The
        // chance has to be zero before the kill, which picks one of them. The Ref returned is to a
        // pooled object that may later play for another unit.
        for (const auto& death : Engine().Pooler->GetComponentsInChildren<AnimatedUnitExplosion>(Inactive::Include))
            death->InstaDeathProbability = 0;
        unit.GetDestructable()->KillAnonymously();
        return unit.GetActiveUnit()->DestructionAnimGameObject;
    }

    Ref<Faction> strangers = AddFaction();
};

TEST_F(ActiveUnitTest, EveryUnitClassThatNamesAModelHasOne) {
    for (const Ref<UnitClass>& unitClass : EngineKVO::LoadUnitClasses()) {
        const std::string& name = unitClass->DisplayData->ActiveUnitClassName;
        // An empty name is allowed and stands for a class without a model; any other name has to
        // load.
        EXPECT_TRUE(name.empty() || EngineKVO::LoadAndInstantiateActiveUnit(name)) << name;
    }
    StepFrames(2);
}

// Pilots out of sight read only the flag, and take a ship without a model to be one that has no forces to drop.
TEST_F(ActiveUnitTest, AShipHasItsModelOnlyWhileItIsInPlay) {
    Unit& other = AddStranger({0, 0, 100});
    // Flag and model are read as a pair, so a state in which only one of the two has changed
    // fails.
    const auto inPlay = [&] { return std::pair(other.IsActiveInEngine(), static_cast<bool>(other.GetActiveUnit())); };
    EXPECT_EQ(inPlay(), std::pair(true, true)) << "in the active sector";
    other.SetSector(AddSector("Elsewhere"));
    StepFrames(2);
    EXPECT_EQ(inPlay(), std::pair(false, false)) << "sent out of it";
    other.SetSector(home);
    StepFrames(2);
    EXPECT_EQ(inPlay(), std::pair(true, true)) << "back in it";
}

TEST_F(ActiveUnitTest, DrawRangeAndCollidersChangeOnlyBeyondTheirBands) {
    Unit& other = AddStranger({0, 0, 100});
    const ActiveUnit& model = *other.GetActiveUnit();
    // The order of the steps matters, since the result depends on the way the camera came. At 2600
    // the unit is still drawn on the way out but not on the way back; at 2100 it is still solid on
    // the way out but not on the way back. Only 2800 and 1900 settle both.
    const struct {
        float Distance;
        bool Drawn, Solid;
    } steps[] = {{2100, true, true},   {2600, true, false}, {2800, false, false},
                 {2600, false, false}, {2100, true, false}, {1900, true, true}};
    for (const auto& step : steps) {
        // The camera's height of 5000 does not count towards the distance: with it even the
        // nearest step would be out of range. Only the offset along z does.
        JumpCameraTo({0, 5000, 100 - step.Distance});
        EXPECT_EQ(model.IsInDrawRange(), step.Drawn) << step.Distance;
        EXPECT_EQ(model.UnitRenderer->IsActiveAndEnabled(), step.Drawn) << step.Distance;
        EXPECT_EQ(other.GetCollisionColliderEnabled(), step.Solid) << step.Distance;
    }
    // With time running four times as fast the collider is off even at 1900, where the last step
    // had it on. The scale alone is not enough here; the camera call makes the units measure
    // again.
    Time::SetScale(4);
    Engine().OnCameraMoved();
    EXPECT_FALSE(other.GetCollisionColliderEnabled());
}

// Far from the camera a ship flies through a station as a trigger, and near it, solid, through a station a little
// farther off that is still one. However they come to overlap, and whichever looks first as the camera comes, the two
// are never solid round each other, which would throw the ship out of the hull: the ship gives way, and the station is
// solid for everyone else.
TEST_F(ActiveUnitTest, AShipAndAStationThatOverlapAreNeverSolidRoundEachOther) {
    const struct {
        const char* Case;
        float Ship, Station;  // the camera's distance from each before the ship flies in
    } cases[] = {{"a ship comes into range inside a station that is solid", 5000, 1900},
                 {"both come into range together", 2600, 2600},
                 {"a station comes into range round a solid ship", 1900, 2100}};
    float x = 0;  // each case in a lane of its own, far from the others
    for (const auto& c : cases) {
        // x is raised here, before its other uses in the loop, so the lanes lie at 20000, 40000
        // and 60000 and the camera below goes to the lane of this case.
        const Vector3 centre{x += 20000, 0, 3000};
        const Unit& station = AddStation("SectorHQ", *home, strangers, centre);
        // The camera will stand at z = 3000 - Station, which puts the ship at distance Ship. In
        // the last case the ship is at 2800 and the camera at 900: 1900 to the ship, 2100 to the
        // station at 3000.
        Unit& other = AddStranger(centre + Vector3{0, 0, c.Ship - c.Station});
        JumpCameraTo({x, 5000, 3000 - c.Station});
        // Checks the starting state, without which a case would not test what its name says: 1900
        // is already solid, 2100 not yet.
        ASSERT_EQ(other.GetCollisionColliderEnabled(), c.Ship < 2000) << c.Case;
        ASSERT_EQ(station.GetCollisionColliderEnabled(), c.Station < 2000) << c.Case;

        other.GetObject().SetPosition(centre);  // flown in
        // Set and not jumped, because a jump would measure both units at once and the loop below
        // could no longer decide which looks first.
        CameraObject().SetPosition({x, 5000, 3000 - 1900});
        // The station looks again after the ship, so a later look must not undo what was settled.
        // The rule is checked after each look and not only at the end.
        for (const Unit* looks : std::initializer_list<const Unit*>{&station, &other, &station}) {
            looks->GetActiveUnit()->UpdateVisibility(false);
            EXPECT_FALSE(other.GetCollisionColliderEnabled() && station.GetCollisionColliderEnabled()) << c.Case;
            // Ten frames give the physics time to push the ship out if both were solid.
            StepFrames(10);
            EXPECT_LT(Length(other.GetObject().GetPosition() - centre), 1) << "thrown out, " << c.Case;
        }
        EXPECT_TRUE(station.GetCollisionColliderEnabled()) << "the station, " << c.Case;

        // Three station radii towards the camera: clear of the hull and still in range, so the
        // overlap was the only thing that kept the ship from being solid.
        other.GetObject().SetPosition(centre - Vector3{0, 0, 3 * station.Radius});
        Engine().OnCameraMoved();
        EXPECT_TRUE(other.GetCollisionColliderEnabled()) << "clear of it, " << c.Case;
    }
}

// Pushed at full throttle into a station a few degrees off square, as a new player who only opens the throttle at the
// start is, the player's ship slides along the hull and flies on past it.
TEST_F(ActiveUnitTest, ThePlayersShipPushedIntoAHullSlidesAlongItAndFliesOn) {
    // 10 across in 205 ahead is just under 3 degrees off the line from the sector's centre.
    const Unit& station = AddStation("TradeStation", *home, strangers, {10, 0, 205});
    Engine().OnCameraMoved();
    StepFrames(2);
    ASSERT_TRUE(ship->GetCollisionColliderEnabled() && station.GetCollisionColliderEnabled());
    // The sum of both radii and a margin of 1. It serves twice: the ship must come nearer than
    // this to count as having met the hull, and must end at least this far beyond the station.
    const float touching = station.Radius + ship->Radius + 1;
    ship->GetComponents()->SetEngineThrottle(1);
    float nearest = MaxFloat;
    for (int second = 0; second < 12; ++second) {
        StepSeconds(1);
        nearest = std::min(nearest, Distance(ship->GetSectorPosition(), station.GetSectorPosition()));
    }
    // Without contact on the way, flying past would prove nothing about sliding.
    ASSERT_LT(nearest, touching) << "it met the hull";
    EXPECT_GT(ship->GetSectorPosition().z, station.GetSectorPosition().z + touching) << "it is held at the hull";
}

TEST_F(ActiveUnitTest, FlamesFollowTheThrottle) {
    const auto flame =
        ship->GetActiveUnit()->GetComponentInChildren<UnitThruster>()->GetComponentInChildren<ParticleEmitter>();
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->EmissionRate, 0);

    ship->GetComponents()->SetEngineThrottle(0.5f);
    StepSeconds(0.5f);
    // Kept as a number, since the emitter's own rate changes once the throttle is opened further.
    const float halfRate = flame->EmissionRate;
    EXPECT_FLOAT_EQ(flame->StartColour.a, 0.5f);
    EXPECT_GT(flame->GetParticleCount(), 0);
    ship->GetComponents()->SetEngineThrottle(1);
    StepFrames();
    EXPECT_GT(flame->EmissionRate, halfRate);
}

// Out of range, flames and wakes rest from the frame; they must come back whichever way the camera returns: by a jump,
// which measures every unit at once, or by drifting, which the unit's own check finds within two seconds.
TEST_F(ActiveUnitTest, FlamesAndWakesFarFromTheCameraComeBackWithIt) {
    // Each pass has a ship of its own, on the other side of the line, so the second does not start
    // from what the first left behind.
    for (const bool jumps : {true, false}) {
        SCOPED_TRACE(jumps ? "jumps back" : "drifts back");
        Unit& other = AddStranger({jumps ? 40.0f : -40.0f, 0, 100});
        const ActiveUnit& model = *other.GetActiveUnit();
        const Ref<UnitThruster> thruster = model.GetComponentInChildren<UnitThruster>();
        const Ref<ActiveUnitVelocityTrail> wake = model.GetComponentInChildren<ActiveUnitVelocityTrail>();
        ASSERT_TRUE(thruster && wake);

        JumpCameraTo({0, 5000, 100 - 1600});  // the model is still drawn, but not its flames nor its wake
        // Longer than the two seconds within which a unit checks its range by itself.
        StepSeconds(5);
        EXPECT_FALSE(thruster->IsActive());
        EXPECT_FALSE(wake->IsActive());

        const Vector3 near = other.GetObject().GetPosition() + Vector3{0, 5000, -60};
        if (jumps) {
            JumpCameraTo(near);
            StepFrames();
        } else {
            // Nothing is measured at once this way; the 2.5 seconds that follow leave room for the
            // unit's own check.
            CameraObject().SetPosition(near);
            StepSeconds(2.5f);
        }
        EXPECT_TRUE(thruster->IsActive());
        EXPECT_TRUE(wake->IsActive());
        const Ref<ParticleEmitter> flame = thruster->GetComponentInChildren<ParticleEmitter>();
        ASSERT_TRUE(flame);
        // Opened only after the return, so the rate shows that the thruster is running again and
        // not a value left from before.
        other.GetComponents()->SetEngineThrottle(1);
        StepFrames();
        EXPECT_GT(flame->EmissionRate, 0) << "the flame follows the throttle again";
    }
}

// A flare out of range is hidden and left alone once it has eased to where it was going, and still comes back with
// the camera at its next look at the range, to brighten at full throttle.
TEST_F(ActiveUnitTest, AHiddenFlareThatHasEasedIsLeftAloneUntilTheCameraComesBack) {
    Unit& other = AddStranger({40, 0, 100});
    const Ref<FlareScaler> scaler = other.GetActiveUnit()->GetComponentInChildren<FlareScaler>();
    ASSERT_TRUE(scaler);
    const Ref<LensFlare> flare = scaler->GetComponent<LensFlare>();
    ASSERT_TRUE(flare);

    JumpCameraTo({0, 5000, 100 - 1600});
    StepSeconds(5);
    EXPECT_FALSE(flare->IsEnabled());
    // Read after five seconds, when the easing is over. The comparison three seconds later is
    // exact on purpose: even a tiny further step would mean the flare is still being worked on.
    const float hidden = flare->Brightness;
    StepSeconds(3);
    EXPECT_EQ(flare->Brightness, hidden);

    CameraObject().SetPosition(other.GetObject().GetPosition() + Vector3{0, 5000, -30});
    // The camera was set and not jumped, so the wait has to be long enough to include the flare's
    // next look at its range.
    StepSeconds(4.5f);
    EXPECT_TRUE(flare->IsEnabled());
    other.GetComponents()->SetEngineThrottle(1);
    StepSeconds(0.5f);
    EXPECT_GT(flare->Brightness, hidden + 0.5f) << "near and at full throttle";
}

TEST_F(ActiveUnitTest, AShipWorksUpToItsTurnAndBanksIntoIt) {
    Unit& other = AddStranger({30, 0, 60});
    ActiveUnitShip& helm = *other.GetActiveUnit()->GetActiveUnitShip();
    helm.SetDesiredTurn(3);
    StepFrames();
    // One frame of turn acceleration from rest, and not the full turn that was asked for; two
    // seconds later it has levelled off at the class's turnRate.
    EXPECT_NEAR(helm.GetCurrentTurn(), other.GetUnitClass()->TurnAcceleration * FrameSeconds, 1e-3f);
    StepSeconds(2);
    EXPECT_NEAR(helm.GetCurrentTurn(), other.GetUnitClass()->turnRate, 1e-3f);
    EXPECT_GT(Yaw(other.GetObject().GetForward()), 20);
    EXPECT_LT(other.GetObject().GetRight().y, -0.05f) << "the right wing dips in a right turn";

    // The wings are level as soon as this returns: no frame is stepped before the check.
    helm.RemoveForces();
    EXPECT_NEAR(other.GetObject().GetRight().y, 0, 1e-4f);
}

TEST_F(ActiveUnitTest, ACloakedShipFadesAndOnlyAFriendsIsOutlined) {
    for (const bool isFriend : {true, false}) {
        Unit& scout =
            AddShip("FlyerX", *home, isFriend ? Ref(PlayerFaction()) : strangers, {isFriend ? 40 : -40, 0, 60});
        scout.GetCloakComponent()->StartCloak();
        // Time for the fade to finish, as the alpha is compared with its lowest value and not with
        // one on the way there.
        StepSeconds(4);
        const ActiveUnit& model = *scout.GetActiveUnit();
        // A cloaked ship is drawn by another renderer in place of its usual one. The outline is a
        // third, switched on for the player's faction alone.
        EXPECT_FALSE(model.UnitRenderer->IsEnabled());
        EXPECT_TRUE(model.CloakRenderer->IsEnabled());
        EXPECT_NEAR(model.CloakRenderer->Tint.a, scout.GetCloakComponent()->GetCloakMinAlpha(), 1e-4f);
        EXPECT_EQ(model.CloakOutlineRenderer->IsEnabled(), isFriend);
    }
}

TEST_F(ActiveUnitTest, AStationPulsesWhileItIsBuiltAndThenTurnsSolid) {
    Unit& station = AddStation("SmallOutpost", *home, strangers, {0, 0, 300});
    station.GetComponents()->StartConstruction();
    const ActiveUnit& model = *station.GetActiveUnit();
    StepFrames(2);
    // Two samples 0.3 seconds apart must differ, so a steady see-through model fails. The gap must
    // not grow to a whole pulse, which would give the same alpha again.
    const float alpha = model.CloakRenderer->Tint.a;
    StepSeconds(0.3f);
    EXPECT_TRUE(model.CloakRenderer->IsEnabled());
    EXPECT_NE(model.CloakRenderer->Tint.a, alpha);

    station.GetComponents()->CompleteConstruction();
    StepFrames();
    EXPECT_TRUE(model.UnitRenderer->IsEnabled());
    EXPECT_FALSE(model.CloakRenderer->IsEnabled());
}

TEST_F(ActiveUnitTest, OnlyABadlyDamagedHullBurnsAndOnlyForAWhile) {
    Unit& other = AddStranger({0, 0, 60});
    // Sets the health as a fraction, reports a hit of a tenth of the full health and counts the
    // fires burning a frame later. Earlier fires that still burn are counted too, so the order of
    // the calls below matters.
    const auto firesAfterHitAt = [&](float health) {
        other.GetDestructable()->SetHealthNormalized(health);
        other.GetActiveUnit()->CreateDamageParticles(other.GetUnitClass()->maxHealth * 0.1f);
        StepFrames();
        return std::ranges::count_if(other.GetActiveUnit()->GetDamageParticlesInfo(),
                                     [](const auto& fire) { return fire->IsActive(); });
    };
    EXPECT_EQ(firesAfterHitAt(0.8f), 0);
    EXPECT_EQ(firesAfterHitAt(0.5f), 1);
    FastForward(13);
    // At full health the hit lights nothing new, so zero means that the fire from the hit at 0.5
    // has gone out.
    EXPECT_EQ(firesAfterHitAt(1), 0);
}

TEST_F(ActiveUnitTest, ADeathShedsDebrisAndGivesEverythingBackToThePools) {
    // Counted before the victim exists, so whatever its model takes from the pools has to come
    // back as well.
    const int handedOut = Engine().Pooler->GetHandedOutCount();
    // Held by a Ref, which turns empty when the unit is destroyed; the wait below relies on that.
    const Ref<Unit> victim = AddStranger({0, 0, 100});
    ASSERT_TRUE(KillSlowly(*victim)->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !victim; }));
    // Looked for before the ten seconds that follow, in which the debris is due back in the pool.
    EXPECT_FALSE(Scenes::FindComponents<DebrisSimple>().empty());
    FastForward(10);
    EXPECT_EQ(Engine().Pooler->GetHandedOutCount(), handedOut);
}

TEST_F(ActiveUnitTest, AWreckDoesNotWaitForAnAnimationThatHasMovedOnToAnother) {
    Unit& first = AddStranger({-50, 0, 100});
    Unit& second = AddStranger({50, 0, 100});
    const Ref<AnimatedUnitExplosion> animation = KillSlowly(first);
    // Ends the first animation early, which frees it for the next death.
    animation->CreateFinalExplosion();
    // The second death must really be given the same animation, or the two checks below would say
    // nothing. It now plays for the second unit, which has to wait for it, while the first is
    // ready.
    ASSERT_EQ(KillSlowly(second), animation);
    EXPECT_TRUE(first.IsDestroyedUnitReadyToCleanup());
    EXPECT_FALSE(second.IsDestroyedUnitReadyToCleanup());
}

TEST_F(ActiveUnitTest, ANewWreckLastsItsLifetimeAndNeverVanishesInView) {
    // The expiry is a point on the scenario's clock and not a time left, so a start other than
    // zero shows that the current time is added in.
    Engine().ScenarioElapsedTime = 1000;
    const Ref<UnitDebris> wreck = ship->GetUnitClass()->CreateDebris(Engine(), *home, {0, 0, 200});
    EXPECT_EQ(wreck->GetExpiryTime(), 1000 + Settings().DebrisLifetime);
    EXPECT_TRUE(wreck->GetUnit()->UnitName.ends_with(" Debris"));
    StepFrames(2);

    // The clock is moved right to the expiry, yet the wreck stays while it is in view; it goes
    // within two frames once the camera is elsewhere.
    Engine().ScenarioElapsedTime += Settings().DebrisLifetime;
    StepFrames(2);
    EXPECT_TRUE(wreck);
    JumpCameraTo({5000, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(wreck);
}

TEST_F(ActiveUnitTest, ShieldFlashesAreLimitedInNumberAndRange) {
    ShieldHitRenderer& flashes = *Engine().shieldHitRenderer;
    // Refused for its distance, and without using up a flash: all of the InitialPoolSize requests
    // below still succeed.
    EXPECT_FALSE(flashes.RequestShieldHit(AddStranger({0, 0, 2000}), {}, 10));
    for (int i = 0; i < flashes.InitialPoolSize; ++i) EXPECT_TRUE(flashes.RequestShieldHit(*ship, {0, 0, 5}, 10));
    // The pool does not grow, so one request more is refused until the first flashes have run
    // their time.
    EXPECT_FALSE(flashes.RequestShieldHit(*ship, {0, 0, 5}, 10));
    StepSeconds(flashes.ShieldHitDuration + 0.1f);
    EXPECT_TRUE(flashes.GetPooledShieldHit());
}

TEST_F(ActiveUnitTest, AShieldRingDropsTheBarOfADepletedFacing) {
    const auto ring =
        Instantiate(*Content::Require<ShieldRing>("Prefabs/Presentation/Effects/ShieldRing"), ship->GetObject());
    ring->FindUnit();
    ship->GetComponents()->shieldComponent->DepleteShield(3);
    StepFrames();
    const std::vector<Vertex>& corners = ring->GetRingMesh()->GetData().Vertices;
    // Each facing has four corners in a row, so the bar of facing 3 begins at corner 12. Corner 0
    // belongs to facing 0, which still has its shield and keeps the usual alpha.
    EXPECT_EQ(corners[4 * 3].Paint.A, 0);
    EXPECT_NEAR(corners[0].Paint.ToColour().a, ring->BarAlpha, 0.01f);
}

}  // namespace
