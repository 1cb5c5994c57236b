#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/UI.h"

class GameControllerTest : public BootedTest {};

TEST_F(GameControllerTest, OptionsSurviveARestart) {
    EXPECT_TRUE(Game().IsFirstRun());
    Game().TiltControlDefaultAccelerationX = 0.25f;
    Game().DefaultPilotName = "Vega";
    Game().playerOptions->General_AllowFireAtAllied = true;
    Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes = 5;
    Game().SetCombatDifficultyLevelIndex(2);
    Game().SavePlayerPrefs();
    Restart();

    EXPECT_FALSE(Game().IsFirstRun());
    EXPECT_EQ(Game().TiltControlDefaultAccelerationX, 0.25f);
    EXPECT_EQ(Game().DefaultPilotName, "Vega");
    EXPECT_TRUE(Game().playerOptions->General_AllowFireAtAllied);
    EXPECT_EQ(Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 5);
    EXPECT_EQ(Settings().autoSaveSettings->AutoSaveAfterDurationMinutes, 15);
    EXPECT_EQ(Game().GetCombatDifficultyLevelIndex(), 2);
}

TEST_F(GameControllerTest, AbsurdStoredOptionsAreBroughtIntoRange) {
    Preferences::SetInt("combat_difficulty", 99);
    Preferences::SetInt("video_target_frame_rate", 200);
    Preferences::SetInt("graphics_quality_level", -4);
    Preferences::SetInt("sandbox_num_sectors", -3);
    Preferences::SetFloat("tilt_sensitivity", NAN);
    Preferences::SetFloat("sandbox_bandit_power", 1.7f);
    Game().ApplyAllPlayerPrefs();

    EXPECT_EQ(Game().CombatDifficultyLevel, Game().CombatDifficultyLevels.back());
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
    EXPECT_EQ(Game().CurrentQualityLevel, 0);
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->GenerationNumSectorsIndex, 0);
    EXPECT_EQ(Game().TiltSensitivity, GameController::DefaultTiltSensitivity);
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->FactionSeedingBanditPower, 1);
}

TEST_F(GameControllerTest, AScenarioUnlocksWhenAllItsPrerequisitesAreCompleted) {
    const auto first = Spawn("ScenarioInfo: {UniqueId: 501}")->GetComponent<ScenarioInfo>();
    const auto second = Spawn("ScenarioInfo: {UniqueId: 502}")->GetComponent<ScenarioInfo>();
    const auto last = Spawn("ScenarioInfo: {UniqueId: 503}")->GetComponent<ScenarioInfo>();
    last->Prereqs = {first, {}, second};

    second->SetCompleted(2);
    second->SetCompleted(1);
    EXPECT_EQ(second->GetCompletionDifficultyLevel(), 2);
    EXPECT_EQ(second->GetCompletedCount(), 2);
    EXPECT_EQ(last->GetUncompletedPrereq(), first);
    first->SetCompleted(0);
    EXPECT_TRUE(last->GetIsUnlocked());
}

TEST_F(GameControllerTest, GoingFromScenarioToScenarioLeavesNothingBehind) {
    const auto playAndCount = [&] {
        Game().QuitToMainMenu();
        WaitForWorld();
        StartScene("from: Scenes/_World");
        StepSeconds(2);
        return Scenes::FindComponents<Component>(Inactive::Include).size();
    };
    const std::size_t afterFirst = playAndCount();
    EXPECT_EQ(playAndCount(), afterFirst);
}

TEST_F(GameControllerTest, WinningATutorialUnlocksTheNextAlsoAfterARestart) {
    const auto tutorial = [](const std::string& name) { return Content::Require<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Tutorials/" + name); };
    ASSERT_FALSE(tutorial("Docking")->GetIsUnlocked());
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = tutorial("Flying");
    StartScenario(request);
    SkipIntro();

    const Ref<Mission> won = NewSceneObject<Mission>();
    won->IsPrimary = true;
    CurrentWorld().OnMissionComplete(*won, true);
    FastForward(5.5f);
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<EndGameUI>());
    EXPECT_TRUE(tutorial("Docking")->GetIsUnlocked());

    Restart();
    EXPECT_TRUE(tutorial("Docking")->GetIsUnlocked());
    EXPECT_FALSE(tutorial("Wormholes")->GetIsUnlocked());
}
