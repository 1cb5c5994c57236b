#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class PatrolEditorTest : public GameTest {
protected:
    PatrolEditorTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }
    PatrolOrderCreatorScreen& Editor() { return *UI::GetNavigator().GetCurrentScreen().As<PatrolOrderCreatorScreen>(); }

    Sector& home = AddSector("Home");
    Driver driver{application};
};

// Waypoints drawn by taps become the numbered route; confirming gives the fleet a patrol that it flies.
TEST_F(PatrolEditorTest, TappedWaypointsBecomeAPatrol) {
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0}),
                             AddShip("HornetA", home, PlayerFaction(), {370, 0, 0})});
    int issued = 0;
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(
        fleet,
        [&] {
            ++issued;
            if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                UI::GetNavigator().NavigateBackTo(*root);
        },
        true);
    driver.Wait(0.3f);
    driver.Tap("Combat");
    driver.Tap("Patrol...");
    driver.Wait(0.5f);
    PatrolOrderCreatorScreen& editor = Editor();
    EXPECT_FALSE(Driver::IsVisible("[None]"));  // nothing is ever selected here, so no selection panel shows
    driver.Tap(Vector2(300, 250));
    driver.Tap(Vector2(600, 450));
    ASSERT_EQ(editor.GetRoute().size(), 2u);
    EXPECT_FALSE(Driver::IsVisible("[None]"));
    EXPECT_EQ(editor.GetRoute()[0].sector, Ref(home));
    driver.Tap("Patrol");
    driver.Wait(0.5f);
    EXPECT_EQ(issued, 1);
    ASSERT_TRUE(fleet.GetActiveOrder());
    EXPECT_EQ(fleet.GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::Patrol);
}

// Work half done is not lost to a shortcut: the property or fleets screen lies lower in the stack, so its key or its
// header button would close the editor on the way back to it, and the editor asks first, as when it is left by its back
// button. Refused, everything stays; agreed, the way goes on to the screen that was asked for.
TEST_F(PatrolEditorTest, AShortcutToAScreenBelowAsksFirstAndGoesThereWhenAgreed) {
    namespace Screens = ScreenNavigatorExtensions;
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0})});
    const auto drawRoute = [&] {
        Screens::ShowOrdersScreen(fleet);
        driver.Wait(0.3f);
        driver.Tap("New order");
        driver.Wait(0.3f);
        driver.Tap("Combat");
        driver.Tap("Patrol...");
        driver.Wait(0.5f);
        driver.Tap(Vector2(300, 250));
        driver.Tap(Vector2(600, 450));
        ASSERT_EQ(Editor().GetRoute().size(), 2u);
    };
    const auto design = [&] {
        CustomUnitVariant variant = CustomUnitVariantHelper::CreateFromUnitClass(
            *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
        variant.Name = "Wasp";
        Screens::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(variant), true, "");
        driver.Wait(0.3f);
    };
    struct Way {
        const char* name;
        bool fleetsBelow;
        bool designing;
        std::function<void()> take;
        std::string question;
    };
    const Way ways[] = {
        {"P", false, false, [&] { driver.PressKey(Key::P); }, "Cancel patrol order creation?"},
        {"O", true, false, [&] { driver.PressKey(Key::O); }, "Cancel patrol order creation?"},
        {"the header's fleets button", true, false,
         [&] {
             driver.SetScope(UIController::Instance()->dockUIHeader->GetObject());
             driver.Tap("Fleets");
             driver.SetScope({});
         },
         "Cancel patrol order creation?"},
        // The design editor hides the header, so no key reaches it; a screen's own button calls the helper.
        {"a property button over a design", false, true, [] { Screens::ShowPropertyScreen(); }, "Quit without saving?"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ScreenNavigator& navigator = UI::GetNavigator();
        navigator.NavigateBackTo(*navigator.GetRootScreen());
        if (way.fleetsBelow)
            Screens::ShowFleetsScreen();
        else
            Screens::ShowPropertyScreen();
        const Ref<ScreenBase> below = navigator.GetCurrentScreen();
        if (way.designing)
            design();
        else
            drawRoute();
        const Ref<ScreenBase> editor = navigator.GetCurrentScreen();  // it may be released once it is left
        ASSERT_NE(editor, below);

        way.take();
        driver.Expect(way.question);
        driver.Tap("Cancel");
        driver.Wait(0.3f);
        EXPECT_EQ(navigator.GetCurrentScreen(), editor);
        if (!way.designing) {
            EXPECT_EQ(Editor().GetRoute().size(), 2u);
        }

        way.take();
        driver.Tap("OK");
        driver.Wait(0.3f);
        EXPECT_FALSE(editor && editor->IsInNavigationStack());
        EXPECT_EQ(navigator.GetCurrentScreen(), below);  // not left at the editor's own back target
    }

    // A shortcut refused is forgotten: leaving by back later goes to the editor's own back target.
    Screens::ShowPropertyScreen();
    drawRoute();
    const Ref<ScreenBase> backTarget = Editor().GetBackTarget();
    driver.PressKey(Key::P);
    driver.Tap("Cancel");
    driver.Wait(0.3f);
    UI::GetNavigator().TryNavigateBack();
    driver.Tap("OK");
    driver.Wait(0.3f);
    EXPECT_EQ(UI::GetNavigator().GetCurrentScreen(), backTarget);
}

