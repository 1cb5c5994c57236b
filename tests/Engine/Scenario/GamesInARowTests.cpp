#include <algorithm>

#include "Engine/Player/GamePlayer.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Support/SeededSandboxTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"

// Games played one after another in one process each start clean: what the screens show and act on is the game being
// played, and nothing logs an error.
class GamesInARowTest : public SeededSandboxTest {
protected:
    void StartSkirmish() {
        auto request = std::make_shared<SkirmishScenarioData>();
        request->scenarioInfo = Game().SkirmishScenarioInfo;
        const Ref<UnitClass> hornet = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA");
        for (int team = 0; team < 2; ++team) {
            SkirmishTeamParams& ships = request->Teams.emplace_back();
            ships.ShipItems = {{hornet, nullptr}, {hornet, nullptr}};
        }
        request->CustomSeed = 7;
        StartScenario(std::move(request));
        SkipIntro();
    }

    void LoadHere(const std::string& path) {
        ASSERT_TRUE(Loader().TryLoadScenario(*SaveGameUtilities::LoadHeader(path)));
        WaitForWorld();
        ASSERT_FALSE(EngineKVO::LoadFailed());
        SkipIntro();
    }

    // The HUD flies the player's ship of this game, and the map opened from the header picks among its sectors.
    void ExpectTheScreensOfThisGame() {
        const Ref<Unit> ship = Engine().GetPlayerUnit();
        ASSERT_TRUE(ship);
        ASSERT_TRUE(HudScreen::Instance());
        EXPECT_EQ(HudScreen::Instance()->GetPlayerUnit(), ship);
        if (const Ref<Unit> target = HudScreen::Instance()->GetCurrentTarget()) {
            EXPECT_EQ(target->GetSector(), ship->GetSector());
        }
        DockUIHeader::ToggleUniverseMap();
        StepFrames();
        const Ref<UniverseMapScreen> map = UI::GetNavigator().GetLoadedScreen<UniverseMapScreen>();
        ASSERT_TRUE(map);
        EXPECT_EQ(map->GetSelectedSector(), ship->GetSector());
        const auto& sectors = Engine().GetSectors();
        for (const Ref<UniverseMapItemUI>& item : map->GetMapItems())
            EXPECT_NE(std::ranges::find(sectors, item->sector), sectors.end());
        DockUIHeader::ToggleUniverseMap();
        StepFrames();
    }
};

TEST_F(GamesInARowTest, ASkirmishASandboxAndALoadOfTheSkirmishEachStartClean) {
    StartSkirmish();
    FastForward(20);
    ExpectTheScreensOfThisGame();
    const int skirmisher = Engine().GetPlayerUnit()->GetUniqueId();
    const std::vector<Ref<Unit>> enemies = HostileShipsAndStations();
    ASSERT_FALSE(enemies.empty());
    HudScreen::Instance()->SetCurrentTarget(enemies.front());
    const std::string path = SaveGame();

    StartSandbox(3);
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    SkipIntro();
    FastForward(20);
    ExpectTheScreensOfThisGame();

    LoadHere(path);
    FastForward(5);
    ExpectTheScreensOfThisGame();
    EXPECT_EQ(Engine().GetPlayerUnit()->GetUniqueId(), skirmisher);
    StartSandbox(4);
    SkipIntro();
    FastForward(5);
    ExpectTheScreensOfThisGame();
}

// A won game may be played on; one whose player has lost their ship may not, however its end screen is reached: the
// player would be left in the game with nothing to fly and no screen to leave by.
TEST_F(GamesInARowTest, AGameIsPlayedOnAfterAWinAndNeverAfterADefeat) {
    StartSkirmish();
    CurrentWorld().ForceWin();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UI::GetNavigator().GetLoadedScreen<EndGameUI>()); }, 30));
    Ref<EndGameUI> end = UI::GetNavigator().GetLoadedScreen<EndGameUI>();
    EXPECT_TRUE(end->ScenarioContinueButton->GetObject().IsActiveSelf());
    end->ScenarioContinueButton_Pressed();
    StepFrames();
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);

    StartSkirmish();
    Engine().GetPlayerUnit()->GetDestructable()->KillAnonymously();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UI::GetNavigator().GetLoadedScreen<EndGameUI>()); }, 30));
    end = UI::GetNavigator().GetLoadedScreen<EndGameUI>();
    EXPECT_FALSE(end->ScenarioContinueButton->GetObject().IsActiveSelf());
    end->ScenarioContinueButton_Pressed();
    StepFrames();
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Complete);
    EXPECT_TRUE(end->GetObject().IsActive()) << "the way out stays open";
    DockUIHeader::ToggleUniverseMap();
    StepFrames();
}

// The screens of one game stay up while the next one loads, and the next engine is there before its player: the map
// and its waypoint button, pressed then, do nothing rather than follow a player who is not there yet.
TEST_F(GamesInARowTest, TheHeadersMapAndItsWaypointWaitForThePlayerOfTheNextGame) {
    StartSkirmish();
    const Ref<Sector> sector = Engine().GetPlayerUnit()->GetSector();
    const Ref<GamePlayer> player = Engine().GetLocalPlayer();
    Engine().SetLocalPlayer({});
    DockUIHeader::ToggleUniverseMap();
    const Ref<UniverseMapScreen> map = UI::GetNavigator().GetLoadedScreen<UniverseMapScreen>();
    ASSERT_TRUE(map);
    map->SelectSector(sector);
    map->SetWaypointToSectorButton->Click();
    Engine().SetLocalPlayer(player);
    EXPECT_FALSE(player->HasCustomWaypoint());
}
