/*
 * Drives the fleet settings screen through its own widgets and checks both what they show and what
 * they write into the settings of the fleets it was opened for. A test places pairs of ships in
 * the fixture's sector, opens the screen through the navigator, then moves sliders and toggles or
 * calls click handlers, and reads label texts or Fleet::Settings back. Simulated time has to pass
 * after opening before the screen is looked up. Screen size and interface size outlive a screen,
 * so the tests that change them put them back at the end.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/FleetSettings/AdvancedOrdersController.h"
#include "UI/Screens/FleetSettings/FleetSettingsScreen.h"
#include "UI/Screens/FleetSettings/StanceSettingsController.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FleetSettingsScreenTest : public GameTest {
protected:
    // The members below are built before this body runs, so home and driver are ready here. The
    // player gets a ship first, since the screen is shown inside a running game.
    FleetSettingsScreenTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }

    // Two ships of the player's faction 70 apart along x, joined in one fleet; callers space the
    // pairs hundreds of units apart.
    Fleet& Pair(Vector3 position) {
        return AddFleet({AddShip("HornetA", home, PlayerFaction(), position),
                         AddShip("HornetA", home, PlayerFaction(), position + Vector3(70, 0, 0))});
    }
    // The wait lets the navigator bring the screen up before it is asked for the current one. The
    // returned reference, and controllers taken from it, are for use while that screen stays open.
    FleetSettingsScreen& Open(std::vector<Ref<Fleet>> fleets) {
        ScreenNavigatorExtensions::ShowFleetSettingsScreen(std::move(fleets));
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<FleetSettingsScreen>();
    }

    // Declared ahead of driver, so the sector exists before the driver is built.
    Sector& home = AddSector("Home");
    Driver driver{application};
};

TEST_F(FleetSettingsScreenTest, TheStanceShowsTheFirstFleetAndWritesIntoAll) {
    Fleet& first = Pair({300, 0, 0});
    Fleet& second = Pair({300, 0, 600});
    // Only the second fleet is changed. The slider then shows the first fleet's 0.5, while the
    // label reports that 0.5 and 0.7 differ; the interception distance is equal in both, so its
    // label shows a figure.
    second.Settings->Aggression = 0.7f;
    StanceSettingsController& stance = *Open({first, second}).StanceSettingsController;
    EXPECT_FLOAT_EQ(stance.AggressionSlider->GetValue(), 0.5f);
    EXPECT_EQ(stance.AggressionLabel->GetText(), "[Multiple]");
    EXPECT_EQ(stance.InterceptionDistanceLabel->GetText(), "2.0k");

    // One move writes 0.6 into both fleets, so the values agree again and the "[Multiple]" text
    // goes.
    stance.AggressionSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(second.Settings->Aggression, 0.6f);
    EXPECT_EQ(stance.AggressionLabel->GetText(), "");
    // One slider sets two bounds: at 0.5 the lower is 10500 and the upper 12600, which is 1.2
    // times as much. Reading one bound from each fleet also shows that both fleets were written.
    stance.MaxInterceptionDistanceSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(first.Settings->TargetInterceptionLowerDistance, 10500);
    EXPECT_FLOAT_EQ(second.Settings->TargetInterceptionUpperDistance, 12600);

    // Forbidding attack hides the controls that depend on it but leaves their stored values alone:
    // aggression is still 0.6 afterwards.
    stance.CanAttackToggle->SetOn(false);
    EXPECT_FALSE(stance.AggressionSlider->GetObject().IsActiveSelf());
    EXPECT_FALSE(stance.CanInterceptToggle->GetObject().IsActiveSelf());
    EXPECT_FALSE(first.Settings->AllowAttack);
    EXPECT_FLOAT_EQ(first.Settings->Aggression, 0.6f);
}

// Save settings as defaults: a new fleet has them.
TEST_F(FleetSettingsScreenTest, DefaultsFollowChangesAndNewFleetsStartFromThem) {
    Fleet& fleet = Pair({300, 0, 0});
    FleetSettingsScreen& screen = Open({fleet});
    // The two buttons pass through three states here: before the first save only saving is
    // offered, right after it neither is, as the fleet equals the defaults, and after a further
    // change both are.
    EXPECT_TRUE(screen.SetAsDefaultsButton->IsInteractable());
    EXPECT_FALSE(screen.UseDefaultsButton->IsInteractable());

    screen.StanceSettingsController->AggressionSlider->SetValue(0.9f);
    screen.SetAsDefaultsButtonClick();
    EXPECT_FALSE(screen.SetAsDefaultsButton->IsInteractable());
    EXPECT_FALSE(screen.UseDefaultsButton->IsInteractable());
    // Changed after the save, so it belongs to this fleet alone. The defaults are a snapshot,
    // which is why the fleet created below has aggression 0.9 but no preference for cloaking.
    screen.AdvancedOrdersController->PreferToCloakToggle->SetOn(true);
    EXPECT_TRUE(screen.SetAsDefaultsButton->IsInteractable());
    EXPECT_TRUE(screen.UseDefaultsButton->IsInteractable());

    Unit& lone = AddShip("HornetA", home, PlayerFaction(), {0, 0, 900});
    Fleet& created = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(lone);
    EXPECT_FLOAT_EQ(created.Settings->Aggression, 0.9f);
    EXPECT_FALSE(created.Settings->PreferCloak);

    // The defaults are the faction's, and come back with a saved game.
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    // The path is copied out before the restart, because the request built afterwards needs it.
    const std::string path = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    Restart();
    const auto header = SaveGameUtilities::LoadHeader(path);
    ASSERT_TRUE(header);
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = path;
    request->SaveVersion = header->SaveVersion;
    StartScenario(request);
    ASSERT_FALSE(EngineKVO::LoadFailed());
    // From here on the test takes the sector and faction from the loaded engine rather than from
    // the fixture, whose home belongs to the game before the restart.
    const Ref<Sector> loaded = Engine().GetLocalPlayerSector();
    ASSERT_TRUE(loaded);
    Unit& another = AddShip("HornetA", *loaded, Engine().GetLocalFaction(), {0, 0, -900});
    Fleet& afterLoad = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(another);
    EXPECT_FLOAT_EQ(afterLoad.Settings->Aggression, 0.9f);
}

// On a wide screen the formation's button and each slider's value stay near their names.
TEST_F(FleetSettingsScreenTest, OnAWideScreenEachControlStandsNearItsName) {
    // The checks below are EXPECTs, which do not leave the test on failure, so the size is still
    // restored at the end.
    Screen::SetSize(2560, 1080);
    FleetSettingsScreen& screen = Open({Pair({0, 0, 300})});
    driver.Wait(0.2f);
    const auto leftOf = [](const Component& widget) { return WidgetRect::Of(widget).GetScreenRect().x; };
    const AdvancedOrdersController& advanced = *screen.AdvancedOrdersController;
    EXPECT_LT(leftOf(*advanced.FormationStyleButton) - leftOf(*advanced.FleetFormationStyleText), 900);
    const StanceSettingsController& stance = *screen.StanceSettingsController;
    EXPECT_LT(leftOf(*stance.InterceptionDistanceLabel) - leftOf(*stance.MaxInterceptionDistanceSlider), 900);
    Screen::SetSize(1280, 720);
}

// On the smallest screen, at any interface size, the sliders give way so that each figure stands whole in its panel.
TEST_F(FleetSettingsScreenTest, OnASmallScreenEachSlidersFigureStandsWholeInItsPanel) {
    Screen::SetSize(800, 600);
    GameController& game = *GameController::Instance();
    const float before = game.CanvasHeight01;
    Fleet& first = Pair({0, 0, 300});
    Fleet& second = Pair({0, 0, 900});
    second.Settings->Aggression = 0.7f;  // so that the aggression's row says its values differ
    // The size is set before the screen is opened, and Escape closes the screen at the end of the
    // pass, so the next size starts with a newly opened one.
    for (const float size : {0.f, 0.5f, 1.f}) {
        game.CanvasHeight01 = size;
        const StanceSettingsController& stance = *Open({first, second}).StanceSettingsController;
        driver.Wait(0.2f);
        // The right-hand edge of the visible part of the panel, in screen pixels, with half a
        // pixel allowed for rounding.
        const float panelRight =
            WidgetRect::Of(*stance.GetObject().FindChild("Viewport")).GetScreenRect().GetMax().x + 0.5f;
        for (const Ref<Label>& figure : {stance.InterceptionDistanceLabel, stance.AggressionLabel}) {
            SCOPED_TRACE(figure->GetText());
            const Rect bounds = WidgetRect::Of(*figure).GetScreenRect();
            EXPECT_LE(bounds.GetMax().x, panelRight) << "interface size " << size;
            // Measured in the label's own units, unlike the pixel check above: the text must fit
            // the label's width, or it could lie inside the panel and still be cut.
            EXPECT_LE(figure->MeasureText(figure->GetPlainText()), WidgetRect::Of(*figure).GetWidth() + 0.5f);
        }
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
    game.CanvasHeight01 = before;
    Screen::SetSize(1280, 720);
}

TEST_F(FleetSettingsScreenTest, AFleetLostWhileTheScreenIsOpenIsPassedOver) {
    Fleet& kept = Pair({300, 0, 0});
    Fleet& lost = Pair({300, 0, 600});
    FleetSettingsScreen& screen = Open({kept, lost, Pair({0, 0, -600}), Pair({0, 0, -900})});
    EXPECT_EQ(screen.TitleLabel->GetText(), "[Multiple fleets]");
    // The screen was opened with four fleets and still has this one in its list when the controls
    // below are used. The wait gives the destruction time to take effect.
    lost.DestroyPilotsAndShips();
    driver.Wait(0.3f);
    AdvancedOrdersController& advanced = *screen.AdvancedOrdersController;
    advanced.NotifyWhenOrderCompleteToggle->SetOn(true);
    advanced.PreferToCloakToggle->SetOn(true);
    // Nothing is expected of this call beyond getting past the lost fleet; the two toggles are
    // checked on the fleet that was kept.
    advanced.ClearHomeBaseButtonClick();
    EXPECT_TRUE(kept.Settings->NotifyWhenOrderComplete);
    EXPECT_TRUE(kept.Settings->PreferCloak);
}

TEST_F(FleetSettingsScreenTest, JumpsFromHomeShowTheStoredValueUntilMoved) {
    Fleet& fleet = Pair({300, 0, 0});
    fleet.SetHomeBaseToSectorPosition(home, {});
    AdvancedOrdersController& advanced = *Open({fleet}).AdvancedOrdersController;
    // The stored 99 lies beyond what the slider shows, so the slider stands at 10 while the text
    // gives the true value. Opening the screen must not write that 10 back; only moving the slider
    // to 3 changes the setting.
    EXPECT_EQ(advanced.MaxJumpsText->GetText(), "99");
    EXPECT_FLOAT_EQ(advanced.MaxJumpsSlider->GetValue(), 10);
    EXPECT_EQ(fleet.Settings->MaxJumpDistance, 99);
    advanced.MaxJumpsSlider->SetValue(3);
    EXPECT_EQ(fleet.Settings->MaxJumpDistance, 3);
}

}  // namespace
