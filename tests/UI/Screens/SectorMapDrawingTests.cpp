#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Intel/FactionIntel.h"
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

// Of three idle player ships in a fleet only the leader carries a name, the fleet's; selecting one of them names it
// with the fleet's orders beneath, in place of the leader.
TEST_F(SectorMapDrawingTest, AFleetIsNamedAtItsLeaderOrAtTheSelectedShip) {
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {600, 0, 0}),
                             AddShip("HornetA", home, PlayerFaction(), {-600, 0, 0}),
                             AddShip("HornetA", home, PlayerFaction(), {0, 0, -600})});
    fleet.Name = "Wedge";
    SectorMap& map = OpenMap();
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>()->SetZoomLevel(
        map.ShowEverythingZoomLevel);
    driver.Wait(0.3f);
    const auto textsAt = [&](Ref<Unit> unit) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit) return item->ShowLabel ? item->GetLabelText() : std::string();
        return std::string("(not drawn)");
    };
    const Ref<Unit> leader = fleet.GetLeaderUnit();
    ASSERT_TRUE(leader);
    const Ref<Unit> follower = fleet.GetShips().at(leader == fleet.GetShips().at(0)->GetUnit() ? 1 : 0)->GetUnit();
    EXPECT_EQ(textsAt(leader), "<b>Wedge</b>");
    EXPECT_EQ(textsAt(follower), "");

    map.SetSelectedUnit(follower);
    driver.Wait(0.3f);
    EXPECT_EQ(textsAt(leader), "");
    EXPECT_TRUE(textsAt(follower).starts_with("<b>Wedge</b><br>")) << textsAt(follower);
}

// A name sits on whichever side of its icon keeps it off the other icons: here the right is taken by a ship.
TEST_F(SectorMapDrawingTest, ANameKeepsOffTheIconsBesideIt) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    const auto iconArea = [&](const Unit& unit) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit) return WidgetRect::Of(*item->image).GetScreenRect();
        throw std::runtime_error("not drawn");
    };
    const auto nameArea = [&] {
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().starts_with("Trade")) return WidgetRect::Of(*label).GetScreenRect();
        throw std::runtime_error("not named");
    };
    const Rect alone = nameArea();
    EXPECT_GT(alone.x, iconArea(station).x);  // to the right, where there is room

    // A ship just right of the station's icon, as far as its name would reach.
    const WidgetRect& view = WidgetRect::Of(map.MapScrollRect->GetObject());
    const float worldPerPixel = 1 / (map.WorldToScreenConversion * view.GetScreenRect().width / view.GetSize().x);
    Unit& neighbour =
        Seen(AddShip("HaulerA", home, traders,
                     {(alone.x + alone.width / 2 - iconArea(station).GetCentre().x) * worldPerPixel, 0, 2000}));
    driver.Wait(3);  // the next rebuild draws it
    ASSERT_TRUE(iconArea(neighbour).Overlaps(alone));
    const Rect moved = nameArea();
    EXPECT_LT(moved.x, iconArea(station).x);
    for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
        if (item->unit != station && item->ShouldShowSprite()) {
            EXPECT_FALSE(WidgetRect::Of(*item->image).GetScreenRect().Overlaps(moved));
        }
}

