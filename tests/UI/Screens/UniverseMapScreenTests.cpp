#include <algorithm>
#include <cmath>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "Support/Picture.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class UniverseMapTest : public GameTest {
protected:
    UniverseMapTest() {
        AddPlayer(ship);
        Connect(home, away);
        driver.Wait(0.3f);
    }

    UniverseMapScreen& Open(const std::function<void(UniverseMapScreen&)>& setup = {}) {
        ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(setup);
        driver.Wait(0.3f);
        const Ref<UniverseMapScreen> map = UI::GetNavigator().GetCurrentScreen().As<UniverseMapScreen>();
        if (!map) throw std::runtime_error("The universe map did not open");
        return *map;
    }
    static UniverseMapItemUI& ItemOf(const UniverseMapScreen& map, const Sector& sector) {
        return *map.GetSectorItem(sector);
    }
    static bool IsShown(const Ref<Button>& button) { return button->GetObject().IsActive(); }

    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(UniverseMapTest, TheOwnershipLineNamesTheRulerOnlyWhenThePlayerKnowsIt) {
    Faction& known = AddFaction(FactionType::None, "Known");
    Faction& stranger = AddFaction(FactionType::None, "Stranger");
    ASSERT_FALSE(PlayerFaction().HasAttitudeToFaction(stranger));
    PlayerFaction().CreateOrSetAttitude(known, 0, Neutrality::Neutral);
    EXPECT_EQ(UniverseMapScreen::GetSectorOwnershipDescription(away), "[Unclaimed]");

    struct Case {
        Faction& ruler;
        bool isHome;
        std::string expected;
    };
    for (const Case& rule : std::vector<Case>{{known, false, "Controlled by Known"},
                                              {known, true, "Home of Known"},
                                              {stranger, false, "Controlled by an unknown empire"},
                                              {stranger, true, "Home of an unknown empire"},
                                              {PlayerFaction(), false, "Controlled by " + PlayerFaction().Name}}) {
        away.ChangeControllingFaction(rule.ruler, false);
        rule.ruler.ChangeHomeSector(rule.isHome ? Ref(away) : Ref(home));
        EXPECT_EQ(UniverseMapScreen::GetSectorOwnershipDescription(away), rule.expected);
    }
}

// Of those based in a sector, neither its ruler, nor the player, nor strangers, nor its own bandits are named: the
// three richest of the rest are, richest first.
TEST_F(UniverseMapTest, TheResidentsLineNamesTheThreeRichestKnownGuests) {
    Faction& ruler = AddFaction(FactionType::None, "Ruler");
    away.ChangeControllingFaction(ruler, false);
    ruler.ChangeHomeSector(away);
    PlayerFaction().CreateOrSetAttitude(ruler, 0, Neutrality::Neutral);
    EXPECT_EQ(UniverseMapScreen::GetSectorHomeSectorsDescription(away), "-");

    std::vector<Ref<Faction>> guests;
    for (const auto& [name, credits] : std::vector<std::pair<std::string, int>>{
             {"Poor", 1000}, {"Rich", 900000}, {"Middling", 50000}, {"Richer", 2000000}}) {
        Faction& guest = AddFaction(FactionType::None, name);
        guest.SetCredits(credits);
        guest.ChangeHomeSector(away);
        PlayerFaction().CreateOrSetAttitude(guest, 0, Neutrality::Neutral);
        guests.push_back(guest);
    }
    AddFaction(FactionType::None, "Unmet").ChangeHomeSector(away);
    Faction& bandits = AddFaction(FactionType::None, "Away Bandits");
    bandits.SetCredits(9000000);
    bandits.ChangeHomeSector(away);
    PlayerFaction().CreateOrSetAttitude(bandits, 0, Neutrality::Neutral);

    const std::string expected =
        guests[3]->GetFriendlyName() + ", " + guests[1]->GetFriendlyName() + ", " + guests[2]->GetFriendlyName();
    EXPECT_EQ(UniverseMapScreen::GetSectorHomeSectorsDescription(away), expected);
}

