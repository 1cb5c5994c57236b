#include <functional>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"
#include "UI/EngineScreen.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// A load from the pause menu ends the running engine in the middle of a frame, while the screens of its game are still
// up: the station's, its trade with the prices that refresh every frame, the ship's and the player's records. None of
// them may read on into a world that has ended, not even for the rest of that frame.
class EndedGameScreensTest : public GameTest {
protected:
    EndedGameScreensTest() {
        AddPlayer(ship);
        StepFrames(2);
        EXPECT_TRUE(ship.GetComponents()->TryDockInUnit(station));
        driver.Wait(0.3f);
    }

    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    Unit& station = AddStation("TradeStation", home, AddFaction(FactionType::None, "Traders"), {900, 0, 0});
    Driver driver{application};
};

TEST_F(EndedGameScreensTest, NoScreenOfAGameOutlivesItsEngine) {
    const std::vector<std::function<void()>> opens = {
        [] { Screens::ShowUnitMainScreen(); },
        [&] { Screens::ShowCargoTradeScreen(&ship, &station); },
        [] { Screens::ShowLogScreen(); },
        [] { Screens::ShowFleetsScreen(); },
        [&] { Screens::ShowSectorMapScreen(&home); },
        [] { Screens::ShowPauseMenu(false); },
    };
    for (const auto& open : opens) {
        open();
        driver.Wait(0.3f);
    }
    const auto gameScreens = [] {
        int count = 0;
        for (const Ref<ScreenBase>& screen : UI::GetNavigator().GetLoadedScreens())
            count += screen && screen.As<EngineScreen>() && screen->GetObject().IsActive();
        return count;
    };
    ASSERT_GE(gameScreens(), 3);

    DestroyImmediate(Engine().GetObject());
    EXPECT_EQ(gameScreens(), 0);
    StepFrames(3);  // an error logged here fails the test
    EXPECT_EQ(gameScreens(), 0);
}

}  // namespace
