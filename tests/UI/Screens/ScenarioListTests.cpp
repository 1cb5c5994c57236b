#include "Engine/Scenario/ScenarioInfo.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class ScenarioListTest : public GameTest {
protected:
    ScenarioListTest() {
        first = Scenario(9101, "First Light", 2236);
        second = Scenario(9102, "Second Wind", 2237);
        second->Prereqs = {first};
        lesson = Scenario(9103, "Flight School", 2240);
        lesson->IsTutorial = true;
        soon = Scenario(9104, "Far Shore", 2230);
        soon->ComingSoon = true;
    }

    Ref<ScenarioInfo> Scenario(int id, const std::string& title, int year) {
        const Ref<ScenarioInfo> scenario = Spawn("ScenarioInfo: {}")->GetComponent<ScenarioInfo>();
        scenario->UniqueId = id;
        scenario->Title = title;
        scenario->DateYear = year;
        return scenario;
    }

    ScenariosUI& Open(bool tutorials) {
        UI::GetNavigator().NavigateToRootScreen(Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        auto& screen = ScreenNavigatorExtensions::Open<ScenariosUI>();
        screen.ScenarioItemList->VisibleScenarios = {lesson, soon, second, first};
        screen.SetListedKinds(tutorials, !tutorials);
        screen.Refresh();
        driver.Wait(0.3f);
        return screen;
    }

    static std::vector<std::string> Titles(const ScenariosUI& screen) {
        std::vector<std::string> titles;
        for (const Ref<ScenarioInfo>& scenario : screen.ScenarioItemList->GetActiveItems()) titles.push_back(scenario->Title);
        return titles;
    }

    Ref<ScenarioInfo> first, second, lesson, soon;
    Driver driver{application};
};

TEST_F(ScenarioListTest, MissionsAreOrderedByDateWithTheComingSoonLastAndLockedOnesExplained) {
    ScenariosUI& screen = Open(false);
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"First Light", "Second Wind", "Far Shore"}));
    EXPECT_EQ(screen.GetSelectedScenario(), first);
    screen.SetSelectedScenario(second);
    driver.Wait(0.1f);
    EXPECT_FALSE(screen.PlayButton->IsInteractable());
    EXPECT_NE(screen.ScenarioDescriptionLabel->GetText().find("Complete \"First Light\" to unlock"), std::string::npos);
    EXPECT_EQ(screen.ScenarioFactionLabel->GetText(), "Unknown");
    EXPECT_EQ(screen.ScenarioStarDateLabel->GetText(), "2237-1-1");
}

TEST_F(ScenarioListTest, WinningAScenarioUnlocksAndSelectsTheNext) {
    first->SetCompleted(2);
    Game().LastAttemptedScenario = first;
    Game().LastAttemptedScenarionCompleted = true;
    ScenariosUI& screen = Open(false);
    EXPECT_EQ(screen.GetSelectedScenario(), second);
    driver.Wait(0.1f);
    EXPECT_TRUE(screen.PlayButton->IsInteractable());
    Game().LastAttemptedScenario = {};
}

TEST_F(ScenarioListTest, TutorialModeListsOnlyTutorials) {
    ScenariosUI& screen = Open(true);
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"Flight School"}));
}

}  // namespace