TEST_F(UniverseMapTest, TheShipIsSentOnlyToAnotherSectorAndAWaypointCanBeSetAnywhere) {
    PlayerFaction().Intel->DiscoverAllSectors();  // and the way there
    PlayerFaction().Intel->DiscoverAllWormholes();
    UniverseMapScreen& map = Open();
    map.SelectSector(home);
    driver.Wait(0.1f);
    EXPECT_FALSE(IsShown(map.FlyToSectorButton));
    EXPECT_TRUE(IsShown(map.SetWaypointToSectorButton));
    EXPECT_TRUE(IsShown(map.ViewPropertyButton));  // the player's ship is there
    EXPECT_FALSE(IsShown(map.RenameSectorButton));

    map.SelectSector(away);
    driver.Wait(0.1f);
    EXPECT_FALSE(IsShown(map.ViewPropertyButton));
    ASSERT_TRUE(IsShown(map.FlyToSectorButton));
    driver.Tap("Waypoint");
    const std::optional<PlayerWaypoint> waypoint = Engine().WaypointController->GetCustomPathWaypoint();
    ASSERT_TRUE(waypoint);
    EXPECT_EQ(waypoint->GetTargetSector(), Ref(away));

    driver.Tap("Fly here");
    driver.Wait(0.2f);
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
    ASSERT_TRUE(fleet);
    ASSERT_TRUE(fleet->GetActiveOrder());
    EXPECT_EQ(fleet->GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::MoveTo);
}

TEST_F(UniverseMapTest, AvoidingASectorTakesItOutOfRoutesUntilItIsAllowedAgain) {
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    map.SelectSector(away);
    driver.Wait(0.1f);
    EXPECT_FALSE(IsShown(map.AllowSectorNavigationButton));
    driver.Tap("Avoid");
    driver.Wait(0.1f);
    EXPECT_TRUE(SectorExtensions::IsExcludedFromPlayerNavigation(away));
    EXPECT_FALSE(IsShown(map.RestrictSectorNavigationButton));
    driver.Tap("Allow routes");
    driver.Wait(0.1f);
    EXPECT_FALSE(SectorExtensions::IsExcludedFromPlayerNavigation(away));
    EXPECT_TRUE(IsShown(map.RestrictSectorNavigationButton));

    // A picker that may not select offers neither.
    map.AllowSectorSelection = false;
    driver.Wait(0.1f);
    EXPECT_FALSE(IsShown(map.RestrictSectorNavigationButton));
    EXPECT_FALSE(IsShown(map.AllowSectorNavigationButton));
}

// A finger taps twice on "Avoid": "Allow routes" takes its place under the second tap, and the sector stays avoided; a
// tap a moment later allows it again.
TEST_F(UniverseMapTest, ADoubleTapOnAvoidLeavesTheSectorAvoided) {
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    map.SelectSector(away);
    driver.Wait(0.1f);
    driver.UseTouch(true);
    const Vector2 avoid = driver.Locate("Avoid");
    driver.Tap(avoid);
    driver.Tap(avoid);
    EXPECT_TRUE(SectorExtensions::IsExcludedFromPlayerNavigation(away));
    EXPECT_TRUE(IsShown(map.AllowSectorNavigationButton));

    driver.Wait(0.5f);
    driver.Tap(avoid);
    EXPECT_FALSE(SectorExtensions::IsExcludedFromPlayerNavigation(away));
}

