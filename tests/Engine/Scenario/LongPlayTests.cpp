#include <cstdio>
#include <fstream>
#include <string>

#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "Support/SeededSandboxTest.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/Hypersleep/HypersleepScreen.h"
#include "UI/UI.h"

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

// Long play in a large sandbox: every stretch the player changes sector, flies a while, sleeps through the rest in
// hypersleep, then saves and loads the game over itself. The long form is left out of the regular run; play it with
//     veltrane-tests --gtest_also_run_disabled_tests --gtest_filter='LongPlay.*FourHours*'
class LongPlay : public SeededSandboxTest {
protected:
    void Play(int sectors, double hours, double stretchMinutes) {
        StartSandbox(3, Format("WorldGeneratorSettings: {{MinNumScenes: {0}, MaxNumScenes: {0}}}", sectors));
        SkipIntro();
        ASSERT_EQ(static_cast<int>(Engine().GetSectors().size()), sectors);
        Game().HypersleepTimeMultiplier = 16;

        const double end = Engine().ScenarioElapsedTime + hours * 3600;
        while (Engine().ScenarioElapsedTime < end) {
            const double stretchEnd = std::min(end, Engine().ScenarioElapsedTime + stretchMinutes * 60);
            Unit& player = *Engine().GetPlayerUnit();
            player.GetDestructable()->IsInvulnerable = true;
            if (!player.IsDocked()) MovePlayerTestUtils::MoveLocalUnitToAnotherSector();
            PlayUntil(Engine().ScenarioElapsedTime + 120);

            // Hypersleep is refused under fire; a raider that happens on the player is left behind in another sector.
            std::string refusal;
            for (int tries = 0; tries < 3 && !HypersleepHelper::IsHypersleepAvailable(refusal); ++tries) {
                MovePlayerTestUtils::MoveLocalUnitToAnotherSector();
                PlayUntil(Engine().ScenarioElapsedTime + 30);
            }
            HypersleepHelper::TryEnterHypersleep();
            StepFrames(3);
            EXPECT_TRUE(HypersleepHelper::IsHypersleepActive());
            PlayUntil(stretchEnd);
            if (HypersleepHelper::IsHypersleepActive()) HypersleepScreen::ExitHypersleepAndSetUI();
            StepFrames(3);

            const double now = Engine().ScenarioElapsedTime;
            const std::string path = SaveGame();
            ASSERT_TRUE(Loader().TryLoadScenario(*SaveGameUtilities::LoadHeader(path)));
            WaitForWorld();
            SkipIntro();
            ASSERT_NEAR(Engine().ScenarioElapsedTime, now, 1);
            ++reloads;
            LogResidentMemory();
        }
    }

    void PlayUntil(double scenarioTime) {
        if (!HypersleepHelper::IsHypersleepActive()) Time::SetScale(4);
        while (Engine().ScenarioElapsedTime < scenarioTime) application.Step(Time::LongestFrame);
    }

    void LogResidentMemory() const {
        std::printf("Long play: %.0f minutes, %ld kB resident\n", Engine().ScenarioElapsedTime / 60,
                    ResidentKilobytes());
    }

    int reloads = 0;
};

TEST_F(LongPlay, HalfAnHourInThirtyTwoSectorsWithHypersleepSectorChangesAndReloads) {
    Play(32, 0.5, 15);
    EXPECT_EQ(reloads, 2);
}

TEST_F(LongPlay, DISABLED_FourHoursInThirtyTwoSectorsReloadedEveryHalfHour) {
    Play(32, 4, 30);
    EXPECT_EQ(reloads, 8);
}

// From the menu into a sandbox and back, round after round: what a round leaves resident must stop growing once the
// caches are warm. The sanitizers keep freed memory back, so the figure is judged in the optimised build only.
class MenuGameMenu : public SeededSandboxTest {
protected:
    void PlayRounds(int rounds) {
        std::vector<long> resident;
        for (int round = 0; round < rounds; ++round) {
            StartSandbox(round % 3 + 1);
            SkipIntro();
            FastForward(20);
            Game().QuitToMainMenu();
            WaitForWorld();
            StepSeconds(1);
            resident.push_back(ResidentKilobytes());
            std::printf("Menu, game, menu: round %d, %ld kB resident\n", round + 1, resident.back());
        }
#ifdef VELTRANE_RELEASE
        // The first rounds fill the caches of templates, meshes and textures.
        const long warm = resident[2];
        EXPECT_LT(resident.back(), warm + warm / 20) << "from " << warm << " kB after three rounds";
#endif
    }
};

TEST_F(MenuGameMenu, FourRoundsLeaveNoMoreResidentThanTheThird) { PlayRounds(4); }

TEST_F(MenuGameMenu, DISABLED_TwentyRounds) { PlayRounds(20); }

}  // namespace
