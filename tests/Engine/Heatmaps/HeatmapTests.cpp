/*
 * Checks how heat is stored, how it bends a path, and which fleets become targets. The first two
 * tests write heat straight into a FactionHeatmap, while the last feeds launched fleets to a
 * TraderHeatmapModule and watches its target count.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Heatmaps/FactionHeatmap.h"
#include "Engine/Heatmaps/HeatmapSettings.h"
#include "Engine/Heatmaps/TraderHeatmapModule.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/Pathfinding/GridSearch.h"
#include "Support/FleetTest.h"

using Heatmaps = FleetTest;

TEST_F(Heatmaps, HeatSpreadsKeepsTheLargerValueAndCoolsUnlessItIsAStations) {
    Settings().heatmapSettings->ThreatDissipationRatePerSecond = 0.05f;
    FactionHeatmap& heatmap = *NewSceneObject<FactionHeatmap>();
    heatmap.Init();
    heatmap.UpdateHeatmap(home, {10, 10}, 1, true);
    heatmap.UpdateHeatmap(home, {10, 10}, 0.5f, true);
    heatmap.UpdateHeatmap(home, {0, 0}, 1, false);
    EXPECT_EQ(heatmap.GetHeat(home, WorldPoint{10, 10}), 1);
    // The cell is offset by 2 and 1; the larger offset counts, giving a third.
    EXPECT_FLOAT_EQ(heatmap.GetHeat(home, WorldPoint{12, 9}), 1.0f / 3);
    // Heat reaches three cells each way, but the corner source keeps only coordinates 0 to 3. The
    // squares don't overlap, so their counts add.
    EXPECT_EQ(heatmap.GetSectorCells(home).size(), 7u * 7 + 4 * 4);

    // Cooling totals 45 * 0.05 = 2.25, more than the full heat of 1, so cells written with true
    // vanish.
    FastForward(45);
    EXPECT_EQ(heatmap.GetSectorCells(home).size(), 4u * 4);
    EXPECT_EQ(heatmap.GetHeat(home, WorldPoint{0, 0}), 1);
}

TEST_F(Heatmaps, ARouteSteersRoundHeat) {
    FactionHeatmap& heatmap = *NewSceneObject<FactionHeatmap>();
    heatmap.Init();
    // The source sits midway on the straight line between the endpoints, forcing a detour.
    heatmap.UpdateHeatmapHeat(home, home.ToWorldPosition({}), 1, false);
    std::vector<WorldNavpoint> route;
    AdvPathfinder::SectorPathFind(route, heatmap, home, {-900, 0, 0}, {900, 0, 0});
    ASSERT_GE(route.size(), 18u);
    EXPECT_EQ(route.back().SectorPosition, Vector3(900, 0, 0));
    for (const WorldNavpoint& point : route) EXPECT_EQ(heatmap.GetHeat(home, point.GetTargetWorldPosition()), 0);
}

TEST_F(Heatmaps, OnlyLadenFleetsAwayFromStationsAreNotedAndTheOlderHalfIsDropped) {
    AddStation("Farm", home, them);
    TraderHeatmapModule heatmap;
    const auto consider = [&](Vector3 position, int diamonds) {
        Fleet& fleet = Launch({"HaulerA"}, position);
        Hold(*fleet.GetLeaderUnit()).AddToCargo(CargoClassNamed("Diamond"), diamonds);
        heatmap.ConsiderFleet(fleet);
        return heatmap.GetTargets().size();
    };
    EXPECT_EQ(consider({3000, 0, 0}, 1), 0u);
    EXPECT_EQ(consider({1000, 0, 0}, 100), 0u);
    // The fifth fleet would make five targets, but two are dropped, leaving three.
    for (const std::size_t expected : {1u, 2u, 3u, 4u, 3u}) EXPECT_EQ(consider({3000, 0, 0}, 100), expected);
}