TEST_F(PatrolEditorTest, TheRouteStopsAtSixtyFourWaypoints) {
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen(
        [&](PatrolOrderCreatorScreen& editor) { editor.SelectSector(home); });
    driver.Wait(0.3f);
    PatrolOrderCreatorScreen& editor = Editor();
    for (int index = 0; index < 64; ++index)
        editor.AddPatrolNode(SectorTarget::FromSectorPosition(home, {10.f * index, 0, 0}));
    driver.Tap(Vector2(300, 250));
    driver.Expect("Maximum number of waypoints reached");
    EXPECT_EQ(editor.GetRoute().size(), 64u);
}

// Deleting a waypoint renumbers the list and the map alike: the old markers and their legs go.
TEST_F(PatrolEditorTest, DeletingTheFirstWaypointRedrawsTheMapAsTheListReads) {
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen(
        [&](PatrolOrderCreatorScreen& editor) { editor.SelectSector(home); });
    driver.Wait(0.3f);
    PatrolOrderCreatorScreen& editor = Editor();
    driver.Tap(Vector2(300, 250));
    driver.Tap(Vector2(600, 450));
    ASSERT_EQ(editor.GetRoute().size(), 2u);
    const auto markers = [&] {
        std::vector<std::string> labels;
        for (const Ref<SectorMapWaypointItem>& marker : editor.GetComponentsInChildren<SectorMapWaypointItem>())
            if (marker->GetObject().IsActive()) labels.push_back(marker->Label->GetText());
        return labels;
    };
    EXPECT_THAT(markers(), testing::UnorderedElementsAre("1", "2"));

    const std::vector<Ref<PatrolOrderCreatorListItem>> rows =
        editor.GetComponentsInChildren<PatrolOrderCreatorListItem>();
    ASSERT_FALSE(rows.empty());
    rows.front()->DeleteButton->Click();
    driver.Wait(0.2f);
    ASSERT_EQ(editor.GetRoute().size(), 1u);
    EXPECT_THAT(markers(), testing::ElementsAre("1"));
}