// A name is as good a place to tap as its icon, at every zoom that writes it: its far end picks its unit, and neither
// the position there nor the icon of a neighbour that stands beside that end.
TEST_F(SectorMapDrawingTest, ATapOnANamePicksItsUnitAtEveryZoom) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    SectorMapZoomer& zoomer = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>();
    const auto toTap = [](Vector2 screen) {
        return Vector2(screen.x, static_cast<float>(Screen::GetHeight()) - screen.y);
    };
    const float lowest = std::max(map.ShowEverythingZoomLevel, zoomer.MinZoom);
    for (const float zoom : {lowest, (lowest + zoomer.MaxZoom) / 2, zoomer.MaxZoom}) {
        zoomer.SetZoomLevel(zoom);
        map.CenterOnUnit(station);
        driver.Wait(0.3f);
        map.sectorMapCurrentTargetController->ClearSelection();
        const std::vector<Ref<Label>> shown = ShownLabels();
        const auto name =
            std::ranges::find_if(shown, [](const Ref<Label>& label) { return label->GetText().starts_with("Trade"); });
        ASSERT_NE(name, shown.end()) << zoom;
        const Rect area = WidgetRect::Of(**name).GetScreenRect();
        driver.Tap(toTap({area.GetMax().x - 3, area.GetCentre().y}));
        EXPECT_EQ(map.GetSelectedUnit(), station) << "zoom " << zoom;
    }
}

// A name that had to move to the left of its icon stays there once the right is free again, rather than flicking
// back and forth as ships pass by.
TEST_F(SectorMapDrawingTest, ANameStaysOnItsSideWhileThatSideIsFree) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    const auto iconX = [&] {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == station) return WidgetRect::Of(*item->image).GetScreenRect().x;
        throw std::runtime_error("not drawn");
    };
    const auto nameX = [&] {
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().starts_with("Trade")) return WidgetRect::Of(*label).GetScreenRect().x;
        throw std::runtime_error("not named");
    };
    const float alone = nameX();
    ASSERT_GT(alone, iconX());
    const WidgetRect& view = WidgetRect::Of(map.MapScrollRect->GetObject());
    const float worldPerPixel = 1 / (map.WorldToScreenConversion * view.GetScreenRect().width / view.GetSize().x);
    Unit& passer = Seen(AddShip("HaulerA", home, traders, {(alone + 40 - iconX()) * worldPerPixel, 0, 2000}));
    driver.Wait(3);
    ASSERT_LT(nameX(), iconX());
    passer.GetObject().SetPosition(home.ToWorldPosition({0, 0, -4000}));  // gone by
    for (int frame = 0; frame < 30; ++frame) {
        driver.Wait(0.1f);
        EXPECT_LT(nameX(), iconX()) << frame;
    }
}

// A ship that flies across a station's name neither moves the name nor takes a tap on it: the name is written over the
// ship, and a tap there picks the station, as it would have before the ship came.
TEST_F(SectorMapDrawingTest, AShipFlyingAcrossANameNeitherMovesItNorTakesItsTap) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    map.CenterOnUnit(station);
    driver.Wait(0.3f);
    const std::optional<Rect> name = NameArea("Trade");
    ASSERT_TRUE(name);
    ASSERT_EQ(Labels().GetPlaceOf(station), SectorMapLabelDrawer::Place::Right);
    // it waits below the name, out of its way, and then flies up through its middle
    const float x = name->GetCentre().x;
    Unit& flyer = Seen(AddShip("HaulerA", home, traders, ToSector(map, {x, name->y - 80})));
    driver.Wait(3);  // the next rebuild draws it
    bool tapped = false;
    for (float y = name->y - 80; y < name->GetMax().y + 80; y += 4) {
        flyer.GetObject().SetPosition(home.ToWorldPosition(ToSector(map, {x, y})));
        Seen(flyer);
        driver.Wait(0.02f);
        ASSERT_EQ(NameArea("Trade"), name) << y - name->y << " pixels over the name's foot";
        if (!tapped && IconArea(map, flyer).Contains(name->GetCentre())) {
            map.sectorMapCurrentTargetController->ClearSelection();
            driver.Tap(ToTap(name->GetCentre()));
            EXPECT_EQ(map.GetSelectedUnit(), station) << "the tap on the name under the ship";
            tapped = true;
        }
    }
    EXPECT_TRUE(tapped);
}

