#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/SectorMapSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Intel/SectorPositionContextButton.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/Screens/SectorMap/SectorMapScanRanges.h"
#include "UI/Screens/SectorMap/SectorMapSceneDrawer.h"
#include "UI/Screens/SectorMap/SectorMapZoomer.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class SectorMapDrawingTest : public GameTest {
protected:
    SectorMapDrawingTest() {
        AddPlayer(ship);
        SkipIntro();
        driver.Wait(0.5f);
    }

    SectorMap& OpenMap() {
        driver.Tap("SectorMap");
        driver.Wait(1);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMap>();
    }
    const SectorMapLabelDrawer& Labels() const {
        return *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapLabelDrawer>();
    }
    std::vector<Ref<Label>> ShownLabels() const {
        std::vector<Ref<Label>> shown;
        for (const Ref<Label>& label : Labels().LabelHolderTransform->GetComponentsInChildren<Label>())
            if (label->GetObject().IsActive()) shown.push_back(label);
        return shown;
    }
    Unit& Seen(Unit& unit) {
        PlayerFaction().Intel->DiscoverUnit(unit);
        return unit;
    }
    static Rect IconArea(const SectorMap& map, const Unit& unit) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit) return WidgetRect::Of(*item->image).GetScreenRect();
        throw std::runtime_error("not drawn");
    }
    std::optional<Rect> NameArea(std::string_view start) const {
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().starts_with(start)) return WidgetRect::Of(*label).GetScreenRect();
        return std::nullopt;
    }
    static float WorldPerPixel(const SectorMap& map) {
        const WidgetRect& view = WidgetRect::Of(map.MapScrollRect->GetObject());
        return 1 / (map.WorldToScreenConversion * view.GetScreenRect().width / view.GetSize().x);
    }
    // The sector position drawn at a screen point of the map.
    static Vector3 ToSector(const SectorMap& map, Vector2 screen) {
        return map.ConvertMapAreaLocalSectorPosition(Vector3(map.MapAreaTransform->ScreenToLocal(screen), 0));
    }
    static Vector2 ToTap(Vector2 screen) { return {screen.x, static_cast<float>(Screen::GetHeight()) - screen.y}; }
    // Where a unit's name is written: just right of its icon's bracket, in the map area's units.
    Vector3 NameSpot(const SectorMap& map, const Unit& unit) const {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit)
                return item->GetObject().GetLocalPosition() + Labels().LabelOffsetFudge +
                       Vector3(map.GetUnitBracketsDrawSize(item->unit) / 2, 0, 0);
        throw std::runtime_error("not drawn");
    }

    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(SectorMapDrawingTest, TheGridHasTwoAxesAndMinorLinesOutToTheEdge) {
    float& spacing = GameSettings::Current().sectorMapSettings->GridLineSpacing;
    const float saved = spacing;
    SectorMap& map = OpenMap();
    const float radius = map.GetMapWorldRadius();
    const auto lines = [&] {
        return std::ranges::count_if(map.GetItems(), [](const Ref<SectorMapItem>& item) {
            return static_cast<bool>(item.As<SectorMapGridLineItem>());
        });
    };
    struct Case {
        float spacing;
        long expected;
    };
    for (const Case& grid :
         {Case{radius / 3.5f, 2 + 4 * 3}, Case{radius / 7.5f, 2 + 4 * 7}, Case{radius * 2, 2}, Case{0, 2}}) {
        spacing = grid.spacing;
        UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapSceneDrawer>()->RebuildMap();
        EXPECT_EQ(lines(), grid.expected) << grid.spacing;
    }
    spacing = saved;
}

// Of three idle player ships in a fleet only the leader carries a name, the fleet's in bold, just right of its icon
// though its wingmen's icons lie there; selecting one of them names it with the fleet's orders beneath, in place of
// the leader.
TEST_F(SectorMapDrawingTest, AFleetIsNamedAtItsLeaderOrAtTheSelectedShip) {
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {-100, 0, 600}),
                             AddShip("HornetA", home, PlayerFaction(), {0, 0, 600}),
                             AddShip("HornetA", home, PlayerFaction(), {100, 0, 600})});
    fleet.Name = "Wedge";
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    map.CenterOnSectorPosition({0, 0, 600});
    driver.Wait(0.3f);
    const Ref<Unit> leader = fleet.GetLeaderUnit();
    ASSERT_TRUE(leader);
    const Ref<Unit> follower = fleet.GetShips().at(leader == fleet.GetShips().at(0)->GetUnit() ? 1 : 0)->GetUnit();
    const auto fleetNames = [&] {
        std::vector<std::pair<std::string, Vector3>> names;
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().find("Wedge") != std::string::npos)
                names.emplace_back(label->GetText(), label->GetObject().GetLocalPosition());
        return names;
    };
    const auto nameSpotOf = [&](Ref<Unit> unit) { return NameSpot(map, *unit); };
    EXPECT_THAT(fleetNames(), testing::ElementsAre(testing::Pair("<b>Wedge</b>", nameSpotOf(leader))));

    map.SetSelectedUnit(follower);
    driver.Wait(0.3f);
    const auto names = fleetNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].first.starts_with("<b>Wedge</b><br>")) << names[0].first;
    EXPECT_EQ(names[0].second, nameSpotOf(follower));
}