// The selected sector's actions each keep their place as the others come and go: a ship of the player's arriving in the
// sector while the panel is open brought "Property" and "Fleets", and the grid moved "Avoid" and the ones after it on
// under the finger.
TEST_F(UniverseMapTest, TheSectorsActionsKeepTheirPlacesAsTheOthersComeAndGo) {
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    map.SelectSector(away);
    driver.Wait(0.1f);
    const std::vector<Ref<Button>> actions{map.ViewSectorMapButton,
                                           map.SetWaypointToSectorButton,
                                           map.RestrictSectorNavigationButton,
                                           map.AllowSectorNavigationButton,
                                           map.RenameSectorButton,
                                           map.ViewPropertyButton,
                                           map.ViewFleetsButton,
                                           map.FlyToSectorButton};
    const auto places = [&] {
        std::vector<std::optional<std::pair<float, float>>> shown;  // where each shown one starts, to the pixel
        for (const Ref<Button>& button : actions) {
            const Rect rect = WidgetRect::Of(button->GetObject()).GetScreenRect();
            shown.push_back(IsShown(button) ? std::optional(std::pair(std::round(rect.x), std::round(rect.y)))
                                            : std::nullopt);
        }
        return shown;
    };
    const auto keptFrom = [&](const std::vector<std::optional<std::pair<float, float>>>& before) {
        const std::vector<std::optional<std::pair<float, float>>> after = places();
        for (size_t i = 0; i < actions.size(); ++i)
            if (before[i] && after[i]) {
                EXPECT_EQ(*after[i], *before[i]) << actions[i]->GetObject().GetName();
            }
        return after;
    };
    std::vector<std::optional<std::pair<float, float>>> was = places();
    ASSERT_FALSE(IsShown(map.ViewPropertyButton));
    ASSERT_TRUE(IsShown(map.FlyToSectorButton));

    // A ship of the player's arrives, in a fleet of its own; then the player's faction takes the sector.
    AddFleet({AddShip("HornetA", away, PlayerFaction(), {400, 0, 0})});
    driver.Wait(0.1f);
    ASSERT_TRUE(IsShown(map.ViewPropertyButton));
    ASSERT_TRUE(IsShown(map.ViewFleetsButton));
    was = keptFrom(was);
    away.ChangeControllingFaction(PlayerFaction(), false);
    driver.Wait(0.1f);
    ASSERT_TRUE(IsShown(map.RenameSectorButton));
    was = keptFrom(was);

    // Avoid and Allow routes, of which one shows, share a place.
    const std::pair<float, float> avoid = *was[2];
    driver.Tap("Avoid");
    driver.Wait(0.1f);
    ASSERT_TRUE(IsShown(map.AllowSectorNavigationButton));
    EXPECT_EQ(places()[3], avoid);
    was = keptFrom(was);

    // Nor do they move from one sector to the next: in the ship's own sector "Fly here" is not offered.
    map.SelectSector(home);
    driver.Wait(0.1f);
    ASSERT_FALSE(IsShown(map.FlyToSectorButton));
    ASSERT_TRUE(IsShown(map.ViewPropertyButton));
    keptFrom(was);
}

// A picker: only the enabled sector can be tapped, a disabled one's name is faded, and confirming hands the pick over.
TEST_F(UniverseMapTest, APickerTakesOnlyAnEnabledSectorAndHandsItToTheCaller) {
    Ref<Sector> picked;
    UniverseMapScreen& map = Open([&](UniverseMapScreen& screen) {
        screen.IgnoreIntel = true;
        screen.EnabledSectors = std::vector<Ref<Sector>>{away};
        screen.SectorSelectedCallback = [&](UniverseMapScreen&, Sector& sector) { picked = sector; };
        screen.RestrictNavigationAway();
    });
    EXPECT_TRUE(map.AllowSectorSelectionPick);
    EXPECT_FALSE(map.SelectedSceneRoot->IsActive());
    UniverseMapItemUI& disabled = ItemOf(map, home);
    EXPECT_FALSE(disabled.button->IsInteractable());
    EXPECT_FLOAT_EQ(disabled.NameLabel->GetAlpha(), 0.3f);
    EXPECT_TRUE(ItemOf(map, away).button->IsInteractable());

    const auto tap = [&](const UniverseMapItemUI& item) {
        const Vector2 pixel = WidgetRect::Of(*item.image).GetScreenRect().GetCentre();
        driver.Tap(Vector2{pixel.x, static_cast<float>(Screen::GetHeight()) - pixel.y});
    };
    tap(disabled);
    EXPECT_FALSE(map.GetSelectedSectorItem());
    EXPECT_FALSE(IsShown(map.ConfirmSectorSelectionButton));
    tap(ItemOf(map, away));
    EXPECT_EQ(map.GetSelectedSector(), Ref(away));
    ASSERT_TRUE(IsShown(map.ConfirmSectorSelectionButton));
    driver.Tap("Confirm");
    EXPECT_EQ(picked, Ref(away));

    // A hook that says no keeps the selection as it is.
    map.SelectingSectorItem = [](UniverseMapItemUI&) { return false; };
    map.ClearSelectedItem();
    tap(ItemOf(map, away));
    EXPECT_FALSE(map.GetSelectedSectorItem());
}

