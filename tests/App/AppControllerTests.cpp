#include "App/AppController.h"
#include "Engine/Player/INotices.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/UIController.h"

using AppControllerTest = BootedTest;

// What the engine reaches through its ports is what the application built, and a restarted application's own.
TEST_F(AppControllerTest, TheEnginesPortsReachTheInterfaceThatTheApplicationBuilt) {
    for (int run = 0; run < 2; ++run) {
        const Ref<AppController> app = AppController::Instance();
        ASSERT_TRUE(app);
        const Ref<UIController> ui = app->GetUIController();
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui, UIController::Instance());
        EXPECT_EQ(Port<IScenarioLoader>::Get(), Ref<IScenarioLoader>(app->ScenarioLoader));
        EXPECT_EQ(Port<INotices>::Get(), Ref<INotices>(ui->QuickMsg));
        if (run == 0) Restart();
    }
}

class NoScenarioLoaderTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    GamePlayer& player = AddPlayer(ship);
};

// Without an application to start scenarios, asking for a retry or for the menu starts none, and the world stays.
TEST_F(NoScenarioLoaderTest, RetryingOrLeavingStartsNoScenario) {
    const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get();
    ASSERT_TRUE(loader);
    Port<IScenarioLoader>::Provide(nullptr);
    const Ref<WorldBase> world = Engine().GetWorld();
    CurrentWorld().NotifyPlayerRequireRetry();
    Game().QuitToMainMenu();
    Port<IScenarioLoader>::Provide(loader);

    EXPECT_FALSE(loader->IsLoading());
    StepSeconds(1);
    EXPECT_EQ(Engine().GetWorld(), world);
    EXPECT_EQ(Engine().GetPlayerUnit(), Ref<Unit>(ship));
}
