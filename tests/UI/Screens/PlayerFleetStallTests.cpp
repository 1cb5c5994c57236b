#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/UniverseWorld.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Support/BootedTest.h"

namespace {

// The player's fleets of one to eight ships, given their orders as the property list gives them, in the home sector
// of a sandbox started as the game starts one, for a mining fleet's captain, among its stations, most of them beyond
// the camera's obstacle grid. A fleet that neither moves nor changes its order nor its hold for ten minutes of play
// is stuck; a change of its status alone is no progress.
class PlayerFleetStall : public BootedTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int Seed = 3;

    void SetUp() override {
        BootedTest::SetUp();
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = Seed;
        request->GameTypeInfo =
            Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/MiningFleetCaptain");
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
        SkipIntro();
        CurrentWorld().SetObjectiveState(ScenarioState::Playing);
        Unit& player = *Engine().GetPlayerUnit();
        player.GetDestructable()->IsInvulnerable = true;
        home = player.GetSector();
        // Stations a kilometre or more apart, nearest the sector's middle first.
        std::vector<Ref<Unit>> all = home->GetUnitsByType(UnitType::Station);
        std::ranges::stable_sort(all, [](const Ref<Unit>& a, const Ref<Unit>& b) {
            return Length(a->GetSectorPosition()) < Length(b->GetSectorPosition());
        });
        for (const Ref<Unit>& station : all)
            if (std::ranges::none_of(stations, [&](const Ref<Unit>& chosen) {
                    return Distance(chosen->GetSectorPosition(), station->GetSectorPosition()) < 1000;
                }))
                stations.push_back(station);
        ASSERT_GE(stations.size(), 3u);
    }

    // A fleet of the player's, spawned beside the first station, every ship of it kept whole.
    Fleet& PlayerFleet(int ships, bool miners = false) {
        const Vector3 at = stations[0]->GetSectorPosition() + Vector3(700, 0, 0);
        Faction& player = *Engine().GetLocalFaction();
        const std::vector<Ref<Unit>> units = miners ? SpawnUtils::SpawnLargeMiningUnits(player, *home, at, ships)
                                                    : SpawnUtils::SpawnSmallCombatUnits(player, *home, at, ships);
        SpawnUtils::SpawnPlayerFleetWithUnits(player, units);
        for (const Ref<Unit>& unit : units) unit->GetDestructable()->IsInvulnerable = true;
        const Ref<Fleet> fleet = OrdersHelper::FindFleetFromUnit(*units.front());
        if (!fleet || fleet->GetUnits().size() != static_cast<std::size_t>(ships))
            throw std::runtime_error("The fleet was not formed");
        return *fleet;
    }

    // Beside a station, on its far side from the sector's middle, where a player taps on the map.
    SectorTarget BesideStation(int index) const {
        const Vector3 at = stations[index]->GetSectorPosition();
        return SectorTarget::FromSectorPosition(home, at + Normalized(WithY(at, 0)) * 500.f);
    }

    struct Watch {
        Vector3 mark;
        Ref<ActiveFleetOrder> order;
        float load = 0;
        double since = 0;
        double longest = 0;  // seconds without progress
        std::string status;  // the property list's text when the longest still time began
        std::string lastStatus;
        int statusChanges = 0;
        int unloads = 0;                // times the fleet's holds were found emptier than before
        float travelled = 0;            // metres between marks
        std::optional<Vector3> doneAt;  // where the fleet stood when it first had no orders left
    };

