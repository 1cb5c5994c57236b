/*
 * Covers what surrounds the ships: sector scenery, wormhole jumps, planets and moons, gas clouds,
 * mining, music and station hum. Most tests add units to a sector, step the game or move the
 * camera, and then compare the state of the scene. The scenery tests compare whole lists of
 * places, while the cloud tests ask the helper which cloud holds a position. Code that moves a
 * unit or the clock by hand also has to ask for the update that depends on it.
 */
#include "Engine/ActiveUnits/ActiveUnitPlanet.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/FX/WormholeAnimator.h"
#include "Engine/GasClouds/ActiveGasCloud.h"
#include "Engine/GasClouds/ActiveUnitGasCloud.h"
#include "Engine/GasClouds/GasCloudClass.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Presentation/PresentationTest.h"
#include "Engine/Projectiles/ExplosionModifier.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Engine/Units/UnitPlanet.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/RenderSettings.h"
#include "Platform/Scene/Scenes.h"
#include "SpaceRig/SpaceConstructor.h"

namespace {

class EnvironmentTest : public PresentationTest {
protected:
    // Where every nebula and scenery rock is.
    static std::vector<Vector3> Scenery() {
        std::vector<Vector3> places;
        // A nebula is recorded by the way it faces and a rock by its local position. Two lists are
        // equal only if every entry matches in the same order, so a changed order counts as a
        // different sky.
        for (const auto& nebula : Engine().spaceConstructor->NebulasTransform->GetChildren())
            places.push_back(nebula->GetForward());
        for (const auto& rock : Engine().activeSectorData->BackgroundObjectsRoot->GetChildren())
            places.push_back(rock->GetLocalPosition());
        return places;
    }