TEST_F(UniverseMapTest, TheMapShowsWhatThePlayerKnowsOrWhatTheCallerAsks) {
    Sector& third = AddSector("Third");
    Connect(away, third);
    PlayerFaction().Intel->DiscoverSector(home);
    const auto shown = [](const UniverseMapScreen& map) {
        std::vector<std::string> names;
        for (const Ref<UniverseMapItemUI>& item : map.GetMapItems())
            if (item->GetObject().IsActiveSelf()) names.push_back(item->sector->Name);
        return names;
    };
    const auto lines = [](const UniverseMapScreen& map) {
        return std::ranges::count_if(map.GetConnections(), [](const Ref<UniverseMapConnectionItem>& line) {
            return line->GetObject().IsActiveSelf();
        });
    };
    ASSERT_FALSE(PlayerFaction().Intel->IsSectorDiscovered(away));
    EXPECT_EQ(shown(Open()), std::vector<std::string>{"Home"});
    EXPECT_EQ(lines(Open()), 1);  // the gate beside the ship has been seen, from this side only

    const UniverseMapScreen& all = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    EXPECT_EQ(shown(all), (std::vector<std::string>{"Home", "Away", "Third"}));
    EXPECT_EQ(lines(all), 4);  // each gate, from both sides

    EXPECT_EQ(shown(Open()), std::vector<std::string>{"Home"});  // each opening starts from the player's intel again

    // Chosen sectors show whatever the player knows, and the lines known from them, but no other.
    const UniverseMapScreen& chosen = Open([&](UniverseMapScreen& screen) {
        screen.CustomDisplayedSectors = std::vector<Ref<Sector>>{away, third};
    });
    EXPECT_EQ(shown(chosen), (std::vector<std::string>{"Away", "Third"}));
    PlayerFaction().Intel->DiscoverAllSectors();
    PlayerFaction().Intel->DiscoverAllWormholes();
    driver.Wait(0.1f);
    EXPECT_EQ(shown(chosen), (std::vector<std::string>{"Away", "Third"}));
    EXPECT_EQ(lines(chosen), 3);
}

// A known gate to a sector the player has not found shows as its line's stub and nothing more: the map writes no line
// of its own about it.
TEST_F(UniverseMapTest, AGateToASectorNotYetFoundAddsNoWordsToTheMap) {
    Sector& third = AddSector("Third");
    PlayerFaction().Intel->DiscoverUnit(*Connect(home, third).GetUnit());
    PlayerFaction().Intel->DiscoverSector(home);
    UniverseMapScreen& map = Open();
    driver.Wait(0.2f);
    std::vector<std::string> texts;
    for (const Ref<Label>& label : map.GetObject().GetComponentsInChildren<Label>())
        if (label->GetObject().IsActive() && label->GetText().find("gate") != std::string::npos)
            texts.push_back(label->GetText());
    EXPECT_EQ(texts, std::vector<std::string>());
}

// A stub grows with the zoom; a line's thickness follows the item scale and never drops below a pixel.
TEST_F(UniverseMapTest, StubsAndLinesScaleWithTheZoom) {
    UniverseMapScreen& map = Open();
    const auto stub = [&] {
        for (const Ref<UniverseMapConnectionItem>& line : map.GetConnections())
            if (line->sector == home) return line;
        throw std::runtime_error("no line from home");
    };
    ASSERT_TRUE(stub()->IsStub());
    const float length = map.SceneConnectionStubLength;
    const float defaultScale = map.GetDefaultScaleFactor();
    struct Case {
        float zoom, length, thickness;
    };
    for (const Case& step : {Case{1, length, 30}, Case{0.5f, length / 2, 15}, Case{1.5f, length * 1.5f, 45}}) {
        map.SetScaleFactor(defaultScale * step.zoom);
        driver.Wait(0.05f);
        const Vector2 size = WidgetRect::Of(*stub()->image).GetSize();
        EXPECT_FLOAT_EQ(size.x, Round(step.length)) << step.zoom;
        EXPECT_FLOAT_EQ(size.y, step.thickness) << step.zoom;
    }
}

