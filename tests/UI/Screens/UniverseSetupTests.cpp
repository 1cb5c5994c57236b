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
    UniverseSandboxSettingsScreen& OpenSandbox() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::ShowSandboxSettingsScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseSandboxSettingsScreen>();
    }

    static std::vector<UniverseGameType> Roles(const UniverseGameTypeScreen& screen) {
        std::vector<UniverseGameType> roles;
        for (const Ref<UniverseGameTypeInfo>& info : screen.GetShownGameTypes()) roles.push_back(info->GameType);
        return roles;
    }

    Driver driver{application};
};

TEST_F(UniverseSetupTest, TheSandboxControlsFillTheSeedSettingsAndKeepTheirPairsInOrder) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    EXPECT_GT(screen.GetSeed(), 0);
    screen.NumSectorsSlider->SetValue(0);
    EXPECT_EQ(screen.SectorCountLabel->GetText(), "Tiny (4-6)");
    screen.MaxSectorSizeSlider->SetValue(0.3f);
    screen.MinSectorSizeSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(screen.MaxSectorSizeSlider->GetValue(), 0.6f);
    screen.PermadeathToggle->SetOn(true);
    EXPECT_FALSE(screen.RespawnOnDeathToggle->GetObject().IsActive());

    WorldSeedSettings& settings = *screen.GetSeedSettings();
    screen.PopulateSeedSettings(settings);
    EXPECT_EQ(settings.worldGeneratorSettings->MinNumScenes, 4);
    EXPECT_EQ(settings.worldGeneratorSettings->MaxNumScenes, 6);
    EXPECT_FLOAT_EQ(settings.worldGeneratorSettings->MinGateDistanceMultiplier, 0.4f + 0.6f * 0.6f);
    EXPECT_TRUE(settings.scenarioOptions->Permadeath);
    EXPECT_EQ(settings.scenarioOptions->RespawnOnDeath, RespawnOnDeathPreference::NotSet);  // hidden, and still counted
}

// The size's value, a name and a range, is the widest of the panel; its slider must not be the short one.
TEST_F(UniverseSetupTest, TheUniverseSlidersLineUpWhateverTheirValuesSay) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    const Rect size = WidgetRect::Of(*screen.NumSectorsSlider).GetScreenRect();
    ASSERT_GT(size.width, 0);
    for (const Ref<Slider>& slider : {screen.SnakinessSlider, screen.MinSectorSizeSlider, screen.MaxSectorSizeSlider,
                                      screen.MaxWormholesSlider, screen.AsteroidDustCloudsSlider}) {
        const Rect rect = WidgetRect::Of(*slider).GetScreenRect();
        EXPECT_NEAR(rect.x, size.x, 1) << slider->GetObject().GetParent()->GetName();
        EXPECT_NEAR(rect.width, size.width, 1) << slider->GetObject().GetParent()->GetName();
    }
}

// On the smallest screen, with a large interface, every setting still shows its whole name.
TEST_F(UniverseSetupTest, OnASmallScreenEverySettingShowsItsWholeName) {
    const float before = std::exchange(Game().CanvasHeight01, 0.5f);
    Screen::SetSize(800, 600);
    OpenSandbox();
    for (const char* name :
         {"Winding paths", "Smallest sectors", "Largest sectors", "Gates per sector", "Asteroid dust", "Their wealth",
          "Fewest empires", "Least expansion", "Most expansion", "Traders' cargo", "Bandit strength"}) {
        const std::vector<VisibleWidget> found = FindVisibleWidgets(name);
        if (found.empty()) continue;  // below the fold of its panel
        const Label& label = *found.front().Object->GetComponent<Label>();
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
    ASSERT_FALSE(names.empty());
    EXPECT_LT(WidgetRect::Of(*screen.SnakinessSlider).GetScreenRect().GetMax().x - names.front().Bounds.x, 1000);
    Screen::SetSize(1280, 720);
}

TEST_F(UniverseSetupTest, SwitchingFactionsOffHidesTheirControlsAndTakesFreelancersAlong) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    screen.FactionSeedingToggle->SetOn(false);
    EXPECT_FALSE(screen.FreelancerSeedingToggle->IsOn());
    EXPECT_FALSE(screen.GroupEmpireFactionsToggle->GetObject().IsActive());
    screen.FactionSeedingToggle->SetOn(true);
    EXPECT_FALSE(screen.FreelancerSeedingToggle->IsOn());
    EXPECT_TRUE(screen.GroupEmpireFactionsToggle->GetObject().IsActive());
}

