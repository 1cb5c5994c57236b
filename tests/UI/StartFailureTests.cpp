#include "Platform/Application.h"
#include "Platform/Content/Blueprint.h"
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

}  // namespace