// Every name that is to be shown is written, just right of its icon's bracket, however close the icons and the other
// names stand: of stations and ships piled on one spot, a gate and a waypoint beside them, none is left out or moved.
TEST_F(SectorMapDrawingTest, EveryNameIsWrittenJustRightOfItsIconWhateverLiesThere) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    for (const float x : {0.f, 0.f, 30.f, -30.f}) Seen(AddStation("TradeStation", home, traders, {x, 0, 2000}));
    for (const float z : {1980.f, 2020.f, 2060.f}) Seen(AddShip("HaulerA", home, traders, {40, 0, z}));
    Seen(AddUnit("Space/Wormhole", home, {}, {60, 0, 2000}));
    Engine().GetLocalPlayer()->SetCustomWaypointToSectorPosition(home, {-60, 0, 2000}, false);
    SectorMap& map = OpenMap();
    SectorMapZoomer& zoomer = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>();
    for (const float zoom : {map.ShowMajorStationsZoomLevel, map.ShowEverythingZoomLevel, zoomer.MaxZoom}) {
        zoomer.SetZoomLevel(zoom);
        map.CenterOnSectorPosition({0, 0, 2000});
        driver.Wait(2.5f);  // a rebuild between
        std::vector<std::pair<std::string, Vector3>> expected, written;
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->ShowLabel) expected.emplace_back(item->GetLabelText(), NameSpot(map, *item->unit));
        for (const Ref<Label>& label : ShownLabels())
            written.emplace_back(label->GetText(), label->GetObject().GetLocalPosition());
        EXPECT_GE(expected.size(), zoom < map.ShowEverythingZoomLevel ? 6u : 9u) << zoom;
        EXPECT_THAT(written, testing::UnorderedElementsAreArray(expected)) << zoom;
    }
}

// A ship that leaves the sector takes its name off the map with its icon in the next frame, rather than leaving it
// where the ship was last drawn until the map is next rebuilt.
TEST_F(SectorMapDrawingTest, AShipThatLeavesTheSectorTakesItsNameWithIt) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& hauler = Seen(AddShip("HaulerA", home, traders, {0, 0, 2000}));
    Sector& away = AddSector("Away");
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    map.CenterOnUnit(hauler);
    driver.Wait(0.3f);
    std::string name;
    for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
        if (item->unit == hauler) name = item->GetLabelText();
    const auto isWritten = [&] {
        return std::ranges::any_of(ShownLabels(), [&](const Ref<Label>& label) { return label->GetText() == name; });
    };
    ASSERT_TRUE(isWritten());
    hauler.SetSector(away);
    driver.Wait(0.1f);  // well before the next rebuild
    EXPECT_FALSE(isWritten());
}

// The player's waypoint is named where it marks a bare position, just right of its marker; set on a station that the
// player knows it has no marker of its own, and the station carries the name.
TEST_F(SectorMapDrawingTest, AWaypointIsNamedAtABarePositionAndOnAUnitTheUnitIs) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    GamePlayer& player = *Engine().GetLocalPlayer();
    const auto marker = [&](const SectorMap& map) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit && item->unit->GetUnitType() == UnitType::Waypoint) return item;
        return Ref<SectorMapUnitItem>();
    };
    player.SetCustomWaypointToSectorPosition(home, {800, 0, 0}, false);
    driver.Wait(2);  // the marker is put down
    SectorMap& map = OpenMap();
    const Ref<SectorMapUnitItem> bare = marker(map);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->ShowLabel);
    EXPECT_TRUE(std::ranges::any_of(ShownLabels(), [&](const Ref<Label>& label) {
        return label->GetText() == bare->GetLabelText() &&
               label->GetObject().GetLocalPosition() == NameSpot(map, *bare->unit);
    }));
    driver.PressKey(Key::Escape);
    driver.Wait(0.3f);

    player.SetCustomWaypointToUnit(station, false, false);
    driver.Wait(2);
    SectorMap& again = OpenMap();
    EXPECT_FALSE(marker(again) && marker(again)->ShowSprite);
    EXPECT_TRUE(NameArea("Trade"));
}

