/*
 * Checks where asteroid placement puts its rocks and how large it makes them, calling the static
 * position search directly with a fixed random seed so that a run repeats.
 */
#include "Engine/Asteroids/AsteroidFieldInstantiator.h"
#include "Math/Random.h"
#include "Support/SceneTest.h"

namespace {

using AsteroidFieldTest = SceneTest;

TEST_F(AsteroidFieldTest, RocksKeepOutOfTheFlightPlaneAndAwayFromEachOther) {
    const AsteroidFieldPlacementSettings& settings = *NewSceneObject<AsteroidFieldPlacementSettings>();
    RandomGenerator random(7);
    std::vector<AsteroidFieldInstantiator::Placement> placed;
    for (int i = 0; i < 50; ++i) {
        const auto rock = AsteroidFieldInstantiator::GetSafeSpawnPosition(2500, {}, settings, placed, random);
        // The rock's own Scale.y comes off its height: at a scale of 30 the centre must lie 30
        // further out than MinYPosition.
        EXPECT_GE(std::abs(rock.Position.y) - rock.Scale.y, settings.MinYPosition - 0.01f);
        for (const auto& other : placed) EXPECT_GE(Distance(rock.Position, other.Position), settings.MinSpacing);
        placed.push_back(rock);
    }
}

TEST_F(AsteroidFieldTest, ACrowdedFieldStillPlacesItsRock) {
    const AsteroidFieldPlacementSettings& settings = *NewSceneObject<AsteroidFieldPlacementSettings>();
    RandomGenerator random(7);
    // The rock already there has a scale of 5000 at the centre, against a field size of only 500.
    const auto rock =
        AsteroidFieldInstantiator::GetSafeSpawnPosition(500, {}, settings, {{Vector3(), Vector3(5000)}}, random);
    EXPECT_GE(rock.Scale.x, settings.MinSize);
}

}  // namespace