    static std::string NowPlaying() {
        // With no track playing the name is empty, which begins with neither Calm nor Combat, so
        // the waits on those prefixes simply go on.
        const auto& playing = Game().MusicPlayer->GetPlayingTrack();
        return playing ? playing->track.TrackName : "";
    }
};

TEST_F(EnvironmentTest, ASectorLooksTheSameOnEveryVisitAndUnlikeAnother) {
    Sector& field = AddSector("Field");
    // The largest int is the extreme case for anything that is worked out from a seed.
    AddUnit("Space/AsteroidClusterTypeA", field).Seed = MaxInt;
    Engine().SetActiveSector(field);
    const std::vector<Vector3> firstVisit = Scenery();
    EXPECT_GT(firstVisit.size(), 60u);

    Engine().SetActiveSector(home);
    EXPECT_NE(Scenery(), firstVisit);
    Engine().SetActiveSector(field);
    EXPECT_EQ(Scenery(), firstVisit);

    // With no active sector the background must be emptied and not left over from the last one.
    Engine().SetActiveSector({});
    EXPECT_EQ(Engine().activeSectorData->BackgroundObjectsRoot->GetChildCount(), 0);
}

TEST_F(EnvironmentTest, AJumpPlaysItsAnimationWithTheClockStoppedAndComesBackToTheSameSky) {
    Sector& other = AddSector("Other");
    Wormhole& gate = Connect(*home, other);
    // The new gate changed the home sector after it was set up, so the scenery is told before its
    // first sky is recorded. The return visit is compared with this list.
    Engine().activeSectorData->OnSectorChanged();
    const std::vector<Vector3> before = Scenery();
    // The first pass goes out through the gate and the second comes back through its partner.
    for (const Ref<Wormhole>& way : {Ref(gate), gate.TargetGate}) {
        const Ref<Sector> destination = way->TargetGate->GetComponent<Unit>()->GetSector();
        // The destination has to be the sector in which the partner of the gate being used lies.
        ASSERT_TRUE(Engine().TryStartSectorTransition(*ship, way, destination));
        StepSeconds(0.5f);
        EXPECT_TRUE(CameraObject().GetComponentInChildren<WormholeAnimator>());
        EXPECT_EQ(Time::GetScale(), 0);
        ASSERT_TRUE(StepUntil([&] { return Engine().GetActiveSector() == destination; }));
        // On the way out the destination is not home and the sky must differ. On the way back it
        // is home and the sky must match.
        EXPECT_EQ(Scenery() == before, destination == home);
        StepSeconds(0.5f);
        EXPECT_GT(ship->GetCurrentSpeed(), 1);
    }
}

TEST_F(EnvironmentTest, PlanetsOfNearbySectorsHangInTheirDirection) {
    Ref<Sector> last = home;
    for (int jumps = 1; jumps <= 3; ++jumps) {
        Sector& next = AddSector();
        // The sectors form a chain along +X, at 50, 100 and 150 from home and at one, two and
        // three jumps.
        next.MapPosition = home->MapPosition + Axis::Right * (50.f * static_cast<float>(jumps));
        AddUnit("Planets/Earth", next);
        Connect(*last, next);
        last = next;
    }
    Engine().activeSectorData->OnSectorChanged();
    const auto planets = Engine().activeSectorData->GetComponentsInChildren<ActiveUnitPlanet>();
    // Three planets exist but only two may hang in the sky, so one of the neighbours is beyond
    // reach.
    ASSERT_EQ(planets.size(), 2u);
    EXPECT_LT(Angle(planets[0]->GetObject().GetLocalPosition(), Axis::Right), 1);
}

TEST_F(EnvironmentTest, AMoonsPlaceFollowsFromItsSeedAndTheClock) {
    Unit& moon = AddUnit("Planets/Moon1", *home);
    moon.Seed = 450;
    moon.GetComponent<Moon>()->OrbitingAroundUnit = AddUnit("Planets/Earth", *home, {}, {40000, 0, 0});
    moon.GetComponent<Moon>()->OffsetFromPlanet = {0, 0, 20000};
    Engine().ScenarioElapsedTime = 4000 * 25 + 1000;
    // The clock was set by hand, so the moon is told to work out its place again. The expected
    // place is the offset turned half round its planet: z goes from 20000 to -20000, while x stays
    // at the planet's 40000.
    moon.GetActiveUnit()->GetComponent<ActiveUnitMoon>()->Reposition();
    EXPECT_LT(Distance(moon.GetSectorPosition(), {40000, 0, -20000}), 5);
}

TEST_F(EnvironmentTest, ACloudsFogBlendsInAndOutInASecondEvenInAPause) {
    const Unit& cloud = AddUnit("Space/GasCloud1", *home, {}, {5000, 0, 0});
    const GasCloudData& look =
        *cloud.GetActiveUnit()->GetComponent<ActiveUnitGasCloud>()->ActiveGasCloudPrefab->gasCloudData;
    const RenderSettings& scene = RenderSettings::Current();
    // The distance is measured from the cloud's edge on the side towards the origin, and a
    // negative one lies inside: -30 puts the camera 30 within the edge.
    const auto hoverOutsideBy = [&](float distance, float seconds) {
        CameraObject().SetPosition({5000 - cloud.Radius - distance, 0, 0});
        StepSeconds(seconds);
    };
    // This turns the flight camera and the spectator off, so that neither pulls the camera back
    // from where the test puts it.
    JumpCameraTo({});
    Time::SetScale(0);

    hoverOutsideBy(30, 0.1f);
    EXPECT_FALSE(scene.Fog);
    // Half a second is only part of the one-second blend, so fog is on but its end still lies
    // further out than the cloud's own value.
    hoverOutsideBy(-30, 0.5f);
    EXPECT_TRUE(scene.Fog);
    EXPECT_GT(scene.FogEnd, look.FogEndDistance);
    // With the 0.5 seconds before, this makes 1.1 and completes the blend. The camera is again 30
    // outside, a distance that gave no fog before it had been in.
    hoverOutsideBy(30, 0.6f);
    EXPECT_EQ(scene.FogEnd, look.FogEndDistance) << "just outside the edge still counts once inside";
    EXPECT_NE(scene.AmbientLight, home->AmbientLightColor);
    // At 60 outside the camera is past the margin that still counted at 30, and 1.1 seconds is
    // enough to blend out fully.
    hoverOutsideBy(60, 1.1f);
    EXPECT_FALSE(scene.Fog);

    // No time is stepped after the jump, so the cloud's look has to apply at once, without a
    // blend.
    JumpCameraTo({5000, 0, 0});
    EXPECT_EQ(scene.FogEnd, look.FogEndDistance);
    EXPECT_NEAR(scene.AmbientLight.r, look.AmbientLightColor.r, 1e-5f);
}

TEST_F(EnvironmentTest, OnlyASectorsOwnCloudHoldsAPositionAndSmothersAnExplosion) {
    Sector& other = AddSector("Other");
    // Both sectors now share one place in the world, so their clouds overlap and position alone
    // cannot tell them apart.
    other.GetObject().SetPosition(home->GetObject().GetPosition());
    AddUnit("Space/GasCloud2", other);
    AddUnit("Space/GasCloud2", other, {}, {6000, 0, 0});
    const Ref<UnitGasCloud> cloud = AddUnit("Space/GasCloud1", *home).GetComponent<UnitGasCloud>();
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, home->ToWorldPosition({})), cloud);
    // Only the other sector has a cloud at 6000, and it must not answer for home.
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, home->ToWorldPosition({6000, 0, 0})));

    cloud->gasCloudClass->DetectionRangeMultiplier = 0.5f;
    // The multiplier of 0.5 does not simply halve the reach: 100 becomes 62.5.
    EXPECT_FLOAT_EQ(NewSceneObject<GasCloudInfluencedRadiusExplosionModifier>()->GetMaxDistance(*home, {}, 100), 62.5f);
}

