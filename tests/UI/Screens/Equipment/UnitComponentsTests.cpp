#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/ShipComponentsHelper.h"
#include "UI/Screens/Equipment/UnitComponentsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

class UnitComponents : public GameTest {
protected:
    UnitComponents() { Time::SetScale(1); }
    Driver driver{application};
};

TEST_F(UnitComponents, ListsVisibleBaysInTradeOrderAndSwitchesPower) {
    Sector& home = AddSector("Home");
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    const std::vector<Ref<ComponentBay>> bays = ShipComponentsHelper::GetUnitVisibleBays(own);
    ASSERT_FALSE(bays.empty());
    for (size_t i = 1; i < bays.size(); ++i) EXPECT_LE(bays[i - 1]->bayType->OrderInTradeUI, bays[i]->bayType->OrderInTradeUI);
    for (const Ref<ComponentBay>& bay : bays) EXPECT_FALSE(bay->bayType->IgnoreInTradeUI);

    ScreenNavigatorExtensions::ShowUnitComponentsScreen(own);
    driver.Wait(0.3f);
    UnitComponentsScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<UnitComponentsScreen>();
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), bays.size());
    Ref<ComponentBay> powered;
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->GetInstalledComponent() && bay->GetInstalledComponent()->CanChangeUserPowered()) powered = bay;
    ASSERT_TRUE(powered);
    screen.ItemList->SetFirstSelectedItem(powered);
    driver.Wait(0.1f);
    ASSERT_TRUE(screen.PowerToggle->IsInteractable());
    screen.PowerToggle->SetOn(false);
    EXPECT_FALSE(powered->GetInstalledComponent()->IsUserPowered());
    screen.PowerToggle->SetOn(true);
    EXPECT_TRUE(powered->GetInstalledComponent()->IsUserPowered());
}
