/*
 * Takes courier jobs from a station's job board and follows them through the mission screens, from
 * offer to pickup, abort or arrival. The fixture docks the player's hauler at the station that
 * offers the jobs, and a helper accepts one and returns the new mission, or null if it was
 * refused. Tests then open the journal, the mission screen or the docked screen and compare the
 * widgets with the state of the mission. One test builds its mission from text instead, and two
 * change the window size to check that notices and buttons keep out of each other's way.
 */
#include <map>

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/Unit.h"
#include "Platform/Input/Key.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Missions/JobBoardScreen.h"
#include "UI/Screens/Missions/MissionOptionsController.h"
#include "UI/Screens/Missions/MissionScreen.h"
#include "UI/Screens/Missions/MissionsScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// The player's hauler docked at a station with courier jobs for another station in the sector.
class MissionScreensTest : public GameTest {
protected:
    MissionScreensTest() {
        giver.Intel->DiscoverSector(home);
        receiver.GetOrCreateAttitude(giver);
        player = &AddPlayer(hauler);
        // The board is that of the station the hauler is docked at, so docking comes before any
        // test opens it. The two frames let the game take in the new state.
        hauler.GetComponents()->TryDockInUnit(pickup);
        StepFrames(2);
    }

    JobBoardScreen& OpenBoard() {
        Screens::ShowJobBoardScreen();
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<JobBoardScreen>();
    }
    // Accepts a job from the board of the station where the hauler is docked. The result is null
    // when the number of missions did not grow, which is how a refusal shows. On success it is the
    // last mission in the list.
    Ref<Mission> Accept() {
        JobBoardScreen& board = OpenBoard();
        // Courier jobs: the station offers other kinds too, and these tests pick up cargo.
        const auto offers = board.JobBoardList->GetActiveItems();
        const auto courier =
            std::ranges::find_if(offers, [](const auto& offer) { return offer->GetJobType() == JobType::Courier; });
        // With no courier job on offer the first offer is taken instead, so the board must hold at
        // least one.
        board.JobBoardList->SetFirstSelectedItem(courier != offers.end() ? *courier : offers.front());
        const size_t before = Engine().GetMissions().size();
        board.OnAcceptMissionButton_Activated();
        driver.Wait(0.3f);
        const std::vector<Ref<Mission>> missions = Engine().GetMissions();
        return missions.size() > before ? missions.back() : nullptr;
    }

    // Declared in the order they are needed: the sector and the factions come before the stations
    // and the ship that are built from them.
    Sector& home = AddSector("Home");
    Faction& giver = AddFaction(FactionType::None, "Givers");
    Faction& receiver = AddFaction(FactionType::None, "Receivers");
    Unit& pickup = AddStation("TradeStation", home, giver, {0, 0, 900});
    Unit& destination = AddStation("TradeStation", home, receiver, {0, 0, -2000});
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction(), {0, 0, 600});
    Ref<GamePlayer> player;
    Driver driver{application};
};

TEST_F(MissionScreensTest, TheBoardListsOffersByProfitAndAcceptingOneGuidesIt) {
    JobBoardScreen& board = OpenBoard();
    const auto offers = board.JobBoardList->GetActiveItems();
    ASSERT_GE(offers.size(), 2u);
    // The offers run from the lowest profit to the highest; equal profits may stand side by side.
    for (size_t i = 0; i + 1 < offers.size(); ++i)
        EXPECT_LE(offers[i]->GetProfitCredits(), offers[i + 1]->GetProfitCredits());
    driver.Tap("Courier Needed");
    EXPECT_TRUE(board.SelectedItemRoot->IsActiveSelf());
    EXPECT_THAT(board.DescriptionLabel->GetText(), testing::HasSubstr("need to be delivered to"));

    // Leaves the board first, because the helper opens it again by itself.
    UI::GetNavigator().TryNavigateBack();
    const Ref<Mission> mission = Accept();
    ASSERT_TRUE(mission);
    EXPECT_TRUE(mission->IsGuidanceActive());
    // The accepted job is no longer offered at the station, so one fewer remains than the board
    // listed.
    EXPECT_EQ(Engine().GetJobsAtUnit(pickup).size(), offers.size() - 1);
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<JobBoardScreen>());
}

TEST_F(MissionScreensTest, EnterTakesTheChosenJob) {
    OpenBoard();
    driver.Tap("Courier Needed");
    // The key does the work of the accept button on the job selected by the tap.
    driver.PressKey(Key::Return);
    driver.Wait(0.3f);
    EXPECT_EQ(Engine().GetMissions().size(), 1u);
}

