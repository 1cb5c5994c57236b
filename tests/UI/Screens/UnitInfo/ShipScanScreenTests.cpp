/*
 * Checks what the scan screen shows for a ship, a station and an asteroid, and that the unit menu
 * leads to it. Each test puts a unit in the home sector next to the player's ship, opens a screen
 * through the navigator, lets the driver wait and then reads the widgets directly. The asteroid
 * test edits a class that other tests use too, so it puts the old contents back once its last
 * check has read them.
 */
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/UnitInfo/ShipScanScreen.h"
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"
#include "UI/Screens/UnitInfo/UnitInfoScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// Weight is relative, not a percentage: weights of 1 and 3 are shown as shares of 0.25 and 0.75.
AsteroidYieldItem Yield(CargoClass& cargo, float weight) {
    AsteroidYieldItem item;
    item.cargoClass = &cargo;
    item.Weight = weight;
    return item;
}

class ShipScanScreenTest : public GameTest {
protected:
    ShipScanScreenTest() : home(AddSector("Home")) { AddPlayer(AddShip("HornetA", home, PlayerFaction())); }

    // The result is whatever screen is current after the wait, so the wait has to stand between
    // the request and the lookup.
    ShipScanScreen& Scan(Unit& unit) {
        ScreenNavigatorExtensions::ShowShipScanScreen(unit);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<ShipScanScreen>();
    }
    // Looks at direct children only and passes over those without a Toggle. Comparing the result
    // with a list of one name therefore also proves that no other toggle is on.
    static std::vector<std::string> OnToggles(const ShipScanScreen& screen) {
        std::vector<std::string> on;
        for (const Ref<SceneObject>& child : screen.TogglesRoot->GetChildren())
            if (const Ref<Toggle> toggle = child->GetComponent<Toggle>(); toggle && toggle->IsOn())
                on.push_back(child->GetName());
        return on;
    }

    Sector& home;
    Driver driver{application};
};

TEST_F(ShipScanScreenTest, AStrangersShipShowsItsPilotOrdersAndCargo) {
    Unit& ship = AddShip("HaulerA", home, AddFaction(), {400, 0, 0});
    Person& pilot = *AddPilot(ship).GetPerson();
    ShipScanScreen& screen = Scan(ship);
    EXPECT_TRUE(screen.PilotRoot->IsActive());
    EXPECT_TRUE(screen.CurrentOrderRoot->IsActive());
    // With 0 as its last argument rfind can match only at the start, so this is a "starts with"
    // check: more text may follow the pilot's name.
    EXPECT_EQ(screen.PilotText->GetText().rfind(pilot.GetFullNameWithFullRank(), 0), 0u);
    EXPECT_FALSE(screen.CurrentOrderText->GetText().empty());
    EXPECT_EQ(OnToggles(screen), std::vector<std::string>{"Cargo"});
    EXPECT_TRUE(screen.ComponentsToggle->GetObject().IsActive());
    EXPECT_FALSE(screen.AsteroidToggle->GetObject().IsActive());
    driver.Screenshot("/tmp/scan-ship.png");
}

TEST_F(ShipScanScreenTest, AStationHasNoPilotLine) {
    Unit& station = AddStation("AdvancedShipyard", home, AddFaction(), {2000, 0, 0});
    ShipScanScreen& screen = Scan(station);
    EXPECT_FALSE(screen.PilotRoot->IsActive());
    EXPECT_FALSE(screen.CurrentOrderRoot->IsActive());
    // Compared with the station's own answer, so the check holds whether or not this station can
    // be docked at.
    EXPECT_EQ(screen.DockedShipsToggle->GetObject().IsActive(), station.IsDockable());
    EXPECT_TRUE(screen.HullSliderRoot->IsActive());
}

TEST_F(ShipScanScreenTest, AnAsteroidListsItsOresByShare) {
    Unit& rock = AddUnit("Space/AsteroidTypeA", home, {}, {800, 0, 0});
    ASSERT_TRUE(rock.GetAsteroid());
    Asteroid& asteroid = *rock.GetAsteroid();
    ASSERT_TRUE(asteroid.asteroidClass);
    // A reference, so the assignments below change the asteroid's class itself and the screen sees
    // them.
    std::vector<AsteroidYieldItem>& items = asteroid.asteroidClass->AsteroidYieldItems;
    const std::vector<AsteroidYieldItem> saved = items;  // the class is shared with later tests
    ASSERT_FALSE(saved.empty());
    CargoClass& ore = *saved[0].cargoClass;
    CargoClass& other = *Content::Require<CargoClass>("Prefabs/WorldData/CargoClasses/Ice");
    // The heavier ore goes in second, so the text matches only if the screen sorts by share: 3 /
    // (1 + 3) = 0.75 comes first, then 1 / 4 = 0.25.
    items = {Yield(other, 1), Yield(ore, 3)};
    ShipScanScreen& screen = Scan(rock);
    EXPECT_EQ(screen.AsteroidYieldTypesLabel->GetText(),
              Format("{0} {1:P0}, {2} {3:P0}", ore.ClassName, 0.75f, other.ClassName, 0.25f));
    EXPECT_EQ(OnToggles(screen), std::vector<std::string>{"Asteroid"});
    EXPECT_TRUE(screen.AsteroidToggle->GetObject().IsActive());
    EXPECT_FALSE(screen.PilotRoot->IsActive());
    EXPECT_FALSE(screen.FactionRoot->IsActive());
    // A single ore is named without its share, and an empty list gives a dash. Both are asked of
    // the static function, so the screen need not be opened again.
    items = {Yield(ore, 2)};
    EXPECT_EQ(ShipScanScreen::GetAsteroidYieldTypes(asteroid), ore.ClassName);
    items.clear();
    EXPECT_EQ(ShipScanScreen::GetAsteroidYieldTypes(asteroid), "-");
    items = saved;
}

TEST_F(ShipScanScreenTest, TheUnitMenuLeadsToBothScreens) {
    Unit& ship = AddShip("HaulerA", home, AddFaction(), {300, 0, 0});
    ScreenNavigatorExtensions::ShowUnitContextMenuScreen(ship);
    driver.Wait(0.3f);
    driver.Tap("Scan");
    driver.Wait(0.3f);
    ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().As<ShipScanScreen>());
    // Compares addresses: the screen must hold this very unit, not one like it.
    EXPECT_EQ(UI::GetNavigator().GetCurrentScreen().As<ShipScanScreen>()->unit, &ship);
    UI::GetNavigator().GetCurrentScreen()->NavigateBack();
    driver.Wait(0.3f);
    ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().As<UnitContextMenuScreen>());
    driver.Tap("Information");
    driver.Wait(0.3f);
    const Ref<UnitInfoScreen> info = UI::GetNavigator().GetCurrentScreen().As<UnitInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->unit, &ship);
}

}  // namespace
