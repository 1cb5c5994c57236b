#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Support/SeededSandboxTest.h"

namespace {

// The player's fleets of one to eight ships, given their orders as the property list gives them, in the home sector
// of a seeded sandbox among its stations, most of them beyond the camera's obstacle grid. A fleet that neither moves
// nor changes its order nor its hold for ten minutes of play is stuck.
class PlayerFleetStall : public SeededSandboxTest {
protected:
    void SetUp() override {
        StartSandbox(5, "WorldGeneratorSettings: {MinNumScenes: 10, MaxNumScenes: 10}");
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
        std::string status;  // the property list's text when that began
        std::string lastStatus;
        int statusChanges = 0;
        float travelled = 0;  // metres between marks
    };

    // Waits that the orders themselves call for: a player's miner searches for a rock, or for a buyer, for as long
    // as it takes, since the player's orders never time out.
    static bool IsWaitingAsOrdered(const Fleet& fleet) {
        const Ref<ActiveFleetOrder> order = fleet.GetActiveOrder();
        if (const Ref<ActiveMineOrder> mine = order.As<ActiveMineOrder>())
            return mine->GetState() == ActiveMineOrderState::None;
        if (const Ref<ActiveSellCargoOrder> sell = order.As<ActiveSellCargoOrder>())
            return sell->GetState() == ActiveSellCargoOrderState::None;
        return false;
    }

    // Plays on, sampling the fleets every 10 s.
    std::vector<Watch> Play(const std::vector<Ref<Fleet>>& fleets, float seconds, bool excuseOrderedWaits = false) {
        std::vector<Watch> watches(fleets.size());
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
                float load = 0;
                for (const Ref<Unit>& unit : fleet->GetUnits())
                    if (unit->GetCargoBayComponent()) load += unit->GetCargoBayComponent()->GetLoad();
                const Vector3 at = leader->GetObject().GetPosition();
                const bool progress = first || !fleet->GetActiveOrder() || fleet->GetActiveOrder() != watch.order ||
                                      Distance(at, watch.mark) > 100 || std::abs(load - watch.load) > 0.5f ||
                                      (excuseOrderedWaits && IsWaitingAsOrdered(*fleet));
                if (progress) {
                    if (!first) watch.travelled += Distance(at, watch.mark);
                    watch.mark = at;
                    watch.order = fleet->GetActiveOrder();
                    watch.load = load;
                    watch.since = now;
                } else if (now - watch.since > watch.longest) {
                    if (watch.longest == 0 || now - watch.since >= 600) watch.status = status;
                    watch.longest = now - watch.since;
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
        EXPECT_LT(watch.longest, 600) << what << " stalled at \"" << watch.status << "\"";
    }

    Ref<Sector> home;
    std::vector<Ref<Unit>> stations;
};

// A looping patrol of three points beside three stations, a queued move to one point and then another, and explore,
// for fleets of one, four and eight ships. They used to stall where a straggler held the fleet point short of a
// regroup, where a regroup that timed out began again at once, where the leader's slot lay inside a station, and where
// a ship beyond the obstacle grid pushed against a station's hull.
TEST_F(PlayerFleetStall, PatrolsQueuedMovesAndExplorationGoOn) {
    for (const int ships : {1, 4, 8}) {
        const std::string size = std::to_string(ships) + " ships";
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

        const std::vector<Watch> watches = Play({patrol, mover, explorer}, 1300);
        ExpectNoStall(watches[0], size + " on patrol");
        EXPECT_GE(watches[0].statusChanges, 6) << size << " on patrol went round less than twice";
        ExpectNoStall(watches[1], size + " on queued moves");
        EXPECT_FALSE(mover.HasAnyOrders()) << size << " on queued moves: \"" << watches[1].lastStatus << "\"";
        EXPECT_LT(Distance(mover.GetSectorPosition(), last.SectorPosition), 400) << size << " on queued moves";
        ExpectNoStall(watches[2], size + " exploring");
        EXPECT_GT(watches[2].travelled, 3000) << size << " exploring";
        for (Fleet* fleet : {&patrol, &mover, &explorer}) fleet->ClearOrders();
    }
}

// Miners of one to eight ships mine and sell in turn. Looking for a rock or a buyer is waiting as the order says.
TEST_F(PlayerFleetStall, MinersMineAndSell) {
    std::vector<Ref<Fleet>> fleets;
    for (const int ships : {1, 3, 6, 8}) {
        Fleet& miners = PlayerFleet(ships, true);
        OrdersHelper::OrderMineAsteroids(*NewOrderTarget::CreateFromFleets(miners), false, {});
        fleets.push_back(miners);
    }
    const std::vector<Watch> watches = Play(fleets, 2400, true);
    for (std::size_t i = 0; i < watches.size(); ++i) {
        const std::string what = "a miner fleet of " + std::to_string(fleets[i]->GetUnits().size()) + " ships";
        ExpectNoStall(watches[i], what);
        EXPECT_GE(watches[i].statusChanges, 4) << what << " never went from mining to selling and back";
    }
}

}  // namespace
