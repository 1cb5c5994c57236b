/*
 * Opens the sandbox setup screens through the real navigator, changes their widgets and reads the
 * results back from live screens, settings and stored choices. Control runs from the settings
 * screen either to the role list and into a game, or to the preview map. The map tests hand a
 * blueprint built in the test to the preview, or let the sandbox screen generate one from a seed.
 * Layout is read only after the driver has waited for the new screen. Window size and canvas
 * height outlive a screen, so a test that changes them puts them back as its last step.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/WorldBlueprint.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "Support/Picture.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/UniverseSetup/UniverseBlueprintMapScreen.h"
#include "UI/Screens/UniverseSetup/UniverseGameTypeScreen.h"
#include "UI/Screens/UniverseSetup/UniverseSandboxSettingsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

// The menus stand over a running world, as the main menu does.
class UniverseSetupTest : public GameTest {
protected:
    // Puts a plain root screen underneath first, so the sandbox screen is opened over another
    // screen. The reference returned points into the live screen that the navigator shows after
    // the wait.
    UniverseSandboxSettingsScreen& OpenSandbox() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::ShowSandboxSettingsScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseSandboxSettingsScreen>();
    }

    // Copies the role types out in the order shown, duplicates included, so a caller can check
    // that a role appears exactly once. The result is a snapshot and does not follow later changes
    // to the screen.
    static std::vector<UniverseGameType> Roles(const UniverseGameTypeScreen& screen) {
        std::vector<UniverseGameType> roles;
        for (const Ref<UniverseGameTypeInfo>& info : screen.GetShownGameTypes()) roles.push_back(info->GameType);
        return roles;
    }

    // Bound to the application of the base fixture, which is constructed before this member.
    Driver driver{application};
};

TEST_F(UniverseSetupTest, TheSandboxControlsFillTheSeedSettingsAndKeepTheirPairsInOrder) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    EXPECT_GT(screen.GetSeed(), 0);
    // The slider's value is an index into the named sizes. Index 0 is the 4 to 6 range, and the
    // same two numbers must come back as the scene limits below.
    screen.NumSectorsSlider->SetValue(0);
    EXPECT_EQ(screen.SectorCountLabel->GetText(), "Tiny (4-6)");
    // The maximum goes to 0.3 first, so that raising the minimum to 0.6 crosses it. The pair stays
    // in order because the maximum is pushed up to 0.6, not because the minimum is held back.
    screen.MaxSectorSizeSlider->SetValue(0.3f);
    screen.MinSectorSizeSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(screen.MaxSectorSizeSlider->GetValue(), 0.6f);
    screen.PermadeathToggle->SetOn(true);
    EXPECT_FALSE(screen.RespawnOnDeathToggle->GetObject().IsActive());

    // This is the screen's own settings object, passed back to be filled, so the values checked
    // below are those written by PopulateSeedSettings from the controls.
    WorldSeedSettings& settings = *screen.GetSeedSettings();
    screen.PopulateSeedSettings(settings);
    EXPECT_EQ(settings.worldGeneratorSettings->MinNumScenes, 4);
    EXPECT_EQ(settings.worldGeneratorSettings->MaxNumScenes, 6);
    // The setting is not the raw slider value: 0.6 is scaled by 0.6 and raised by 0.4, which gives
    // 0.76.
    EXPECT_FLOAT_EQ(settings.worldGeneratorSettings->MinGateDistanceMultiplier, 0.4f + 0.6f * 0.6f);
    EXPECT_TRUE(settings.scenarioOptions->Permadeath);
    EXPECT_EQ(settings.scenarioOptions->RespawnOnDeath, RespawnOnDeathPreference::NotSet);  // hidden, and still counted
}

// The size's value, a name and a range, is the widest of the panel; its slider must not be the short one.
TEST_F(UniverseSetupTest, TheUniverseSlidersLineUpWhateverTheirValuesSay) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    const Rect size = WidgetRect::Of(*screen.NumSectorsSlider).GetScreenRect();
    // Without this, a panel collapsed to zero width would pass every comparison below.
    ASSERT_GT(size.width, 0);
    for (const Ref<Slider>& slider : {screen.SnakinessSlider, screen.MinSectorSizeSlider, screen.MaxSectorSizeSlider,
                                      screen.MaxWormholesSlider, screen.AsteroidDustCloudsSlider}) {
        const Rect rect = WidgetRect::Of(*slider).GetScreenRect();
        // One pixel of tolerance allows for rounding. The parent's name goes into the message
        // because it tells which row is out of line.
        EXPECT_NEAR(rect.x, size.x, 1) << slider->GetObject().GetParent()->GetName();
        EXPECT_NEAR(rect.width, size.width, 1) << slider->GetObject().GetParent()->GetName();
    }
}

// On the smallest screen, with a large interface, every setting still shows its whole name.
TEST_F(UniverseSetupTest, OnASmallScreenEverySettingShowsItsWholeName) {
    // The old height is kept and the new one set in a single step, before the screen opens, so
    // that the panels are laid out under both the small window and the changed canvas.
    const float before = std::exchange(Game().CanvasHeight01, 0.5f);
    Screen::SetSize(800, 600);
    OpenSandbox();
    for (const char* name :
         {"Winding paths", "Smallest sectors", "Largest sectors", "Gates per sector", "Asteroid dust", "Their wealth",
          "Fewest empires", "Least expansion", "Most expansion", "Traders' cargo", "Bandit strength"}) {
        const std::vector<VisibleWidget> found = FindVisibleWidgets(name);
        if (found.empty()) continue;  // below the fold of its panel
        const Label& label = *found.front().Object->GetComponent<Label>();
        // Compares the width that the whole text needs with the width the label was given; the
        // half unit of slack absorbs rounding.
        EXPECT_LE(label.MeasureText(label.GetPlainText()), WidgetRect::Of(label).GetWidth() + 0.5f) << name;
    }
    Screen::SetSize(1280, 720);
    Game().CanvasHeight01 = before;
}

// On a wide screen a setting's slider and value stand near its name, not across a wide panel.
TEST_F(UniverseSetupTest, OnAWideScreenEachSettingStandsNearItsName) {
    Screen::SetSize(2560, 1080);
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    const std::vector<VisibleWidget> names = FindVisibleWidgets("Winding paths");
    // Calling front() on an empty vector is undefined, so the test must stop here if the name is
    // not visible.
    ASSERT_FALSE(names.empty());
    // Measured from the left edge of the name to the right edge of the slider, in pixels of a
    // window 2560 wide.
    EXPECT_LT(WidgetRect::Of(*screen.SnakinessSlider).GetScreenRect().GetMax().x - names.front().Bounds.x, 1000);
    Screen::SetSize(1280, 720);
}

// Two kinds of dependence are checked: the freelancer toggle has its value changed, while the
// grouping toggle is only hidden.
TEST_F(UniverseSetupTest, SwitchingFactionsOffHidesTheirControlsAndTakesFreelancersAlong) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    screen.FactionSeedingToggle->SetOn(false);
    EXPECT_FALSE(screen.FreelancerSeedingToggle->IsOn());
    EXPECT_FALSE(screen.GroupEmpireFactionsToggle->GetObject().IsActive());
    // Switching factions on again brings the hidden control back but does not restore the
    // freelancer choice, which stays off until it is set again.
    screen.FactionSeedingToggle->SetOn(true);
    EXPECT_FALSE(screen.FreelancerSeedingToggle->IsOn());
    EXPECT_TRUE(screen.GroupEmpireFactionsToggle->GetObject().IsActive());
}

TEST_F(UniverseSetupTest, AConfirmedSeedMakesTheUniverseAndAGeneratorControlDropsIt) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    // The seed is confirmed through the dialog and not with SetSeed, because the confirmation
    // itself has to produce the blueprint; no preview is opened here.
    driver.Tap("Actions/Seed");
    driver.Type("4242");
    driver.Tap("OK");
    EXPECT_EQ(screen.GetSeed(), 4242);
    driver.Expect("Seed: 4242");
    // Holding this pointer keeps the first blueprint alive, so a newly made one could not share
    // its address and the identity check below is reliable.
    const std::shared_ptr<WorldBlueprint> made = screen.GetWorldBlueprint();
    ASSERT_TRUE(made);
    // Cargo volume does not shape the map, so the very same blueprint must survive the change.
    // Snakiness does shape it, and the blueprint is dropped at once instead of being left out of
    // step with the controls.
    screen.FactionSeedingCargoVolumeSlider->SetValue(0.9f);
    EXPECT_EQ(screen.GetWorldBlueprint(), made);
    screen.SnakinessSlider->SetValue(0.9f);
    EXPECT_FALSE(screen.GetWorldBlueprint());
}

TEST_F(UniverseSetupTest, TheChoicesAreStoredWhenTheScreenIsLeft) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    screen.NumSectorsSlider->SetValue(3);
    screen.BanditFactionSeedingToggle->SetOn(false);
    // Leaving the screen is what stores the choices. The restart then makes sure they are read
    // from storage and not from memory.
    driver.Tap("Next");
    Restart();
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->GenerationNumSectorsIndex, 3);
    EXPECT_FALSE(Game().GetSandboxPlayerSettings()->FactionSeedingBanditFactions);
}

TEST_F(UniverseSetupTest, TheSandboxOffersOnlyTheRolesItsFactionsAllow) {
    UniverseSandboxSettingsScreen& sandbox = OpenSandbox();
    // Both toggles are switched before leaving, since the role list is worked out from the sandbox
    // settings: no bandits removes the bandit role, and no factions removes the empire role.
    sandbox.BanditFactionSeedingToggle->SetOn(false);
    sandbox.FactionSeedingToggle->SetOn(false);
    driver.Tap("Next");
    auto& roles = *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseGameTypeScreen>();
    const std::vector<UniverseGameType> shown = Roles(roles);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Bandits), 0);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Empire), 0);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Newcomer), 1);

    roles.SetUniverseScenarioData(Game().MainMenuScenario, {});  // any prepared universe offers them all
    // The list is read again because the earlier vector is only a copy. The same screen must
    // refill itself when it is given another scenario, here with all 17 roles.
    EXPECT_EQ(Roles(roles).size(), 17u);
}

TEST_F(UniverseSetupTest, ThePreviewDrawsOneLinePerGatePairAndSizesMarkersWithinBounds) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    // The nodes are owned by the blueprint; the references taken next stay valid as long as it
    // lives.
    for (int i = 0; i < 3; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    SectorBlueprint &a = *blueprint->SectorNodes[0], &b = *blueprint->SectorNodes[1], &c = *blueprint->SectorNodes[2];
    a.Name = "Alder";
    // A name of only a space counts as no name, which leads to the fallback object name checked
    // below.
    b.Name = " ";
    a.Position = {-100, 0, 0};
    c.Position = {100, 0, 50};
    // These two lie outside the marker limits on purpose: 0.1 must be raised to 0.25 and 3 must be
    // cut to 2.
    a.GateDistanceMultiplier = 0.1f;
    c.GateDistanceMultiplier = 3;
    // Each gate is listed from both of its ends, so these four connections are two pairs and must
    // give two lines, not four.
    for (auto [from, to] : {std::pair{&a, &b}, {&b, &a}, {&b, &c}, {&c, &b}})
        from->Connections.push_back(std::make_shared<SectorConnection>(*to));

    OpenSandbox();
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(blueprint, {}, {}, {});
    driver.Wait(0.3f);
    auto& drawer =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
    // Lines are told apart from markers by their object names, which have the form "one to other".
    const auto& children = drawer.ItemHolder->GetObject().GetChildren();
    EXPECT_EQ(
        std::ranges::count_if(
            children, [](const Ref<SceneObject>& child) { return child->GetName().find(" to ") != std::string::npos; }),
        2);
    ASSERT_EQ(drawer.GetItems().size(), 3u);
    EXPECT_EQ(drawer.GetItems()[1]->GetObject().GetName(), "Sector_Unnamed");
    EXPECT_FLOAT_EQ(drawer.GetItems()[0]->Sprite->GetObject().GetLocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(drawer.GetItems()[2]->Sprite->GetObject().GetLocalScale().x, 2.0f);
    // The centre is the middle of the extents and not the mean of the sectors: z runs from 0 to
    // 50, so it is 25, while the mean of 0, 0 and 50 would be about 16.7.
    EXPECT_EQ(drawer.GetWorldCenterMapPosition(), Vector3(0, 0, 25));
}

// A gate's line that runs under a planned sector's name does not run through its letters: the name stands on a plate
// that hides the line, as the picture shows.
TEST_F(UniverseSetupTest, ThePreviewHidesALineUnderASectorsNameBehindItsPlate) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    for (int i = 0; i < 2; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    SectorBlueprint &top = *blueprint->SectorNodes[0], &bottom = *blueprint->SectorNodes[1];
    top.Name = "Wide Meridian";
    top.Position = {0, 0, 0};
    bottom.Position = {0, 0, -400};  // straight below, so the line runs through the name above it
    top.Connections.push_back(std::make_shared<SectorConnection>(bottom));
    bottom.Connections.push_back(std::make_shared<SectorConnection>(top));

    OpenSandbox();
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(blueprint, {}, {}, {});
    driver.Wait(0.3f);
    const auto& drawer =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
    const Rect name = WidgetRect::Of(*drawer.GetItems()[0]->NameLabel).GetScreenRect();
    const Rect below = WidgetRect::Of(*drawer.GetItems()[1]->Sprite).GetScreenRect();
    // Screen y grows upwards, so this says that the name's lower edge is above the disc's upper
    // edge. The gap between them is where the bare line is sampled.
    ASSERT_GT(name.y, below.GetMax().y);
    const Picture picture(application);
    const Pixel line = picture.At({name.GetCentre().x, (name.y + below.GetMax().y) / 2});  // between name and disc
    // Proves that the sample hit the bright line and not the dark background; otherwise the count
    // below would be looking for the wrong colour.
    ASSERT_GT(std::max({line.R, line.G, line.B}), 120) << "the line is drawn there";
    // No pixel inside the name's rectangle may resemble the sampled line colour, with 60 as the
    // tolerance.
    EXPECT_EQ(picture.CountLike(name, line, 60), 0);
}

// Each marker stands at its sector's place less the map's centre, at the preview's scale, however close another lies
// and whatever the window's size; each name at the label offset; and the content reaches the farthest marker and a
// gutter each way, so a universe larger than the window is scrolled over. A single sector stands in the middle.
TEST_F(UniverseSetupTest, ThePreviewDrawsEachSectorAtItsPlaceAndScrollsOverALargeUniverse) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    for (int i = 0; i < 3; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    SectorBlueprint &a = *blueprint->SectorNodes[0], &b = *blueprint->SectorNodes[1], &c = *blueprint->SectorNodes[2];
    a.Name = "Alder";
    b.Name = "Birch";
    c.Name = "Cedar";
    // The x extent is -4000 to 4000 and the z extent 0 to 3000, so the map's centre is (0, 0,
    // 1500), which the checks below subtract.
    a.Position = {-4000, 0, 0};
    b.Position = {-3990, 50, 5};  // all but on top of a
    c.Position = {4000, 0, 3000};
    a.SecurityLevel = 0.8f;
    b.SecurityLevel = 0.2f;
    a.Connections.push_back(std::make_shared<SectorConnection>(b));
    b.Connections.push_back(std::make_shared<SectorConnection>(a));

    OpenSandbox();
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(blueprint, {}, {}, {});
    driver.Wait(0.3f);
    auto& drawer =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
    // Taken from the drawer, so the expected places follow its scale and no figure is repeated
    // here.
    const float scale = drawer.ScenePositionScaleFactor;
    // Runs once for each window size, with the size in the messages. A failed ASSERT inside leaves
    // only this lambda, not the whole test.
    const auto expectInPlace = [&](const std::string& when) {
        ASSERT_EQ(drawer.GetItems().size(), 3u) << when;
        EXPECT_EQ(drawer.GetWorldCenterMapPosition(), Vector3(0, 0, 1500)) << when;
        for (const Ref<UniverseBlueprintMapItem>& item : drawer.GetItems()) {
            const Vector3 at = item->Sector->Position;
            // World x and z become map x and y, and height is dropped. Cedar at (4000, 0, 3000)
            // therefore stands at 4000 and 1500 times the scale, and Birch's height of 50 has no
            // effect.
            EXPECT_EQ(item->GetObject().GetLocalPosition(), Vector3(at.x * scale, (at.z - 1500) * scale, 0))
                << item->Sector->Name << " " << when;
            EXPECT_EQ(item->NameLabel->GetObject().GetLocalPosition(), drawer.DefaultLabelOffset)
                << item->Sector->Name << " " << when;
        }
        // Twice the farthest distance from the centre on each axis, 4000 and 1500, plus a gutter
        // on both sides. The window's size does not enter into it.
        EXPECT_EQ(drawer.ItemHolder->GetSize(),
                  Vector2(2 * 4000 * scale + 2 * drawer.GutterSize, 2 * 1500 * scale + 2 * drawer.GutterSize))
            << when;
        // A scale of 1 shows that the content is not shrunk to fit the window.
        EXPECT_EQ(drawer.ItemHolder->GetObject().GetLocalScale(), Vector3(1)) << when;
    };
    expectInPlace("at 1280x720");
    const auto line = std::ranges::find_if(drawer.ItemHolder->GetObject().GetChildren(), [](const auto& child) {
        return child->GetName() == "Sector_Alder to Sector_Birch";
    });
    // The iterator is dereferenced next, so a missing line has to end the test here.
    ASSERT_NE(line, drawer.ItemHolder->GetObject().GetChildren().end());
    // The line takes the colour for 0.2, Birch's security level, and not the one for Alder's 0.8.
    EXPECT_EQ((*line)->GetComponentInChildren<Image>()->GetColour(), drawer.GetConnectionColor(0.2f));
    // The sectors differ by 10 in x and 5 in z, so the length is about 11.18 times the scale,
    // rounded to a whole number. The height difference is left out, as it is for the markers.
    EXPECT_EQ(WidgetRect::Of(*(*line)->GetComponentInChildren<Image>()).GetWidth(),
              Round(Length(Vector2(10, 5)) * scale));
    Screen::SetSize(800, 600);
    driver.Wait(0.2f);
    expectInPlace("at 800x600");
    Screen::SetSize(1280, 720);

    auto single = std::make_shared<WorldBlueprint>();
    single->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    single->SectorNodes.front()->Position = {700, 0, -300};
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(single, {}, {}, {});
    driver.Wait(0.2f);
    // The drawer reference from the first blueprint is read again, so this relies on the second
    // call reusing the same map screen.
    ASSERT_EQ(drawer.GetItems().size(), 1u);
    // A lone sector is its own centre, so its offset is zero wherever it lies in the world, and
    // the content shrinks to the two gutters.
    EXPECT_EQ(drawer.GetItems().front()->GetObject().GetLocalPosition(), Vector3(0));
    EXPECT_EQ(drawer.ItemHolder->GetSize(), Vector2(2 * drawer.GutterSize));
}

// The map's margin holds the widest names of its outermost sectors whole, so that scrolled to an edge none is cut off.
TEST_F(UniverseSetupTest, ThePreviewsMapHoldsEveryNameWhole) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    screen.NumSectorsSlider->SetNormalizedValue(1);  // the widest universe
    // Failures are collected and reported together, so that one run lists each seed and name that
    // is cut off.
    std::vector<std::string> cut;
    for (int seed = 1; seed <= 20; ++seed) {
        screen.SetSeed(seed);
        // The order matters: the seed has to be set before the blueprint is made from it, and the
        // blueprint made before the preview shows it.
        screen.ApplySettingsAndCreateWorldBlueprint();
        screen.Preview();
        driver.Wait(0.05f);
        const auto& drawer =
            *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
        const Rect map = drawer.ItemHolder->GetScreenRect();
        for (const Ref<UniverseBlueprintMapItem>& item : drawer.GetItems()) {
            const Rect name = WidgetRect::Of(*item->NameLabel).GetScreenRect();
            // The intersection equals the name's rectangle only when the whole name lies inside
            // the map.
            if (map.Intersection(name) != name)
                cut.push_back(Format("seed {0}: {1}", seed, item->NameLabel->GetText()));
        }
        // Goes back to the sandbox, so that the next seed's preview is opened from there again and
        // not on top of this one.
        UI::GetNavigator().NavigateBackTo(screen);
        driver.Wait(0.05f);
    }
    EXPECT_TRUE(cut.empty()) << Strings::Join(cut, "; ");
}

// A new seed stops the map and takes it back to its start, the top left; a seed typed in keeps the place looked at.
TEST_F(UniverseSetupTest, ANewSeedScrollsThePreviewBackToItsStartAndATypedSeedKeepsItsPlace) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    for (int i = 0; i < 2; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    // The sectors are 10000 by 8000 units apart, so the map overflows the window on both axes and
    // there is room to scroll.
    blueprint->SectorNodes[0]->Position = {-5000, 0, -4000};
    blueprint->SectorNodes[1]->Position = {5000, 0, 4000};
    UniverseSandboxSettingsScreen& sandbox = OpenSandbox();
    // Opened from the sandbox screen so that the two stay linked: the seed chosen on the map is
    // later read back from the sandbox.
    sandbox.Preview();
    driver.Wait(0.2f);
    UniverseBlueprintMapScreen& preview =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>();
    int regenerated = 0;
    // Counts the calls and returns the same blueprint each time, so the scroll range never changes
    // and any movement comes from the screen. It captures locals by reference and may run only
    // while this test does.
    preview.RegenerateCallback = [&] {
        ++regenerated;
        return blueprint;
    };
    preview.worldBlueprint = blueprint;
    preview.Refresh();
    driver.Wait(0.1f);
    ScrollView& view = *preview.UniverseBlueprintDrawer->MapScrollView;
    const auto place = [&] { return Vector2(view.GetNormalizedPosition(0), view.GetNormalizedPosition(1)); };
    // If the whole map were visible, there would be no position to keep or to reset.
    ASSERT_LT(view.GetVisibleFraction(0), 1);
    ASSERT_LT(view.GetVisibleFraction(1), 1);
    // Axis 0 is horizontal and axis 1 vertical. Both values differ from the start position of (0,
    // 1), so keeping the place and resetting it cannot be confused.
    view.SetNormalizedPosition(0, 0.3f);
    view.SetNormalizedPosition(1, 0.6f);

    driver.Tap("SeedValue");
    driver.Type("4242");
    driver.Tap("OK");
    driver.Wait(0.1f);
    EXPECT_EQ(regenerated, 1);
    driver.Expect("Seed: 4242");
    EXPECT_NEAR(Distance(place(), Vector2(0.3f, 0.6f)), 0, 1e-3f);

    // The map is set moving first, since a view already at rest could not show that the new seed
    // stops it. The velocity is read before the next wait, so the stop must be immediate.
    view.SetVelocity({300, 200});
    driver.Tap("New Seed");
    EXPECT_EQ(regenerated, 2);
    EXPECT_NE(sandbox.GetSeed(), 4242);
    EXPECT_EQ(view.GetVelocity(), Vector2(0));
    driver.Wait(0.1f);
    EXPECT_NEAR(Distance(place(), Vector2(0, 1)), 0, 1e-3f);  // the left and the top
}

TEST_F(UniverseSetupTest, TheGameIsTheUniverseThatWasPreviewedWithTheChosenRole) {
    UniverseSandboxSettingsScreen& sandbox = OpenSandbox();
    sandbox.NumSectorsSlider->SetValue(0);  // a small one
    sandbox.SetSeed(-1);                    // drawn from the clock: only the previewed plan can match
    driver.Tap("Preview");
    const std::shared_ptr<WorldBlueprint> previewed = sandbox.GetWorldBlueprint();
    ASSERT_TRUE(previewed);
    std::vector<std::string> planned;
    // The names are copied now, before the game starts, to be compared with the sectors that are
    // really made.
    for (const auto& sector : previewed->SectorNodes) planned.push_back(sector->Name);
    // Escape closes the preview and returns to the sandbox, whose Next button leads on to the
    // roles.
    driver.PressKey(Key::Escape);
    driver.Tap("Next");
    driver.Tap("Newcomer");
    driver.Tap("Play");
    WaitForWorld();

    std::vector<std::string> made;
    for (const Ref<Sector>& sector : Engine().GetSectors()) made.push_back(sector->Name);
    // Both lists are sorted because only the set of names has to match, not the order in which the
    // sectors are created.
    std::ranges::sort(planned);
    std::ranges::sort(made);
    EXPECT_EQ(made, planned);
    // The blueprint handed to the game must be cleared once the world has been made from it.
    EXPECT_FALSE(Game().WorldBlueprintToGenerate);
    EXPECT_EQ(Engine().GetLocalPlayer()->GetCredits(),
              Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer")->StartingCredits);
}

}  // namespace
