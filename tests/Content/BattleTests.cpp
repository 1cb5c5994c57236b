// The prepared battles: each one the battles screen lists starts cleanly, and can be won and lost.

#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Scenario/SkirmishWorld.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Content/Content.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Support/BootedTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Log/LogScreen.h"
#include "UI/Screens/MainMenu/MainMenuScreen.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// Plays the battles that the battles screen offers, from start to outcome, and checks the menus
// that lead into and out of them. The list is read from the screen's template, so a battle added
// there is covered by the looping tests without a change here. A test starts a battle, changes the
// running world by destroying units or pressing buttons, then steps the game until a state is
// reached or a limit runs out. Engine and world are shared and belong to the battle started last,
// so units, factions and missions must be fetched anew after each start.
std::vector<Ref<ScenarioInfo>> ListedBattles() {
    const Ref<SceneObject> screen = Content::LoadTemplate("UI/Screens/BattlesScreen");
    return screen->GetComponentInChildren<ScenarioItemListUI>(Inactive::Include)->VisibleScenarios;
}

}  // namespace

class ShippedBattles : public BootedTest {
protected:
    void Start(const Ref<ScenarioInfo>& battle) { StartShippedScenario(battle); }
    // Compares by order, so Completing and the states after it all count as ended. It returns
    // false if the limit runs out first, and says nothing of who won: callers ask
    // GetScenarioSuccess for that.
    bool Ends() {
        return StepUntil([] { return CurrentWorld().GetObjectiveState() >= ScenarioState::Completing; }, 15);
    }
};

TEST_F(ShippedBattles, ThereAreSixFromADuelToAFleetActionAroundAStation) {
    const std::vector<Ref<ScenarioInfo>> battles = ListedBattles();
    ASSERT_GE(battles.size(), 6u);
    std::set<int> ids;
    for (const Ref<ScenarioInfo>& battle : battles) {
        ASSERT_TRUE(battle);
        // Inserting an id that is already in the set yields false, which exposes two battles
        // sharing one id.
        EXPECT_TRUE(ids.insert(battle->UniqueId).second) << battle->Title;
        // The game's own lookup must lead back to this very battle, not merely to one with equal
        // texts.
        EXPECT_EQ(Game().GetScenarioInfoById(battle->UniqueId), battle) << battle->Title;
        const Ref<SkirmishScenarioParams> teams = battle->GetComponent<SkirmishScenarioParams>();
        ASSERT_TRUE(teams) << battle->Title;
        // Teams 0 and 1 are indexed below, so fewer than two must end the test here.
        ASSERT_GE(teams->Teams.size(), 2u) << battle->Title;
        EXPECT_FALSE(teams->Teams[0].ShipItems.empty()) << battle->Title;
        EXPECT_FALSE(teams->Teams[1].ShipItems.empty()) << battle->Title;
        EXPECT_FALSE(battle->Description.empty()) << battle->Title;
    }
    // The first battle listed is the duel, with a single opponent. The size check above makes
    // front() valid.
    EXPECT_EQ(battles.front()->GetComponent<SkirmishScenarioParams>()->Teams[1].ShipItems.size(), 1u);
}

// Each battle's line-up, as the list shows it, is what the scene puts into space.
TEST_F(ShippedBattles, EachStartsWithItsLineUpAndIsWonByClearingTheSector) {
    for (const Ref<ScenarioInfo>& battle : ListedBattles()) {
        Start(battle);
        const Unit& player = *Engine().GetPlayerUnit();
        const auto& teams = battle->GetComponent<SkirmishScenarioParams>()->Teams;
        // The player flies the first ship of team 0, so the order of the line-up matters.
        EXPECT_EQ(player.GetUnitClass(), teams[0].ShipItems[0].unitClass) << battle->Title;
        EXPECT_TRUE(player.IsArmed()) << battle->Title;
        // The siege gives the player's side one unit beyond its line-up, and the title comparison
        // adds that 1: with three ships listed, the siege needs four units and another battle
        // three.
        EXPECT_EQ(std::ssize(Engine().GetLocalFaction()->GetUnits()),
                  std::ssize(teams[0].ShipItems) + (battle->Title == "Siege of Halvard Station"))
            << battle->Title;
        std::vector<Ref<Unit>> hostile = HostileShipsAndStations();
        EXPECT_EQ(hostile.size(), teams[1].ShipItems.size()) << battle->Title;

        // Walks the local list taken before the first kill, so units leaving the world cannot
        // disturb the loop.
        for (const Ref<Unit>& unit : hostile) unit->GetDestructable()->KillUnitAsPlayer();
        ASSERT_TRUE(Ends()) << battle->Title;
        EXPECT_TRUE(CurrentWorld().GetScenarioSuccess()) << battle->Title;
    }
}

