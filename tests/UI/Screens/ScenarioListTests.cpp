/*
 * Checks how the scenario and battle screens order, filter, unlock and describe their entries. The
 * fixture builds four small scenarios, and Open hands them to the list, chooses tutorials or
 * missions and refreshes before anything is read. Progress and interface scale live in the shared
 * Game() object, so tests that depend on them set them before opening the screen. One test goes
 * through the loaded scenarios instead, and the last builds two skirmishes of its own to compare
 * the ship icons with the teams and the load data.
 */
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Platform/Content/Content.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/DifficultySlider.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class ScenarioListTest : public GameTest {
protected:
    // The years are chosen to test the sorting: Far Shore has the earliest, 2230, yet must come
    // last for being marked as coming soon. Second Wind requires First Light, so it starts out
    // locked.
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

    // Passing true lists the tutorials and false the missions, since the second flag is the
    // opposite of the first. A plain root screen goes underneath before the scenario screen is
    // opened on top of it.
    ScenariosUI& Open(bool tutorials) {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        auto& screen = ScreenNavigatorExtensions::Open<ScenariosUI>();
        // Handed over in the reverse of the expected order, so a list that did no sorting would
        // fail. Refresh comes after both the scenarios and the kinds are set, so that it works
        // from the two together.
        screen.ScenarioItemList->VisibleScenarios = {lesson, soon, second, first};
        screen.SetListedKinds(tutorials, !tutorials);
        screen.Refresh();
        driver.Wait(0.3f);
        return screen;
    }

    static std::vector<std::string> Titles(const ScenariosUI& screen) {
        std::vector<std::string> titles;
        for (const Ref<ScenarioInfo>& scenario : screen.ScenarioItemList->GetActiveItems())
            titles.push_back(scenario->Title);
        return titles;
    }

    Ref<ScenarioInfo> first, second, lesson, soon;
    Driver driver{application};
};

TEST_F(ScenarioListTest, MissionsAreOrderedByDateWithTheComingSoonLastAndLockedOnesExplained) {
    ScenariosUI& screen = Open(false);
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"First Light", "Second Wind", "Far Shore"}));
    // Nothing has been selected by the test yet: the screen picks the first row by itself.
    EXPECT_EQ(screen.GetSelectedScenario(), first);
    screen.SetSelectedScenario(second);
    driver.Wait(0.1f);
    EXPECT_FALSE(screen.PlayButton->IsInteractable());
    // Searched for as a part of the text, so the description may hold other words around the hint.
    EXPECT_NE(screen.ScenarioDescriptionLabel->GetText().find("Complete \"First Light\" to unlock"), std::string::npos);
    EXPECT_EQ(screen.ScenarioFactionLabel->GetText(), "Unknown");
    // The fixture sets just the year, so the month and the day are shown as 1.
    EXPECT_EQ(screen.ScenarioStarDateLabel->GetText(), "2237-1-1");
}

TEST_F(ScenarioListTest, WinningAScenarioUnlocksAndSelectsTheNext) {
    // The win is recorded before the screen opens, because the screen makes its first selection
    // while opening. Completing First Light meets the one prerequisite of Second Wind, which is
    // why Play can be pressed.
    first->SetCompleted(2);
    Game().LastAttemptedScenario = first;
    Game().LastAttemptedScenarionCompleted = true;
    ScenariosUI& screen = Open(false);
    EXPECT_EQ(screen.GetSelectedScenario(), second);
    driver.Wait(0.1f);
    EXPECT_TRUE(screen.PlayButton->IsInteractable());
    // Game() would otherwise go on referring to a scenario that belongs to this test.
    Game().LastAttemptedScenario = {};
}

TEST_F(ScenarioListTest, TutorialModeListsOnlyTutorials) {
    ScenariosUI& screen = Open(true);
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"Flight School"}));
}

// At the largest interface the details panel is at its narrowest; the difficulty's caption still shows whole.
TEST_F(ScenarioListTest, TheDifficultyCaptionIsNotCutShortAtTheLargestInterface) {
    // The new scale is applied by ScaleScreens, so the field is set first and the screen opened
    // last.
    Game().CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    ScenariosUI& screen = Open(true);
    const Label& caption = *screen.CombatDifficultySlider->GetObject().FindChild("Name")->GetComponent<Label>();
    EXPECT_EQ(caption.GetText(), "Combat difficulty");
    // The text fits when the label is at least as wide as the text measures; an equal width still
    // counts as whole.
    EXPECT_GE(WidgetRect::Of(caption).GetWidth(), caption.MeasureWidth());
}

