/*
 * Exercises the god mode panels and the screens related to them against a small live world. Tests
 * that need a player's ship add one to the home sector first, and those that look at a panel open
 * its screen and wait before searching it for components. The others call the panels' static
 * helpers or a lone component directly. Where a button depends on a target or a second sector, the
 * test checks it both before and after that condition is met, stepping frames in between so that
 * the panel can update. Results are read from the world itself, such as credits, cargo, sector or
 * installed components, as well as from the widgets.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "Testing/TestHelper.h"
#include "UI/Controls/Lists/GenericCargoList.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/Compass/UnitCompass.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Test/ChangeSectorAppearanceScreen.h"
#include "UI/Screens/Test/ChangeUnitCargoScreen.h"
#include "UI/Screens/Test/CreditsOptions.h"
#include "UI/Screens/Test/GodModeGeneralOptions.h"
#include "UI/Screens/Test/MoveCurrentUnit/MoveOptionsGenerator.h"
#include "UI/Screens/Test/SpawnOptions.h"
#include "UI/Screens/Test/Timescale/TimescaleOptionsGenerator.h"
#include "UI/Screens/Test/UniverseStatistics.h"
#include "UI/Screens/Test/UpgradeUnitOptions.h"
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

class GodModePanels : public GameTest {
protected:
    // The members below are built before this body runs, so the scale is set once the driver and
    // the home sector exist. It is set through a static call, not on an object the test owns, so
    // each test starts by putting it to 1.
    GodModePanels() { Time::SetScale(1); }
    Driver driver{application};
    Sector& home = AddSector("Home");
};

TEST_F(GodModePanels, OpeningGodModeMarksTheGameAsCheated) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    // Checked before the screen opens, so that the flag seen afterwards can only have been raised
    // in between.
    EXPECT_FALSE(CurrentWorld().HasCheated);
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    EXPECT_TRUE(CurrentWorld().HasCheated);
}

TEST_F(GodModePanels, ASectorCountsAsClaimedOnlyWhenItIsOursAfterwards) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Sector& held = AddSector("Held");
    Faction& rival = AddFaction();
    held.ChangeControllingFaction(rival, false);  // controlled, but without a headquarters

    // The rival keeps the held sector: a new headquarters there does not take it over.
    ExpectedError refusal("Should not start construction of sector hq");
    // The filter compares addresses, so it picks the held sector alone. The result is 0 although
    // one sector was picked, because the count is of sectors that really changed hands.
    EXPECT_EQ(
        GodModeGeneralOptions::TakeControlOfSectors([&](Sector& sector) { return &sector == &held; }, PlayerFaction()),
        0);
    EXPECT_EQ(held.GetControllingFaction(), rival);
    // Home has no controlling faction and is picked; the held sector still has the rival and is
    // passed over, which gives 1.
    EXPECT_EQ(GodModeGeneralOptions::TakeControlOfSectors(
                  [](Sector& sector) { return !sector.GetControllingFaction(); }, PlayerFaction()),
              1);
    EXPECT_EQ(home.GetControllingFaction(), PlayerFaction());
}

TEST_F(GodModePanels, CreditsReportWhatReallyChanged) {
    Faction& faction = AddFaction();
    faction.SetCredits(500);
    // Taking 2000 from 500 stops at 0 and does not leave a debt of 1500.
    CreditsOptions::ApplyToFaction(TestCreditsOperation::Remove, 2000, faction);
    EXPECT_EQ(faction.GetCredits(), 0);
    CreditsOptions::ApplyToFaction(TestCreditsOperation::Set, 1234, faction);
    EXPECT_EQ(faction.GetCredits(), 1234);
    // Setting credits to zero has a caption of its own, while other amounts are written with
    // thousands separators.
    EXPECT_EQ(CreditsOptions::GetCaption(TestCreditsOperation::Set, 0), "Remove All");
    EXPECT_EQ(CreditsOptions::GetCaption(TestCreditsOperation::Add, 1000000), "Add 1,000,000");
}

// Aimed at the target's faction, the credit buttons cannot be pressed until there is a target that has one.
TEST_F(GodModePanels, CreditButtonsForTheTargetsFactionWaitForATarget) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Faction& rival = AddFaction();
    Unit& target = AddShip("HaulerA", home, rival, {400, 0, 0});
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    CreditsOptions& credits =
        *UI::GetNavigator().GetCurrentScreen()->GetObject().GetComponentInChildren<CreditsOptions>(Inactive::Include);
    const std::vector<Ref<Button>> buttons =
        credits.ButtonsTransform->GetComponentsInChildren<Button>(Inactive::Include);
    // An empty list would satisfy both checks below without testing a single button, so it ends
    // the test here.
    ASSERT_FALSE(buttons.empty());
    const auto usable = [&] {
        return std::ranges::all_of(buttons, [](const Ref<Button>& button) { return button->IsInteractable(); });
    };
    // This is stricter than the opposite of usable, which would already hold if one button out of
    // many were off. Here every one of them must be off.
    const auto unusable = [&] {
        return std::ranges::none_of(buttons, [](const Ref<Button>& button) { return button->IsInteractable(); });
    };
    StepFrames();
    EXPECT_TRUE(usable());  // the player's own faction needs no target

    credits.FactionTargetCurrentTargetToggle->SetOn(true);
    StepFrames();
    EXPECT_TRUE(unusable());
    // The rival gets a known 500 credits, so that the final 0 shows the second press of the same
    // button reached this faction.
    rival.SetCredits(500);
    buttons.front()->Click();  // "Remove All", with nobody to take from
    HudScreen::Instance()->SetCurrentTarget(target);
    StepFrames();
    EXPECT_TRUE(usable());
    buttons.front()->Click();
    EXPECT_EQ(rival.GetCredits(), 0);
}

TEST_F(GodModePanels, AnInvulnerableShipSurvivesAKillingHitAndACarrierTakesItsDockedShipsWithIt) {
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    Unit& target = AddShip("HaulerA", home, AddFaction(), {400, 0, 0});
    // The flag has to be set before the hit. The kill helper takes no argument and works on the
    // HUD's current target, which is why the target is set there too.
    target.GetDestructable()->IsInvulnerable = true;
    HudScreen::Instance()->SetCurrentTarget(target);
    TestHelper::KillCurrentTargetWithDamage();
    EXPECT_FALSE(target.GetDestructable()->IsDestroyed());

    Unit& carrier = AddStation("Shipyard", home, AddFaction(), {-3000, 0, 0});
    // Once the player's ship is docked, the root unit is the station that holds it. The kill
    // therefore strikes the station, and the docked ship must be lost along with it.
    own.GetComponents()->TryDockInUnit(carrier);
    TestHelper::KillPlayerRootUnit();
    EXPECT_TRUE(carrier.GetDestructable()->IsDestroyed());
    EXPECT_TRUE(own.GetDestructable()->IsDestroyed());
}

TEST_F(GodModePanels, ARefitFillsEveryBayOfTheWeaponsTypeAndLoadsItsAmmunition) {
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    // The hold is emptied first, so that whatever is in it at the end was loaded by the refit.
    own.GetCargoBayComponent()->RemoveAllCargo();
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    UpgradeUnitOptions& refit =
        *UI::GetNavigator().GetCurrentScreen()->GetObject().GetComponentInChildren<UpgradeUnitOptions>(
            Inactive::Include);
    Ref<TurretClass> launcher;
    // The cast gives nothing for classes that are not turrets, so that is tested before the
    // ammunition flag is read. The loop does not stop at a match, so the last suitable turret
    // offered is the one used.
    for (const Ref<ComponentClass>& offered : UpgradeUnitOptions::GetOfferedClasses())
        if (const Ref<TurretClass> turret = offered.As<TurretClass>(); turret && turret->UsesAmmo) launcher = turret;
    ASSERT_TRUE(launcher);
    const size_t matching = UpgradeUnitOptions::FindBaysForComponentClass(own, *launcher).size();
    // With no matching bay the loop after the refit would run zero times and the test would pass
    // without checking anything.
    ASSERT_GT(matching, 0u);

    refit.UpgradeUnit(*launcher);
    for (const Ref<ComponentBay>& bay : UpgradeUnitOptions::FindBaysForComponentClass(own, *launcher))
        EXPECT_EQ(bay->GetInstalledComponentClass(), launcher);
    EXPECT_FALSE(own.GetCargoBayComponent()->IsEmpty());
}

// Aimed at the target, the refit buttons cannot be pressed until there is one to refit.
TEST_F(GodModePanels, RefitButtonsWaitForAUnitToRefit) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& target = AddShip("HaulerA", home, AddFaction(), {400, 0, 0});
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    // The refit test above calls the panel's method directly, but this one reads button states
    // that are brought up to date as frames run, so the page holding the buttons is opened first.
    driver.Tap("Combat");
    driver.Wait(0.1f);
    UpgradeUnitOptions& refit =
        *UI::GetNavigator().GetCurrentScreen()->GetObject().GetComponentInChildren<UpgradeUnitOptions>(
            Inactive::Include);
    const std::vector<Ref<Button>> buttons =
        refit.UpgradeButtonsRoot->GetComponentsInChildren<Button>(Inactive::Include);
    ASSERT_FALSE(buttons.empty());
    // Takes the expected state as an argument, so that usable(false) means the custom button and
    // every listed button are off, not merely that one of them is.
    const auto usable = [&](bool expected) {
        return refit.CustomUpgradeButton->IsInteractable() == expected &&
               std::ranges::all_of(buttons,
                                   [&](const Ref<Button>& button) { return button->IsInteractable() == expected; });
    };
    StepFrames();
    EXPECT_TRUE(usable(true));  // the player's own ship

    refit.TargetCurrentTargetToggle->SetOn(true);
    StepFrames();
    EXPECT_TRUE(usable(false));
    buttons.front()->Click();  // nothing to refit, and nothing is logged
    HudScreen::Instance()->SetCurrentTarget(target);
    StepFrames();
    EXPECT_TRUE(usable(true));
}

// Owned by the target's faction, ships, stations and cargo cannot be spawned until there is a target that has one.
TEST_F(GodModePanels, SpawnButtonsForTheTargetsFactionWaitForATarget) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& target = AddShip("HaulerA", home, AddFaction(), {400, 0, 0});
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    driver.Tap("Spawn");
    driver.Wait(0.1f);
    const std::vector<Ref<SpawnOwnerToggles>> panels =
        UI::GetNavigator().GetCurrentScreen()->GetObject().GetComponentsInChildren<SpawnOwnerToggles>(
            Inactive::Include);
    // A wrong count must stop the test, since the check below holds for an empty list of panels
    // whatever state is expected.
    ASSERT_EQ(panels.size(), 3u);
    const auto usable = [&](bool expected) {
        return std::ranges::all_of(panels, [&](const Ref<SpawnOwnerToggles>& panel) {
            const std::vector<Ref<Button>> buttons =
                panel->GetObject().GetComponentsInChildren<Button>(Inactive::Include);
            // A panel without buttons fails for either expected state, so it cannot slip through
            // as usable or as unusable.
            return !buttons.empty() && std::ranges::all_of(buttons, [&](const Ref<Button>& button) {
                return button->IsInteractable() == expected;
            });
        });
    };
    StepFrames();
    EXPECT_TRUE(usable(true));

    // Each panel has its own ownership toggle, so all three have to be switched before all the
    // buttons can be expected to go off.
    for (const Ref<SpawnOwnerToggles>& panel : panels) panel->SpawnOwnershipCurrentTargetToggle->SetOn(true);
    StepFrames();
    EXPECT_TRUE(usable(false));
    HudScreen::Instance()->SetCurrentTarget(target);
    StepFrames();
    EXPECT_TRUE(usable(true));
}

TEST_F(GodModePanels, TheCargoEditorStepsWithinWhatFitsAndWritesToTheHold) {
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction());
    AddPlayer(hauler);
    CargoBayComponent& hold = *hauler.GetCargoBayComponent();
    hold.RemoveAllCargo();
    CargoClass& iron = CargoClassNamed("IronOre");
    hold.AddToCargo(iron, 3, true);
    ScreenNavigatorExtensions::ShowChangeUnitCargoScreen(hauler);
    driver.Wait(0.3f);
    ChangeUnitCargoScreen& editor = *UI::GetNavigator().GetCurrentScreen().As<ChangeUnitCargoScreen>();
    const ChangeUnitCargoScreen::Row row = editor.CargoItemList->GetActiveItems().at(0);
    // The quantity and remove calls below take no row; they work on the selected one. Iron is the
    // only cargo aboard, so it is the first row.
    editor.CargoItemList->SetFirstSelectedItem(row);
    // The limit comes from the whole capacity, not from the space still free, and the cast drops
    // the fraction: a capacity of 100 and a volume of 3 would give 33.
    EXPECT_EQ(editor.GetMaxCountOfCargoItem(*row), static_cast<int>(hold.GetCapacity() / iron.Volume));
    editor.ChangeCargoQuantity(1);
    EXPECT_EQ(hold.GetCountOf(iron), 4);
    // The count goes from 4 to 3, 2 and 1, and the remaining seven steps leave it at 1. Stepping
    // down never empties the row; only the remove button does that.
    for (int i = 0; i < 10; ++i) editor.ChangeCargoQuantity(-1);
    EXPECT_EQ(hold.GetCountOf(iron), 1);
    editor.RemoveCargoButtonClick();
    EXPECT_TRUE(hold.IsEmpty());
}

TEST_F(GodModePanels, ToRandomRefineryGoesBesideARefineryNotOntoIt) {
    Unit& own = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(own);
    Sector& away = AddSector("Away");
    Connect(home, away);
    // This is the only refinery the test adds, which makes the outcome of a random choice
    // predictable.
    Unit& refinery = AddStation("Refinery", away, AddFaction(), {500, 0, 500});
    MoveOptionsGenerator::ExecuteMoveType(MoveCurrentUnitDestinationType::ToRandomRefinery);
    EXPECT_EQ(own.GetSector(), away);
    // The ship should arrive 200 units from the station along z, at (500, 0, 700), give or take 1.
    EXPECT_NEAR(Distance(own.GetSectorPosition(), refinery.GetSectorPosition() + Vector3{0, 0, 200}), 0, 1);
}

// The moves to another sector wait for a world that has one.
TEST_F(GodModePanels, MovesToAnotherSectorNeedOne) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    const Ref<SceneObject> screen = &UI::GetNavigator().GetCurrentScreen()->GetObject();
    // Finds a button by its object's name, on inactive pages too, and returns an empty reference
    // if there is none. The assertion below catches that before the first two are used.
    const auto button = [&](const std::string& name) {
        for (const Ref<Button>& found : screen->GetComponentsInChildren<Button>(Inactive::Include))
            if (found->GetObject().GetName() == name) return found;
        return Ref<Button>();
    };
    const Ref<Button> changeSector = button("Button_ChangeSector");
    const Ref<Button> fringe = button("Button_ToFringeSector");
    ASSERT_TRUE(changeSector && fringe);
    // The generator's object is switched on directly instead of through its page, and before the
    // frames are stepped, so that it gets a chance to update its buttons.
    screen->GetComponentInChildren<MoveOptionsGenerator>(Inactive::Include)->GetObject().SetActive(true);
    StepFrames();
    EXPECT_FALSE(changeSector->IsInteractable());
    EXPECT_FALSE(fringe->IsInteractable());
    // A move within the current sector needs no second one, so it stays available while the other
    // two are off.
    EXPECT_TRUE(button("Button_ToRandomSectorPosition")->IsInteractable());
    changeSector->Click();  // nothing happens, and nothing is logged

    // One connected sector is enough: after the next frames the change of sector must be offered
    // without the screen being opened again.
    Connect(home, AddSector("Away"));
    StepFrames();
    EXPECT_TRUE(changeSector->IsInteractable());
}

TEST_F(GodModePanels, TheWaypointButtonSetsAndClearsTheWaypoint) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& station = AddStation("Refinery", home, AddFaction(), {2000, 0, 0});
    const Ref<SceneObject> object = SceneObject::Create("Waypoint");
    ToggleWaypointButtonController& button = *object->AddComponent<ToggleWaypointButtonController>();
    button.ButtonClick();  // without a target it does nothing
    // The target is handed to the controller directly, not taken from the HUD. From here the same
    // call acts as a switch: the first press sets the waypoint and the second clears it.
    button.CurrentTarget = station;
    button.ButtonClick();
    EXPECT_TRUE(UnitExtensions::IsPlayerCustomPathTarget(station));
    button.ButtonClick();
    EXPECT_FALSE(UnitExtensions::IsPlayerCustomPathTarget(station));
}

// Loading a saved game takes the engine away a moment before the units and screens that speak of it.
TEST_F(GodModePanels, AWaypointButtonOutlivesTheEngineQuietly) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& station = AddStation("Refinery", home, AddFaction(), {2000, 0, 0});
    const Ref<SceneObject> object = SceneObject::Create("Waypoint");
    // The controller is never given this button, yet it decides whether the button can be pressed;
    // the two are tied by sitting on the same object.
    const Ref<Button> mark = object->AddComponent<Button>();
    ToggleWaypointButtonController& button = *object->AddComponent<ToggleWaypointButtonController>();
    button.CurrentTarget = station;
    button.ToggleOnObject = SceneObject::Create("Mark");
    StepFrames();
    EXPECT_TRUE(mark->IsInteractable());
    // The rest of the world, the interface and the compasses are switched off before the engine is
    // destroyed. In the other order they would still be active in the frames stepped without it,
    // and the test is about the waypoint button alone.
    Engine().GetObject().GetRoot().SetActive(false);  // the rest of the world's scene, on its way out too
    UIController::Instance()->GetObject().GetRoot().SetActive(false);
    for (const Ref<UnitCompass>& compass : Scenes::FindComponents<UnitCompass>()) compass->GetObject().SetActive(false);
    // The engine has to be gone before the next frames run. The button still has its target at
    // that point, so it must go off because of the missing engine, and hide its mark too.
    DestroyImmediate(Engine());
    StepFrames();
    EXPECT_FALSE(mark->IsInteractable());
    EXPECT_FALSE(button.ToggleOnObject->IsActiveSelf());
    Destroy(*object);
}

TEST_F(GodModePanels, TheCargoStatisticsPutEachAmountInItsColumnAndSkipIdleCargo) {
    StatsCargo record;
    EXPECT_FALSE(CargoStatisticsTable::HasActivity(record));
    record.ProducedValue = 1000;
    record.ConsumedValue = 2;
    record.MinedValue = 3;
    record.BoughtByAIValue = 4;
    record.SoldByAIValue = 5;
    // Only the trimmed amount is given as a volume, while the others are given as values. That
    // lets the two forms of the table be told apart.
    record.TrimmedVolume = 6.5;
    EXPECT_TRUE(CargoStatisticsTable::HasActivity(record));
    EXPECT_EQ(CargoStatisticsTable::FormatCells(record, false),
              (CargoStatisticsTable::Cells{"1,000", "2", "3", "4", "5", "0"}));
    // Passing true asks for volumes: the last column now shows 6.5 where the value form showed 0,
    // and the first shows 0.0 although goods worth 1000 were produced.
    EXPECT_EQ(CargoStatisticsTable::FormatCells(record, true)[5], "6.5");
    EXPECT_EQ(CargoStatisticsTable::FormatCells(record, true)[0], "0.0");

    // A record with nothing but trimmed cargo still counts as active, so its row is not skipped.
    StatsCargo trimmedOnly;
    trimmedOnly.TrimmedValue = 1;
    EXPECT_TRUE(CargoStatisticsTable::HasActivity(trimmedOnly));
}

// On a wide screen the speed the game runs at stands near the time buttons that set it, not at the panel's far side.
TEST_F(GodModePanels, OnAWideScreenTheGamesSpeedStandsOverItsButtons) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    // The size is changed before the screen is shown, so the panel is laid out for the wide screen
    // from the start.
    Screen::SetSize(2560, 1080);
    ScreenNavigatorExtensions::ShowGodModeScreen();
    driver.Wait(0.3f);
    const Ref<TimescaleOptions> time =
        UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<TimescaleOptions>();
    ASSERT_TRUE(time && time->CurrentTimeMultiplierLabel);
    const Rect speed = WidgetRect::Of(*time->CurrentTimeMultiplierLabel).GetScreenRect();
    const Rect heading = WidgetRect::Of(time->GetObject()).GetScreenRect();
    // Measured from the left edge of the options to the right edge of the speed label. With the
    // options starting at x = 100, the label must begin beyond 300 and end before 1100.
    EXPECT_LT(speed.GetMax().x - heading.x, 1000);
    EXPECT_GT(speed.x, heading.x + 200);  // still at the end of its row, clear of the heading
    // The size is set through a static call and does not go away with the test, so the usual one
    // is put back.
    Screen::SetSize(1280, 720);
}

// The sky editor's panel is as tall as its settings, so that the sky it changes stays in sight below it; with the
// custom settings open it grows to hold them and still ends on the screen.
TEST_F(GodModePanels, TheSkyEditorsPanelEndsWithItsSettings) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        ScreenNavigatorExtensions::ShowChangeSectorAppearanceScreen();
        driver.Wait(0.3f);
        const Ref<ChangeSectorAppearanceScreen> sky =
            UI::GetNavigator().GetCurrentScreen().As<ChangeSectorAppearanceScreen>();
        ASSERT_TRUE(sky);
        // The panel is reached as the parent of the custom settings toggle. Its rectangle is read
        // again for each setting below, because it changes size when the toggle does.
        const WidgetRect& panel = WidgetRect::Of(*sky->CustomSettingsToggle->GetObject().GetParent());
        for (const bool custom : {false, true}) {
            sky->CustomSettingsToggle->SetOn(custom);
            driver.Wait(0.1f);
            // Which setting comes last depends on the toggle: the nebula colours when the custom
            // settings are open, otherwise the toggle itself.
            const WidgetRect& last =
                custom ? WidgetRect::Of(*sky->NebulaColourTogglesRoot) : WidgetRect::Of(*sky->CustomSettingsToggle);
            const float lastBottom = last.GetScreenRect().y;
            const Rect area = panel.GetScreenRect();
            // Screen y grows upwards, so a rectangle's y is its lower edge. If the last setting
            // ends at 130 and the panel at 100, the gap is 30 and passes; a gap of 50 would not.
            EXPECT_LT(lastBottom - area.y, 40) << size.x << "x" << size.y << (custom ? ", custom" : "");
            // Below zero the panel would run off the bottom of the screen, which is most likely at
            // 800x600 with the custom settings open.
            EXPECT_GE(area.y, 0) << size.x << "x" << size.y << (custom ? ", custom" : "");
        }
        // The custom settings are closed and the editor left before the size changes, so that the
        // next round opens it anew at its own size.
        sky->CustomSettingsToggle->SetOn(false);
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
    Screen::SetSize(1280, 720);
}
