/*
 * Checks the pause between missile warning beeps against the distance of the nearest missile, with
 * no missile at all as one case.
 */
#include "Support/GameTest.h"
#include "UI/Screens/Hud/MissileLockButtonsController.h"

namespace {

class MissileLockTest : public GameTest {};

TEST_F(MissileLockTest, TheWarningBeepsFasterAsTheNearestMissileClosesIn) {
    MissileLockAudioController& sound =
        *Spawn("MissileLockAudioController: {missileLockAudioClip: Audio/Clips/Interface/MissileLock}")
             ->GetComponent<MissileLockAudioController>();
    // At 1000 the pause is midway between 0.05 and 1.5: (0.05 + 1.5) / 2 = 0.775. At 3000 it
    // equals the pause for no missile.
    const std::pair<std::optional<float>, float> cases[] = {
        {1000.f, 0.775f}, {3000.f, 1.5f}, {0.f, 0.05f}, {std::nullopt, 1.5f}};
    for (const auto& [distance, seconds] : cases)
        EXPECT_NEAR(sound.GetRepeatTime(distance), seconds, 1e-5f) << distance.value_or(-1);
}

}  // namespace