// Each tutorial, story and battle says whose side the player flies for, in the details beside the list.
TEST_F(ScenarioListTest, EveryListedScenarioNamesThePilotsFaction) {
    for (const Ref<ScenarioInfo>& scenario : Game().GetLoadedScenarioInfos())
        if (scenario->ShowInScenarioUI) {
            // EXPECT lets the loop go on after a failure, so one run names each scenario that
            // lacks a faction or whose faction has no name.
            EXPECT_TRUE(scenario->PilotFaction && !scenario->PilotFaction->Name.empty()) << scenario->Title;
        }
}

// Texts come back in the order of the container's children, which lets the tests check the order
// of the icons too. Labels on inactive objects are included, and each child must have one, as the
// result is used unchecked.
std::vector<std::string> IconTexts(const SceneObject& container) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& icon : container.GetChildren())
        texts.push_back(icon->GetComponentInChildren<Label>(Inactive::Include)->GetText());
    return texts;
}

TEST_F(ScenarioListTest, ABattleShowsEachSideGroupedByClassWithThePlayersShipApartAndPlaysItsTeams) {
    const auto ship = [](const std::string& name) {
        return SkirmishTeamParamsItem{.unitClass =
                                          Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/" + name)};
    };
    const Ref<ScenarioInfo> battle =
        Spawn("ScenarioInfo: {Title: Skirmish at Dawn}\nSkirmishScenarioParams: {}")->GetComponent<ScenarioInfo>();
    // The first team is the friendly side and its first ship the player's. Taking that Ranger out
    // leaves one Ranger, one Orion and one Hornet, hence four icons. The hostile side has no
    // player, so its three Orions merge into one icon although a Hornet stands between them.
    battle->GetComponent<SkirmishScenarioParams>()->Teams = {
        {.ShipItems = {ship("RangerA"), ship("RangerA"), ship("OrionA"), ship("HornetA")}},
        {.ShipItems = {ship("OrionA"), ship("OrionA"), ship("HornetA"), ship("OrionA")}},
    };
    const Ref<ScenarioInfo> duel =
        Spawn("ScenarioInfo: {Title: Duel}\nSkirmishScenarioParams: {}")->GetComponent<ScenarioInfo>();
    duel->GetComponent<SkirmishScenarioParams>()->Teams = {{.ShipItems = {ship("HornetA")}},
                                                           {.ShipItems = {ship("HornetA")}}};

    UI::GetNavigator().NavigateToRootScreen(
        Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
    auto& screen = ScreenNavigatorExtensions::Open<BattlesScreen>();
    screen.ScenarioItemList->VisibleScenarios = {battle, duel};
    screen.Refresh();
    driver.Wait(0.3f);
    screen.SetSelectedScenario(battle);
    driver.Wait(0.1f);
    // Lowest combat rating first; the player's Ranger stands alone although another Ranger follows it.
    EXPECT_EQ(IconTexts(*screen.FriendlyShipsContainer),
              (std::vector<std::string>{"1x Ranger-A (P1)", "1x Hornet-A", "1x Ranger-A", "1x Orion-A"}));
    EXPECT_EQ(IconTexts(*screen.HostileShipsContainer), (std::vector<std::string>{"1x Hornet-A", "3x Orion-A"}));

    // Going from four icons to one also shows that none of the previous battle's icons stay
    // behind.
    screen.SetSelectedScenario(duel);
    driver.Wait(0.1f);
    EXPECT_EQ(IconTexts(*screen.FriendlyShipsContainer), (std::vector<std::string>{"1x Hornet-A (P1)"}));
    EXPECT_EQ(IconTexts(*screen.HostileShipsContainer), (std::vector<std::string>{"1x Hornet-A"}));

    // The duel is still selected here, so the data must follow the scenario passed in. The cast
    // gives null if the screen returns another kind of load data.
    const auto data = std::dynamic_pointer_cast<SkirmishScenarioData>(screen.GetLoadData(*battle));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->scenarioInfo, battle);
    ASSERT_EQ(data->Teams.size(), 2u);
    // The load data keeps the four ships one by one; the grouping into two icons is for display.
    EXPECT_EQ(data->Teams[1].ShipItems.size(), 4u);
    EXPECT_TRUE(data->FullSaveGamePath.empty());
}

}  // namespace