TEST_F(ShippedBattles, EachIsLostWithThePlayersShip) {
    for (const Ref<ScenarioInfo>& battle : ListedBattles()) {
        Start(battle);
        const std::vector<Ref<Unit>> hostile = HostileShipsAndStations();
        // The kill below is credited to the faction of the first hostile, and front() needs one to
        // exist.
        ASSERT_FALSE(hostile.empty());
        Engine().GetPlayerUnit()->GetDestructable()->KillUnitAsFaction(hostile.front()->GetFaction());
        // Waits for Complete itself, where Ends would already be content with Completing.
        ASSERT_TRUE(StepUntil([] { return CurrentWorld().GetObjectiveState() == ScenarioState::Complete; }, 15))
            << battle->Title;
        EXPECT_FALSE(CurrentWorld().GetScenarioSuccess()) << battle->Title;
    }
}

// Where the player guards something, losing it loses the battle even with the player still flying.
TEST_F(ShippedBattles, GuardedShipsAndStationsLoseTheBattleWhenDestroyed) {
    for (const std::string& title : {"Convoy Ambush", "Siege of Halvard Station"}) {
        // Kept in a local because the iterator found below points into it. Searching a temporary
        // list would leave it dangling.
        const std::vector<Ref<ScenarioInfo>> battles = ListedBattles();
        const auto battle =
            std::ranges::find(battles, title, [](const Ref<ScenarioInfo>& info) { return info->Title; });
        ASSERT_NE(battle, battles.end()) << title;
        Start(*battle);
        const Ref<Faction> foe = HostileShipsAndStations().front()->GetFaction();
        // The guarded ships are recognised by the class of the last ship in the line-up. The
        // player must fly another class, or the kills below would take the player's ship as well
        // and the final check would fail.
        const Ref<UnitClass> escorted =
            (*battle)->GetComponent<SkirmishScenarioParams>()->Teams[0].ShipItems.back().unitClass;
        const bool convoy = title == std::string("Convoy Ambush");
        // Iterates over a copy, since destroying a unit may change the faction's own list during
        // the loop.
        for (const Ref<Unit>& unit : std::vector(Engine().GetLocalFaction()->GetUnits()))
            if (convoy ? unit->GetUnitClass() == escorted : UnitExtensions::IsStation(*unit))
                unit->GetDestructable()->KillUnitAsFaction(foe);
        ASSERT_TRUE(Ends()) << title;
        EXPECT_FALSE(CurrentWorld().GetScenarioSuccess()) << title;
        // Shows that the loss came from the guarded units and not from the player's death, which
        // loses a battle by itself.
        EXPECT_TRUE(Engine().GetPlayerUnit()->IsValidAndNotDestroyed()) << title;
    }
}