TEST_F(MissionScreensTest, AFourthRunningJobIsRefused) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Accept()) << i;
    // Three missions may run at once. The fourth attempt leaves their number unchanged, so the
    // helper returns null, and the player is told why.
    EXPECT_FALSE(Accept());
    driver.Expect("Cannot accept anymore missions");
}

TEST_F(MissionScreensTest, TheJournalOpensAMissionWhoseOptionsAndGuidanceWork) {
    const Ref<Mission> first = Accept();
    const Ref<Mission> second = Accept();
    ASSERT_TRUE(first && second);
    Screens::ShowMissionsScreen();
    driver.Wait(0.3f);
    const Ref<MissionsScreen> journal = UI::GetNavigator().GetCurrentScreen().As<MissionsScreen>();
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->MissionList->GetActiveItems().size(), 2u);

    Screens::ShowActiveMissionScreen(first);
    driver.Wait(0.3f);
    MissionScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<MissionScreen>();
    EXPECT_TRUE(screen.ActivateGuidanceToggle->IsOn());  // the first accepted is followed
    EXPECT_TRUE(screen.AbortMissionButton->IsInteractable());
    // While docked at the pickup station the one option is to load the cargo. Once that is done,
    // the option must disappear.
    ASSERT_EQ(screen.MissionOptionsController->GetCurrentOptions().size(), 1u);
    driver.Tap("Pickup Cargo");
    EXPECT_GT(hauler.GetCargoBayComponent()->GetDistintCount(), 0);
    driver.Wait(0.1f);
    EXPECT_TRUE(screen.MissionOptionsController->GetCurrentOptions().empty());

    // The button's text names the present state, not what a tap will do: tapping "Guidance On"
    // leaves the player without an active mission, and the text becomes "Guidance Off".
    driver.Tap("Guidance On");
    EXPECT_FALSE(player->GetActiveMission());
    EXPECT_EQ(screen.ActivateGuidanceButtonLabel->GetText(), "Guidance Off");

    driver.Tap("Abort mission");
    // The reference may be empty by now if the aborted mission has been removed. If it still leads
    // to the mission, that must be finished without success.
    EXPECT_TRUE(!first || (first->IsFinished() && !first->GetCompletionSuccess()));
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<MissionScreen>());
}