// On a map that stands still a name stays written when ships stop on every side of its station: it moves off them
// where it can and is never left out for them.
TEST_F(SectorMapDrawingTest, ANameStaysWrittenWhenShipsStopOnEverySide) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    map.CenterOnUnit(station);
    driver.Wait(0.3f);
    const std::optional<Rect> right = NameArea("Trade");
    ASSERT_TRUE(right);
    const Vector2 centre = IconArea(map, station).GetCentre();
    const float gap = right->x - centre.x, width = right->width, height = right->height;
    for (const Vector2 at :
         {Vector2(gap + width * 0.5f, 0), Vector2(-gap - width / 2, 0), Vector2(0, gap + height / 2),
          Vector2(0, -gap - height / 2), Vector2(gap + width * 0.9f, gap / 2 + height / 2),
          Vector2(gap + width * 0.9f, -gap / 2 - height / 2), Vector2(-gap - width * 0.9f, gap / 2 + height / 2),
          Vector2(-gap - width * 0.9f, -gap / 2 - height / 2)})
        Seen(AddShip("HaulerA", home, traders, ToSector(map, centre + at)));
    for (int frame = 0; frame < 80; ++frame) {
        driver.Wait(0.05f);
        EXPECT_TRUE(NameArea("Trade")) << frame;
    }
}

// A cluster of stations with ships among them, as round a busy trade hub: at every zoom no name is written over
// another, over an icon or so close to another's icon that it runs into it, and zooming in writes more of them, every
// station's at the closest.
TEST_F(SectorMapDrawingTest, InACrowdNoNameCoversAnotherOrAnIcon) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    std::vector<Ref<Unit>> crowd, stations;
    for (const Vector2 at :
         {Vector2(0, 0), Vector2(260, 60), Vector2(-180, 220), Vector2(90, -240), Vector2(-300, -90)})
        stations.push_back(crowd.emplace_back(&AddStation("TradeStation", home, traders, {at.x, 0, 2000 + at.y})));
    for (int ship = 0; ship < 14; ++ship) {
        const float angle = ship * 2.4f, reach = 90 + 25.f * static_cast<float>(ship);
        crowd.push_back(
            &AddShip("HaulerA", home, traders, {reach * std::sin(angle), 0, 2000 + reach * std::cos(angle)}));
    }
    SectorMap& map = OpenMap();
    SectorMapZoomer& zoomer = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>();
    std::vector<std::size_t> written;
    for (const float zoom : {map.ShowMajorStationsZoomLevel, 0.11f, map.ShowEverythingZoomLevel, zoomer.MaxZoom}) {
        for (const Ref<Unit>& unit : crowd) Seen(*unit);
        zoomer.SetZoomLevel(zoom);
        map.CenterOnSectorPosition({0, 0, 2000});
        driver.Wait(2.5f);  // a rebuild between
        std::vector<std::pair<std::string, Rect>> icons;
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->ShouldShowSprite())
                icons.emplace_back(item->GetLabelText(), WidgetRect::Of(*item->image).GetScreenRect());
        std::vector<std::pair<std::string, Rect>> names;
        for (const Ref<Label>& label : ShownLabels())
            names.emplace_back(label->GetPlainText(), WidgetRect::Of(*label).GetScreenRect());
        ASSERT_FALSE(names.empty()) << zoom;
        for (std::size_t first = 0; first < names.size(); ++first) {
            for (std::size_t second = first + 1; second < names.size(); ++second)
                EXPECT_FALSE(names[first].second.Overlaps(names[second].second))
                    << names[first].first << " and " << names[second].first << " at " << zoom;
            // its own icon is the one whose centre its name stands beside, not under; another's stands a few pixels
            // beyond either end of it (above and below, the line's height keeps the letters off)
            constexpr float off = 4;
            for (const auto& [owner, icon] : icons) {
                const float margin = owner == names[first].first ? 0 : off;
                const Rect near{icon.x - margin, icon.y, icon.width + 2 * margin, icon.height};
                EXPECT_FALSE(near.Overlaps(names[first].second))
                    << names[first].first << " by " << owner << " at " << zoom;
            }
        }
        written.push_back(names.size());
    }
    EXPECT_LT(written.front(), written.back());
    const std::size_t stationsNamed = std::ranges::count_if(
        stations, [&](const Ref<Unit>& station) { return Labels().GetPlaceOf(station).has_value(); });
    EXPECT_EQ(stationsNamed, stations.size());
}