TEST_F(EnvironmentTest, AShipInACloudIsSeenFromLessFarOnlyWhileTheCloudHoldsIt) {
    const Ref<UnitGasCloud> cloud = AddUnit("Space/GasCloud1", *home).GetComponent<UnitGasCloud>();
    cloud->gasCloudClass->DetectionRangeMultiplier = 0.5f;
    Unit& ship = AddShip("HaulerA", *home, {}, {6000, 0, 0});
    // Moving the object alone does not tell the ship which cloud it is in, so the cloud is updated
    // before the range is read.
    const auto moveTo = [&](Vector3 position) {
        ship.GetObject().SetLocalPosition(position);
        ship.UpdateGasCloud();
        return ship.GetDetectionRange();
    };
    const float clear = moveTo({6000, 0, 0});
    ASSERT_GT(clear, 0);
    EXPECT_FALSE(ship.GetUnitGasCloud());

    EXPECT_FLOAT_EQ(moveTo({}), clear * 0.5f);
    EXPECT_EQ(ship.GetUnitGasCloud(), cloud);
    EXPECT_FLOAT_EQ(moveTo({6000, 0, 0}), clear);
    // Going in a second time must give half of the clear range again, and not half of an already
    // reduced one.
    EXPECT_FLOAT_EQ(moveTo({}), clear * 0.5f);

    // The cloud goes while the ship is inside, and only the radius is updated afterwards. The ship
    // must therefore cope with a cloud that vanished without its having left it.
    DestroyImmediate(cloud->GetObject());
    ship.UpdateDetectionRadius();
    EXPECT_FLOAT_EQ(ship.GetDetectionRange(), clear) << "a cloud that is gone hides nothing";
}

// A cloud is found through its component for as long as that lives: one that goes hides nothing more, one put in its
// place is found, and so is a cloud made where another was.
TEST_F(EnvironmentTest, ACloudIsFoundWhileItHasItsComponent) {
    Unit& cloudUnit = AddUnit("Space/GasCloud1", *home);
    const Ref<UnitGasCloud> cloud = cloudUnit.GetComponent<UnitGasCloud>();
    const Vector3 inside = home->ToWorldPosition({});
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside), cloud);
    // The question is repeated because the lookup keeps what it learnt, and a kept answer must
    // agree with the first.
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside), cloud);

    const Ref<GasCloudClass> kind = cloud->gasCloudClass;
    // Only the component goes; the unit and its object stay in place. The class was fetched
    // beforehand because the replacement needs it.
    DestroyImmediate(*cloud);
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside));
    const Ref<UnitGasCloud> again = cloudUnit.GetObject().AddComponent<UnitGasCloud>();
    again->gasCloudClass = kind;
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside), again);
    // The same cloud must be found at its new place and no longer at the old one, so a kept answer
    // may not hold on to a position.
    cloudUnit.GetObject().SetLocalPosition({8000, 0, 0});
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside));
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, home->ToWorldPosition({8000, 0, 0})), again);

    Ref<UnitGasCloud> last = again;
    // Each round destroys the last cloud and creates another at the sector's centre. A new object
    // may get the memory of the old one, so nothing remembered about the dead cloud may be taken
    // for the living one.
    for (int round = 0; round < 3; ++round) {
        DestroyImmediate(last->GetObject());
        last = AddUnit("Space/GasCloud1", *home).GetComponent<UnitGasCloud>();
        EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inside), last);
    }
}

