/*
 * Runs a small generated world for an hour of game time and judges from outside whether its
 * economy is alive. Every ten seconds a sample compares asteroids, cargo holds, ships and stations
 * with the sample before and adds the differences to running totals, which the test checks at the
 * end. Each sample also recounts stations and building fleets from the lists and compares them
 * with the counts the factions keep. The first sample must be taken before time passes, as it sets
 * the baseline.
 */
#include <map>
#include <set>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Log.h"
#include "Support/SeededSandboxTest.h"

namespace {

// A sandbox left alone while its player sits docked: everything that happens, happens off screen.
class LivingUniverse : public SeededSandboxTest {
protected:
    void StartSmallSandbox() {
        StartSandbox(5, "WorldGeneratorSettings: {MinNumScenes: 10, MaxNumScenes: 10}");
        SkipIntro();
        CurrentWorld().SetObjectiveState(ScenarioState::Playing);
        Unit& player = *Engine().GetPlayerUnit();
        Ref<Unit> dock;
        for (const Ref<Unit>& station : player.GetSector()->GetUnitsByType(UnitType::Station))
            if (station->IsDockable() && (!dock || Distance(station->GetSectorPosition(), player.GetSectorPosition()) <
                                                       Distance(dock->GetSectorPosition(), player.GetSectorPosition())))
                dock = station;
        ASSERT_TRUE(dock);
        ASSERT_TRUE(player.GetComponents()->TryDockInUnit(dock));
        // The player's ship stays in the world for the whole hour, so it must not be destroyed by
        // whatever happens around it.
        player.GetDestructable()->IsInvulnerable = true;
        // Records what the world began with; without it the next sample would count every original
        // ship and station as newly built.
        Sample(true);
    }

    // Once a few seconds, like somebody glancing at the map.
    void Sample(bool first = false) {
        std::map<int, int> yields;
        std::map<int, int> holds;
        for (const Ref<Sector>& sector : Engine().GetSectors()) {
            for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Asteroid)) {
                const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
                // Asteroids with a negative remaining yield are left out, so they never enter the
                // sum of mined ore.
                if (asteroid && asteroid->RemainingYield >= 0) yields[unit->GetUniqueId()] = asteroid->RemainingYield;
            }
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station))
                if (knownStations.insert(station->GetUniqueId()).second && !first) ++stationsBuilt;
            for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
                if (knownShips.insert(ship->GetUniqueId()).second && !first) ++shipsBuilt;
                if (ship->IsOwnedByPlayer() || !ship->GetCargoBayComponent()) continue;
                int load = 0;
                for (const CargoBayItem& item : ship->GetCargoBayComponent()->GetCargoItems()) load += item.Quantity;
                holds[ship->GetUniqueId()] = load;
                const auto before = shipLoads.find(ship->GetUniqueId());
                // A hold going from 10 to 25 while docked is one purchase, and from 25 to 0 one
                // sale, whatever the quantity. Changes away from a dock, such as mining, are
                // ignored, and a ship first seen now has nothing to compare with.
                if (before != shipLoads.end() && before->second != load && ship->IsDocked())
                    ++(load > before->second ? purchases : sales);
            }
        }
        for (const auto& [id, yield] : asteroidYields) {
            const auto now = yields.find(id);
            // A yield falling from 500 to 460 adds 40, and an asteroid that has vanished adds all
            // it had left. A yield that grew adds nothing instead of reducing the total.
            oreMined += now == yields.end() ? yield : std::max(0, yield - now->second);
        }
        // The new maps replace the old ones only after the comparison, and ships or asteroids that
        // are gone drop out with them.
        asteroidYields = std::move(yields);
        shipLoads = std::move(holds);
        CheckKeptCounts();
    }

    // The counts that each faction keeps of its living stations and of its fleets building one, against its lists.
    void CheckKeptCounts() {
        // Purposes are gathered over the whole world, so a faction is also checked for kinds of
        // station it does not own, where its count must be zero.
        std::set<StationPurpose> purposes;
        for (const Ref<Sector>& sector : Engine().GetSectors())
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station))
                if (station) purposes.insert(station->GetUnitClass()->stationPurpose);
        for (const Ref<Faction>& faction : Engine().GetFactions()) {
            if (!faction) continue;
            for (const StationPurpose purpose : purposes) {
                const int living = static_cast<int>(
                    std::ranges::count_if(faction->GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
                        return station && station->IsValidAndNotDestroyed() &&
                               station->GetUnitClass()->stationPurpose == purpose;
                    }));
                const int building =
                    static_cast<int>(std::ranges::count_if(faction->GetFleets(), [&](Ref<Fleet> fleet) {
                        const Ref<ActiveFleetOrder> running = fleet ? fleet->GetActiveOrder() : nullptr;
                        const Ref<BuildStationOrder> order =
                            running ? running->GetFleetOrder().As<BuildStationOrder>() : nullptr;
                        return order && order->unitClass && order->unitClass->stationPurpose == purpose;
                    }));
                // Each mismatch adds one, so a count that stays wrong is added again at every
                // sample.
                keptCountsWrong += faction->GetValidStationPurposeCount(purpose) != living;
                keptCountsWrong += faction->GetCountOfFleetsBuildingStationOfPurpose(purpose) != building;
                // Shows that the building counts were compared while fleets were really building,
                // and not merely zero against zero. A fleet seen in several samples is counted
                // each time.
                fleetsSeenBuilding += building;
            }
        }
    }

    int shipsBuilt = 0, stationsBuilt = 0, purchases = 0, sales = 0, keptCountsWrong = 0, fleetsSeenBuilding = 0;
    long long oreMined = 0;

private:
    std::set<int> knownShips, knownStations;
    std::map<int, int> asteroidYields, shipLoads;
};

TEST_F(LivingUniverse, AnHourAloneTradesMinesAndBuildsWithoutAnError) {
    StartSmallSandbox();
    // Taken after the start, so errors logged while the world was generated do not count against
    // the hour.
    const int errors = Log::GetErrorCount();
    for (int minute = 0; minute < 60; ++minute) {
        for (int tenth = 0; tenth < 6; ++tenth) {
            FastForward(10);
            Sample();
        }
    }
    EXPECT_EQ(Log::GetErrorCount(), errors);
    EXPECT_GT(purchases, 20);
    EXPECT_GT(sales, 20);
    EXPECT_GT(oreMined, 1000);
    EXPECT_GT(shipsBuilt, 0);
    EXPECT_GT(stationsBuilt, 0);
    EXPECT_EQ(keptCountsWrong, 0);
    EXPECT_GT(fleetsSeenBuilding, 0);
}

}  // namespace