// A battle played from the battles list may not be saved nor cheated, and its "Main menu" leads back to that list.
TEST_F(ShippedBattles, AWonBattleLeavesForTheBattlesListItWasPlayedFrom) {
    // Checks the permissions of each battle when started directly. The rest of the test plays one
    // battle through the screen, as the way back depends on where it was started.
    for (const Ref<ScenarioInfo>& battle : ListedBattles()) {
        StartShippedScenario(battle);
        EXPECT_FALSE(CurrentWorld().GetPermissions().AllowSaving) << battle->Title;
        EXPECT_FALSE(CurrentWorld().GetPermissions().AllowGodMode) << battle->Title;
    }
    ScreenNavigatorExtensions::ShowBattlesScreen();
    StepFrames();
    const Ref<BattlesScreen> list = UI::GetNavigator().GetCurrentScreen().As<BattlesScreen>();
    ASSERT_TRUE(list);
    list->SetSelectedScenario(ListedBattles().front());
    list->PlaySelectedScenario();
    WaitForWorld();
    SkipIntro();
    EXPECT_FALSE(CurrentWorld().GetPermissions().AllowSaving);
    ScreenNavigatorExtensions::ShowLogScreen();
    StepFrames();
    const Ref<LogScreen> log = UI::GetNavigator().GetCurrentScreen().As<LogScreen>();
    ASSERT_TRUE(log);
    // The permission must also reach the log screen, where the button has to be hidden.
    EXPECT_FALSE(log->GodModeButton->GetObject().IsActive());
    UI::GetNavigator().TryNavigateBack();
    StepFrames();
    for (const Ref<Unit>& unit : HostileShipsAndStations()) unit->GetDestructable()->KillUnitAsPlayer();
    ASSERT_TRUE(StepUntil([] { return UI::GetNavigator().IsCurrentScreenA<EndGameUI>(); }, 20));
    UI::GetNavigator().GetCurrentScreen().As<EndGameUI>()->ScenarioQuitButton_Pressed();
    // Two waits, in this order: first the main menu must exist in the loaded scenes, then the
    // navigator must move on to the battles list.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindComponent<MainMenuScreen>()); }, 20));
    EXPECT_TRUE(StepUntil([] { return UI::GetNavigator().IsCurrentScreenA<BattlesScreen>(); }, 5));
}

// The menu's Instant Action starts one of the ready-made skirmishes at once.
TEST_F(ShippedBattles, TheMainMenusInstantActionStartsAReadyMadeSkirmish) {
    Game().QuitToMainMenu();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindComponent<MainMenuScreen>()); }, 20));
    WaitForWorld();
    const Ref<SceneObject> button =
        Scenes::FindComponent<MainMenuScreen>()->GetObject().FindDescendant("InstantAction");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->IsActive());
    button->GetComponent<Button>()->Click();
    StepFrames();
    WaitForWorld();
    // Casting the pointer gives null for another kind of world, so the test fails cleanly instead
    // of throwing.
    ASSERT_TRUE(dynamic_cast<SkirmishWorld*>(&CurrentWorld()));
    EXPECT_FALSE(HostileShipsAndStations().empty());
}

// In flight, each battle names its goal, as its row in the battles list does, and keeps it in the journal.
TEST_F(ShippedBattles, EachNamesItsGoalInFlight) {
    for (const Ref<ScenarioInfo>& battle : ListedBattles()) {
        Start(battle);
        // The mission need not exist on the first frame after the start, so the test steps until
        // one appears before taking the first.
        ASSERT_TRUE(StepUntil([] { return !Engine().GetMissions().empty(); }, 5)) << battle->Title;
        const Ref<Mission> mission = Engine().GetMissions().front();
        EXPECT_TRUE(mission->ShowInJournal) << battle->Title;
        ASSERT_EQ(mission->Objectives.size(), 1u) << battle->Title;
        const MissionObjective& goal = *mission->Objectives.front();
        // The objective in flight and the row in the list must use the same text, so a change to
        // one alone fails here.
        EXPECT_EQ(goal.Title, battle->Objectives) << battle->Title;
        EXPECT_TRUE(goal.GetObject().IsActive()) << battle->Title;
        EXPECT_EQ(goal.Description, battle->Description) << battle->Title;
        // The notice puts the goal in quotation marks: the goal Hold would be looked for as New
        // Objective "Hold".
        EXPECT_TRUE(StepUntil([&] { return Driver::IsVisible("New Objective \"" + battle->Objectives + "\""); }, 5))
            << battle->Title;
    }
}