// With the map's names switched off none is written, not even the selection's; switched on they come back.
TEST_F(SectorMapDrawingTest, WithTheNamesSwitchedOffNoneIsWrittenNotEvenTheSelections) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    ASSERT_FALSE(ShownLabels().empty());
    driver.Tap("ShowLabels");
    map.SetSelectedUnit(station);
    driver.Wait(0.3f);
    EXPECT_FALSE(map.AreLabelsShown());
    EXPECT_THAT(ShownLabels(), testing::IsEmpty());
    driver.Tap("ShowLabels");
    driver.Wait(0.3f);
    EXPECT_FALSE(ShownLabels().empty());
}

// A tap picks the nearest icon within a hundred pixels, and otherwise the position under the finger: a tap on a name
// is no tap on its unit.
TEST_F(SectorMapDrawingTest, ATapPicksTheNearestIconWithinReachAndNeverAName) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    map.CenterOnUnit(station);
    driver.Wait(0.3f);
    const Vector2 at = IconArea(map, station).GetCentre();
    const Vector2 up{0, 100};  // from the station to its neighbour
    Unit& neighbour = Seen(AddShip("HaulerA", home, traders, ToSector(map, at + up)));
    driver.Wait(2.5f);  // the next rebuild draws it
    ASSERT_LT(Distance(IconArea(map, neighbour).GetCentre(), at + up), 1);
    SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    const auto tap = [&](Vector2 point) {
        selection.ClearSelection();
        driver.Tap(ToTap(point));
        return selection.SelectedObject;
    };
    EXPECT_EQ(tap(at + up * 0.4f)->unit, station);
    EXPECT_EQ(tap(at + up * 0.6f)->unit, neighbour);
    EXPECT_EQ(tap(at + Vector2(-99, 0))->unit, station);
    const auto far = tap(at + Vector2(-120, 0));
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->HadUnit);
    EXPECT_LT(Distance(far->SectorPosition, ToSector(map, at + Vector2(-120, 0))), 1);

    // the far end of the station's name, more than a hundred pixels from every icon
    const std::optional<Rect> name = NameArea("Trade");
    ASSERT_TRUE(name);
    const Vector2 end{name->GetMax().x - 3, name->GetCentre().y};
    for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
        if (item->ShouldShowSprite()) {
            ASSERT_GT(Distance(end, IconArea(map, *item->unit).GetCentre()), 100);
        }
    const auto onName = tap(end);
    ASSERT_TRUE(onName);
    EXPECT_FALSE(onName->HadUnit);
}

// A tap picks what lies under the finger that tapped, though another rests on the map: it picked what lay under the
// finger that came down first.
TEST_F(SectorMapDrawingTest, ATapPicksWhatLiesUnderItsOwnFingerWhileAnotherRestsOnTheMap) {
    Unit& station = Seen(AddStation("TradeStation", home, AddFaction(FactionType::None, "Traders"), {0, 0, 2000}));
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    map.CenterOnUnit(station);
    driver.Wait(0.3f);
    const Vector2 icon = IconArea(map, station).GetCentre(), resting = icon + Vector2(-200, 0);
    SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    selection.ClearSelection();
    driver.UseTouch(true);
    Input::Post(PointerInput{PointerPhase::Down, {true, 1, resting}});
    driver.Wait(0.2f);
    driver.Tap(ToTap(icon));
    ASSERT_TRUE(selection.SelectedObject);
    EXPECT_EQ(selection.SelectedObject->unit, station);
    Input::Post(PointerInput{PointerPhase::Up, {true, 1, resting}});
    driver.Wait(0.2f);
}