TEST_F(UniverseSetupTest, AConfirmedSeedMakesTheUniverseAndAGeneratorControlDropsIt) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    driver.Tap("Actions/Seed");
    driver.Type("4242");
    driver.Tap("OK");
    EXPECT_EQ(screen.GetSeed(), 4242);
    driver.Expect("Seed: 4242");
    const std::shared_ptr<WorldBlueprint> made = screen.GetWorldBlueprint();
    ASSERT_TRUE(made);
    screen.FactionSeedingCargoVolumeSlider->SetValue(0.9f);
    EXPECT_EQ(screen.GetWorldBlueprint(), made);
    screen.SnakinessSlider->SetValue(0.9f);
    EXPECT_FALSE(screen.GetWorldBlueprint());
}

TEST_F(UniverseSetupTest, TheChoicesAreStoredWhenTheScreenIsLeft) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    screen.NumSectorsSlider->SetValue(3);
    screen.BanditFactionSeedingToggle->SetOn(false);
    driver.Tap("Next");
    Restart();
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->GenerationNumSectorsIndex, 3);
    EXPECT_FALSE(Game().GetSandboxPlayerSettings()->FactionSeedingBanditFactions);
}

TEST_F(UniverseSetupTest, TheSandboxOffersOnlyTheRolesItsFactionsAllow) {
    UniverseSandboxSettingsScreen& sandbox = OpenSandbox();
    sandbox.BanditFactionSeedingToggle->SetOn(false);
    sandbox.FactionSeedingToggle->SetOn(false);
    driver.Tap("Next");
    auto& roles = *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseGameTypeScreen>();
    const std::vector<UniverseGameType> shown = Roles(roles);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Bandits), 0);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Empire), 0);
    EXPECT_EQ(std::ranges::count(shown, UniverseGameType::Newcomer), 1);

    roles.SetUniverseScenarioData(Game().MainMenuScenario, {});  // any prepared universe offers them all
    EXPECT_EQ(Roles(roles).size(), 17u);
}