// The look keeps what it learnt of each cloud, and so is told whenever the cloud's unit or that unit's sector changes:
// a cloud counts only in its unit's sector, and only while it has a unit.
TEST_F(EnvironmentTest, ACloudCountsOnlyWhereItsUnitIs) {
    Sector& other = AddSector("Other");
    AddUnit("Space/GasCloud2", other, {}, {9000, 0, 0});
    Unit& firstUnit = AddUnit("Space/GasCloud1", *home);
    Unit& secondUnit = AddUnit("Space/GasCloud1", *home, {}, {20000, 0, 0});
    const Ref<UnitGasCloud> first = firstUnit.GetComponent<UnitGasCloud>();
    const Ref<UnitGasCloud> second = secondUnit.GetComponent<UnitGasCloud>();
    const Vector3 inFirst = home->ToWorldPosition({});
    const Vector3 inSecond = home->ToWorldPosition({20000, 0, 0});
    ASSERT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inFirst), first);
    ASSERT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inSecond), second);

    // Without a unit the cloud belongs to no sector and hides nothing, though its object has not
    // moved. Init has to find the unit again without being handed it.
    first->SetUnit({});
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, inFirst));
    first->Init();
    EXPECT_EQ(first->GetUnit(), firstUnit);
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inFirst), first);

    secondUnit.SetSector(other, false);  // its collider stays in the home sector's space
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, inSecond));
    // Coming back to the sector must make the cloud count again, with no call to its Init.
    secondUnit.SetSector(home, false);
    EXPECT_EQ(GasCloudHelper::GetGasCloudAtWorldPosition(home, inSecond), second);

    DestroyImmediate(firstUnit);  // the unit alone: the cloud lives on, and hides nothing
    EXPECT_TRUE(first);
    EXPECT_FALSE(GasCloudHelper::GetGasCloudAtWorldPosition(home, inFirst));
}

TEST_F(EnvironmentTest, MiningBreaksOffTheMinersOreUntilTheRockDies) {
    const Ref<Unit> rock = AddUnit("Space/AsteroidTypeA", *home, {}, {0, 0, 150});
    Asteroid& asteroid = *rock->GetAsteroid();
    asteroid.RemainingYield = 40;
    EXPECT_FALSE(asteroid.RegisterDamage(0));
    // The limit of 1000 hits makes a rock that never breaks fail the assertion below and not hang
    // the run.
    for (int hit = 0; hit < 1000 && !rock->IsDestroyed(); ++hit)
        asteroid.RegisterDamageWithYield(10, home->ToWorldPosition({0, 0, 105}), ship);
    ASSERT_TRUE(rock->IsDestroyed());

    int mined = 0;
    for (const Ref<Unit>& piece : home->GetUnitsByType(UnitType::Cargo)) {
        EXPECT_EQ(piece->GetFaction(), PlayerFaction());
        mined += piece->CargoComponent->Quantity;
        // A container's hull is as strong as its volume makes it, and not as its class says.
        EXPECT_FLOAT_EQ(piece->GetMaxHealth(), piece->CargoComponent->GetHealthBasedOnVolume());
        EXPECT_NE(piece->GetMaxHealth(), piece->GetUnitClass()->maxHealth);
    }
    EXPECT_FLOAT_EQ(rock->GetMaxHealth(), rock->GetUnitClass()->maxHealth);
    // What broke off and what is left must add up to the 40 at the start. This is read before the
    // wait below, since the rock is marked destroyed first and its object goes later, taking the
    // asteroid component with it.
    EXPECT_EQ(mined, 40 - asteroid.RemainingYield);
    EXPECT_TRUE(StepUntil([&] { return !rock; }));
}

TEST_F(EnvironmentTest, CombatMusicTakesOverAndGivesWayAfterTheFight) {
    ASSERT_TRUE(StepUntil([] { return NowPlaying().starts_with("Calm"); }));
    const std::string before = NowPlaying();
    Engine().NotifyPlayerInCombat();
    ASSERT_TRUE(StepUntil([] { return NowPlaying().starts_with("Combat"); }, 3));
    // The wait above took at most 3 seconds, so at least one second of the timeout is left here
    // and combat music must still be playing.
    FastForward(Settings().AudioCombatMusicTimeout - 4);
    EXPECT_TRUE(NowPlaying().starts_with("Combat"));
    ASSERT_TRUE(StepUntil([] { return NowPlaying().starts_with("Calm"); }));
    EXPECT_NE(NowPlaying(), before) << "the jukebox plays every track before it repeats one";
}

TEST_F(EnvironmentTest, AStationHumsOnlyWhileTheCameraIsNear) {
    const auto isHumming = [] {
        return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip && source->Clip->GetName() == "StationLoop";
        });
    };
    AddStation("Bar", *home, {}, {0, 0, 200});
    StepFrames(2);
    EXPECT_TRUE(isHumming());
    JumpCameraTo({3000, 0, 0});
    // The hum need not stop in the very frame the camera leaves, so it is given time to die away.
    StepSeconds(0.7f);
    EXPECT_FALSE(isHumming());
}

}  // namespace