// Every sector stands at its own map position, however close another lies: its x and z less the map area's centre,
// times the zoom. The area spans the sectors' positions, the holder is the area at the zoom and a gutter, a full line
// runs from one sector to the other, a name stays with its disc, and zooming keeps the middle of the view in place.
TEST_F(UniverseMapTest, SectorsStandAtTheirMapPositionsHoweverCloseTheyLie) {
    Sector& near = AddSector("Near");
    home.MapPosition = {-1000, 7, 0};
    away.MapPosition = {1000, 0, 500};
    near.MapPosition = {-970, 0, 40};  // the discs overlap
    Connect(home, near);
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    ASSERT_EQ(map.ScaleFactor, 1);
    const Rect area = map.GetMapRect();
    EXPECT_EQ(Vector2(area.x, area.y), Vector2(-1000, 0));
    EXPECT_EQ(area.GetSize(), Vector2(2000, 500));
    EXPECT_EQ(map.ItemHolder->GetSize(), Vector2(2000, 500) + map.GutterSize);
    const auto expectInPlace = [&](const std::string& when) {
        for (const Sector* sector : {&home, &away, &near}) {
            const UniverseMapItemUI& item = ItemOf(map, *sector);
            const Vector3 wanted = Vector3(sector->MapPosition.x, sector->MapPosition.z - 250, 0) * map.ScaleFactor;
            EXPECT_EQ(item.GetObject().GetLocalPosition(), wanted) << sector->Name << " " << when;
            EXPECT_TRUE(item.NameLabel->GetObject().IsWithin(item.GetObject())) << sector->Name << " " << when;
        }
        for (const Ref<UniverseMapConnectionItem>& line : map.GetConnections()) {
            const auto plane = [](const Sector& sector) { return Vector2(sector.MapPosition.x, sector.MapPosition.z); };
            const float apart = Distance(plane(*line->sector), plane(*line->Neighbour.sector));
            EXPECT_EQ(line->GetObject().GetLocalPosition(), ItemOf(map, *line->sector).GetObject().GetLocalPosition());
            EXPECT_EQ(WidgetRect::Of(*line->image).GetSize().x, Round(apart * map.ScaleFactor))
                << line->sector->Name << " " << when;
        }
    };
    expectInPlace("at the opening zoom");

    map.ItemHolder->SetAnchoredPosition({100, -40});
    map.SetScaleFactor(1.5f);
    EXPECT_EQ(map.ItemHolder->GetAnchoredPosition(), Vector2(150, -60));
    EXPECT_EQ(map.ItemHolder->GetSize(), Vector2(3000, 750) + map.GutterSize);
    expectInPlace("zoomed in");
    map.CenterOnSector(near);
    EXPECT_EQ(map.ItemHolder->GetAnchoredPosition(), -Vector2(ItemOf(map, near).GetObject().GetLocalPosition()));
    map.SetScaleFactor(100);
    EXPECT_EQ(map.ScaleFactor, map.MaxScaleFactor);
    map.SetScaleFactor(0);
    EXPECT_EQ(map.ScaleFactor, map.MinScaleFactor);
    expectInPlace("zoomed out");
    driver.Wait(0.05f);
    EXPECT_FALSE(ItemOf(map, home).NameLabel->GetObject().IsActive());  // below the zoom at which names are written

    const UniverseMapScreen& known = Open();  // a new map, as this one is still open
    EXPECT_TRUE(ItemOf(known, home).NameLabel->GetObject().IsActive());
    EXPECT_FALSE(ItemOf(known, away).GetObject().IsActive());  // with its sector unknown
}

// A gate's line that runs under a sector's name does not run through its letters: the name stands on a plate that
// hides the line, as the picture shows.
TEST_F(UniverseMapTest, ALineUnderASectorsNameIsHiddenByItsPlate) {
    away.MapPosition = home.MapPosition + Vector3(0, 0, -300);  // straight below, so the line runs through the name
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    map.CenterOnSector(home);
    driver.Wait(0.05f);
    const Rect name = WidgetRect::Of(*ItemOf(map, home).NameLabel).GetScreenRect();
    const Rect below = WidgetRect::Of(*ItemOf(map, away).image).GetScreenRect();
    ASSERT_TRUE(ItemOf(map, home).NameLabel->GetObject().IsActive());
    ASSERT_GT(name.y, below.GetMax().y);
    const Picture picture(application);
    const Pixel line = picture.At({name.GetCentre().x, (name.y + below.GetMax().y) / 2});  // between name and disc
    ASSERT_GT(std::max({line.R, line.G, line.B}), 120) << "the line is drawn there";
    EXPECT_EQ(picture.CountLike(name, line, 60), 0);
}

// The map zooms by its buttons, the wheel and set values only: two fingers spreading over it leave its scale as it was.
TEST_F(UniverseMapTest, TwoFingersDoNotZoomTheMap) {
    away.MapPosition = home.MapPosition + Vector3(180, 0, 120);
    UniverseMapScreen& map = Open([](UniverseMapScreen& screen) { screen.IgnoreIntel = true; });
    driver.UseTouch(true);
    const float scale = map.ScaleFactor;
    driver.Pinch({640, 360}, 80, 120);
    EXPECT_EQ(map.ScaleFactor, scale);
    driver.Pinch({640, 360}, 200, 50);
    EXPECT_EQ(map.ScaleFactor, scale);
}

}  // namespace