TEST_F(UniverseSetupTest, ThePreviewDrawsOneLinePerGatePairAndSizesMarkersWithinBounds) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    for (int i = 0; i < 3; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    SectorBlueprint &a = *blueprint->SectorNodes[0], &b = *blueprint->SectorNodes[1], &c = *blueprint->SectorNodes[2];
    a.Name = "Alder";
    b.Name = " ";
    a.Position = {-100, 0, 0};
    c.Position = {100, 0, 50};
    a.GateDistanceMultiplier = 0.1f;
    c.GateDistanceMultiplier = 3;
    for (auto [from, to] : {std::pair{&a, &b}, {&b, &a}, {&b, &c}, {&c, &b}})
        from->Connections.push_back(std::make_shared<SectorConnection>(*to));

    OpenSandbox();
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(blueprint, {}, {}, {});
    driver.Wait(0.3f);
    auto& drawer =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
    const auto& children = drawer.ItemHolder->GetObject().GetChildren();
    EXPECT_EQ(
        std::ranges::count_if(
            children, [](const Ref<SceneObject>& child) { return child->GetName().find(" to ") != std::string::npos; }),
        2);
    ASSERT_EQ(drawer.GetItems().size(), 3u);
    EXPECT_EQ(drawer.GetItems()[1]->GetObject().GetName(), "Sector_Unnamed");
    EXPECT_FLOAT_EQ(drawer.GetItems()[0]->Sprite->GetObject().GetLocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(drawer.GetItems()[2]->Sprite->GetObject().GetLocalScale().x, 2.0f);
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
    ASSERT_GT(name.y, below.GetMax().y);
    const Picture picture(application);
    const Pixel line = picture.At({name.GetCentre().x, (name.y + below.GetMax().y) / 2});  // between name and disc
    ASSERT_GT(std::max({line.R, line.G, line.B}), 120) << "the line is drawn there";
    EXPECT_EQ(picture.CountLike(name, line, 60), 0);
}

// Over the universes of twenty seeds, a name in the preview never covers another name or another sector's marker: it
// moves round its own marker to where it is clear.
TEST_F(UniverseSetupTest, ThePreviewsNamesStandClearOfEachOtherAndOfOtherMarkers) {
    UniverseSandboxSettingsScreen& screen = OpenSandbox();
    int sectors = 0;
    std::vector<std::string> covering;
    for (int seed = 1; seed <= 20; ++seed) {
        screen.SetSeed(seed);
        screen.ApplySettingsAndCreateWorldBlueprint();
        screen.Preview();
        driver.Wait(0.1f);
        const auto& drawer =
            *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
        const auto& items = drawer.GetItems();
        for (std::size_t one = 0; one < items.size(); ++one) {
            const Rect name = WidgetRect::Of(*items[one]->NameLabel).GetScreenRect();
            for (std::size_t other = 0; other < items.size(); ++other) {
                if (other == one) continue;
                const bool covers =
                    WidgetRect::Of(*items[other]->Sprite).GetScreenRect().Overlaps(name) ||
                    (other > one && WidgetRect::Of(*items[other]->NameLabel).GetScreenRect().Overlaps(name));
                if (covers)
                    covering.push_back(Format("seed {0}: {1} on {2}", seed, items[one]->NameLabel->GetText(),
                                              items[other]->NameLabel->GetText()));
            }
        }
        sectors += static_cast<int>(items.size());
        UI::GetNavigator().NavigateBackTo(screen);
        driver.Wait(0.1f);
    }
    EXPECT_GT(sectors, 20 * 15);
    EXPECT_TRUE(covering.empty()) << Strings::Join(covering, "; ");
}

// Every name reads as its own sector's, at every screen and interface size: it lies on no other marker, and either
// stands beside its own, with the next marker clearly further off (by half a name's height, the gap measured from a
// marker's rim to the nearest edge of the name), or is tied to its own by a short leader line that starts on its
// marker's rim, ends on the name and crosses no other marker, the name still nearer its own marker than any other.
TEST_F(UniverseSetupTest, ThePreviewsNamesStandNearestTheirOwnMarkers) {
    const auto gap = [](const Rect& name, const Rect& marker) {
        const Vector2 centre = marker.GetCentre();
        const Vector2 nearest = glm::clamp(centre, name.GetMin(), name.GetMax());
        return Length(centre - nearest) - marker.width / 2;
    };
    // whether the segment from a to b passes through the disc inscribed in the marker's rect
    const auto crosses = [](Vector2 a, Vector2 b, const Rect& marker) {
        const Vector2 centre = marker.GetCentre(), along = b - a;
        const float t = Clamp(glm::dot(centre - a, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
        return Length(a + along * t - centre) < marker.width / 2;
    };
    const float before = Game().CanvasHeight01;
    std::vector<std::string> astray;
    int leaders = 0, names = 0;
    for (const auto [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}, {844, 390}})
        for (const float interface : {0.f, 1.f}) {
            Game().CanvasHeight01 = interface;
            Screen::SetSize(width, height);
            UniverseSandboxSettingsScreen& screen = OpenSandbox();
            for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 725574}) {
                screen.SetSeed(seed);
                screen.ApplySettingsAndCreateWorldBlueprint();
                screen.Preview();
                driver.Wait(0.1f);
                const auto& items = UI::GetNavigator()
                                        .GetCurrentScreen()
                                        ->GetComponent<UniverseBlueprintMapScreen>()
                                        ->UniverseBlueprintDrawer->GetItems();
                for (const Ref<UniverseBlueprintMapItem>& item : items) {
                    const Rect name = WidgetRect::Of(*item->NameLabel).GetScreenRect();
                    const Rect mine = WidgetRect::Of(*item->Sprite).GetScreenRect();
                    const float own = gap(name, mine);
                    const bool led = item->LeaderLine->GetObject().IsActive();
                    const auto fault = [&](const std::string& what) {
                        astray.push_back(Format("{0}x{1} interface {2} seed {3}: {4} {5}", width, height, interface,
                                                seed, item->NameLabel->GetText(), what));
                    };
                    ++names;
                    Vector2 start, end;
                    if (led) {
                        ++leaders;
                        const WidgetRect& line = WidgetRect::Of(*item->LeaderLine);
                        start = line.LocalToScreen({0, 0});
                        end = line.LocalToScreen({line.GetWidth(), 0});
                        if (std::abs(Length(start - mine.GetCentre()) - mine.width / 2) > 2)
                            fault("has a leader that does not start on its marker's rim");
                        if (Length(end - glm::clamp(end, name.GetMin(), name.GetMax())) > 2)
                            fault("has a leader that does not reach it");
                    }
                    const float margin = led ? 0 : name.height / 2;
                    for (const Ref<UniverseBlueprintMapItem>& other : items) {
                        if (other == item) continue;
                        const Rect theirs = WidgetRect::Of(*other->Sprite).GetScreenRect();
                        if (theirs.Overlaps(name))
                            fault("lies on " + other->NameLabel->GetText());
                        else if (gap(name, theirs) < own + margin)
                            fault("stands by " + other->NameLabel->GetText());
                        if (led && crosses(start, end, theirs))
                            fault("has a leader across " + other->NameLabel->GetText());
                        const Rect plate = WidgetRect::Of(*other->NameLabel).GetScreenRect();
                        for (float along = 0; led && along <= 1; along += 0.05f)
                            if (plate.Contains(glm::mix(start, end, along))) {
                                fault("has a leader under the name of " + other->NameLabel->GetText());
                                break;
                            }
                    }
                }
                UI::GetNavigator().NavigateBackTo(screen);
                driver.Wait(0.1f);
            }
        }
    Screen::SetSize(1280, 720);
    Game().CanvasHeight01 = before;
    EXPECT_TRUE(astray.empty()) << astray.size() << ": " << Strings::Join(astray, "; ");
    EXPECT_LT(leaders * 5, names) << "a leader line is the exception";
}