// On a 4:3 screen the notices stand above the mission's buttons along the foot, not over them, however wide they are.
TEST_F(MissionScreensTest, NoticesStandClearOfTheMissionsButtonsOnAFourByThreeScreen) {
    const Ref<Mission> mission = Accept();
    ASSERT_TRUE(mission);
    const Vector2 before = Screen::GetSize();
    Screen::SetSize(1024, 768);
    Screens::ShowActiveMissionScreen(mission);
    driver.Wait(0.3f);
    MissionScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<MissionScreen>();
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    // Clears what accepting the job may have announced, so that the notices counted below are the
    // ones added here.
    messages.ClearMessages();
    // As many as may show at once, each ending in its own number so that no two texts are the
    // same.
    for (int index = 0; index < messages.GetMaxShownMessages(); ++index)
        messages.AddMessage("Mission accepted - Courier - 26x Medipacks to the Pod Factory " + std::to_string(index));
    int shown = 0;  // they take turns in the title bar
    // Runs until no notice is shown or waiting, but for at least two steps, as none may have
    // appeared yet at the start, and for at most 120 steps of 0.25 seconds, which is 30 seconds.
    for (int step = 0;
         step < 120 && (step < 2 || messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0); ++step) {
        driver.Wait(0.25f);
        shown = std::max(shown, messages.GetShownMessageCount());
        for (const Ref<QuickMsgUI>& row : messages.MessageItems) {
            if (!row->GetObject().IsActive()) continue;
            for (const Ref<Button>& button : {screen.AbortMissionButton, screen.CompleteMissionButton})
                ASSERT_FALSE(WidgetRect::Of(*row).GetScreenRect().Overlaps(WidgetRect::Of(*button).GetScreenRect()));
        }
    }
    // At least one notice was really on screen while the buttons were compared, and an empty queue
    // means the loop did not run out of steps with notices still waiting.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(messages.GetQueuedMessageCount(), 0);
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// An authored mission as a tutorial writes one, shown on a 4:3 screen, where a long hint takes four lines.
TEST_F(MissionScreensTest, AnAuthoredMissionShowsItsJournalObjectivesWholeAndMarkedByHowTheyStand) {
    Screen::SetSize(1024, 768);
    // The objectives are listed by the names of the child objects below, and each starts inactive,
    // so that the test alone decides how it stands. Only "Land" has a description, and only
    // "Later" is kept out of the journal.
    const std::string lesson = R"(
Mission:
  Title: Learn to fly
  IsPrimary: true
  MissionGiverFaction: ~
  Objectives: ["@Look", "@Scout", "@Land", "@Bonus", "@Later"]
children:
  Look: {active: false, MissionObjective: {Title: Look around}}
  Scout: {active: false, MissionObjective: {Title: Scout the belt, IsOptional: true}}
  Land:
    active: false
    MissionObjective:
      Title: Land
      Description: "Throttle down with S as the station comes near, target it with T or tap it, and press Dock once
        the button lights up at the bottom: your autopilot lines the ship up with the bay and brings it in, and the
        station's menu opens."
  Bonus: {active: false, MissionObjective: {Title: Wave to the tower, IsOptional: true}}
  Later: {active: false, MissionObjective: {Title: Fly home, ShowInJournal: false}}
)";
    const Ref<SceneObject> root = Spawn(lesson, &CurrentWorld().GetObject());
    Mission& mission = *root->GetComponent<Mission>();
    // The text leaves the giver empty, so both factions are set here, before the mission is
    // initialised and made active.
    mission.MissionGiverFaction = giver;
    mission.OwnerFaction = PlayerFaction();
    mission.Init();
    mission.InitObjectives();
    mission.MakeActive();
    const auto objective = [&](const char* name) { return root->FindChild(name)->GetComponent<MissionObjective>(); };
    // One objective for each way a row can be marked: completed, failed, active, and active but
    // optional.
    objective("Look")->Complete(true);
    objective("Scout")->Complete(false);
    objective("Land")->MakeActive();
    objective("Bonus")->MakeActive();
    StepFrames(2);

    Screens::ShowActiveMissionScreen(mission);
    driver.Wait(0.3f);
    MissionScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<MissionScreen>();
    EXPECT_EQ(screen.FactionLabel->GetText(), "Givers");
    // An accepted courier job can be aborted from this screen; this primary mission cannot.
    EXPECT_FALSE(screen.AbortMissionButton->IsInteractable());
    EXPECT_FALSE(screen.StageLabel->GetObject().IsActiveSelf());  // a mission without stages leaves no gap for one
    const MissionObjectivesGrid& grid = *screen.ObjectivesGrid;
    ASSERT_EQ(grid.GetActiveItems().size(), 4u);  // not the one kept out of the journal

    // How an objective ended outweighs its being optional: "Scout" is optional too but reads
    // "[Failed]". An active objective with a description shows that in place of its title, as
    // "Land" does, and one without falls back to the title, as "Bonus" does.
    const struct {
        const char* objective;
        std::string text;
        Colour colour;
    } rows[] = {
        {"Look", "[Completed] Look around", grid.CompletedTextColor},
        {"Scout", "[Failed] Scout the belt", grid.FailedTextColor},
        {"Land", objective("Land")->Description, grid.DefaultTextColor},
        {"Bonus", "[Optional] Wave to the tower", grid.DefaultTextColor},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.objective);
        const Ref<MissionObjectiveItemUI> item =
            grid.GetActiveListItem(objective(row.objective)).As<MissionObjectiveItemUI>();
        ASSERT_TRUE(item);
        const Label& label = *item->DescriptionLabel;
        EXPECT_EQ(label.GetText(), row.text);
        EXPECT_EQ(label.GetColour(), row.colour);
        // Every line of it is shown, inside its row.
        const WidgetRect& area = WidgetRect::Of(label);
        // The height the text needs at the label's width must not exceed the label's own, or the
        // last lines of the long hint would be cut off. The half unit allows for rounding.
        EXPECT_GE(area.GetHeight() + 0.5f, label.MeasureHeight(area.GetWidth()));
        const Rect shown = area.GetScreenRect(), within = WidgetRect::Of(*item).GetScreenRect();
        EXPECT_GE(shown.GetMin().y + 0.5f, within.GetMin().y);
        EXPECT_LE(shown.GetMax().y - 0.5f, within.GetMax().y);
    }

    // Without a giver, as in a battle, the giver's line goes rather than stand empty.
    const SceneObject& giverRow = *screen.FactionLabel->GetObject().GetParent();
    EXPECT_TRUE(giverRow.IsActiveSelf());
    mission.MissionGiverFaction = {};
    // The faction was changed directly on the mission, so the open screen is told to read it
    // again.
    screen.Refresh();
    EXPECT_FALSE(giverRow.IsActiveSelf());
}