// The selection's name is always written: hemmed in by ships on every side, it goes where it covers the fewest of
// them, here not to the right of its icon, where two stand in the way.
TEST_F(SectorMapDrawingTest, TheSelectionsNameCoversTheFewestIconsWhereNoPlaceIsClear) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    SectorMap& map = OpenMap();
    map.CenterOnUnit(station);
    map.SetSelectedUnit(station);
    driver.Wait(0.3f);
    const auto iconAreas = [&] {
        std::vector<Rect> areas;
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit != station && item->ShouldShowSprite())
                areas.push_back(WidgetRect::Of(*item->image).GetScreenRect());
        return areas;
    };
    const auto nameArea = [&] {
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().starts_with("Trade")) return WidgetRect::Of(*label).GetScreenRect();
        throw std::runtime_error("not named");
    };
    const Rect right = nameArea();
    Rect icon;
    for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
        if (item->unit == station) icon = WidgetRect::Of(*item->image).GetScreenRect();
    const Vector2 centre = icon.GetCentre();
    const float gap = right.x - centre.x, width = right.width, height = right.height;
    // two ships to the right, one on every other side
    const WidgetRect& view = WidgetRect::Of(map.MapScrollRect->GetObject());
    const float worldPerPixel = 1 / (map.WorldToScreenConversion * view.GetScreenRect().width / view.GetSize().x);
    for (const Vector2 at :
         {Vector2(gap + width * 0.3f, 0), Vector2(gap + width * 0.7f, 0), Vector2(-gap - width / 2, 0),
          Vector2(0, gap + height / 2), Vector2(0, -gap - height / 2),
          Vector2(gap + width * 0.9f, gap / 2 + height / 2), Vector2(gap + width * 0.9f, -gap / 2 - height / 2),
          Vector2(-gap - width * 0.9f, gap / 2 + height / 2), Vector2(-gap - width * 0.9f, -gap / 2 - height / 2)})
        Seen(AddShip("HaulerA", home, traders, {at.x * worldPerPixel, 0, 2000 + at.y * worldPerPixel}));
    driver.Wait(3);  // the next rebuild draws them
    const auto covered = [&](const Rect& area) {
        return std::ranges::count_if(iconAreas(), [&](const Rect& ship) { return ship.Overlaps(area); });
    };
    ASSERT_GE(covered(right), 2);
    const Rect name = nameArea();
    EXPECT_LT(covered(name), covered(right));
    EXPECT_NE(Labels().GetPlaceOf(station), SectorMapLabelDrawer::Place::Right);
}

// Names stand still while nothing moves, and while the map is dragged they go with their icons, also where a drag
// takes a name past the map's edge: the station's name does not jump to the other side of it there.
TEST_F(SectorMapDrawingTest, NamesKeepTheirPlacesFromFrameToFrameAndWhileTheMapIsDragged) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    const std::vector<Ref<Unit>> stations{&Seen(AddStation("TradeStation", home, traders, {0, 0, 2000})),
                                          &Seen(AddStation("TradeStation", home, traders, {500, 0, 2300})),
                                          &Seen(AddStation("TradeStation", home, traders, {-400, 0, 1700}))};
    SectorMap& map = OpenMap();
    map.CenterOnSectorPosition({0, 0, 2000});
    driver.Wait(0.3f);
    const auto places = [&] {
        std::vector<std::optional<SectorMapLabelDrawer::Place>> now;
        for (const Ref<Unit>& station : stations) now.push_back(Labels().GetPlaceOf(station));
        return now;
    };
    const auto before = places();
    ASSERT_EQ(before[0], SectorMapLabelDrawer::Place::Right);
    for (int frame = 0; frame < 5; ++frame) {
        driver.Wait(0.05f);
        EXPECT_EQ(places(), before) << frame;
    }
    // dragged right, a few pixels a frame, until the first station stands at the map's right edge
    const WidgetRect& view = WidgetRect::Of(map.MapScrollRect->GetObject());
    const float worldPerPixel = 1 / (map.WorldToScreenConversion * view.GetScreenRect().width / view.GetSize().x);
    const float reach = (view.GetScreenRect().width / 2 - 20) * worldPerPixel;
    for (float x = 0; x < reach; x += 6 * worldPerPixel) {
        map.CenterOnSectorPosition({-x, 0, 2000});
        driver.Wait(0.02f);
        EXPECT_EQ(places(), before) << x / worldPerPixel << " pixels";
    }
}

