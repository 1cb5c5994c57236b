/*
 * Tests the player's faction settings: renaming the faction and the pilot's title, the place of
 * the buttons on a wide screen, and the toggle for illegal cargo. The fixture opens the screen for
 * the player's faction, and the tests call its handlers or set its widgets, then compare the
 * faction, the person and the labels.
 */
#include "Engine/People/Person.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Factions/FactionSettingsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FactionSettingsTest : public GameTest {
protected:
    FactionSettingsTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        ScreenNavigatorExtensions::ShowFactionSettingsScreen(PlayerFaction());
        driver.Wait(0.3f);
    }
    // Fetches the current screen at each call. Within the fixture and its tests this name hides
    // the platform's Screen class, which is why that one is written with a leading :: here.
    FactionSettingsScreen& Screen() { return *UI::GetNavigator().GetCurrentScreen().As<FactionSettingsScreen>(); }

    Sector& home = AddSector("Home");
    Driver driver{application};
};

TEST_F(FactionSettingsTest, NamesChangeOnlyWhenConfirmed) {
    FactionSettingsScreen& screen = Screen();
    const std::string before = PlayerFaction().Name;
    // The handlers are called directly, without a dialogue. The first argument says whether the
    // player confirmed; with false the name given must be dropped.
    screen.OnRenameFactionConfirmed(false, "Nobody");
    EXPECT_EQ(PlayerFaction().Name, before);
    screen.OnRenameFactionConfirmed(true, "Free Traders of Veil");
    EXPECT_EQ(PlayerFaction().Name, "Free Traders of Veil");
    // The label has to follow within the call itself, as no frame runs in between.
    EXPECT_EQ(screen.FactionNameText->GetText(), "Free Traders of Veil");
    screen.OnRenamePilotTitleConfirmed(true, "Warden");
    EXPECT_EQ(Engine().GetLocalPlayer()->GetPerson()->CustomTitle, "Warden");
}

// On a wide screen each name's button stands near the name, not across the panel.
TEST_F(FactionSettingsTest, OnAWideScreenEachButtonStandsNearWhatItChanges) {
    ::Screen::SetSize(2560, 1080);
    // Gives the screen, already open at the old size, frames in which to lay itself out anew.
    driver.Wait(0.2f);
    FactionSettingsScreen& screen = Screen();
    for (const auto& [name, button] : {std::pair{screen.FactionNameText, screen.RenameFactionButton},
                                       {screen.PilotNameText, screen.RenamePilotButton},
                                       {screen.PreferredFormationLabel, screen.PreferredFormationButton}})
        EXPECT_LT(WidgetRect::Of(*button).GetScreenRect().x - WidgetRect::Of(*name).GetScreenRect().x, 900)
            << name->GetText();
    ::Screen::SetSize(1280, 720);
}

TEST_F(FactionSettingsTest, TheIllegalCargoToggleFollowsTheFactionBothWays) {
    PlayerFaction().TradeIllegalGoods = true;
    FactionSettingsScreen& screen = Screen();
    // The field was set behind the screen's back, so the toggle learns of it through this call.
    // The way back needs none: setting the toggle writes to the faction.
    screen.Refresh();
    EXPECT_TRUE(screen.TradeIllegalCargoToggle->IsOn());
    screen.TradeIllegalCargoToggle->SetOn(false);
    EXPECT_FALSE(PlayerFaction().TradeIllegalGoods);
}

}  // namespace
