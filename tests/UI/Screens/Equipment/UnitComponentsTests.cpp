/*
 * Tests the screen that lists a ship's component bays and the one that lists a launcher's
 * ammunition. Expected contents come from the ship's visible bays and from the launcher's class,
 * and are compared with the lists the screens hold once frames have run. The bay screen is also
 * tested for its power toggle and for its layout on a wide screen.
 */
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/CompatibleProjectilesScreen.h"
#include "UI/Screens/Equipment/ShipComponentsHelper.h"
#include "UI/Screens/Equipment/UnitComponentsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

class UnitComponents : public GameTest {
protected:
    // Each test starts at normal speed, whatever time scale was set before it.
    UnitComponents() { Time::SetScale(1); }
    Driver driver{application};
};

TEST_F(UnitComponents, ListsVisibleBaysInTradeOrderAndSwitchesPower) {
    Sector& home = AddSector("Home");
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    const std::vector<Ref<ComponentBay>> bays = ShipComponentsHelper::GetUnitVisibleBays(own);
    ASSERT_FALSE(bays.empty());
    // Neighbours may share an order number, so this allows ties and fails only where a bay comes
    // before one with a lower number.
    for (size_t i = 1; i < bays.size(); ++i)
        EXPECT_LE(bays[i - 1]->bayType->OrderInTradeUI, bays[i]->bayType->OrderInTradeUI);
    for (const Ref<ComponentBay>& bay : bays) EXPECT_FALSE(bay->bayType->IgnoreInTradeUI);

    ScreenNavigatorExtensions::ShowUnitComponentsScreen(own);
    driver.Wait(0.3f);
    UnitComponentsScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<UnitComponentsScreen>();
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), bays.size());
    Ref<ComponentBay> powered;
    // Takes the last bay whose component the player may switch off; empty bays are ruled out
    // before the component is asked.
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->GetInstalledComponent() && bay->GetInstalledComponent()->CanChangeUserPowered()) powered = bay;
    ASSERT_TRUE(powered);
    screen.ItemList->SetFirstSelectedItem(powered);
    driver.Wait(0.1f);
    ASSERT_TRUE(screen.PowerToggle->IsInteractable());
    // Setting the toggle has to reach the component at once, as no frame runs before the check.
    screen.PowerToggle->SetOn(false);
    EXPECT_FALSE(powered->GetInstalledComponent()->IsUserPowered());
    screen.PowerToggle->SetOn(true);
    EXPECT_TRUE(powered->GetInstalledComponent()->IsUserPowered());
}

TEST_F(UnitComponents, AmmunitionTypesAreListedCheapestFirst) {
    AddSector("Home");
    Ref<ProjectileTurretClass> launcher;
    // Keeps the last launcher that takes more than one kind of projectile, since a single kind
    // could not show any order.
    for (const Ref<ComponentClass>& componentClass : Engine().GetComponentClasses())
        if (const Ref<ProjectileTurretClass> turret = componentClass.As<ProjectileTurretClass>();
            turret && turret->CompatibleProjectiles.size() > 1)
            launcher = turret;
    ASSERT_TRUE(launcher);
    ScreenNavigatorExtensions::ShowProjectilesScreen(launcher);
    driver.Wait(0.3f);
    CompatibleProjectilesScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<CompatibleProjectilesScreen>();
    const std::vector<Ref<ProjectileClass>> listed = screen.AmmoTypesList->GetActiveItems();
    // The sizes are compared first because a list that dropped entries could still be in order.
    ASSERT_EQ(listed.size(), launcher->CompatibleProjectiles.size());
    // The price compared is that of the ammunition's cargo class, not a figure of the projectile
    // itself. Equal prices may follow each other.
    for (size_t i = 1; i < listed.size(); ++i)
        EXPECT_LE(listed[i - 1]->AmmoClass->BasePrice, listed[i]->AmmoClass->BasePrice);
    EXPECT_EQ(screen.TitleText->GetText(), launcher->Name + " - Ammo Types");
}

// On a wide screen the bay's buttons keep to the readable width of its rows instead of running across the panel.
TEST_F(UnitComponents, OnAWideScreenTheBaysButtonsStandUnderItsRows) {
    Sector& home = AddSector("Home");
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    // Set before the screen opens, so that it is laid out at this width from the start.
    Screen::SetSize(2560, 1080);
    ScreenNavigatorExtensions::ShowUnitComponentsScreen(own);
    driver.Wait(0.3f);
    UnitComponentsScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<UnitComponentsScreen>();
    ASSERT_TRUE(screen.InfoButton->GetObject().IsActive());
    const Rect about = WidgetRect::Of(*screen.InfoButton).GetScreenRect();
    const Rect condition = WidgetRect::Of(*screen.ConditionLabel).GetScreenRect();
    // One unit of slack allows for rounding: with a label ending at 1200, the button may end at
    // 1201.
    EXPECT_LE(about.GetMax().x, condition.GetMax().x + 1);
    EXPECT_GT(about.width, 150);  // still a button of its own size and more
    // The size is held by Screen and not by the fixture, so the usual one is put back.
    Screen::SetSize(1280, 720);
}
