#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionSpec.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Missions/JobBoardScreen.h"
#include "UI/Screens/Missions/MissionOptionsController.h"
#include "UI/Screens/Missions/MissionScreen.h"
#include "UI/Screens/Missions/MissionsScreen.h"
#include "UI/UI.h"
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
        hauler.GetComponents()->TryDockInUnit(pickup);
        StepFrames(2);
    }

    JobBoardScreen& OpenBoard() {
        Screens::ShowJobBoardScreen();
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<JobBoardScreen>();
    }
    Ref<Mission> Accept() {
        JobBoardScreen& board = OpenBoard();
        // Courier jobs: the station offers other kinds too, and these tests pick up cargo.
        const auto offers = board.JobBoardList->GetActiveItems();
        const auto courier = std::ranges::find_if(offers, [](const auto& offer) { return offer->GetJobType() == JobType::Courier; });
        board.JobBoardList->SetFirstSelectedItem(courier != offers.end() ? *courier : offers.front());
        const size_t before = Engine().GetMissions().size();
        board.OnAcceptMissionButton_Activated();
        driver.Wait(0.3f);
        const std::vector<Ref<Mission>> missions = Engine().GetMissions();
        return missions.size() > before ? missions.back() : nullptr;
    }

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
    for (size_t i = 0; i + 1 < offers.size(); ++i) EXPECT_LE(offers[i]->GetProfitCredits(), offers[i + 1]->GetProfitCredits());
    driver.Tap("Courier Needed");
    EXPECT_TRUE(board.SelectedItemRoot->IsActiveSelf());
    EXPECT_THAT(board.DescriptionLabel->GetText(), testing::HasSubstr("need to be delivered to"));

    UI::GetNavigator().TryNavigateBack();
    const Ref<Mission> mission = Accept();
    ASSERT_TRUE(mission);
    EXPECT_TRUE(mission->IsGuidanceActive());
    EXPECT_EQ(Engine().GetJobsAtUnit(pickup).size(), offers.size() - 1);
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<JobBoardScreen>());
}

TEST_F(MissionScreensTest, AFourthRunningJobIsRefused) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Accept()) << i;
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
    ASSERT_EQ(screen.MissionOptionsController->GetCurrentOptions().size(), 1u);
    driver.Tap("Pickup Cargo");
    EXPECT_GT(hauler.GetCargoBayComponent()->GetDistintCount(), 0);
    driver.Wait(0.1f);
    EXPECT_TRUE(screen.MissionOptionsController->GetCurrentOptions().empty());

    driver.Tap("Guidance On");
    EXPECT_FALSE(player->GetActiveMission());
    EXPECT_EQ(screen.ActivateGuidanceButtonLabel->GetText(), "Guidance Off");

    driver.Tap("Abort mission");
    EXPECT_TRUE(!first || (first->IsFinished() && !first->GetCompletionSuccess()));
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<MissionScreen>());
}

}  // namespace