// On a map that stands still, a ship flying towards its edge takes its name to the side that fits rather than past the
// edge, where the map would cut it off.
TEST_F(SectorMapDrawingTest, ANameStaysWithinAStillMapAsItsShipFliesToTheEdge) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    SectorMap& map = OpenMap();
    SectorMapZoomer& zoomer = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>();
    zoomer.SetZoomLevel(zoomer.MaxZoom);
    map.CenterOnSectorPosition({0, 0, 2000});
    const WidgetRect& viewport = WidgetRect::Of(map.MapScrollRect->GetObject());
    const Rect view = viewport.GetScreenRect();
    const float worldPerPixel = 1 / (map.WorldToScreenConversion * view.width / viewport.GetSize().x);
    // a third of the way from the middle to the right edge, flying right until it stands just inside
    Unit& flyer = Seen(AddShip("HaulerA", home, traders, {view.width / 6 * worldPerPixel, 0, 2000}));
    driver.Wait(3);  // the next rebuild draws it
    ASSERT_EQ(Labels().GetPlaceOf(flyer), SectorMapLabelDrawer::Place::Right);
    for (float x = view.width / 6; x < view.width / 2 - 30; x += 5) {
        flyer.GetObject().SetPosition(home.ToWorldPosition({x * worldPerPixel, 0, 2000}));
        PlayerFaction().Intel->DiscoverUnit(flyer);
        driver.Wait(0.02f);
        for (const Ref<Label>& label : ShownLabels())
            if (label->GetText().starts_with("Hauler")) {
                EXPECT_LE(WidgetRect::Of(*label).GetScreenRect().GetMax().x, view.GetMax().x) << x << " pixels";
            }
    }
    EXPECT_NE(Labels().GetPlaceOf(flyer), SectorMapLabelDrawer::Place::Right);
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

// On the sector map too two fingers zoom, about the point between them.
TEST_F(SectorMapDrawingTest, APinchZoomsTheMapAboutThePointBetweenTheFingers) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("TradeStation", home, traders, {1500, 0, 1000}));
    SectorMap& map = OpenMap();
    driver.UseTouch(true);
    const auto pixelOf = [&](const Unit& unit) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit) {
                const Vector2 centre = WidgetRect::Of(*item->image).GetScreenRect().GetCentre();
                return Vector2(centre.x, static_cast<float>(Screen::GetHeight()) - centre.y);
            }
        throw std::runtime_error("not drawn");
    };
    const Vector2 before = pixelOf(station);
    const float zoom = map.WorldToScreenConversion;
    driver.Pinch(before, 100, 150);
    EXPECT_NEAR(map.WorldToScreenConversion, zoom * 1.5f, zoom * 0.05f);
    EXPECT_NEAR(Distance(pixelOf(station), before), 0, 3);
    driver.Pinch(before, 150, 100);
    EXPECT_NEAR(map.WorldToScreenConversion, zoom, zoom * 0.05f);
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
