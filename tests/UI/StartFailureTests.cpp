#include "Platform/Application.h"
#include "Platform/Content/Blueprint.h"
#include "Platform/Content/Content.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Label.h"
#include "Support/SceneTest.h"
#include "UI/Startup/StartFailureScreen.h"
#include "drive/Driver.h"

namespace {

using StartFailureTest = SceneTest;

// A template that every screen needs is at fault, as a damaged ship was: the game names the file and the line in a
// window of its own, where it wrote them to the standard error and ended with no window, and the player can quit.
TEST_F(StartFailureTest, AFaultInTheFilesOfTheFirstSceneIsNamedOnTheScreenWithTheWayOut) {
    Blueprint::Define("Test/FaultyShip", DataNode::Parse("UnitClass:\n  maxHealth: lots\n", "Test/FaultyShip.yaml"));
    Blueprint::Define("Scenes/FaultyFirst",
                      DataNode::Parse("children:\n  Ship: {from: Test/FaultyShip}\n", "Scenes/FaultyFirst.yaml"));
    const ExpectedError error("Veltrane cannot start: Test/FaultyShip.yaml:2: \"lots\" is not a number");

    const Ref<SceneObject> scene = StartFailureScreen::LoadFirstScene("FaultyFirst");
    ASSERT_TRUE(scene);
    const Ref<StartFailureScreen> screen = scene->GetComponentInChildren<StartFailureScreen>();
    ASSERT_TRUE(screen);
    EXPECT_THAT(screen->Message->GetText(),
                testing::StartsWith("The game's file \"content/Test/FaultyShip.yaml\" is damaged at line 2."));

    Driver driver(application);
    driver.Wait(0.5f);
    driver.Expect("Veltrane cannot start");
    EXPECT_FALSE(Application::IsQuitting());
    driver.Tap("Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

// The interface's own scene is at fault: the title card waited for a menu that never came, and said nothing.
TEST_F(StartFailureTest, AFaultInTheInterfacesSceneIsNamedInPlaceOfTheTitleCard) {
    const std::string scene = "Scenes/UIControllerScene";
    const struct Restore {
        const std::string& scene;
        ~Restore() { Blueprint::Define(scene, DataNode::FromFile(scene + ".yaml")); }
    } restore{scene};
    Blueprint::Define(scene, DataNode::Parse("UIController:\n  HomeCanvas: 12 apples\n", scene + ".yaml"));
    Content::UnloadAll();  // a template built from the file before
    const ExpectedError cannotLoad("Cannot load the scene UIControllerScene");
    const ExpectedError error("Veltrane cannot start: Scenes/UIControllerScene.yaml:2: there is no template");

    StartFailureScreen::LoadFirstScene("Bootstrap");
    Driver driver(application);
    driver.Wait(1);
    const Ref<StartFailureScreen> screen = Scenes::FindComponent<StartFailureScreen>();
    ASSERT_TRUE(screen);
    EXPECT_THAT(screen->Message->GetText(),
                testing::StartsWith("The game's file \"content/Scenes/UIControllerScene.yaml\" is damaged at line 2."));
    driver.Tap("Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