// A finger comes down on a ship's icon and rests there while the ship flies on (at a near zoom a hauler's icon slides
// 16 pixels in the 1.2 seconds of a long press), so that by the lift a station's icon lies nearer the finger: the tap
// picks the ship that it came down on. A new tap on the spot picks the station.
TEST_F(SectorMapDrawingTest, ATapIsJudgedAgainstTheIconsWhereTheyStoodAsTheFingerCameDown) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    map.CenterOnUnit(station);
    driver.Wait(0.3f);
    const Vector2 at = IconArea(map, station).GetCentre() + Vector2(0, 60);
    Unit& hauler = Seen(AddShip("HaulerA", home, traders, ToSector(map, at)));
    driver.Wait(2.5f);  // the next rebuild draws it
    ASSERT_LT(Distance(IconArea(map, hauler).GetCentre(), at), 1);
    SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    selection.ClearSelection();
    driver.UseTouch(true);
    const auto finger = [&](PointerPhase phase) {
        Input::Post(PointerInput{phase, {true, 0, at}});
        driver.Wait(0.1f);
    };

    finger(PointerPhase::Down);
    hauler.GetObject().SetPosition(ToSector(map, at + Vector2(0, 90)));
    driver.Wait(1);
    ASSERT_GT(Distance(IconArea(map, hauler).GetCentre(), at), 80) << "the hauler's icon slid away";
    ASSERT_LT(Distance(IconArea(map, station).GetCentre(), at), 61);
    finger(PointerPhase::Up);
    ASSERT_TRUE(selection.SelectedObject);
    EXPECT_EQ(selection.SelectedObject->unit, hauler);

    selection.ClearSelection();
    driver.Tap(ToTap(at));  // a new tap, judged where the icons stand now
    ASSERT_TRUE(selection.SelectedObject);
    EXPECT_EQ(selection.SelectedObject->unit, station);
}

// The selected unit's card stands in a foot bar of the map's panel rather than over the map, from a 4:3 screen at the
// largest interface size to a 21:9 one and on a phone; the map still opens with the player's ship in its middle.
TEST_F(SectorMapDrawingTest, TheSelectionsCardCoversNoneOfTheMap) {
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    struct Case {
        int Width, Height;
        float Interface;
    };
    for (const Case& size : {Case{800, 600, 0}, Case{800, 600, 1}, Case{1280, 720, 0}, Case{1280, 720, 1},
                             Case{1920, 1080, 0}, Case{2560, 1080, 0}, Case{844, 390, 1}}) {
        SCOPED_TRACE(testing::Message() << size.Width << "x" << size.Height << " interface " << size.Interface);
        Screen::SetSize(size.Width, size.Height);
        game.CanvasHeight01 = size.Interface;
        SectorMap& map = OpenMap();
        ASSERT_TRUE(map.sectorMapCurrentTargetController->TrySelect(SectorMapSelectionItem::FromUnit(ship)));
        driver.Wait(0.2f);
        const Ref<SceneObject> card = map.GetObject().FindChild("Selection");
        ASSERT_TRUE(card && card->IsActive());
        const Ref<SceneObject> viewport = map.GetObject().FindChild("Viewport");
        ASSERT_TRUE(viewport);
        const Rect view = WidgetRect::Of(*viewport).GetScreenRect(), shown = WidgetRect::Of(*card).GetScreenRect();
        EXPECT_FALSE(view.Overlaps(shown)) << "the card stands over the map";
        EXPECT_GT(view.height, size.Height / 3.f) << "the map is left too little of the screen";
        EXPECT_LT(Distance(map.GetViewWorldPosition(), ship.GetObject().GetPosition()), 1)
            << "the map does not open on the player's ship";
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
    game.CanvasHeight01 = interface;
    Screen::SetSize(1280, 720);
}

// However the ranges of a fleet overlap, every point under them is painted by exactly one circle's part, and nothing
// outside them is.
TEST(SectorMapScanRangesTest, TheCirclesArePaintedAsTheirUnionWithoutOverlaps) {
    struct Case {
        const char* name;
        std::vector<Circle> circles;
    };
    const std::vector<Case> cases = {
        {"two crossing", {{{0, 0}, 50}, {{60, 10}, 40}}},
        {"a fleet in a row",
         {{{0, 0}, 45},
          {{12, 3}, 45},
          {{24, -2}, 45},
          {{36, 4}, 45},
          {{48, 0}, 45},
          {{60, 2}, 45},
          {{72, -3}, 45},
          {{84, 1}, 45}}},
        {"one inside another", {{{0, 0}, 20}, {{5, 0}, 60}}},
        {"the same twice", {{{10, 10}, 30}, {{10, 10}, 30}, {{40, 0}, 10}}},
        {"apart", {{{0, 0}, 20}, {{100, 0}, 20}}},
    };
    const auto isKeptBy = [](const std::vector<HalfPlane>& cell, Vector2 point) {
        return std::ranges::all_of(cell,
                                   [&](const HalfPlane& kept) { return Dot(point - kept.Point, kept.Normal) >= 0; });
    };
    for (const Case& test : cases) {
        const auto parts = SectorMapScanRanges::GetUnionParts(test.circles);
        ASSERT_EQ(parts.size(), test.circles.size());
        int misses = 0;
        for (float x = -80; x <= 150; x += 1.7f)
            for (float y = -80; y <= 80; y += 1.3f) {
                const Vector2 point(x, y);
                const auto inside = [&](const Circle& circle) {
                    return Distance(point, circle.Centre) < circle.Radius - 0.01f;
                };
                int painters = 0;
                for (std::size_t i = 0; i < parts.size(); ++i)
                    painters += parts[i] && inside(test.circles[i]) && isKeptBy(*parts[i], point);
                const bool isCovered = std::ranges::any_of(test.circles, inside);
                // Points right on a cut may fall to either side or both.
                misses += painters != (isCovered ? 1 : 0);
            }
        EXPECT_LE(misses, 4) << test.name;
    }
    EXPECT_FALSE(SectorMapScanRanges::GetUnionParts({{{0, 0}, 20}, {{5, 0}, 60}})[0]);
    EXPECT_EQ(std::ranges::count_if(SectorMapScanRanges::GetUnionParts({{{1, 1}, 30}, {{1, 1}, 30}}),
                                    [](const auto& part) { return part.has_value(); }),
              1);
}

// A fleet's ranges are drawn by the layer they lie in, not each by its own translucent circle.
TEST_F(SectorMapDrawingTest, AFleetsScanRangesArePaintedByTheirLayer) {
    AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0}),
              AddShip("HornetA", home, PlayerFaction(), {-300, 0, 0})});
    SectorMap& map = OpenMap();
    const auto circles = std::ranges::count_if(map.GetItems(), [](const Ref<SectorMapItem>& item) {
        return item.As<SectorMapScanRangeItem>() && item->image->IsEnabled();
    });
    EXPECT_EQ(circles, 3);
    ASSERT_TRUE(map.ScanRangeItemsRoot->GetComponent<SectorMapScanRanges>());
    EXPECT_GT(map.ScanRangeItemsRoot->GetComponent<SectorMapScanRanges>()->GetColour().a, 0);
    for (const Ref<SectorMapItem>& item : map.GetItems())
        if (item.As<SectorMapScanRangeItem>()) {
            EXPECT_EQ(item->image->GetColour().a, 0);
            EXPECT_EQ(item->image->OutlineWidth, 0);
        }
}