// However large the screen and the interface, the preview shows the whole universe in its panel, centred, without
// scrolling; and fits it again when the window changes size.
TEST_F(UniverseSetupTest, ThePreviewShowsTheWholeUniverseCentredInItsPanel) {
    const float before = Game().CanvasHeight01;
    const auto checkFits = [&](const std::string& where) {
        const auto& drawer =
            *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
        const Rect window = WidgetRect::Of(*drawer.ItemHolder->GetObject().GetParent()).GetScreenRect();
        ASSERT_GT(drawer.GetItems().size(), 15u) << where;
        Vector2 low(MaxFloat), high(-MaxFloat);  // of the markers, names and icons
        for (const Ref<UniverseBlueprintMapItem>& item : drawer.GetItems())
            for (const Ref<SceneObject>& shown :
                 std::initializer_list<Ref<SceneObject>>{item->Sprite->GetObject(), item->NameLabel->GetObject(),
                                                         item->SectorDisplayIcons->PlanetImage->GetObject(),
                                                         item->SectorDisplayIcons->AsteroidIconImage->GetObject(),
                                                         item->SectorDisplayIcons->GasCloudImage->GetObject()}) {
                if (!shown->IsActive()) continue;
                const Rect area = WidgetRect::Of(*shown).GetScreenRect();
                EXPECT_EQ(window.Intersection(area), area) << where << ": " << item->NameLabel->GetText();
                low = glm::min(low, area.GetMin());
                high = glm::max(high, area.GetMax());
            }
        EXPECT_NEAR((low.x + high.x) / 2, window.GetCentre().x, 3) << where;
        EXPECT_NEAR((low.y + high.y) / 2, window.GetCentre().y, 3) << where;
    };
    for (const auto [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}})
        for (const float interface : {0.f, 1.f}) {
            Game().CanvasHeight01 = interface;
            Screen::SetSize(width, height);
            UniverseSandboxSettingsScreen& screen = OpenSandbox();
            screen.SetSeed(725574);
            screen.ApplySettingsAndCreateWorldBlueprint();
            screen.Preview();
            driver.Wait(0.2f);
            checkFits(Format("{0}x{1}, interface {2}", width, height, interface));
            if (width == 1280 && interface == 0) {
                Screen::SetSize(800, 600);
                driver.Wait(0.2f);
                checkFits("from 1280x720 down to 800x600");
            }
            UI::GetNavigator().NavigateBackTo(screen);
        }
    Screen::SetSize(1280, 720);
    Game().CanvasHeight01 = before;
}