    // Plays on, sampling the fleets every 10 s.
    std::vector<Watch> Play(const std::vector<Ref<Fleet>>& fleets, float seconds) {
        std::vector<Watch> watches(fleets.size());
        std::vector<std::string> stillSince(fleets.size());
        const auto observe = [&](bool first) {
            for (std::size_t i = 0; i < fleets.size(); ++i) {
                Watch& watch = watches[i];
                const Ref<Fleet> fleet = fleets[i];
                const Ref<Unit> leader = fleet ? fleet->GetLeaderUnit() : nullptr;
                if (!leader) continue;
                const double now = Engine().ScenarioElapsedTime;
                const std::string status = OrdersHelper::GetOrdersTextAndFleetStatus(fleet, Engine().GetLocalFaction());
                if (status != watch.lastStatus) ++watch.statusChanges;
                watch.lastStatus = status;
                if (!watch.doneAt && !fleet->HasAnyOrders()) watch.doneAt = fleet->GetSectorPosition();
                float load = 0;
                for (const Ref<Unit>& unit : fleet->GetUnits())
                    if (unit->GetCargoBayComponent()) load += unit->GetCargoBayComponent()->GetLoad();
                const Vector3 at = leader->GetObject().GetPosition();
                const bool progress = first || !fleet->GetActiveOrder() || fleet->GetActiveOrder() != watch.order ||
                                      Distance(at, watch.mark) > 100 || std::abs(load - watch.load) > 0.5f;
                if (progress) {
                    if (!first) watch.travelled += Distance(at, watch.mark);
                    if (!first && load < watch.load - 0.5f) ++watch.unloads;
                    watch.mark = at;
                    watch.order = fleet->GetActiveOrder();
                    watch.load = load;
                    watch.since = now;
                    stillSince[i] = status;
                } else if (now - watch.since > watch.longest) {
                    watch.longest = now - watch.since;
                    watch.status = stillSince[i];
                }
            }
        };
        observe(true);
        for (float played = 0; played < seconds; played += 10) {
            FastForward(10);
            observe(false);
        }
        return watches;
    }

    static void ExpectNoStall(const Watch& watch, const std::string& what) {
        EXPECT_LT(watch.longest, 600) << what << " stood still at \"" << watch.status << "\"";
    }

    Ref<Sector> home;
    std::vector<Ref<Unit>> stations;
};

// Fleets of one, two, four and eight ships, each size in a sandbox of its own, on the four orders a player gives most:
// a looping patrol of three points beside three stations, a queued move to one point and then another, explore, and
// mine. They used to stall where the leader's slot lay inside a station, and where a ship beyond the obstacle grid
// pushed against a station's hull.
TEST_P(PlayerFleetStall, PatrolsQueuedMovesExplorationAndMiningGoOn) {
    const int ships = GetParam();
    const std::string size = std::to_string(ships) + (ships == 1 ? " ship" : " ships");
    Fleet& patrol = PlayerFleet(ships);
    OrdersHelper::OrderPatrol(*NewOrderTarget::CreateFromFleets(patrol),
                              {BesideStation(0), BesideStation(1), BesideStation(2)}, true, true, false);
    Fleet& mover = PlayerFleet(ships);
    const auto moving = NewOrderTarget::CreateFromFleets(mover);
    const SectorTarget last = BesideStation(1);
    OrdersHelper::OrderMoveToSectorTarget(*moving, BesideStation(2), false);
    OrdersHelper::OrderMoveToSectorTarget(*moving, last, true);
    Fleet& explorer = PlayerFleet(ships);
    OrdersHelper::OrderExplore(*NewOrderTarget::CreateFromFleets(explorer), false);
    Fleet& miners = PlayerFleet(ships, true);
    OrdersHelper::OrderMineAsteroids(*NewOrderTarget::CreateFromFleets(miners), false, {});

    const std::vector<Watch> watches = Play({patrol, mover, explorer, miners}, 1200);
    // The figures behind the test, printed on request when measuring other seeds and sizes by hand.
    if (std::getenv("VELTRANE_STALL_FIGURES"))
        for (const auto& [i, what] :
             {std::pair{0, "on patrol"}, {1, "on queued moves"}, {2, "exploring"}, {3, "mining"}})
            std::printf("%s %s: still for at most %.0f s at \"%s\"\n", size.c_str(), what, watches[i].longest,
                        watches[i].status.c_str());
    ExpectNoStall(watches[0], size + " on patrol");
    EXPECT_GE(watches[0].statusChanges, 6) << size << " on patrol went round less than twice";
    ExpectNoStall(watches[1], size + " on queued moves");
    ASSERT_TRUE(watches[1].doneAt) << size << " on queued moves: \"" << watches[1].lastStatus << "\"";
    EXPECT_LT(Distance(*watches[1].doneAt, last.SectorPosition), 400) << size << " on queued moves";
    ExpectNoStall(watches[2], size + " exploring");
    EXPECT_GT(watches[2].travelled, 3000) << size << " exploring";
    ExpectNoStall(watches[3], size + " mining");
    EXPECT_GE(watches[3].unloads, 1) << size << " mining never sold a hold: \"" << watches[3].lastStatus << "\"";
}

INSTANTIATE_TEST_SUITE_P(Fleets, PlayerFleetStall, testing::Values(1, 2, 4, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + (info.param == 1 ? "Ship" : "Ships");
                         });

}  // namespace