// The sector map zooms by its buttons and the values its controls set: neither two fingers spreading over it nor the
// mouse wheel rolled over it change its zoom.
TEST_F(SectorMapDrawingTest, NeitherTwoFingersNorTheWheelZoomTheMap) {
    SectorMap& map = OpenMap();
    const float zoom = map.WorldToScreenConversion;
    for (const float notches : {-3.f, 3.f}) {
        driver.Wheel({640, 360}, notches);
        driver.Wait(0.1f);
        EXPECT_EQ(map.WorldToScreenConversion, zoom) << notches << " notches";
    }
    driver.UseTouch(true);
    driver.Pinch({640, 360}, 100, 150);
    EXPECT_EQ(map.WorldToScreenConversion, zoom);
    driver.Pinch({640, 360}, 150, 100);
    EXPECT_EQ(map.WorldToScreenConversion, zoom);
}

// The panel shows a unit's picture only while a unit is selected: a position has none, and its name is written once.
TEST_F(SectorMapDrawingTest, APositionIsDescribedWithoutTheLastUnitsPicture) {
    SectorMap& map = OpenMap();
    SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    const auto isPictured = [&] { return selection.UnitDisplayButton->GetObject().IsActive(); };
    ASSERT_TRUE(selection.TrySelect(SectorMapSelectionItem::FromUnit(ship)));
    EXPECT_TRUE(isPictured());
    ASSERT_TRUE(selection.TrySelect(SectorMapSelectionItem::FromSectorPosition(home, {500, 0, 200})));
    EXPECT_FALSE(isPictured());
    const std::string position = selection.SelectedUnitLabel->GetText();
    EXPECT_FALSE(position.empty());
    for (const Ref<Label>& label :
         selection.SelectedSectorPositionContextButton->GetObject().GetComponentsInChildren<Label>())
        EXPECT_NE(label->GetText(), position);
}

}  // namespace