TEST_F(UniverseSetupTest, ThePreviewDrawsSectorsThatLieAlmostOnEachOtherApartAndTheirGateLineBetweenThem) {
    auto blueprint = std::make_shared<WorldBlueprint>();
    for (int i = 0; i < 3; ++i) blueprint->SectorNodes.push_back(std::make_shared<SectorBlueprint>());
    SectorBlueprint &a = *blueprint->SectorNodes[0], &b = *blueprint->SectorNodes[1], &far = *blueprint->SectorNodes[2];
    a.Position = {-2000, 0, 0};
    b.Position = {-1990, 0, 5};  // all but on top of a
    far.Position = {2000, 0, 0};
    a.Connections.push_back(std::make_shared<SectorConnection>(b));
    b.Connections.push_back(std::make_shared<SectorConnection>(a));

    OpenSandbox();
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(blueprint, {}, {}, {});
    driver.Wait(0.3f);
    auto& drawer =
        *UI::GetNavigator().GetCurrentScreen()->GetComponent<UniverseBlueprintMapScreen>()->UniverseBlueprintDrawer;
    ASSERT_GT(drawer.SectorSpacing, 0);
    ASSERT_EQ(drawer.GetItems().size(), 3u);
    const Vector3 atA = drawer.GetItems()[0]->GetObject().GetLocalPosition();
    const Vector3 atB = drawer.GetItems()[1]->GetObject().GetLocalPosition();
    EXPECT_GE(Distance(atA, atB), drawer.SectorSpacing * 0.99f);
    // the far one keeps its place beside the pair, whose middle spreading them apart leaves where it was
    const Vector3 planned = drawer.GetLocalPosition(drawer.GetSectorMapPosition(far)) -
                            (drawer.GetLocalPosition(drawer.GetSectorMapPosition(a)) +
                             drawer.GetLocalPosition(drawer.GetSectorMapPosition(b))) /
                                2.f;
    const Vector3 drawn = drawer.GetItems()[2]->GetObject().GetLocalPosition() - (atA + atB) / 2.f;
    EXPECT_LT(Distance(drawn, planned), 0.5f);

    const auto line = std::ranges::find_if(drawer.ItemHolder->GetObject().GetChildren(), [](const auto& child) {
        return child->GetName().find(" to ") != std::string::npos;
    });
    ASSERT_NE(line, drawer.ItemHolder->GetObject().GetChildren().end());
    EXPECT_EQ((*line)->GetLocalPosition(), atA);
}

TEST_F(UniverseSetupTest, TheGameIsTheUniverseThatWasPreviewedWithTheChosenRole) {
    UniverseSandboxSettingsScreen& sandbox = OpenSandbox();
    sandbox.NumSectorsSlider->SetValue(0);  // a small one
    sandbox.SetSeed(-1);                    // drawn from the clock: only the previewed plan can match
    driver.Tap("Preview");
    const std::shared_ptr<WorldBlueprint> previewed = sandbox.GetWorldBlueprint();
    ASSERT_TRUE(previewed);
    std::vector<std::string> planned;
    for (const auto& sector : previewed->SectorNodes) planned.push_back(sector->Name);
    driver.PressKey(Key::Escape);
    driver.Tap("Next");
    driver.Tap("Newcomer");
    driver.Tap("Play");
    WaitForWorld();

    std::vector<std::string> made;
    for (const Ref<Sector>& sector : Engine().GetSectors()) made.push_back(sector->Name);
    std::ranges::sort(planned);
    std::ranges::sort(made);
    EXPECT_EQ(made, planned);
    EXPECT_FALSE(Game().WorldBlueprintToGenerate);
    EXPECT_EQ(Engine().GetLocalPlayer()->GetCredits(),
              Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer")->StartingCredits);
}

}  // namespace