// Docked at the destination with the cargo aboard, the station's buttons stand where they stood before "Complete
// Mission" showed and stay there once it goes: the player reaching for the job board after completing the job, or
// for any other button as the cargo comes aboard, finds it under the finger.
TEST_F(MissionScreensTest, TheStationsButtonsKeepTheirPlacesAsCompleteMissionComesAndGoes) {
    const Vector2 before = Screen::GetSize();
    const float interface = GameController::Instance()->CanvasHeight01;
    const Ref<Mission> mission = Accept();
    ASSERT_TRUE(mission);
    Screens::ShowActiveMissionScreen(mission);
    driver.Wait(0.3f);
    driver.Tap("Pickup Cargo");
    // Back from the mission screen, the hauler leaves the pickup station and docks at the
    // destination. The wait lets the docked screen for the new station come up before it is taken.
    UI::GetNavigator().TryNavigateBack();
    hauler.GetComponents()->UndockIfDocked();
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(destination));
    driver.Wait(1.5f);
    const Ref<DockedScreen> docked = UI::GetNavigator().GetCurrentScreen().As<DockedScreen>();
    ASSERT_TRUE(docked && docked->dockFacilitiesUI);
    DockFacilitiesUI& facilities = *docked->dockFacilitiesUI;
    ASSERT_TRUE(facilities.CompleteMissionButton->GetObject().IsActive());
    // The station's buttons, in the column that the panel scrolls, but for the heading row that holds the one that
    // comes and goes.
    ASSERT_TRUE(facilities.ButtonsLayoutRect);
    // Takes the present place of each active button by name, leaving out the row that contains the
    // complete button. The result is a copy, so places taken before and after a change can be
    // compared. Names must differ, or a later button would replace an earlier one.
    const auto rects = [&] {
        std::map<std::string, Rect> shown;
        for (const Ref<SceneObject>& child : facilities.ButtonsLayoutRect->GetChildren())
            if (child->IsActive() && !facilities.CompleteMissionButton->GetObject().IsWithin(*child))
                shown[child->GetName()] = WidgetRect::Of(*child).GetScreenRect();
        return shown;
    };
    // Pairs of window size and interface setting, where 0 is the largest interface and 1 the
    // smallest.
    const std::vector<std::pair<Vector2, float>> cases{
        {{800, 600}, 0.f}, {{800, 600}, 1.f}, {{1280, 720}, 1.f}, {{1920, 1080}, 1.f}, {{1920, 1080}, 0.f}};
    for (const auto& [size, canvas] : cases) {
        const std::string where = Format("{0}x{1}, size {2}", size.x, size.y, canvas);
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        GameController::Instance()->CanvasHeight01 = canvas;
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(0.5f);
        // Holds on later passes only because the cargo is put back at the end of the pass before.
        ASSERT_TRUE(facilities.CompleteMissionButton->GetObject().IsActive()) << where;
        const std::map<std::string, Rect> with = rects();
        // Both names must be present, so that the comparison below cannot pass on an empty or
        // wrong set of buttons.
        ASSERT_TRUE(with.contains("Jobs") && with.contains("Station")) << where;
        const Rect complete = WidgetRect::Of(*facilities.CompleteMissionButton).GetScreenRect();
        for (const auto& [name, rect] : with) EXPECT_FALSE(rect.Overlaps(complete)) << where << ": " << name;
        // The heading row was left out of the places above, so what stands beside the button in it
        // is checked here.
        for (const Ref<SceneObject>& part : facilities.CompleteMissionButton->GetObject().GetParent()->GetChildren()) {
            if (part == facilities.CompleteMissionButton->GetObject()) continue;  // beside it, the heading's text
            EXPECT_FALSE(WidgetRect::Of(*part).GetScreenRect().Overlaps(complete)) << where << ": " << part->GetName();
        }
        // Without the cargo the mission cannot be completed here and the button goes, as it does once pressed.
        CargoBayComponent& bay = *hauler.GetCargoBayComponent();
        // A copy of the list, since the bay is about to be emptied and the same kinds and
        // quantities are needed to fill it again.
        const std::vector<CargoBayItem> cargo = bay.GetCargoItems();
        for (const CargoBayItem& item : cargo) bay.RemoveCargoType(*item.cargoClass);
        driver.Wait(0.5f);
        ASSERT_FALSE(facilities.CompleteMissionButton->GetObject().IsActive()) << where;
        const std::map<std::string, Rect> without = rects();
        // Goes through the buttons seen while the mission could be completed. Each must still be
        // there and in exactly the same place, with no tolerance, so even a shift of a fraction
        // fails.
        for (const auto& [name, rect] : with) {
            ASSERT_TRUE(without.contains(name)) << where << ": " << name;
            EXPECT_EQ(without.at(name), rect)
                << where << ": " << name << " stood at " << rect.y << " and then at " << without.at(name).y;
        }
        // Brings the complete button back for the next size, and the wait gives the screen time to
        // notice.
        for (const CargoBayItem& item : cargo) bay.AddToCargo(*item.cargoClass, item.Quantity);
        driver.Wait(0.5f);
    }
    // The setting and the size are restored before the scaling, which works from both.
    GameController::Instance()->CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

}  // namespace