// The editor's map opens at the zoom of its scene, as every sector map does, whatever lies far out in the sector, and
// a change of sector keeps the zoom that the player chose.
TEST_F(PatrolEditorTest, TheMapKeepsItsZoomFromSectorToSector) {
    Sector& away = AddSector("Away");
    Faction& traders = AddFaction(FactionType::None, "Traders");
    for (Sector* sector : {&home, &away})
        for (const Vector3 at : {Vector3(9000, 0, 0), Vector3(-4000, 0, 7000)})
            PlayerFaction().Intel->DiscoverUnit(AddStation("TradeStation", *sector, traders, at));
    PlayerFaction().Intel->DiscoverAllSectors();
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen(
        [&](PatrolOrderCreatorScreen& editor) { editor.SelectSector(home); });
    driver.Wait(0.3f);
    PatrolOrderCreatorScreen& editor = Editor();
    SectorMap& map = *editor.SectorMapForm->sectorMap;
    EXPECT_FLOAT_EQ(map.WorldToScreenConversion, 0.11f);
    map.WorldToScreenConversion = 0.5f;
    editor.SelectSector(away);
    editor.Refresh();
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(map.WorldToScreenConversion, 0.5f);
}

// Two waypoints here, one beyond the gate, as a loop: the markers are numbered, the legs that cross sectors end at the
// gate, and the fleet flies the route into the other sector.
TEST_F(PatrolEditorTest, ALoopedTwoSectorPatrolIsNumberedDrawnToTheGateAndFlown) {
    Sector& away = AddSector("Away");
    Connect(home, away);
    PlayerFaction().Intel->DiscoverAllSectors();  // and their gates, so that the way is known
    PlayerFaction().Intel->DiscoverAllWormholes();
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0})});
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(
        fleet,
        [] {
            if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                UI::GetNavigator().NavigateBackTo(*root);
        },
        true);
    driver.Wait(0.3f);
    driver.Tap("Combat");
    driver.Tap("Patrol...");
    driver.Wait(0.5f);
    PatrolOrderCreatorScreen& editor = Editor();
    driver.Tap(Vector2(560, 330));
    driver.Tap(Vector2(700, 420));
    editor.SelectSector(away);
    driver.Wait(0.3f);
    driver.Tap(Vector2(640, 380));
    ASSERT_EQ(editor.GetRoute().size(), 3u);
    EXPECT_EQ(editor.GetRoute()[2].sector, Ref(away));
    editor.PatrolOrderCreatorForm->IsLoopToggle->SetOn(true);
    EXPECT_TRUE(editor.IsLoop());
    driver.Wait(0.3f);

    // On the map of the far sector its waypoint is the third, and its legs back home end at the gate there.
    std::map<int, std::string> numbers;
    bool legsEndAtAGate = true;
    for (const Ref<SectorMapWaypointItem>& marker :
         editor.GetObject().GetComponentsInChildren<SectorMapWaypointItem>()) {
        numbers[marker->NodeIndex] = marker->Label->GetText();
        for (const auto& neighbour : {marker->PreviousNodeSectorTarget, marker->NextNodeSectorTarget}) {
            if (!neighbour || neighbour->sector == marker->Target.sector) continue;
            const std::optional<SectorTarget> end = SectorMapWaypointItem::GetGateToward(marker->Target, *neighbour);
            const auto atAGate = [&](const SectorTarget& point) {
                const auto& gates = point.sector->GetUnitsByType(UnitType::Wormhole);
                return std::ranges::any_of(gates, [&](const Ref<Unit>& g) {
                    return glm::distance(g->GetSectorPosition(), point.SectorPosition) < 1;
                });
            };
            legsEndAtAGate = legsEndAtAGate && end && end->sector == marker->Target.sector && atAGate(*end);
        }
    }
    EXPECT_EQ(numbers[2], "3");
    EXPECT_TRUE(legsEndAtAGate);

    driver.Tap("Patrol");
    driver.Wait(0.5f);
    ASSERT_TRUE(fleet.GetActiveOrder());
    EXPECT_EQ(fleet.GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::Patrol);
    EXPECT_TRUE(StepUntil([&] { return fleet.GetSector() == Ref(away); }, 600)) << fleet.GetFleetStatus();
}

}  // namespace
