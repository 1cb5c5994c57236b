/*
 * Starts scenarios from authored scenes and from load requests, and checks both the world that
 * results and the way a failed start is reported. Scenes are written inline as YAML or defined
 * under a scene name, then loaded by the same loader the game uses. The failure tests share a
 * helper that loads a request, waits for the message box, presses OK and expects a working main
 * menu. The remaining tests read the intro, the loading screen, the retry seed, the permissions
 * and the autosave from the running world.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/ICinematics.h"
#include "Engine/Scenario/RemoveAllUnitTurrets.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Text/InputWording.h"
#include "Engine/Units/Unit.h"
#include "Platform/Application.h"
#include "Platform/Content/Blueprint.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/Controls/RollingTextUI.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Startup/LoadingScreenUI.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

// A player in a ship, a station, and a pilot whose ship has no owner of its own.
constexpr const char* AuthoredScene = R"(
from: Scenes/_World
WorldBase: {InitialPlayer: "@Player", PlayerFaction: "@Us"}
children:
  NewGameRoot:
    children:
      Us: {Faction: {Name: Us, factionType: Player}}
      Them: {Faction: {Name: Them}}
      Asleep: {active: false, Sector: {}}
      Kessel:
        Sector: {Name: Kessel}
        children:
          Ship:
            from: Prefabs/WorldData/Units/Ships/HornetA
            Unit: {faction: "@Us"}
            children:
              Player: {from: Prefabs/WorldData/People/Player, Person: {faction: "@Us"}}
          Unarmed:
            from: Prefabs/WorldData/Units/Ships/HornetA
            position: [400, 0, 0]
            RemoveAllUnitTurrets: {}
            UnitComponentHolder: {pilotPerson: "@Stranger"}
            children:
              Stranger: {from: Prefabs/WorldData/People/Pilot, Person: {faction: "@Them"}}
)";

}  // namespace

// The requests share one template name, so a test makes a request, loads it and only then makes
// the next.
class ScenarioStartTest : public BootedTest {
protected:
    // Returns what the box told.
    std::string ExpectFailureLeadsToTheMenu(std::shared_ptr<ScenarioLoadData> request) {
        // The expected error is declared before the load and lives to the end of the helper, so
        // the failed start and the way back to the menu both run under it.
        const ExpectedError failure("Failed to start game");
        Loader().TryLoadScenario(std::move(request));
        // The box is looked up afresh at each call, because it may not exist until the message is
        // shown.
        const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
        // Without a box there is nothing to read or press. The empty text returned here also fails
        // a caller that compares it with the expected message.
        if (!StepUntil([&] { return box() && box()->IsCurrentScreen(); })) {
            ADD_FAILURE() << "no message";
            return {};
        }
        const std::string told = box()->GetText();
        EXPECT_TRUE(told.starts_with("Failed to start game\n")) << told;

        // A start can fail before or after an engine exists. Where there is one, its clock must
        // stand still while the message is up, and where there is none, only the loading screen is
        // checked.
        const double time = EngineKVO::Instance() ? Engine().ScenarioElapsedTime : 0;
        StepSeconds(0.5f);
        EXPECT_FALSE(LoadingScreenUI::Instance());
        if (EngineKVO::Instance()) {
            EXPECT_EQ(Engine().ScenarioElapsedTime, time);
        }
        // OK has to lead to a ready engine running the main menu's scenario, not merely close the
        // box.
        box()->Ok();
        WaitForWorld();
        EXPECT_TRUE(EngineKVO::LoadedAndReady());
        EXPECT_EQ(CurrentWorld().scenarioInfo, Game().MainMenuScenario);
        return told;
    }

    // A scene as a file of that name would hold it, read when the scene is loaded.
    static void DefineSceneFile(const std::string& scene, const std::string& yaml) {
        // The path given to the parser is the one that turns up in error texts, as in
        // "Scenes/Faulty.yaml:3".
        Blueprint::Define("Scenes/" + scene, DataNode::Parse(yaml, "Scenes/" + scene + ".yaml"));
    }

    static std::shared_ptr<ScenarioLoadData> RequestFor(const std::string& scene) {
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo =
            Content::DefineTemplate("Test/Scenario", "ScenarioInfo: {TargetSceneName: " + scene + "}")
                ->GetComponent<ScenarioInfo>();
        return request;
    }
};

TEST_F(ScenarioStartTest, AnAuthoredWorldComesToLifeAndPlaysItsIntro) {
    StartScene(AuthoredScene);
    // The scene holds two sectors, but the one named Asleep is inactive and must not be counted.
    // Kessel, left alone, then lies at the centre, at distance 0.
    ASSERT_EQ(Engine().GetSectors().size(), 1u);
    EXPECT_EQ(Engine().GetActiveSector()->GetDistanceFromUniverseCenter01(), 0);

    // The scene gives this ship no faction. It is expected to take "Them" from its pilot, and to
    // lose its turrets while still getting an engine. The pilot and the ship are not named in the
    // scene either, so their names are made up at the start.
    const Unit& unarmed = *Scenes::FindComponent<RemoveAllUnitTurrets>()->GetComponent<Unit>();
    EXPECT_EQ(unarmed.GetFaction()->Name, "Them");
    EXPECT_FALSE(unarmed.IsArmed());
    EXPECT_TRUE(unarmed.GetComponents()->EngineComponent);
    EXPECT_TRUE(unarmed.GetComponents()->GetPilotPerson()->HasGeneratedName());
    EXPECT_NE(unarmed.GetComponents()->GetShipName(), Engine().GetPlayerUnit()->GetComponents()->GetShipName());

    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Intro);
    EXPECT_TRUE(Engine().IsPaused());
    // The caption rolls in over several frames, so its text is polled until it matches in full,
    // leading space included.
    const Ref<Label> caption = View().GetCinematicScreen()->rollingTextUI->label;
    EXPECT_TRUE(StepUntil([&] { return caption->GetText() == " Kessel Sector"; }));
    ASSERT_TRUE(StepUntil([] { return Engine().IsPlayerPilotAndHudCurrentPanel(); }, 15));
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(ScenarioStartTest, WithoutCinematicsAWorldIsPlayedAtOnce) {
    // The cinematics are taken away before the scene starts, since the world looks for them as it
    // starts. The state must then be Playing with no frame stepped in between, where the intro
    // would otherwise hold the game paused.
    Port<ICinematics>::Provide({});
    StartScene(AuthoredScene);
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
    EXPECT_EQ(Time::GetScale(), 1);
    ASSERT_TRUE(StepUntil([] { return Engine().IsPlayerPilotAndHudCurrentPanel(); }));
}

TEST_F(ScenarioStartTest, TheLoadingScreenShowsOneOfItsHints) {
    // The load is only begun here. Waiting for the world first would miss the loading screen,
    // which is gone by the time the world is ready.
    Loader().TryLoadScenario(RequestFor("Battles/Duel"));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(LoadingScreenUI::Instance()); }));
    const Ref<LoadingHintUI> hint = LoadingScreenUI::Instance()->GetComponentInChildren<LoadingHintUI>();
    ASSERT_TRUE(hint);
    EXPECT_GE(hint->Hints.size(), 8u);
    // A hint may word its controls for each input; the label shows the wording of the input in use.
    EXPECT_TRUE(std::ranges::any_of(hint->Hints, [&](const std::string& text) {
        return InputWording::ForInputInUse(text) == hint->HintLabel->GetText();
    }));
    WaitForWorld();
    EXPECT_FALSE(LoadingScreenUI::Instance());
}

TEST_F(ScenarioStartTest, ARetryKeepsTheSeedThatWasDrawn) {
    // The seed of -1 asks for one to be drawn, and the world's load data must then hold the drawn
    // number, which is 0 or more. The seed and the ship's name are copied before the retry because
    // the retry replaces the world they come from. The same generated name afterwards shows that
    // the same seed was used.
    StartScene(AuthoredScene, -1);
    const int seed = CurrentWorld().GetLastLoadedData()->CustomSeed;
    const std::string shipName = Engine().GetPlayerUnit()->GetComponents()->GetShipName();
    CurrentWorld().NotifyPlayerRequireRetry();
    WaitForWorld();
    EXPECT_GE(seed, 0);
    EXPECT_EQ(Engine().GetPlayerUnit()->GetComponents()->GetShipName(), shipName);
}

TEST_F(ScenarioStartTest, AFailureInTheWorldsOwnSetUpLeadsBackToTheMenu) {
    // The scene itself is well formed, but it holds a unit without a class, so the failure comes
    // while the world sets itself up and not while the file is read.
    Content::DefineTemplate("Scenes/Broken",
                            "from: Scenes/_World\nchildren:\n  NewGameRoot/Sector:\n    Sector: {}\n    children:\n    "
                            "  Classless: {Unit: {}}");
    ExpectFailureLeadsToTheMenu(RequestFor("Broken"));
}

// The player is told which file is at fault, and at which line, and the log keeps the rest.
TEST_F(ScenarioStartTest, AMissingFaultyOrEmptySceneIsNamedAndLeadsBackToTheMenu) {
    // The unknown field stands on the third line of this text, counting the "from" line as the
    // first, which is the line number the player must be told.
    DefineSceneFile("Faulty", "from: Scenes/_World\nchildren:\n  Spectator: {AutoSpectator: {NoSuchField: 3}}\n");
    DefineSceneFile("Empty", "");
    // The missing scene is named without an extension, as no file was found for it. The other two
    // are named with the path they were parsed under.
    const struct {
        const char* scene;
        const char* told;
    } cases[] = {
        {"Nowhere", "The game's file \"content/Scenes/Nowhere\" is missing or damaged."},
        {"Faulty", "The game's file \"content/Scenes/Faulty.yaml\" is damaged at line 3."},
        {"Empty", "The scene \"content/Scenes/Empty.yaml\" has no world."},
    };
    // The missing and the faulty scene each log an error of their own besides the general one. The
    // field's name is expected in the log only, while the player is told just the file and the
    // line.
    const ExpectedError missing("Cannot load the scene Nowhere"), faulty("Cannot load the scene Faulty: Scenes/Faulty");
    const ExpectedError detail(
        "Failed to start game: Scenes/Faulty.yaml:3: AutoSpectator has no field \"NoSuchField\"");
    for (const auto& test : cases)
        EXPECT_EQ(ExpectFailureLeadsToTheMenu(RequestFor(test.scene)),
                  std::string("Failed to start game\n") + test.told)
            << test.scene;
}

// The way back from a failed start is the main menu: when that is what failed, OK closes the game, where it tried the
// menu again and brought the same message back for good.
TEST_F(ScenarioStartTest, AMainMenuThatCannotLoadIsNamedAndOKClosesTheGame) {
    DefineSceneFile("FaultyMenu", "from: Scenes/_World\nAutoSpectator: {NoSuchField: 3}\n");
    // The menu's scenario must be replaced before quitting to it, as this is what the way back
    // loads.
    Game().MainMenuScenario = RequestFor("FaultyMenu")->scenarioInfo;
    const ExpectedError cannotLoad("Cannot load the scene FaultyMenu"), failure("Failed to start game");
    UI::QuitToMainMenu();
    const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
    ASSERT_TRUE(StepUntil([&] { return box() && box()->IsCurrentScreen(); }));
    EXPECT_EQ(box()->GetText(),
              "Failed to start game\nThe game's file \"content/Scenes/FaultyMenu.yaml\" is damaged at line 2.\n\nThe "
              "main menu cannot open without it, so the game will close.");

    // Errors are counted once the first failure has been logged. A second attempt at the menu
    // would fail and log again, and the three seconds below leave time for that to show.
    const int errors = Log::GetErrorCount();
    box()->Ok();
    StepSeconds(3);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(Loader().IsLoading());
    EXPECT_EQ(Log::GetErrorCount(), errors) << "the menu was tried again";
}

TEST_F(ScenarioStartTest, AnEngineThatCannotStartIsReported) {
    const ExpectedError failure("already in use");
    // Two ranks now share one id, which the engine refuses when it registers them. The clash must
    // be in place before the scene starts.
    Content::Require<PilotRank>("Prefabs/WorldData/PilotRanks/Ensign")->UniqueId =
        Content::Require<PilotRank>("Prefabs/WorldData/PilotRanks/Admiral")->UniqueId;
    StartScene("from: Scenes/_World");
    EXPECT_TRUE(EngineKVO::LoadFailed());
}

TEST_F(ScenarioStartTest, AWorldChangesOnlyItsOwnPermissions) {
    StartScene("from: Scenes/_World");
    // The change is made to one world and read back through it. A second world from the same scene
    // must still allow saving, which fails if the change reached the data both are built from.
    CurrentWorld().GetOwnPermissions().AllowSaving = false;
    EXPECT_FALSE(CurrentWorld().GetPermissions().AllowSaving);
    StartScene("from: Scenes/_World");
    EXPECT_TRUE(CurrentWorld().GetPermissions().AllowSaving);
}

TEST_F(ScenarioStartTest, ABattleKeepsTheRulesItsSceneSets) {
    StartScene("from: Scenes/Battles/Duel");
    EXPECT_FALSE(CurrentWorld().GetPermissions().AllowSaving);
    EXPECT_FALSE(CurrentWorld().GetPermissions().AllowHypersleep);
}

TEST_F(ScenarioStartTest, AScenarioThatForbidsSavingIsNeverAutosaved) {
    // The last scene is a plain world that forbids saving through its permissions alone, so the
    // rule cannot hang on the scene being a tutorial or a battle.
    for (const char* scene :
         {"from: Scenes/Tutorials/Docking", "from: Scenes/Tutorials/Wormholes", "from: Scenes/Tutorials/Combat",
          "from: Scenes/Tutorials/Mining", "from: Scenes/Tutorials/Fleet", "from: Scenes/Battles/Duel",
          "from: Scenes/_World\nWorldPlayerPermissions: {AllowSaving: false}"}) {
        SCOPED_TRACE(scene);
        StartScene(scene);
        EngineKVO& engine = *EngineKVO::Instance();
        EXPECT_FALSE(CurrentWorld().GetPermissions().AllowSaving);
        // The slot number is read before the attempt and compared after it, because an autosave
        // that writes nothing must not use up a slot either.
        const int slot = Preferences::GetInt(GameController::AutoSaveNumKey, 0);
        // Clearing the time first means that a value found below can only come from this attempt.
        engine.TimeOfLastAutoSave.reset();
        // The optional tells a callback that never ran from one that reported false. No frame is
        // stepped before the check, so the callback must run inside the call itself.
        std::optional<bool> saved;
        engine.AutoSaveIfPossible([&](bool ended) { saved = ended; });
        EXPECT_EQ(saved, true);  // told at once: there is nothing to write
        EXPECT_FALSE(EngineIO::IsSaving());
        EXPECT_EQ(Preferences::GetInt(GameController::AutoSaveNumKey, 0), slot);
        EXPECT_FALSE(engine.TimeOfLastAutoSave.has_value());
    }
}
