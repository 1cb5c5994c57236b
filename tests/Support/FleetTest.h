#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

// A game with one sector and two factions at peace, for tests of fleets and their orders.
class FleetTest : public GameTest {
protected:
    FleetTest();

    // A row of ships in the home sector, unless another is given.
    Fleet& Launch(const std::vector<std::string>& ships, Vector3 position = {}, Ref<Faction> faction = {},
                  Ref<Sector> sector = {});
    // The faction has discovered everything that exists so far, and been through every wormhole.
    static void RevealAll(Faction& faction);
    static Unit& AddContainer(Sector& sector, const std::string& cargo, int quantity, Vector3 position);
    static CargoBayComponent& Hold(Unit& unit) { return *unit.GetCargoBayComponent(); }
    static void Watch(Sector& sector);
    // How far a fleet of more than one ship reaches for each of them, as the content sets it.
    static float PerShip();

    template <class Order>
    static Order& Enqueue(Fleet& fleet) {
        const Ref<Order> order = NewSceneObject<Order>();
        fleet.EnqueueOrder(order, false);
        return *order;
    }
    static void EnqueueMove(Fleet& fleet, Sector& sector, Vector3 position);
    template <class Running>
    static Running& Start(Fleet& fleet) {
        fleet.AssignNextOrder();
        return *fleet.GetActiveOrder().As<Running>();
    }
    std::string Status(const Fleet& fleet);

    // These give false when that many seconds of play were not enough.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);
    [[nodiscard]] bool RunOrders(Ref<Fleet> fleet, float seconds);

    Sector& home;
    Faction& us;
    Faction& them;
};

// Who watches: the home sector, no sector at all, or another sector, as in play, where every sector but the
// player's is ticked in turns with the time since its last turn.
enum class Watcher { Home, Nobody, Elsewhere };

// Runs three times, since ships fly under physics in the active sector and by straight steps elsewhere.
class WatchedOrNotTest : public FleetTest, public testing::WithParamInterface<Watcher> {
protected:
    WatchedOrNotTest() {
        if (GetParam() == Watcher::Home) Watch(home);
        if (GetParam() == Watcher::Elsewhere) Watch(AddSector("Elsewhere"));
    }
    static bool IsWatched() { return GetParam() == Watcher::Home; }
};

inline const char* WatcherName(const testing::TestParamInfo<Watcher>& run) {
    return run.param == Watcher::Home ? "Watched" : run.param == Watcher::Nobody ? "OffScreen" : "WatchedElsewhere";
}

#define RUN_WATCHED_AND_NOT(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Watcher::Home, Watcher::Nobody, Watcher::Elsewhere), WatcherName)
