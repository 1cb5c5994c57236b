#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "Common/Fleets/FleetState.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/AIGroupMinMoveSpeedCalculator.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/NpcPathfinding/NpcPathfinder.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/Pathfinding/GridSearch.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Support/ExpectedError.h"
#include "Support/FleetTest.h"

using FleetTravel = WatchedOrNotTest;
RUN_WATCHED_AND_NOT(FleetTravel);

TEST_P(FleetTravel, MixedShipsKeepFormationAtTheSlowestPaceAndStopFacingOneWay) {
    Fleet& fleet = Launch({"HornetA", "RaptorA", "HaulerA", "OrionA"}, {-1000, 0, -1000});
    const float slowest = AIGroupMinMoveSpeedCalculator::Calculate(fleet);
    const Vector3 goal{1200, 0, 1000};
    EnqueueMove(fleet, home, goal);

    float fastestPace = 0;
    float worstLag = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            fastestPace = std::max(fastestPace, fleet.GetActualMovementPerSecond());
            worstLag = std::max(worstLag, fleet.CalculateMaxPilotDistFromNavpoint(fleet.GetNavTarget()));
            return !fleet.HasAnyOrders();
        },
        240));
    EXPECT_GT(fastestPace, slowest * 0.3f);
    EXPECT_LT(fastestPace, slowest * 1.01f);
    EXPECT_LT(worstLag, 350);

    FastForward(30);
    EXPECT_NEAR(Distance(fleet.GetSectorPosition(), goal), 4 * PerShip(), 10);
    EXPECT_LT(fleet.CalculateMaxPilotDistFromNavpoint(fleet.GetNavTarget()), 60);
    for (const Ref<Unit>& ship : fleet.GetUnits()) {
        EXPECT_LT(ship->GetSpeed(), 2) << ship->ToString();
        EXPECT_LT(Angle(ship->GetObject().GetForward(), fleet.GetObject().GetForward()), 24) << ship->ToString();
    }
}

TEST_P(FleetTravel, EveryShipPassesTwoWormholes) {
    Sector& middle = AddSector("Middle");
    Sector& far = AddSector("Far");
    const Wormhole& gate = Connect(home, middle);
    Connect(middle, far);
    Fleet& fleet = Launch({"HornetA", "RaptorA", "DrakeA"}, gate.GetUnit()->GetSectorPosition() * 0.6f);
    RevealAll(us);
    Enqueue<MoveToSectorOrder>(fleet).TargetSector = far;

    // The watcher follows the fleet into the second sector.
    ASSERT_TRUE(RunUntil([&] { return fleet.AllUnitsInSector(middle); }, 200));
    if (IsWatched()) Watch(middle);
    ASSERT_TRUE(RunOrders(fleet, 500));
    EXPECT_TRUE(fleet.AllUnitsInSector(far));
    EXPECT_EQ(fleet.GetPilotCount(), 3);
    EXPECT_EQ(us.GetFleets().size(), 1u);
}

TEST_P(FleetTravel, AnOrderedWormholeIsEnteredWithoutBeingKnown) {
    Sector& beyond = AddSector("Beyond");
    Wormhole& gate = Connect(home, beyond);
    Fleet& fleet = Launch({"HornetA", "HornetA"}, gate.GetUnit()->GetSectorPosition() * 0.5f);
    Enqueue<EnterWormholeOrder>(fleet).TargetWormhole = gate;

    ASSERT_TRUE(RunOrders(fleet, 200));
    ASSERT_TRUE(RunUntil([&] { return fleet.AllUnitsInSector(beyond); }, 60));
    EXPECT_TRUE(us.Intel->HasWormholeBeenEntered(gate));
}

TEST_P(FleetTravel, AStrayShipFormsAFleetFliesBackAndMerges) {
    Sector& elsewhere = AddSector("Elsewhere");
    Wormhole& gate = Connect(home, elsewhere);
    Fleet& fleet = Launch({"OrionA", "HornetA"}, gate.GetUnit()->GetSectorPosition() * 0.6f);
    RevealAll(us);
    Unit& stray = *fleet.GetUnits().front();
    stray.EnterWormhole(gate);

    ASSERT_TRUE(RunUntil([&] { return fleet.GetPilotCount() == 1; }, 10));
    const Ref<Fleet> stragglers = UnitExtensions::GetFleet(stray);
    EXPECT_TRUE(FleetExtensions::HasOrderToJoinFleet(*stragglers));
    ASSERT_TRUE(RunUntil([&] { return !stragglers; }, 300));
    EXPECT_TRUE(fleet.ContainsUnit(stray));
    EXPECT_TRUE(fleet.AllUnitsInSector(home));
}

TEST_P(FleetTravel, MoveWaitDockAndUndockRunInQueueOrder) {
    Unit& station = AddStation("Farm", home, them, {0, 0, 1500});
    Fleet& fleet = Launch({"HornetA", "RaptorA"});
    EnqueueMove(fleet, home, {1000, 0, 500});
    Enqueue<WaitOrder>(fleet).WaitTime = 10;
    Enqueue<DockOrder>(fleet).TargetDock = station;
    Enqueue<UndockOrder>(fleet);

    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Moving"; }, 20));
    ASSERT_TRUE(RunUntil([&] { return fleet.GetActiveOrder().Is<ActiveWaitOrder>(); }, 60));
    const float waitBegan = Time::Now();
    EXPECT_EQ(Status(fleet), "");
    ASSERT_TRUE(RunUntil([&] { return fleet.GetActiveOrder().Is<ActiveDockOrder>(); }, 20));
    EXPECT_GE(Time::Now() - waitBegan, 9.9f);
    ASSERT_TRUE(RunUntil([&] { return fleet.AllUnitsAtDock(station); }, 120));
    ASSERT_TRUE(RunOrders(fleet, 30));
    EXPECT_TRUE(fleet.AreAllShipsUndocked());
}

TEST_P(FleetTravel, ReturningToBaseDocksOnlyWhenTheFleetPrefersTo) {
    Unit& base = AddStation("Farm", home, us, {0, 0, 1200});
    Fleet& fleet = Launch({"HornetA"});
    fleet.SetHomeBaseToUnit(base);
    Enqueue<ReturnToBaseOrder>(fleet);
    ASSERT_TRUE(RunOrders(fleet, 90));
    EXPECT_FALSE(fleet.IsAnyShipDocked());
    EXPECT_LT(Distance(fleet.GetLeaderUnit()->GetSectorPosition(), base.GetSectorPosition()), 250);

    fleet.Settings->PreferToDock = DockedPreference::Dock;
    Enqueue<ReturnToBaseOrder>(fleet);
    ASSERT_TRUE(RunOrders(fleet, 60));
    EXPECT_TRUE(fleet.AllUnitsAtDock(base));
}

// A fleet reaches a point within its own radius of it (40 m a ship), so patrol nodes not much farther apart than
// twice that are both within reach of the gap between them, or of a step into it. The fleet must still fly from one
// node to the next, not stand in the gap turning from one to the other: over every minute its point moves well away
// from where the minute found it.
TEST_P(FleetTravel, APatrolFliesOnBetweenNodesThatLieWithinTheFleetsReach) {
    struct Case {
        const char* name;
        int ships;
        bool loop;
        std::vector<Vector3> nodes;
    };
    const std::vector<Case> cases{
        {"five ships, two nodes 409 m apart", 5, false, {{-1502, 0, 1495}, {-1765, 0, 1182}}},
        {"eight ships, three waypoints 150 m apart", 8, true, {{600, 0, 0}, {750, 0, 0}, {675, 0, 130}}},
    };
    for (const Case& patrolCase : cases) {
        SCOPED_TRACE(patrolCase.name);
        Fleet& fleet = Launch(std::vector<std::string>(patrolCase.ships, "HornetA"),
                              patrolCase.nodes.front() + Vector3{-150, 0, 100});
        PatrolOrder& order = Enqueue<PatrolOrder>(fleet);
        for (const Vector3 node : patrolCase.nodes) order.Nodes.push_back({home, node});
        order.IsLoop = patrolCase.loop;
        order.IsLooping = true;
        const Ref<ActivePatrolOrder> patrol = Start<ActivePatrolOrder>(fleet);
        FastForward(60);
        ASSERT_TRUE(patrol);

        std::vector<int> timesReached(patrolCase.nodes.size());
        int flownTo = patrol->NodeIndex;
        float minuteBegan = Time::Now();
        Vector3 minuteStart = fleet.GetSectorPosition();
        float farthestThisMinute = 0;
        float leastInAMinute = std::numeric_limits<float>::max();
        const bool ended = RunUntil(
            [&] {
                if (!patrol) return true;
                if (patrol->NodeIndex != flownTo) ++timesReached[std::exchange(flownTo, patrol->NodeIndex)];
                farthestThisMinute = std::max(farthestThisMinute, Distance(minuteStart, fleet.GetSectorPosition()));
                if (Time::Now() - minuteBegan >= 60) {
                    leastInAMinute = std::min(leastInAMinute, farthestThisMinute);
                    minuteBegan = Time::Now();
                    minuteStart = fleet.GetSectorPosition();
                    farthestThisMinute = 0;
                }
                return false;
            },
            600);
        ASSERT_FALSE(ended) << "the patrol ended";
        EXPECT_GT(leastInAMinute, 10);
        for (size_t node = 0; node < timesReached.size(); ++node)
            EXPECT_GE(timesReached[node], 3) << "node " << node + 1;
    }
}

using FleetRoutes = FleetTest;

// Notes every unit that its ship runs into.
class CrashRecorder : public Component {
    COMPONENT(CrashRecorder, Component)

public:
    std::vector<Ref<Unit>> Struck;

protected:
    void OnCollision(const Collision& collision) override {
        Struck.push_back(collision.Other ? collision.Other->GetObject().GetComponentInParent<Unit>() : nullptr);
    }
};
DESCRIBE(CrashRecorder) {}

namespace {

// Puts a recorder on every ship of the fleet.
std::vector<Ref<CrashRecorder>> RecordCrashes(const Fleet& fleet) {
    std::vector<Ref<CrashRecorder>> crashes;
    for (const Ref<Unit>& ship : fleet.GetUnits()) crashes.push_back(ship->GetObject().AddComponent<CrashRecorder>());
    return crashes;
}

// How many times the recorded ships ran into a ship of the fleet (a contact between two recorded ships counts twice).
int CountCrashesInto(const std::vector<Ref<CrashRecorder>>& crashes, const Fleet& fleet) {
    int count = 0;
    for (const Ref<CrashRecorder>& crash : crashes)
        count += static_cast<int>(
            std::ranges::count_if(crash->Struck, [&](const Ref<Unit>& unit) { return fleet.ContainsUnit(unit); }));
    return count;
}

// Turns every ship of the fleet to face along the course, as a fleet that has just set off on it.
void TurnShipsAlong(const Fleet& fleet, Vector3 course) {
    for (const Ref<Unit>& ship : fleet.GetUnits()) ship->GetObject().SetRotation(LookRotation(course));
}

// A fleet set down in its formation at its slots, facing along its course, as one that has just set off on it.
Fleet& SetInFormation(Fleet& fleet, std::shared_ptr<FleetFormation> formation, Vector3 course) {
    fleet.SetFleetFormation(std::move(formation));
    fleet.Settings->FormationTightness = 1;
    fleet.SetFormationPositions();
    fleet.SetLeader(*fleet.GetNpcPilots().front());
    fleet.GetLeaderUnit()->GetObject().SetRotation(LookRotation(course));
    fleet.SetPositionToLeaderShipPosition();
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
        pilot->GetCurrentUnit()->GetObject().SetLocalPosition(fleet.GetPilotFleetFormationSectorPosition(*pilot));
        pilot->GetCurrentUnit()->GetObject().SetRotation(fleet.GetObject().GetRotation());
    }
    return fleet;
}

// The longest that a ship stays against a hull without a break, sampled once a frame: a touch costs a ship nothing,
// but one held against a hull for seconds, pushed into it or sliding along it, is plainly stuck to it.
class TouchClock {
public:
    TouchClock(const Unit& ship, const Unit& hull) : ship(ship), hull(hull) {}
    void Sample() {
        const float now = Time::Now();
        const Vector3 at = ship->GetObject().GetPosition();
        const bool touching = Distance(hull->CollisionCollider->ClosestPoint(at), at) < ship->Radius + TouchMargin;
        if (!touching) since.reset();
        if (touching && !since) since = now;
        if (since) longest = std::max(longest, now - *since);
    }
    float GetLongest() const { return longest; }

private:
    static constexpr float TouchMargin = 0.3f;  // m between the hulls
    Ref<Unit> ship;
    Ref<Unit> hull;
    std::optional<float> since;
    float longest = 0;
};

}  // namespace

// A patrol between two nodes turns back at each, and its formation turns with the fleet point. Turned at once, the
// formation would be mirrored through the point, each ship's slot leaping to the far side and every ship crossing the
// others' ways to reach it (five ships of one echelon, as the faction AI sends them out, touched each other hundreds
// of times in five minutes). It turns as one body instead: between two frames no slot moves farther than twice the
// fleet point's step, so no ship's new slot lies across the fleet from it.
TEST_F(FleetRoutes, APatrolTurningBackAtItsLastNodeTurnsItsFormationAsOneBody) {
    Watch(home);
    const std::vector<Vector3> nodes{{-500, 0, -200}, {500, 0, 200}};
    Fleet& fleet = Launch({"FlyerA", "FlyerA", "AresX", "ThunderX", "AresX"}, nodes.front());
    fleet.SetFleetFormation(Engine().GetFleetFormationById(3));  // the echelon
    fleet.SetFormationPositions();
    PatrolOrder& order = Enqueue<PatrolOrder>(fleet);
    for (const Vector3 node : nodes) order.Nodes.push_back({home, node});
    order.IsLooping = true;
    const Ref<ActivePatrolOrder> patrol = Start<ActivePatrolOrder>(fleet);

    const auto slots = [&] {
        std::vector<Vector3> positions;
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
            positions.push_back(fleet.GetPilotFleetFormationSectorPosition(*pilot));
        return positions;
    };
    std::vector<Vector3> lastSlots = slots();
    Vector3 lastPoint = fleet.GetSectorPosition();
    float worstExcess = 0;  // how much farther than twice the fleet point's step a slot moved in one frame
    int turns = 0;
    int flownTo = patrol->NodeIndex;
    (void)RunUntil(
        [&] {
            if (!patrol) return true;
            if (patrol->NodeIndex != std::exchange(flownTo, patrol->NodeIndex)) ++turns;
            const std::vector<Vector3> now = slots();
            const float step = Distance(lastPoint, fleet.GetSectorPosition());
            for (std::size_t i = 0; i < now.size(); ++i)
                worstExcess = std::max(worstExcess, Distance(lastSlots[i], now[i]) - 2 * step);
            lastSlots = now;
            lastPoint = fleet.GetSectorPosition();
            return turns >= 5;
        },
        400);
    ASSERT_TRUE(patrol);
    EXPECT_GE(turns, 5);
    EXPECT_LT(worstExcess, 0.1f);
}

// A tight formation draws its slots in, but two heavy ships' slots a unit apart would then lie closer than their
// hulls are wide: at the faction AI's tightness the two battleships of a box flew side by side 51 m apart with hulls of
// 30 m, grinding along each other for as long as the fleet flew. However tight the formation, no two slots lie closer
// than the two ships need, and the fleet crosses open space in formation without its ships touching. (In a column at
// the tightest, a heavy ship gathering speed behind another closes on it by the difference of their stopping
// distances, by which the arrival law holds each ship behind its slot, and can touch it once as they set out: that
// case is held to its slots only.)
TEST_F(FleetRoutes, ATightFormationKeepsItsHeavyShipsSlotsApartAndTheyFlyWithoutTouching) {
    Watch(home);
    for (const int style : {4, 1, 2, 3}) {  // the box, the line, the column and the echelon
        for (const float tightness : {0.9f, 1.f}) {
            SCOPED_TRACE(Format("formation {0} at tightness {1}", style, tightness));
            const Vector3 start{-1200, 0, -600}, goal{1200, 0, 900};
            Fleet& fleet = Launch({"OverlordX", "FlyerA", "OverlordA", "FlyerA"}, start);
            fleet.SetFleetFormation(Engine().GetFleetFormationById(style));
            fleet.Settings->FormationTightness = tightness;
            fleet.SetFormationPositions();
            // In formation and facing the goal, as a fleet that has formed up before it sets out.
            fleet.SetLeader(*fleet.GetNpcPilots().front());
            fleet.GetLeaderUnit()->GetObject().SetLocalPosition(start);
            fleet.GetLeaderUnit()->GetObject().SetRotation(LookRotation(goal - start));
            fleet.SetPositionToLeaderShipPosition();
            const std::vector<Ref<NpcPilot>> pilots = fleet.GetNpcPilots();
            for (const Ref<NpcPilot>& pilot : pilots) {
                pilot->GetCurrentUnit()->GetObject().SetLocalPosition(
                    fleet.GetPilotFleetFormationSectorPosition(*pilot));
                pilot->GetCurrentUnit()->GetObject().SetRotation(fleet.GetObject().GetRotation());
            }
            for (std::size_t a = 0; a < pilots.size(); ++a)
                for (std::size_t b = a + 1; b < pilots.size(); ++b)
                    EXPECT_GT(Distance(fleet.GetPilotFleetFormationSectorPosition(*pilots[a]),
                                       fleet.GetPilotFleetFormationSectorPosition(*pilots[b])),
                              pilots[a]->GetCurrentUnit()->Radius + pilots[b]->GetCurrentUnit()->Radius)
                        << pilots[a]->GetCurrentUnit()->ToString() << " and "
                        << pilots[b]->GetCurrentUnit()->ToString();

            const std::vector<Ref<CrashRecorder>> crashes = RecordCrashes(fleet);
            EnqueueMove(fleet, home, goal);
            EXPECT_TRUE(RunOrders(fleet, 300));
            const int touches = CountCrashesInto(crashes, fleet);
            if (style != 2 || tightness < 1) {
                EXPECT_EQ(touches, 0);
            }
            fleet.DestroyPilotsAndShips();
        }
    }
}

// Through a gate every ship of a fleet flew onto the gate's middle, so a formation drew together on the way in: two
// freighters side by side ground along each other for the last 250 m, and here three of them came within 15 m of each
// other where their hulls need 28. Each ship now flies to its own slot laid onto the gate, and from ahead of the gate
// or from its side the ships keep the room their hulls need all the way in.
TEST_F(FleetRoutes, AFleetGoesThroughAGateWithItsShipsClearOfEachOther) {
    Watch(home);
    Sector& next = AddSector("Next");
    const Wormhole& gate = Connect(home, next);
    RevealAll(us);
    const Vector3 middle = gate.GetUnit()->GetSectorPosition();
    const Vector3 ahead = gate.GetUnit()->GetObject().GetForward();
    const Vector3 side = gate.GetUnit()->GetObject().GetRight();
    const std::vector<std::vector<std::string>> fleets = {
        {"HaulerX", "HaulerX"}, {"HaulerX", "HaulerX", "HaulerX"}, {"OverlordX", "FlyerA", "OverlordA", "FlyerA"}};
    for (const std::vector<std::string>& ships : fleets) {
        for (const Vector3 from :
             {ahead, Normalized(ahead + side), Normalized(ahead - side * 2.f), Normalized(ahead * 0.2f - side)}) {
            SCOPED_TRACE(Format("{0} ships from ({1}, {2})", ships.size(), from.x, from.z));
            // Formed up and facing the gate, as a fleet flies up to it.
            const Vector3 start = middle + from * 1500.f;
            Fleet& fleet = Launch(ships, start);
            fleet.Settings->FormationTightness = 1;
            fleet.SetFormationPositions();
            fleet.SetLeader(*fleet.GetNpcPilots().front());
            fleet.GetLeaderUnit()->GetObject().SetRotation(LookRotation(middle - start));
            fleet.SetPositionToLeaderShipPosition();
            for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
                pilot->GetCurrentUnit()->GetObject().SetLocalPosition(
                    fleet.GetPilotFleetFormationSectorPosition(*pilot));
                pilot->GetCurrentUnit()->GetObject().SetRotation(fleet.GetObject().GetRotation());
            }
            EnqueueMove(fleet, next, {0, 0, 300});
            // How near two ships on this side of the gate came to touching, with their hulls' room taken off.
            float leastRoom = std::numeric_limits<float>::max();
            const std::vector<Ref<Unit>> units = fleet.GetUnits();
            ASSERT_TRUE(RunUntil(
                [&] {
                    for (std::size_t a = 0; a < units.size(); ++a)
                        for (std::size_t b = a + 1; b < units.size(); ++b)
                            if (units[a]->GetSector() == home && units[b]->GetSector() == home)
                                leastRoom = std::min(
                                    leastRoom, Distance(units[a]->GetSectorPosition(), units[b]->GetSectorPosition()) -
                                                   units[a]->Radius - units[b]->Radius);
                    return fleet.AllUnitsInSector(next);
                },
                300));
            EXPECT_GT(leastRoom, 0);
            fleet.DestroyPilotsAndShips();
        }
    }
}

// A fleet's ships take no account of each other while the fleet moves, since they fly along together; but a big ship
// sits still while it turns in place, or waits at its slot while the others come up, and a mate whose way to its slot
// lies through it flew straight on into it. Here a fleet waits for a small ship, which begins beyond a heavy one that
// is at rest at its slot, or turning on the spot to face about. The small ship goes round it and stops by its own slot,
// as near as the grid's cells round the heavy ship let it come.
TEST_F(FleetRoutes, AShipGoesRoundAMateThatSitsStillInItsWay) {
    Watch(home);
    for (const bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "the heavy ship turning on the spot" : "the heavy ship at rest");
        Fleet& fleet = Launch({"OverlordX", "FlyerA"});
        Ref<NpcPilot> heavyPilot = fleet.GetNpcPilots().front(), wingPilot = fleet.GetNpcPilots().back();
        if (heavyPilot->GetCurrentUnit()->Radius < wingPilot->GetCurrentUnit()->Radius)
            std::swap(heavyPilot, wingPilot);
        Unit& heavy = *heavyPilot->GetCurrentUnit();
        Unit& wing = *wingPilot->GetCurrentUnit();
        const Vector3 heavySlot = fleet.GetPilotFleetFormationSectorPosition(*heavyPilot);
        const Vector3 slot = fleet.GetPilotFleetFormationSectorPosition(*wingPilot);
        const Vector3 across = Normalized(WithY(heavySlot - slot, 0));
        heavy.GetObject().SetLocalPosition(heavySlot);
        heavy.GetObject().SetRotation(turning ? LookRotation(-fleet.GetObject().GetForward())
                                              : fleet.GetObject().GetRotation());
        wing.GetObject().SetLocalPosition(heavySlot + across * (heavy.Radius + 120));
        wing.GetObject().SetRotation(LookRotation(-across));
        const Ref<CrashRecorder> crashes = wing.GetObject().AddComponent<CrashRecorder>();
        FastForward(0.1f);  // the ships take their places in the physics, and then on the grid
        Engine().npcPathfindingController->Rebuild();
        ASSERT_GE(fleet.GetMoveSpeed(), 5) << "the fleet counts as under way";

        FastForward(60);
        EXPECT_LT(Distance(wing.GetSectorPosition(), slot), 100) << "by its slot, or as near as the grid lets it come";
        EXPECT_LT(wing.GetSpeed(), 1);
        EXPECT_EQ(std::ranges::count(crashes->Struck, Ref<Unit>(heavy)), 0);
        fleet.DestroyPilotsAndShips();
    }
}

// Ships of every size fly a move whose straight way lies through a station, from afar and from right in front of it,
// facing it, with the camera above the station or well off to the side, where the ships still collide. The fleet
// point flies on through the station and carries each ship's slot inside; the ship goes round without touching the
// station and reaches its goal.
TEST_F(FleetRoutes, AShipFliesRoundAStationInItsWayWithoutTouchingIt) {
    // However the grid's middle snaps to its cells, it reaches every ship that collides.
    const NpcPathfindingController& grid = *Engine().npcPathfindingController;
    EXPECT_GE(grid.CellSize * (grid.CellsAcross / 2 - 1),
              GameSettings::Current().performanceSettings->DisableCollidersInActiveSectorUpperDistance);

    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    for (const float cameraX : {0.f, 1500.f}) {
        Engine().MoveCamera(home.ToWorldPosition({cameraX, 100, 0}));
        for (const float start : {-900.f, -station.Radius - 60}) {
            for (const char* shipName : {"HornetA", "HaulerA", "OrionA", "OverlordX"}) {
                SCOPED_TRACE(Format("{0} from {1} m, the camera {2} m aside", shipName, -start, cameraX));
                Fleet& fleet = Launch({shipName}, {5, 0, start});
                const Unit& ship = *fleet.GetLeaderUnit();
                const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
                EnqueueMove(fleet, home, {0, 0, 900});
                EXPECT_TRUE(RunOrders(fleet, 200));
                EXPECT_EQ(std::ranges::count(crashes->Struck, station.GetObject().GetComponent<Unit>()), 0);
                EXPECT_GT(ship.GetSectorPosition().z, 750);
                fleet.DestroyPilotsAndShips();
            }
        }
    }
}

// A ship looks for a way round a station only once the station lies within its probe ahead (80 m) or across its
// straight way to its slot, and not along the fleet's course beyond the slot; and the way ends at its navpoint, or
// where the navpoint lies inside the station, beside it, not on beyond.
TEST_F(FleetRoutes, AShipLooksForAWayRoundOnlyWhatLiesAheadOfItOrBetweenItAndItsSlot) {
    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    for (const char* shipName : {"HornetA", "OverlordX"}) {
        SCOPED_TRACE(shipName);
        Fleet& fleet = Launch({shipName}, {5, 0, -900});
        const Unit& ship = *fleet.GetLeaderUnit();
        const NpcPilot& pilot = *fleet.GetLeader();
        EnqueueMove(fleet, home, {0, 0, 900});
        std::optional<float> firstWayRound;  // the ship's distance from the station's bounds when it first took one
        float reach = 0;
        float farthestEnd = 0;  // of a way's end from the navpoint
        float lastSearch = pilot.GetLastPathfindTime();
        EXPECT_TRUE(RunUntil(
            [&] {
                const float search = std::exchange(lastSearch, pilot.GetLastPathfindTime());
                if (search == lastSearch || pilot.GetPathfindWaypoints().empty()) return !fleet.HasAnyOrders();
                const Vector3 navpoint = pilot.GetNavpoint().SectorPosition;
                farthestEnd = std::max(farthestEnd, Distance(pilot.GetPathfindWaypoints().back(), navpoint));
                if (!firstWayRound) {
                    firstWayRound = Length(ship.GetSectorPosition()) - station.Radius;
                    reach = std::max(80.f, Distance(ship.GetSectorPosition(), navpoint)) + ship.Radius;
                }
                return !fleet.HasAnyOrders();
            },
            200));
        ASSERT_TRUE(firstWayRound);
        EXPECT_LE(*firstWayRound, reach);
        EXPECT_LT(farthestEnd, 2 * station.Radius);
        fleet.DestroyPilotsAndShips();
    }
}

// A way round is sought again once it is eight seconds old, whatever the ship is doing: here a heavy ship that begins
// at rest before a station, facing away from its goal, and turns on the spot toward the way's first point.
TEST_F(FleetRoutes, AWayRoundIsSoughtAgainOnceItIsEightSecondsOld) {
    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    Fleet& fleet = Launch({"OverlordX"}, {0, 0, -station.Radius - 60});
    const Unit& ship = *fleet.GetLeaderUnit();
    ship.GetObject().SetRotation(LookRotation({0, 0, -1}));
    const NpcPilot& pilot = *fleet.GetLeader();
    EnqueueMove(fleet, home, {0, 0, 900});
    float oldest = 0;
    float slowest = MaxFloat;  // while the way was more than four seconds old
    EXPECT_TRUE(RunUntil(
        [&] {
            if (pilot.IsPathfindingToNavpoint() && !pilot.GetPathfindWaypoints().empty()) {
                const float age = Time::Now() - pilot.GetLastPathfindTime();
                oldest = std::max(oldest, age);
                if (age > 4) slowest = std::min(slowest, ship.GetSpeed());
            }
            return !fleet.HasAnyOrders();
        },
        200));
    EXPECT_LT(slowest, 5);  // the ship did turn on the spot on its way
    EXPECT_LE(oldest, 8.1f);
}

// The fleet point flies straight on, and may carry a ship's slot inside a station, where the ship can never be. The
// ship still tells its fleet how far it lags behind, as every ship does at every frame: behind the nearest place to
// the slot that it can reach, or, where the pilots seek no way round anything (the god mode's options can turn that
// off), behind the slot itself, inside the station.
TEST_F(FleetRoutes, AShipWhoseSlotLiesInsideAStationReportsItsLag) {
    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    const NpcPathfindingController& grid = *Engine().npcPathfindingController;
    for (const bool pathfinding : {true, false}) {
        SCOPED_TRACE(pathfinding ? "seeking a way round" : "seeking no way round");
        Settings().debugSettings->NpcPathfindingEnabled = pathfinding;
        Fleet& fleet = Launch({"HornetA"}, {0, 0, -900});
        const Unit& ship = *fleet.GetLeaderUnit();
        const NpcPilot& pilot = *fleet.GetLeader();
        EnqueueMove(fleet, home, {0, 0, 900});
        ASSERT_TRUE(RunUntil([&] { return Length(fleet.GetSectorPosition()) < station.Radius / 2; }, 60));

        int inside = 0;
        int reported = 0;
        int navpointInside = 0;
        static_cast<void>(RunUntil(
            [&] {
                if (Length(fleet.GetSectorPosition()) > station.Radius / 2) return true;
                ++inside;
                const Vector3 navpoint = pilot.GetNavpoint().SectorPosition;
                if (!grid.IsCellPassable(grid.GetCellIndicesFromSectorPosition(navpoint))) ++navpointInside;
                if (const auto lag = fleet.GetNavTarget().MaxPilotDistFromNavpoint) {
                    ++reported;
                    // The largest reported since the last update, so no less than now, and at most a second's
                    // flight more.
                    const float now = Distance(ship.GetSectorPosition(), navpoint);
                    EXPECT_GE(*lag, now - 5);
                    EXPECT_LE(*lag, now + ship.GetComponents()->GetCurrentMaxSpeed() + 5);
                }
                return false;
            },
            2));
        // The fleet takes the lag in at each update of its speed, once a second.
        EXPECT_GE(inside, 10);
        EXPECT_GE(reported, inside - 4);
        if (!pathfinding) {
            EXPECT_EQ(navpointInside, inside) << "nothing moves the slot out of the station";
        }
        fleet.DestroyPilotsAndShips();
    }
}

// A slot inside a station moves to the free cell nearest it. The first free cell the walk round it came to lay as often
// along the hull or round it as beside the slot, whatever side the ship came from: a ship sent to a place just inside a
// headquarters' hull stopped 150 to 160 m from it, where it stops at the hull beside it.
TEST_F(FleetRoutes, AShipSentToAPlaceJustInsideAStationStopsAtTheHullBesideIt) {
    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    for (const float side : {0.f, 90.f}) {
        SCOPED_TRACE(Format("from {0} degrees round the station", side));
        const Vector3 toShip = Euler({0, side, 0}) * Vector3{0, 0, 1};
        Fleet& fleet = Launch({"HornetA"}, toShip * (station.Radius + 500));
        const Vector3 goal = toShip * (station.Radius * 0.85f);
        EnqueueMove(fleet, home, goal);
        (void)RunUntil([] { return false; }, 60);
        EXPECT_LT(Distance(fleet.GetLeaderUnit()->GetSectorPosition(), goal), 80);
        fleet.DestroyPilotsAndShips();
        FastForward(1);
    }
}

// A fleet whose straight way lies through a station: the fleet point flies through it while the ships go round, and
// they lag behind it most while it is inside. Slowed to a stop by that lag, or regrouping there, the point would
// wait inside with slots no ship can reach, and the ships would grind along the hull as long as it waited (a patrol
// of four stopped beside a headquarters this way and touched it dozens of times). It keeps its pace while a slot lies
// inside, so it is through in the time it takes to cross, and the ships close up beyond.
TEST_F(FleetRoutes, AFleetPointCrossingAStationDoesNotStopInsideItForItsShips) {
    Watch(home);
    const Unit& station = AddStation("SectorHQ", home, us);
    Fleet& fleet = Launch({"OverlordX", "OverlordA", "FlyerA", "FlyerA"}, {30, 0, -700});
    EnqueueMove(fleet, home, {-30, 0, 900});

    const auto isInside = [&] { return Length(WithY(fleet.GetSectorPosition(), 0)) < station.Radius; };
    float inside = 0;
    bool regroupedInside = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (isInside()) inside += Time::Delta();
            regroupedInside |= isInside() && fleet.GetCurState() == FleetState::Regrouping;
            return !fleet.HasAnyOrders();
        },
        300));
    EXPECT_FALSE(regroupedInside);
    EXPECT_LT(inside, 2 * station.Radius / fleet.GetCachedMinMoveSpeed() + 2) << "seconds inside";
}

// A ship pressed against a small platform, facing it, carries the start of its way inside it. The way begins on the
// ship's side of the platform, whichever side that is, and its first leg takes the ship along the platform rather than
// into it: the walk to the nearest free cell always took the same side, and begun on the far side, the way led the ship
// into the platform, and the next way, sought from the same place, did so again.
TEST_F(FleetRoutes, AWayFromInsideAnObstacleBeginsOnTheShipsSideOfIt) {
    Watch(home);
    const Unit& platform = AddStation("LaserIII", home, us);
    NpcPathfindingController& grid = *Engine().npcPathfindingController;
    for (const Vector3 toShip : {Vector3{-1, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{0, 0, 1},
                                 Normalized(Vector3{1, 0, -1}), Normalized(Vector3{-1, 0, 1})}) {
        SCOPED_TRACE(Format("{0}", toShip));
        Fleet& fleet = Launch({"HaulerA"}, {0, 0, -900});
        Unit& ship = *fleet.GetLeaderUnit();
        ship.GetObject().SetLocalPosition(toShip * (platform.Radius + ship.Radius + 1));
        FastForward(0.1f);  // the platform and the ship take their places in the physics
        grid.Rebuild();
        const std::vector<Vector3> way =
            NpcPathfinder(grid, ship, fleet).GetPathSectorPositions({}, -toShip * 600.f, -toShip);
        ASSERT_FALSE(way.empty());
        const Vector3 from = ship.GetSectorPosition();
        const Vector3 leg = WithY(way.front() - from, 0);
        const float along = Clamp(Dot(WithY(-from, 0), leg) / Dot(leg, leg), 0.f, 1.f);
        EXPECT_GT(Length(WithY(from + leg * along, 0)), Length(from) - 3) << "the first leg's nearest to the platform";
        fleet.DestroyPilotsAndShips();
    }
}

// Small ships sent past a small platform on a way round it come out of the way's first turn sliding into the platform,
// their noses coming round toward a waypoint across it. Neither sweep ahead sees a collider that the ship touches where
// the sweep begins, so a ship against the hull took its way to be clear and thrust on along it, grinding against it
// half a dozen times or more in a few seconds; it now gives no thrust until its nose points clear of the hull.
TEST_F(FleetRoutes, AShipThatSlidesIntoAPlatformOnAWayRoundDoesNotGrindAlongIt) {
    Watch(home);
    const Unit& platform = AddStation("LaserIII", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    struct Case {
        const char* ship;
        float bearing;  // degrees, of the ship's way in
        float start;    // m short of the platform
        Vector3 goal;   // beyond it, in the frame of the way in
    };
    for (const Case& c : {Case{"HornetA", 30, 150, {-32, 0, 200}}, Case{"HornetX", 30, 150, {-32, 0, 200}},
                          Case{"HornetX", 30, 150, {-16, 0, 40}}}) {
        SCOPED_TRACE(Format("{0} from {1} degrees", c.ship, c.bearing));
        const Quaternion way = Euler({0, c.bearing, 0});
        Fleet& fleet = Launch({c.ship}, way * Vector3{0, 0, -c.start});
        Unit& ship = *fleet.GetLeaderUnit();
        ship.GetObject().SetRotation(way);
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        EnqueueMove(fleet, home, way * c.goal);
        EXPECT_TRUE(RunOrders(fleet, 120));
        EXPECT_LE(std::ranges::count(crashes->Struck, platform.GetObject().GetComponent<Unit>()), 3);
        fleet.DestroyPilotsAndShips();
    }
}

// A heavy ship cuts the corners of a way round a small platform (it takes a waypoint for reached 90 m short), so it
// comes to rest against the platform with the next waypoint straight ahead and the platform off its bow. Its nose
// points into the hull, so it gave no thrust; and since it already faced its waypoint it never turned, and sat there,
// sliding against the platform now and then, until its fleet gave up regrouping a minute later. Touching a hull, a ship
// now steers along it toward its way, clear of it, and flies on. Against a station a new way round, begun on the
// ship's side of it, gets the ship out as well; against a ship at rest it cannot, since a way may cross a ship's cells,
// and there the ship sat with no thrust for good.
TEST_F(FleetRoutes, AShipAtRestAgainstAHullWithItsWayAcrossItFliesOnAlongIt) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    for (const bool station : {false, true}) {  // the station stays where it is: it comes last
        Unit* hull = nullptr;
        Fleet* hullFleet = nullptr;
        if (station) {
            hull = &AddStation("LaserIII", home, us);
        } else {
            hullFleet = &Launch({"OverlordA"}, {300, 0, 300}, them);
            hull = hullFleet->GetLeaderUnit().Get();
        }
        for (const float bow : {45.f, 20.f, 70.f}) {  // degrees between the heading and the way to the hull
            SCOPED_TRACE(Format("{0} {1} degrees off the bow", hull->ToString(), bow));
            Fleet& fleet = Launch({"OverlordX"}, {-300, 0, -300});
            Unit& ship = *fleet.GetLeaderUnit();
            FastForward(2.5f);  // each ship turns solid on its own first look at the camera
            const float touching = ship.Radius + hull->Radius - (station ? 0 : 0.5f);
            hull->GetObject().SetLocalPosition({});
            if (hullFleet) hullFleet->SetPositionToLeaderShipPosition();  // where it rests
            ship.GetObject().SetLocalPosition({touching, 0, 0});
            const Quaternion heading = Euler({0, 270 + bow, 0});
            ship.GetObject().SetRotation(heading);
            fleet.SetPositionToLeaderShipPosition();
            FastForward(0.1f);  // the units take their places in the physics, and then on the grid
            Engine().npcPathfindingController->Rebuild();
            const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
            EnqueueMove(fleet, home, Vector3{touching, 0, 0} + heading * Vector3{0, 0, 400});
            EXPECT_TRUE(RunOrders(fleet, 60)) << Status(fleet);
            EXPECT_LE(std::ranges::count(crashes->Struck, hull->GetObject().GetComponent<Unit>()), 2);
            fleet.DestroyPilotsAndShips();
        }
        if (hullFleet) hullFleet->DestroyPilotsAndShips();
    }
}

// A ship that runs into a station and comes to rest against it, its nose slanted into the hull and its way along it,
// turns toward its heading along the hull. Given thrust as soon as its nose came near enough that heading, it pushed
// on into the hull as well as along it, and slid along the hull striking it again and again: an OverlordA of a
// regrouping fleet struck a vehicle plant ten times in under three seconds, its way round leading along the plant.
// Pressed against a hull, a ship gives no thrust until its nose has turned clear of it, and then slides off along it.
// The way along the hull is the way round the platform, or with no way sought the straight way.
TEST_F(FleetRoutes, AShipAtRestWithItsNoseSlantedIntoAStationTurnsClearBeforeItThrusts) {
    Watch(home);
    struct Case {
        const char* ship;
        const char* station;
        bool seeksWayRound;
        Vector3 at;  // the station's place, 12 m off the grid's cell lines: there the way round begins along the hull
    };
    for (const Case& c :
         {Case{"OverlordA", "VehiclePlant", false, {-1500, 0, 12}}, Case{"FlyerA", "LaserIII", false, {0, 0, 12}},
          Case{"OverlordA", "LaserIII", true, {1500, 0, 12}}}) {
        Settings().debugSettings->NpcPathfindingEnabled = c.seeksWayRound;
        Engine().MoveCamera(home.ToWorldPosition(c.at + Vector3{0, 100, 0}));
        const Unit& station = AddStation(c.station, home, us, c.at);
        for (const float slant : {36.f, 50.f}) {  // degrees between the nose and the way along the hull
            SCOPED_TRACE(Format("{0} against a {1}, its nose {2} degrees into it", c.ship, c.station, slant));
            Fleet& fleet = Launch({c.ship}, c.at + Vector3{-300, 0, -300});
            Unit& ship = *fleet.GetLeaderUnit();
            FastForward(2.5f);  // each ship turns solid on its own first look at the camera
            // 3 m short of the hull on its west side, running into it; the way leads north, along the hull.
            const Vector3 start = c.at - Vector3{station.Radius + ship.Radius + 3, 0, 0};
            ship.GetObject().SetLocalPosition(start);
            ship.GetObject().SetRotation(Euler({0, slant, 0}));
            fleet.SetPositionToLeaderShipPosition();
            FastForward(0.1f);  // the units take their places in the physics, and then on the grid
            Engine().npcPathfindingController->Rebuild();
            const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
            ship.GetRBody()->SetVelocity({5, 0, 0});
            EnqueueMove(fleet, home, start + Vector3{0, 0, 400});
            EXPECT_TRUE(RunOrders(fleet, 60)) << Status(fleet);
            EXPECT_LE(std::ranges::count(crashes->Struck, station.GetObject().GetComponent<Unit>()), 2);
            fleet.DestroyPilotsAndShips();
        }
    }
}

// Two lone FlyerA of two fleets, sent each its own way in the player's sector of a new sandbox, met nose to nose, each
// with its way through the other. Neither sweep ahead sees a ship that the sweep begins against, so each thrust on at
// the other, the two pushed each other to a standstill and sat there, their fleet points waiting 240 m on, for as long
// as their orders ran. A ship whose nose presses into another that stands turns along it, as along a hull.
TEST_F(FleetRoutes, TwoShipsThatMeetNoseToNoseGetPastEachOther) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    Fleet& north = Launch({"FlyerA"}, {0, 0, 0});
    Fleet& south = Launch({"FlyerA"}, {0.6f, 0, 8.9f});
    north.GetLeaderUnit()->GetObject().SetRotation(LookRotation({0, 0, 1}));
    south.GetLeaderUnit()->GetObject().SetRotation(LookRotation({0, 0, -1}));
    EnqueueMove(north, home, {3.8f, 0, 250});
    EnqueueMove(south, home, {-4.5f, 0, -240});
    EXPECT_TRUE(RunOrders(north, 120));
    EXPECT_TRUE(RunOrders(south, 120));
}

// A ship whose way runs between two hulls it touches, set in a V before its nose, and through where they meet: a
// patrol's FlyerA between its leader, at rest, and the HQ it passes; a HaulerM of the player's miners between two mates
// that have reached their slots. Heading along the nearer hull it turned its nose into the other, had no thrust or
// thrust on into that one, and as the two took turns at being the nearer swung between them and stood there, pressed
// against them for minutes. It backs out of the V and goes round. So it does where the two lie nearly abeam, just
// ahead of either side: heading along the gap between them toward its way, it kept its nose in both and never thrust.
TEST_F(FleetRoutes, AShipBetweenTwoHullsItTouchesGetsOutAndGoesRound) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    struct Case {
        const char* ship;
        const char* left;  // a station's name, or a ship's
        bool leftIsStation;
        const char* right;
        float halfAngle;  // degrees either side of the bow
    };
    // The station stays where it is: it comes last.
    for (const Case& c :
         {Case{"HaulerM", "HaulerM", false, "HaulerM", 40}, Case{"HaulerM", "HaulerM", false, "HaulerM", 70},
          Case{"FlyerA", "FlyerA", false, "FlyerA", 55}, Case{"HaulerM", "HaulerM", false, "HaulerM", 88},
          Case{"FlyerA", "LaserIII", true, "OverlordX", 60}}) {
        SCOPED_TRACE(Format("{0} between {1} and {2}, {3} degrees off the bow", c.ship, c.left, c.right, c.halfAngle));
        Fleet& fleet = Launch({c.ship});
        Unit& ship = *fleet.GetLeaderUnit();
        const auto place = [&](Unit& other, float degrees) {
            const float bearing = degrees * 3.14159265f / 180;
            other.GetObject().SetLocalPosition(Vector3{std::sin(bearing), 0, std::cos(bearing)} *
                                               (ship.Radius + other.Radius - 0.5f));
        };
        Unit* left = nullptr;
        Fleet* leftFleet = nullptr;
        if (c.leftIsStation) {
            left = &AddStation(c.left, home, us, {-1000, 0, 1000});
        } else {
            leftFleet = &Launch({c.left}, {-300, 0, 300});
            left = leftFleet->GetLeaderUnit().Get();
        }
        Fleet& rightFleet = Launch({c.right}, {300, 0, 300});
        Unit& right = *rightFleet.GetLeaderUnit();
        // A unit new to the sector is a trigger until it first looks at the camera, and stays one if it looks from
        // inside a station's hull: each turns solid apart from the others before they close round the ship.
        FastForward(2.5f);
        place(*left, -c.halfAngle);
        place(right, c.halfAngle);
        ship.GetObject().SetLocalPosition({});
        ship.GetObject().SetRotation(LookRotation({0, 0, 1}));
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        FastForward(0.1f);  // the units take their places in the physics, and then on the grid
        Engine().npcPathfindingController->Rebuild();
        EnqueueMove(fleet, home, {0, 0, 400});
        EXPECT_TRUE(RunOrders(fleet, 90)) << Status(fleet) << " at " << ship.GetSectorPosition().x << ", "
                                          << ship.GetSectorPosition().z << " speed " << ship.GetSpeed();
        EXPECT_LE(crashes->Struck.size(), 20u);
        fleet.DestroyPilotsAndShips();
        rightFleet.DestroyPilotsAndShips();
        if (leftFleet) leftFleet->DestroyPilotsAndShips();
    }
}

// A slow hauler in a knot of ships by a shipyard: it had turned its nose along a ship at rest that it touched, off
// to one side of its way, when another came to rest against it on the other side, its way within 10 degrees of
// straight through that one and its nose beyond. Going round on the side of its way, it swung its nose back through
// the new hull, the long way, and stood pressed against it with no thrust all the while, eight seconds and more. It
// goes round on the side its nose is, and is soon under way.
TEST_F(FleetRoutes, AShipWhoseWayLiesNearlyThroughAHullGoesRoundOnTheSideItsNoseIs) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    constexpr float degree = 3.14159265f / 180;
    const auto bearing = [&](float degrees) {
        return Vector3{std::sin(degrees * degree), 0, std::cos(degrees * degree)};
    };
    const auto yawOf = [&](Vector3 direction) { return std::atan2(direction.x, direction.z) / degree; };
    const auto wrapped = [](float degrees) { return std::remainder(degrees, 360.f); };
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "the first hull to the west" : "the first hull to the east");
        Fleet& fleet = Launch({"HaulerH"});
        Unit& ship = *fleet.GetLeaderUnit();
        Fleet& firstFleet = Launch({"FlyerA"}, {300, 0, 300});
        Unit& first = *firstFleet.GetLeaderUnit();
        Fleet& secondFleet = Launch({"FlyerA"}, {-300, 0, 300});
        Unit& second = *secondFleet.GetLeaderUnit();
        ship.GetObject().SetLocalPosition({});
        ship.GetObject().SetRotation(LookRotation({0, 0, 1}));
        first.GetObject().SetLocalPosition(bearing(-27 * side) * (ship.Radius + first.Radius - 0.5f));
        FastForward(0.1f);
        Engine().npcPathfindingController->Rebuild();
        EnqueueMove(fleet, home, {0, 0, 400});
        const auto nose = [&] { return yawOf(ship.GetObject().GetForward()); };
        ASSERT_TRUE(RunUntil([&] { return nose() * side > 55; }, 15)) << "it did not turn along the first hull";

        // The first moves off, and the second comes to rest against it, nearly across its way.
        first.GetObject().SetLocalPosition({300, 0, 300});
        const Vector3 stood = ship.GetSectorPosition();
        const std::vector<Vector3>& waypoints = fleet.GetLeader()->GetPathfindWaypoints();
        const float way = yawOf((waypoints.empty() ? Vector3{0, 0, 400} : waypoints.front()) - stood);
        const float hull = way + (wrapped(nose() - way) > 0 ? 10.f : -10.f);
        second.GetObject().SetLocalPosition(stood + bearing(hull) * (ship.Radius + second.Radius - 0.5f));
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        const float noseSide = wrapped(nose() - hull) > 0 ? 1.f : -1.f;
        bool swungThroughIt = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                const float off = wrapped(nose() - hull);
                swungThroughIt |= off * noseSide < 0 && std::abs(off) < 90;
                return Distance(ship.GetSectorPosition(), stood) > 10;
            },
            6))
            << "still by the second hull after 6 s";
        EXPECT_FALSE(swungThroughIt) << "it turned its nose through the hull";
        EXPECT_TRUE(RunOrders(fleet, 90));
        EXPECT_LE(crashes->Struck.size(), 3u);
        fleet.DestroyPilotsAndShips();
        firstFleet.DestroyPilotsAndShips();
        secondFleet.DestroyPilotsAndShips();
    }
}

// A patrol's OverlordX ran its nose into its OverlordA mate, its way well off the mate's other side, and turned its
// slow nose back through the mate with no thrust for nine seconds. That is the turn it needs: going round on the nose's
// side instead, held until clear, it slid off the wrong way, turned back through the mate once clear, struck it again
// and reached its way up to twenty seconds later. It goes round on its way's side, and touches the mate no more.
TEST_F(FleetRoutes, AShipPressedIntoAHullWithItsWayWellOffTheOtherSideGoesRoundOnItsWaysSide) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    constexpr float degree = 3.14159265f / 180;
    const auto bearing = [&](float degrees) {
        return Vector3{std::sin(degrees * degree), 0, std::cos(degrees * degree)};
    };
    struct Case {
        float nose;  // degrees to one side of the way into the mate
        float way;   // degrees to the other
    };
    for (const Case& c : {Case{30, 59}, Case{70, 45}, Case{50, 75}}) {
        SCOPED_TRACE(Format("nose {0} degrees off the mate, way {1} off its other side", c.nose, c.way));
        Fleet& fleet = Launch({"OverlordX"});
        Unit& ship = *fleet.GetLeaderUnit();
        Fleet& mateFleet = Launch({"OverlordA"}, {300, 0, 300});
        Unit& mate = *mateFleet.GetLeaderUnit();
        FastForward(2.5f);  // each turns solid on its own first look at the camera
        ship.GetObject().SetLocalPosition({});
        ship.GetObject().SetRotation(LookRotation(bearing(-c.nose)));
        mate.GetObject().SetLocalPosition(bearing(0) * (ship.Radius + mate.Radius - 0.5f));
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        FastForward(0.1f);
        Engine().npcPathfindingController->Rebuild();
        EnqueueMove(fleet, home, bearing(c.way) * 400.f);
        EXPECT_TRUE(RunOrders(fleet, 30))
            << Status(fleet) << " at " << ship.GetSectorPosition().x << ", " << ship.GetSectorPosition().z;
        EXPECT_LE(std::ranges::count(crashes->Struck, mate.GetObject().GetComponent<Unit>()), 1);
        fleet.DestroyPilotsAndShips();
        mateFleet.DestroyPilotsAndShips();
    }
}

// A ship pressed against a hull turns its nose clear of it with no thrust, and may drift off the hull as it turns. An
// OrionA of a regrouping fleet, its nose in a laser platform's hull and its way round by the side away from its nose,
// drifted out past the metre within which a hull counts as touched while its nose still pointed into it: let go there,
// it turned back toward its way's next point, which lay across the hull, crept back into it and was pressed again,
// and stood at the platform, mostly with no thrust, for twenty seconds. A hull the ship touched stays touched until
// the ship is well off it, so the ship turns on clear of it and slides away along it.
TEST_F(FleetRoutes, AShipThatDriftsOffAHullAsItTurnsClearDoesNotTurnBackIntoIt) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    Unit& platform = AddStation("LaserIII", home, us);
    const auto bearing = [](float degrees) {
        constexpr float degree = 3.14159265f / 180;
        return Vector3{std::sin(degrees * degree), 0, std::cos(degrees * degree)};
    };
    struct Case {
        Vector3 platform;  // where it stands decides by which side the way round it goes
        float nose;        // the ship's heading, degrees, into the hull
        Vector3 drift;     // off the hull and along it
    };
    for (const Case& c : {Case{{-10, 0, 24}, 225, {0.4f, 0, 1}}, Case{{-10, 0, 24}, 237, {0.4f, 0, 1}},
                          Case{{-10, 0, 24}, 250, {0.4f, 0, 1}}, Case{{24, 0, 19.4f}, 250, {0.4f, 0, -1.8f}}}) {
        SCOPED_TRACE(Format("heading {0} degrees, drifting {1} m/s along the hull", c.nose, c.drift.z));
        Fleet& fleet = Launch({"OrionA"}, {-300, 0, -300});
        Unit& ship = *fleet.GetLeaderUnit();
        FastForward(2.5f);  // it turns solid at its first look at the camera
        platform.GetObject().SetLocalPosition(c.platform);
        const auto place = [&] {  // a quarter of a metre off the hull, east of it
            ship.GetObject().SetLocalPosition(c.platform + Vector3{32.2f, 0, 1.8f});
            ship.GetObject().SetRotation(LookRotation(bearing(c.nose)));
        };
        place();
        fleet.SetPositionToLeaderShipPosition();
        FastForward(0.1f);  // the units take their places in the physics, and then on the grid
        place();
        ship.GetRBody()->SetVelocity(c.drift);
        Engine().npcPathfindingController->Rebuild();
        EnqueueMove(fleet, home, c.platform + Vector3{-167.5f, 0, 16.6f});  // straight across the platform
        bool off = false;
        bool clear = false;
        float nearestOnceOff = std::numeric_limits<float>::max();  // m between the hulls, once a metre apart
        const bool arrived = RunUntil(
            [&] {
                const Vector3 at = ship.GetObject().GetPosition();
                const float gap = Distance(platform.CollisionCollider->ClosestPoint(at), at) - ship.Radius;
                off = off || gap >= 1;
                clear = clear || gap > 5;
                if (off && !clear) nearestOnceOff = std::min(nearestOnceOff, gap);
                return !fleet.HasAnyOrders();
            },
            40);
        EXPECT_TRUE(arrived) << Status(fleet);
        EXPECT_TRUE(clear);
        EXPECT_GT(nearestOnceOff, 0.9f) << "it came back to the hull";
        fleet.DestroyPilotsAndShips();
    }
}

// A fleet that protects a station flies to it, and its ships to their slots round it; a ship whose slot lay across the
// station from it flew into the hull and, taking the station it protected for no obstacle, thrust on into it: here it
// sat pressed against it, 600 m short of its slot, and in the player's sector one slid along it, striking it again and
// again at ever greater speed. Touching the station it protects, a ship steers along the hull and clear, as it does
// along any other; only a station it docks at is one it may touch.
TEST_F(FleetRoutes, AShipThatTouchesTheStationItProtectsSlidesClearOfIt) {
    Watch(home);
    Unit& station = AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    for (const float side : {0.f, 90.f, 180.f, 270.f}) {
        SCOPED_TRACE(Format("from {0} degrees round the station", side));
        Fleet& fleet = Launch({"FlyerA", "FlyerA"}, Euler({0, side, 0}) * Vector3{0, 0, station.Radius + 400});
        Enqueue<ProtectOrder>(fleet).Target = SectorTarget::FromUnit(station);
        (void)RunUntil([] { return false; }, 1);
        // The wing is put down across the station from its fleet, facing it, while the fleet flies to the station.
        Unit& wing = *fleet.GetNpcPilots().back()->GetCurrentUnit();
        const Vector3 toFleet = fleet.GetSectorPosition() - station.GetSectorPosition();
        const Vector3 across = Normalized(WithY(-toFleet, 0));
        wing.GetObject().SetLocalPosition(station.GetObject().GetLocalPosition() + across * (station.Radius + 40));
        wing.GetObject().SetRotation(Euler({0, Yaw(-across), 0}));
        const Ref<CrashRecorder> crashes = wing.GetObject().AddComponent<CrashRecorder>();
        (void)RunUntil([] { return false; }, 90);
        EXPECT_LE(std::ranges::count(crashes->Struck, station.GetObject().GetComponent<Unit>()), 3);
        EXPECT_LT(Distance(wing.GetSectorPosition(), fleet.GetNpcPilots().back()->GetNavpoint().SectorPosition), 100);
        fleet.DestroyPilotsAndShips();
    }
}

// A ship told to fly to a station flies to a point beside it, on a side drawn at random, and the fleet point goes
// there straight through the station when that side is the far one. The station it flies to was no obstacle to its
// look ahead or to the check of its way, as a station it docks at is none, so the ship followed its slot into the hull
// at full speed: the player's autopilot, sent to a vehicle plant in a crowded sector, struck it at 71 m/s. Only a
// station it docks at may lie in its way; one it flies to, it goes round.
TEST_F(FleetRoutes, AShipSentToTheFarSideOfAStationGoesRoundIt) {
    Watch(home);
    float east = 0;
    for (const char* kind : {"SectorHQ", "VehiclePlant"}) {
        Unit& station = AddStation(kind, home, us, {east, 0, 0});
        Engine().MoveCamera(home.ToWorldPosition({east, 100, 0}));
        east += 5000;
        for (const char* ship : {"HornetA", "FlyerA"}) {
            SCOPED_TRACE(Format("{0} to the far side of a {1}", ship, kind));
            Fleet& fleet = Launch({ship}, station.GetSectorPosition() - Vector3{0, 0, station.Radius + 900});
            fleet.GetLeaderUnit()->GetObject().SetRotation(LookRotation({0, 0, 1}));
            MoveToOrder& order = Enqueue<MoveToOrder>(fleet);
            order.Target = SectorTarget::FromUnit(station);
            order.PreferredRelativeVectorFromTarget = Vector3{0, 0, 1};
            const Ref<CrashRecorder> crashes = fleet.GetLeaderUnit()->GetObject().AddComponent<CrashRecorder>();
            EXPECT_TRUE(RunOrders(fleet, 120)) << Status(fleet);
            EXPECT_EQ(std::ranges::count(crashes->Struck, Ref<Unit>(station)), 0);
            EXPECT_GT(fleet.GetLeaderUnit()->GetSectorPosition().z, station.GetSectorPosition().z);
            fleet.DestroyPilotsAndShips();
        }
    }
}

// Two ships of one fleet go round a station that lies across their way by the same way round, one beside or behind
// the other on the same row of cells. Neither look ahead sees a mate beside it, so one that met the other thrust on
// into it, and the two held together and ground along each other all the way round. A ship whose nose presses into a
// mate turns along it and clear, as along a hull.
TEST_F(FleetRoutes, TwoMatesOnOneWayRoundAStationDoNotGrindAlongEachOther) {
    Watch(home);
    AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    const std::vector<std::vector<std::string>> pairs = {
        {"HaulerA", "HaulerA"}, {"HornetX", "RangerX"}, {"OverlordX", "OverlordA"}};
    for (const std::vector<std::string>& ships : pairs) {
        for (const int style : {1, 2, 3}) {
            for (const float aside : {0.f, 40.f, -70.f}) {
                const Vector3 start{aside, 0, -900}, goal{-aside, 0, 900};
                Fleet& fleet =
                    SetInFormation(Launch(ships, start), Engine().GetFleetFormationById(style), goal - start);
                const std::vector<Ref<CrashRecorder>> crashes = RecordCrashes(fleet);
                EnqueueMove(fleet, home, goal);
                SCOPED_TRACE(Format("{0} and {1} in formation {2}, {3} m aside", ships[0], ships[1], style, aside));
                EXPECT_TRUE(RunOrders(fleet, 300));
                EXPECT_LE(CountCrashesInto(crashes, fleet) / 2, 10);  // each contact is noted by both ships
                fleet.DestroyPilotsAndShips();
            }
        }
    }
}

// Two heavy mates flying side by side round a station come together as their ways close in. Neither look ahead sees a
// ship that it begins against, so the one whose nose pointed into the other thrust on into it while it turned along
// it: the two were held together for seven to ten seconds at a time, pushing each other along. A ship pressed against
// a hull it touches, its nose into it, takes its thrust off at once, near the camera too, and gives none until it has
// turned clear; the two part within a few seconds.
TEST_F(FleetRoutes, AShipPressedAgainstAMateGivesNoThrustUntilItHasTurnedClear) {
    Watch(home);
    AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    for (const float aside : {0.f, 20.f, -40.f}) {
        SCOPED_TRACE(Format("{0} m aside", aside));
        const Vector3 start{aside, 0, -900}, goal{-aside, 0, 900};
        Fleet& fleet =
            SetInFormation(Launch({"OverlordX", "OverlordA"}, start), Engine().GetFleetFormationById(2), goal - start);
        TouchClock touch(*fleet.GetUnits()[0], *fleet.GetUnits()[1]);
        EnqueueMove(fleet, home, goal);
        EXPECT_TRUE(RunUntil(
            [&] {
                touch.Sample();
                return !fleet.HasAnyOrders();
            },
            300));
        EXPECT_LT(touch.GetLongest(), 5) << "seconds held together";
        fleet.DestroyPilotsAndShips();
    }
}

// An escort flies to its slots beside the fleet it guards, and a trader's way round a station lies along the escort's.
// Neither look ahead sees a ship that it begins against, and the guarded ship is no mate of the escort's, so an escort
// that met its charge thrust on into it, and the two held together, striking each other again and again for as long
// as they flew side by side. A ship whose nose presses into a ship of another fleet turns along it and clear.
TEST_F(FleetRoutes, AnEscortDoesNotGrindAlongTheFleetItGuards) {
    Watch(home);
    AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    const std::vector<std::vector<std::string>> charges = {{"HaulerH", "HaulerX"}, {"HaulerM"}, {"HaulerA", "HaulerA"}};
    const std::vector<std::vector<std::string>> escorts = {{"RangerX", "HaulerX"}, {"HornetX"}, {"HornetX", "RangerX"}};
    for (const std::vector<std::string>& chargeShips : charges) {
        for (const std::vector<std::string>& escortShips : escorts) {
            for (const float aside : {0.f, 60.f, -40.f}) {
                const Vector3 start{aside, 0, -900}, goal{-aside, 0, 900};
                Fleet& charge = Launch(chargeShips, start);
                Fleet& escort = Launch(escortShips, start + Vector3{40, 0, -60});
                TurnShipsAlong(charge, goal - start);
                TurnShipsAlong(escort, goal - start);
                const std::vector<Ref<CrashRecorder>> crashes = RecordCrashes(escort);
                Enqueue<ProtectOrder>(escort).Target = SectorTarget::FromFleet(charge);
                EnqueueMove(charge, home, goal);
                SCOPED_TRACE(Format("{0} guarding {1}, {2} m aside", escortShips[0], chargeShips[0], aside));
                EXPECT_TRUE(RunOrders(charge, 300));
                EXPECT_LE(CountCrashesInto(crashes, charge), 12);
                charge.DestroyPilotsAndShips();
                escort.DestroyPilotsAndShips();
            }
        }
    }
}

// A fleet told to follow a ship, as the player's own at "Follow me", takes that ship's heading when it comes up to it
// at rest. Taken whole, a rotation caught while the ship banked in a turn tipped the formation out of the plane the
// ships fly in: the outer slots of a wedge rose and sank by 14 m, a ship beneath one faced it too steeply to thrust and
// stood just out of reach, and its fleet waited in a regroup while the ship it followed flew on.
TEST_F(FleetRoutes, AFleetThatComesUpToABankedShipItFollowsKeepsItsSlotsInThePlane) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    for (const float bank : {14.f, -25.f}) {
        SCOPED_TRACE(Format("banked {0} degrees", bank));
        Fleet& lead = Launch({"HornetA"}, {0, 0, 700});
        Unit& followed = *lead.GetLeaderUnit();
        const Quaternion banked = Euler(0, 30, bank);
        Fleet& fleet = Launch(std::vector<std::string>(5, "HornetA"));
        TurnShipsAlong(fleet, {0, 0, 1});
        OrdersHelper::OrderFollowTarget(fleet, followed, false);
        const auto heldBanked = [&] {
            followed.GetObject().SetRotation(banked);
            return false;
        };
        (void)RunUntil(heldBanked, 60);
        EXPECT_NEAR(fleet.GetHeading(), 30, 1) << "the fleet still takes the heading of the ship it follows";
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
            const Vector3 slot = fleet.GetPilotFleetFormationSectorPosition(*pilot);
            EXPECT_NEAR(slot.y, 0, 0.5f);
            EXPECT_LT(Distance(pilot->GetCurrentUnit()->GetSectorPosition(), slot), 25) << "each ship reaches its slot";
        }
        EXPECT_NE(fleet.GetCurState(), FleetState::Regrouping);
        lead.DestroyPilotsAndShips();
        fleet.DestroyPilotsAndShips();
    }
}

// A patrol overtakes a lone trader on its way past a station, the trader in among the patrol's slots. The patrol's
// ships took the trader, no mate of theirs, for no hull, and one that met it thrust on into it: the two ground along
// each other, and in the player's sector two ships of one patrol pinned a trader between them for seconds.
TEST_F(FleetRoutes, APatrolPassingALoneTraderDoesNotGrindAlongIt) {
    Watch(home);
    AddStation("SectorHQ", home, us);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    const std::vector<std::vector<std::string>> patrols = {{"OverlordA", "OrionA"},
                                                           {"OverlordX", "OverlordA", "FlyerA"}};
    for (const std::vector<std::string>& patrolShips : patrols) {
        for (const float aside : {0.f, 60.f, -40.f}) {
            for (const Vector3 offset : {Vector3{0, 0, 100}, Vector3{30, 0, 60}, Vector3{-30, 0, 0}}) {
                const Vector3 start{aside, 0, -900}, goal{-aside, 0, 900};
                Fleet& patrol = Launch(patrolShips, start);
                Fleet& trader = Launch({"HaulerA"}, start + offset);
                TurnShipsAlong(patrol, goal - start);
                TurnShipsAlong(trader, goal - start);
                const std::vector<Ref<CrashRecorder>> crashes = RecordCrashes(patrol);
                PatrolOrder& order = Enqueue<PatrolOrder>(patrol);
                order.Nodes = {{home, start}, {home, goal}};
                order.IsLoop = false;
                EnqueueMove(trader, home, goal);
                SCOPED_TRACE(Format("{0} ships, {1} m aside, the trader {2} m abeam and {3} m ahead",
                                    patrolShips.size(), aside, offset.x, offset.z));
                EXPECT_TRUE(RunOrders(trader, 300));
                EXPECT_LE(CountCrashesInto(crashes, trader), 12);
                patrol.DestroyPilotsAndShips();
                trader.DestroyPilotsAndShips();
            }
        }
    }
}

// Ships of every size fly a move whose straight way passes a small platform a few metres to one side or the other,
// and keep clear of it: the sweep a pilot looks ahead with is as broad as the ship's hull, where it was as broad as
// the model, so that a long ship took the platform to lie clear of its way and struck it.
TEST_F(FleetRoutes, AShipPassingASmallPlatformCloseAbeamKeepsClearOfIt) {
    Watch(home);
    const Unit& platform = AddStation("LaserIII", home, us);
    for (const float aside : {-5.f, 5.f}) {
        for (const char* shipName : {"HornetA", "HaulerA", "OrionA", "OverlordX"}) {
            SCOPED_TRACE(Format("{0}, {1} m aside", shipName, aside));
            Fleet& fleet = Launch({shipName});
            Unit& ship = *fleet.GetLeaderUnit();
            ship.GetObject().SetLocalPosition({aside, 0, -900});
            const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
            EnqueueMove(fleet, home, {aside, 0, 900});
            EXPECT_TRUE(RunOrders(fleet, 200));
            EXPECT_EQ(std::ranges::count(crashes->Struck, platform.GetObject().GetComponent<Unit>()), 0);
            fleet.DestroyPilotsAndShips();
        }
    }
}

// A platform that stands off the middle of its cell, near a corner, blocks that one cell; a way round it stepped
// diagonally past the corner, and a ship flying it from cell middle to cell middle brushed the hull on the way, at the
// speed it had. Ways now step round a blocked cell's corner, never across it.
TEST_F(FleetRoutes, AWayRoundAPlatformNearTheCornerOfItsCellKeepsClearOfIt) {
    Watch(home);
    Unit& platform = AddStation("LaserIII", home, us);
    const Vector3 offCentre{24, 0, -16};
    platform.GetObject().SetLocalPosition(offCentre);
    Engine().MoveCamera(home.ToWorldPosition(offCentre + Vector3{0, 100, 0}));
    struct Case {
        const char* ship;
        float bearing;  // degrees, of the way in
        float aside;    // m, of the straight way from the platform's middle
        float start;    // m short of the platform
        float beyond;   // m past it
    };
    for (const Case& c :
         {Case{"HornetA", 0, 0, 150, 200}, Case{"HornetX", 0, 0, 150, 200}, Case{"HornetX", 0, 0, 600, 200}}) {
        SCOPED_TRACE(Format("{0} from {1} degrees, {2} m aside, {3} m short", c.ship, c.bearing, c.aside, c.start));
        const Quaternion way = Euler({0, c.bearing, 0});
        Fleet& fleet = Launch({c.ship}, offCentre + way * Vector3{c.aside, 0, -c.start});
        Unit& ship = *fleet.GetLeaderUnit();
        ship.GetObject().SetRotation(way);
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        EnqueueMove(fleet, home, offCentre + way * Vector3{c.aside, 0, c.beyond});
        EXPECT_TRUE(RunOrders(fleet, 120));
        EXPECT_EQ(std::ranges::count(crashes->Struck, platform.GetObject().GetComponent<Unit>()), 0);
        fleet.DestroyPilotsAndShips();
    }
}

// A fast ship is carried along its course, which lies beside its nose while it turns or has just thrust along another
// heading. Where that course led into a station that neither the probe along the nose nor the sweep along the straight
// way met, the pilot saw nothing and flew on into the hull at speed. It now sweeps its course as well, and turns its
// nose clear of a hull that lies on it, keeping its thrust. Each ship here comes in at speed toward a station, its
// nose and its way well clear of it, and in thrust along that nose; the third, which that thrust carries clear on its
// own, struck the platform when the thrust was cut while the nose came round.
TEST_F(FleetRoutes, AFastShipCarriedBesideItsNoseTowardAStationSeesItAndMissesIt) {
    Watch(home);
    const Unit& platform = AddStation("LaserIII", home, us);
    Unit& repairShop = AddStation("RepairShop", home, us);
    repairShop.GetObject().SetLocalPosition({1500, 0, 0});
    struct Case {
        const Unit& station;
        const char* ship;
        float speed;  // m/s, along the station's z axis
        float nose;   // degrees off that course
        float start;  // m short of the station's middle
        float aside;  // m of the course from the station's middle
    };
    for (const Case& c : {Case{platform, "HornetX", 70, 25, 130, 0}, Case{platform, "HornetA", 50, 30, 100, 0},
                          Case{platform, "HornetX", 70, 20, 120, 6}, Case{repairShop, "FlyerA", 85, 30, 200, 0}}) {
        SCOPED_TRACE(Format("{0} at {1} m/s toward {2}, its nose {3} degrees off, {4} m short", c.ship, c.speed,
                            c.station.ToString(), c.nose, c.start));
        const Vector3 middle = c.station.GetSectorPosition();
        Engine().MoveCamera(home.ToWorldPosition(middle + Vector3{0, 100, 0}));
        const Vector3 start = middle + Vector3{c.aside, 0, -c.start};
        Fleet& fleet = Launch({c.ship}, start);
        Unit& ship = *fleet.GetLeaderUnit();
        const Quaternion nose = Euler({0, c.nose, 0});
        ship.GetObject().SetRotation(nose);
        // The nose, and the straight way along it, pass the station's middle by more than both hulls.
        ASSERT_GT(Length(Cross(nose * Vector3{0, 0, 1}, middle - start)), c.station.Radius + ship.Radius + 5);
        const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
        EnqueueMove(fleet, home, start + nose * Vector3{0, 0, 2 * c.start});
        (void)RunUntil([] { return false; }, 0.02f);  // the order under way, the ship is set moving
        ship.GetRBody()->SetVelocity({0, 0, c.speed});
        ship.GetComponents()->EngineComponent->SetEngineThrottle(1);
        EXPECT_TRUE(RunOrders(fleet, 60));
        EXPECT_EQ(std::ranges::count(crashes->Struck, c.station.GetObject().GetComponent<Unit>()), 0);
        fleet.DestroyPilotsAndShips();
    }
}

// A ship on the offensive flies its runs at a station it attacks as at a ship, but round the station's hull, not
// through it. Passed over by the check of its way, as a ship it attacks is, the station was met only by the probe
// ahead, 80 m off at full speed and too late to turn: an OrionA struck a headquarters five times in two minutes, at
// 28 to 45 m/s. A touch as it turns at the hull costs it nothing.
TEST_F(FleetRoutes, AShipAttackingAStationFliesItsRunsWithoutStrikingIt) {
    Watch(home);
    us.SetAsHostileToTwoWay(them, true);
    Unit& station = AddStation("SectorHQ", home, them);
    station.GetDestructable()->IsInvulnerable = true;
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    Fleet& fleet = Launch({"OrionA"}, {0, 0, -1200});
    Unit& ship = *fleet.GetLeaderUnit();
    ship.GetDestructable()->IsInvulnerable = true;
    const Ref<CrashRecorder> crashes = ship.GetObject().AddComponent<CrashRecorder>();
    us.Intel->DiscoverUnit(station);
    Enqueue<AttackTargetOrder>(fleet).TargetUnit = station;
    (void)RunUntil([] { return false; }, 120);
    EXPECT_GT(station.GetDestructable()->GetTotalDamageReceived(), 0);
    EXPECT_LE(std::ranges::count(crashes->Struck, station.GetObject().GetComponent<Unit>()), 1);
}

// A station beyond the camera's reach is a trigger, which no look of a pilot sees, and turns solid at its own look once
// the camera comes within 2,000 m of it. The grid is stamped afresh only four times a second, and a way sought in
// between, as by a ship whose straight way has just met the new hull, ran straight through the station and was flown
// into it: a HornetX that set out beside a repair shop as play began followed such a way for eight seconds and struck
// the hull at 17 m/s. A station stands on the grid as soon as it turns solid.
TEST_F(FleetRoutes, AWaySoughtAsAStationTurnsSolidGoesRoundIt) {
    Watch(home);
    float east = 0;
    for (const char* kind : {"LightArmsFactory", "RepairShop"}) {
        SCOPED_TRACE(kind);
        const Vector3 middle{east += 8000, 0, 0};
        const Unit& station = AddStation(kind, home, them, middle);
        const float off = station.Radius + 150;
        Fleet& fleet = Launch({"FlyerA"}, middle - Vector3{0, 0, off});
        const Unit& ship = *fleet.GetLeaderUnit();
        const auto cameraBehind = [&](float distance) {
            return home.ToWorldPosition(ship.GetSectorPosition() - Vector3{0, -100, distance});
        };
        Engine().MoveCamera(cameraBehind(1900));
        ASSERT_TRUE(ship.GetCollisionColliderEnabled() && !station.GetCollisionColliderEnabled());
        (void)RunUntil([] { return false; }, 1);  // the grid is stamped a few times without the station

        Engine().MoveCamera(cameraBehind(1500));
        ASSERT_TRUE(station.GetCollisionColliderEnabled());
        const Vector3 from = ship.GetSectorPosition();
        const std::vector<Vector3> way = NpcPathfinder(*Engine().npcPathfindingController, ship, fleet)
                                             .GetPathSectorPositions(from, middle + Vector3{0, 0, off}, Axis::Forward);
        ASSERT_FALSE(way.empty());
        // Flown leg by leg, each straight: none may pass through the hull.
        Vector3 legStart = WithY(from, 0);
        for (const Vector3& point : way) {
            const Vector3 leg = WithY(point, 0) - legStart;
            const float along = Clamp(Dot(middle - legStart, leg) / Dot(leg, leg), 0.0f, 1.0f);
            EXPECT_GT(Distance(legStart + leg * along, middle), station.Radius + ship.Radius)
                << "leg to " << point.x << ", " << point.z;
            legStart = WithY(point, 0);
        }
        fleet.DestroyPilotsAndShips();
    }
}

// Before its first rebuild the grid is closed throughout, as one obstacle with no edge: the walk to a free cell finds
// none and ends where it began, so a slot keeps its cell and a way has nowhere to run.
TEST_F(FleetRoutes, TheSearchForAFreeCellEndsInsideAnObstacleOfAnySize) {
    const Ref<NpcPathfindingController> grid = NewSceneObject<NpcPathfindingController>();
    grid->Init();  // impassable throughout
    const NpcPathfinder pathfinder(*grid, {}, {});
    const Vector3 centre = grid->GetCellCenterSectorPosition({16, 16});
    const Vector3 slot = centre + Vector3{5, 7, -3};
    EXPECT_EQ(pathfinder.GetNearestReachableSectorPosition(slot), WithY(centre, slot.y));
    const ExpectedError failure("Pathfinding failure");
    EXPECT_TRUE(pathfinder.GetPathSectorPositions(slot, slot + Vector3{300, 0, 0}, Axis::Forward).empty());
}

// A slot held inside a station asks for the nearest free cell every frame, and the grid keeps the answer until it is
// built again. The answer follows the slot, the cells of a heavy ship destroyed beside the station are free at once,
// and a station moved on the rebuilt grid is left by the way it is now.
TEST_F(FleetRoutes, TheFreeCellNearestASlotInsideAStationIsFoundAgainWhenWhatItRestsOnChanges) {
    Watch(home);
    NpcPathfindingController& grid = *Engine().npcPathfindingController;
    Unit& station = AddStation("SectorHQ", home, us);
    Fleet& asking = Launch({"FlyerA"}, {0, 0, -2000});
    const NpcPathfinder pathfinder(grid, asking.GetLeaderUnit(), asking);
    const auto costOf = [&](Vector3 place) {
        return grid.GetCost(asking.GetLeaderUnit(), asking, grid.GetCellIndicesFromSectorPosition(place),
                            Axis::Forward);
    };
    const auto rebuild = [&] {
        FastForward(0.1f);  // the units take their places in the physics
        grid.Rebuild();
    };
    rebuild();
    const Vector3 east{station.Radius / 2, 3, 0}, west{-station.Radius / 2, 3, 0};
    ASSERT_GE(costOf(east), 0.5f) << "the slot lies inside";
    const Vector3 outEast = pathfinder.GetNearestReachableSectorPosition(east);
    const Vector3 outWest = pathfinder.GetNearestReachableSectorPosition(west);
    EXPECT_GT(outEast.x, station.Radius);
    EXPECT_LT(outWest.x, -station.Radius);
    EXPECT_EQ(pathfinder.GetNearestReachableSectorPosition(east), outEast);

    {
        SCOPED_TRACE("a heavy ship on the nearest free cell, destroyed");
        Fleet& heavy = Launch({"OverlordX"}, WithY(outEast, 0), them);
        rebuild();
        ASSERT_GE(costOf(outEast), 0.5f) << "the heavy ship's hull closes the cell";
        const Vector3 besideShip = pathfinder.GetNearestReachableSectorPosition(east);
        EXPECT_NE(besideShip, outEast);
        EXPECT_LT(costOf(besideShip), 0.5f);
        DestroyImmediate(heavy.GetLeaderUnit()->GetObject());
        // Its cells cost nothing now, as they do to a ship that has not asked before.
        Fleet& other = Launch({"FlyerA"}, {0, 0, 2000});
        const Vector3 freed = pathfinder.GetNearestReachableSectorPosition(east);
        EXPECT_NE(freed, besideShip);
        EXPECT_EQ(freed, NpcPathfinder(grid, other.GetLeaderUnit(), other).GetNearestReachableSectorPosition(east));
        other.DestroyPilotsAndShips();
    }
    {
        SCOPED_TRACE("the station moved east");
        station.GetObject().SetLocalPosition({station.Radius, 0, 0});
        rebuild();
        ASSERT_GE(costOf(east), 0.5f) << "the slot lies inside still";
        ASSERT_GE(costOf(outEast), 0.5f) << "and so does the cell it was moved to";
        const Vector3 moved = pathfinder.GetNearestReachableSectorPosition(east);
        EXPECT_LT(costOf(moved), 0.5f);
        EXPECT_LT(moved.x, 0) << "out of the station's near side";
    }
    asking.DestroyPilotsAndShips();
}

// Each rebuild opens again what the last one stamped: a ship that has flown on leaves no obstacle where it was, on the
// grid where it stood or on the grid moved with the camera, while a station that stays is stamped on every one.
TEST_F(FleetRoutes, ARebuiltGridHoldsUnitsWhereTheyAreNowAndNoLongerWhereTheyWere) {
    Watch(home);
    NpcPathfindingController& grid = *Engine().npcPathfindingController;
    const Unit& platform = AddStation("LaserIII", home, us, {600, 0, 0});
    Fleet& fleet = Launch({"OverlordX"}, {-600, 0, 0});
    Unit& ship = *fleet.GetLeaderUnit();
    const auto blocked = [&](Vector3 at) { return grid.IsCellBlocked(grid.GetCellIndicesFromSectorPosition(at), {}); };
    const Vector3 first = ship.GetSectorPosition();
    FastForward(0.1f);  // the units take their places in the physics
    grid.Rebuild();
    ASSERT_TRUE(blocked(first));
    ASSERT_TRUE(blocked(platform.GetSectorPosition()));

    for (const float cameraX : {0.f, 48.f * 3}) {
        SCOPED_TRACE(Format("the camera {0} m aside", cameraX));
        Engine().MoveCamera(home.ToWorldPosition({cameraX, 100, 0}));
        const Vector3 was = ship.GetSectorPosition();
        const Vector3 now = was + Vector3{0, 0, 700};
        ship.GetObject().SetLocalPosition(now);
        FastForward(0.1f);
        grid.Rebuild();
        EXPECT_FALSE(blocked(was));
        EXPECT_TRUE(blocked(now));
        EXPECT_TRUE(blocked(platform.GetSectorPosition()));
        EXPECT_FALSE(blocked({-600, 0, -700})) << "open ground far from both";
    }
    fleet.DestroyPilotsAndShips();
}

// A pilot asks every frame whether a cell that a fixed body stands on lies near its ship. The grid answers for a
// rectangle of cells as its cells would one by one: closed throughout before its first rebuild, and after each only
// where a station stands now, never where a ship does or where the station stood before the camera moved.
TEST_F(FleetRoutes, TheGridTellsWhetherARectangleHoldsAClosedCellAsItsCellsWould) {
    Watch(home);
    NpcPathfindingController& grid = *Engine().npcPathfindingController;
    const Unit& platform = AddStation("LaserIII", home, us, {300, 0, 0});
    Fleet& fleet = Launch({"OverlordX"}, {-300, 0, 0});
    const auto closedCellIn = [&](WorldPoint low, WorldPoint high) {
        for (int z = low.Z; z <= high.Z; ++z)
            for (int x = low.X; x <= high.X; ++x)
                if (!grid.GetCellInfo({x, z}).IsPassable) return true;
        return false;
    };
    // Every rectangle of up to 7 by 7 cells with a corner near the station or the ship, and some wide ones.
    const auto expectAgreement = [&](const std::string& when) {
        SCOPED_TRACE(when);
        int closed = 0, open = 0;
        for (const Vector3 at : {platform.GetSectorPosition(), fleet.GetLeaderUnit()->GetSectorPosition()}) {
            const WorldPoint near = grid.GetCellIndicesFromSectorPosition(at);
            for (int x = near.X - 8; x <= near.X + 2; ++x)
                for (int z = near.Z - 8; z <= near.Z + 2; ++z)
                    for (int width = 0; width < 7; ++width)
                        for (int depth = 0; depth < 7; depth += 2) {
                            const WorldPoint low{x, z}, high{x + width, z + depth};
                            const bool expected = closedCellIn(low, high);
                            ASSERT_EQ(grid.HasImpassableCellIn(low, high), expected) << x << ", " << z;
                            ++(expected ? closed : open);
                        }
        }
        const WorldPoint all{grid.CellsAcross - 1, grid.CellsAcross - 1};
        EXPECT_EQ(grid.HasImpassableCellIn({0, 0}, all), closedCellIn({0, 0}, all));
        EXPECT_GT(closed, 0);
        EXPECT_GT(open, 0);
    };
    grid.Init();
    EXPECT_TRUE(grid.HasImpassableCellIn({40, 40}, {40, 40})) << "closed throughout before the first rebuild";
    FastForward(0.1f);  // the units take their places in the physics
    grid.Rebuild();
    expectAgreement("the camera at the centre");
    Engine().MoveCamera(home.ToWorldPosition({48.f * 5 + 20, 100, 48.f * 3}));
    grid.Rebuild();
    expectAgreement("the camera moved");
    fleet.DestroyPilotsAndShips();
}

TEST_F(FleetRoutes, ARouteListsEachGateAndCountsOnlyTheWayFlown) {
    Sector& next = AddSector("Next");
    const Wormhole& gate = Connect(home, next);
    std::vector<WorldNavpoint> navpoints;
    EXPECT_FALSE(AdvPathfinder::Pathfind(home, {}, next, {}, us, navpoints).IsSuccess);
    EXPECT_TRUE(navpoints.empty());

    RevealAll(us);
    const AdvPathfinder::PathfindResult route = AdvPathfinder::Pathfind(home, {}, next, {}, us, navpoints);
    ASSERT_EQ(navpoints.size(), 3u);
    EXPECT_EQ(navpoints[0].TargetType, WorldNavpointTargetType::Gate);
    EXPECT_EQ(navpoints[1].sector, next);
    EXPECT_EQ(route.TotalJumps, 1);
    EXPECT_FLOAT_EQ(route.TotalDistance,
                    Length(gate.GetUnit()->GetSectorPosition()) + Length(gate.GetTargetSectorPosition()));
}

// The trade searches measure routes without listing them, and must come to the pathfinder's lengths to the last bit.
TEST_F(FleetRoutes, ARouteMeasuredWithoutItsNavpointsIsAsLongAsTheListedOne) {
    Sector& middle = AddSector("Middle");
    Sector& far = AddSector("Far");
    Connect(home, middle);
    Wormhole& onward = Connect(middle, far);
    const Vector3 start{130.5f, -7.25f, 911}, end{-55.5f, 3.25f, 404.75f};
    const auto measure = [&](Sector& from, Vector3 at, Sector& to, Vector3 destination) -> std::optional<float> {
        const auto entry = AdvPathfinder::GetRouteIntoSector(from, at, to, us);
        if (!entry) return std::nullopt;
        return entry->Distance + Distance(entry->Position, destination);
    };
    std::vector<WorldNavpoint> navpoints;
    EXPECT_FALSE(measure(home, start, far, end)) << "no route known yet";

    RevealAll(us);
    const AdvPathfinder::PathfindResult there = AdvPathfinder::Pathfind(home, start, far, end, us, navpoints);
    const AdvPathfinder::PathfindResult back = AdvPathfinder::Pathfind(far, end, home, start, us, navpoints);
    ASSERT_TRUE(there.IsSuccess && back.IsSuccess);
    EXPECT_EQ(there.TotalJumps, 2);
    EXPECT_EQ(measure(home, start, far, end), there.TotalDistance);
    EXPECT_EQ(measure(far, end, home, start), back.TotalDistance);
    EXPECT_EQ(measure(middle, start, middle, end), Distance(start, end));

    DestroyImmediate(onward.GetUnit()->GetObject());
    EXPECT_FALSE(measure(home, start, far, end)) << "a gate on the way has gone";
    EXPECT_FALSE(AdvPathfinder::Pathfind(home, start, far, end, us, navpoints).IsSuccess);
}

// A new target leaves nothing of the last one but the order that set it and the path's storage.
TEST_F(FleetRoutes, ANewTargetForgetsEverythingOfTheLastButItsOrderAndItsPathsStorage) {
    Fleet& fleet = Launch({"HornetA"});
    EnqueueMove(fleet, home, {0, 0, 900});
    fleet.AssignNextOrder();
    AIObjectiveTarget target;
    target.SourceOrder = fleet.GetActiveOrder();
    ASSERT_TRUE(target.SourceOrder);
    target.SetTargetSectorObject(fleet.GetLeaderUnit());
    target.IsActive = target.HasAttemptedToCalculatedPath = target.WaitingForLeaderToReachNavPoint = true;
    target.TargetType = WorldNavpointTargetType::Dock;
    target.Waypoints.assign(5, WorldNavpoint::FromSectorPosition(home, {1, 2, 3}));
    const WorldNavpoint* storage = target.Waypoints.data();
    target.MaxPilotDistFromNavpoint = 40;
    target.PreferredMoveSpeedMultiplier = 0.5f;
    target.ArrivalThreshold = 30;
    target.LastPathCalculationTargetSector = home;
    target.RelativeTargetPosition = {4, 5, 6};
    target.MaxReach = 700;
    target.MatchTargetOrienation = true;
    target.Rotation = Quaternion{0, 0, 1, 0};

    target.Reset();
    EXPECT_EQ(target.SourceOrder, fleet.GetActiveOrder());
    EXPECT_TRUE(target.Waypoints.empty());
    EXPECT_EQ(target.Waypoints.data(), storage);
    EXPECT_FALSE(target.IsActive || target.HadTargetSceneObject || target.HasAttemptedToCalculatedPath ||
                 target.WaitingForLeaderToReachNavPoint || target.MatchTargetOrienation);
    EXPECT_EQ(target.TargetType, WorldNavpointTargetType::None);
    EXPECT_FALSE(target.GetTargetSectorObject() || target.OriginalSector || target.LastPathCalculationTargetSector);
    EXPECT_FALSE(target.MaxPilotDistFromNavpoint || target.MaxReach || target.Rotation);
    EXPECT_EQ(target.PreferredMoveSpeedMultiplier, 1);
    EXPECT_EQ(target.ArrivalThreshold, 0);
    EXPECT_EQ(target.SectorPosition, Vector3{});
    EXPECT_EQ(target.RelativeTargetPosition, Vector3{});
}

TEST_F(FleetRoutes, AnAuthoredPatrolIsFlownInItsOwnSectorAndEndsWhereItBegan) {
    Sector& outer = AddSector("Outer");
    outer.GetObject().SetPosition({40000, 0, 0});
    const auto path = Spawn(R"(
AIPatrolPath: {}
children:
  Last: {position: [900, 0, 900], AIPatrolPathNodeBehaviour: {Order: 3}}
  First: {position: [0, 0, 100], AIPatrolPathNodeBehaviour: {Order: 1}}
  Middle: {position: [900, 0, 0], AIPatrolPathNodeBehaviour: {Order: 2}}
)",
                            outer.GetObject())
                          ->GetComponent<AIPatrolPath>();
    path->Init();
    EXPECT_EQ(path->GetNodeAtIndex(2).GetSectorPosition(), Vector3(900, 0, 900));

    Fleet& fleet = Launch({"HornetA"}, {}, us, outer);
    PatrolPathOrder& order = Enqueue<PatrolPathOrder>(fleet);
    order.PatrolPath = path;
    order.IsLooping = false;
    const Ref<ActivePatrolOrder> patrol = Start<ActivePatrolOrder>(fleet);
    EXPECT_TRUE(Status(fleet).starts_with("Move to waypoint 1 in Outer: {")) << Status(fleet);

    std::vector<int> visited{0};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (patrol && patrol->NodeIndex != visited.back()) visited.push_back(patrol->NodeIndex);
            return !patrol;
        },
        300));
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 1, 0}));
}

TEST_F(FleetRoutes, APatrolJoinsAtTheNearestReachableNodeAndLoops) {
    Sector& cutOff = AddSector("CutOff");
    Fleet& fleet = Launch({"HornetA"});
    PatrolOrder& order = Enqueue<PatrolOrder>(fleet);
    order.Nodes = {{cutOff, {}}, {home, {0, 0, 900}}, {home, {0, 0, 400}}};
    EXPECT_EQ(order.FindNearestNodeIndex(home, {}), 2);
    EXPECT_EQ(order.GetDescription(), "Patrol CutOff, Home");

    order.Nodes = {{home, {0, 0, 300}}, {home, {0, 0, 900}}, {home, {600, 0, 600}}};
    order.IsLoop = true;
    order.IsLooping = false;
    ASSERT_TRUE(RunOrders(fleet, 200));
    EXPECT_LT(Distance(fleet.GetSectorPosition(), {600, 0, 600}), 20);
}

TEST_F(FleetRoutes, AnExplorerDiscoversTheNextSector) {
    Sector& unknown = AddSector("Unknown");
    Wormhole& gate = Connect(home, unknown);
    Fleet& fleet = Launch({"HornetA"}, gate.GetUnit()->GetSectorPosition() * 0.7f);
    us.Intel->DiscoverUnit(gate.GetUnit());
    Enqueue<ExploreOrder>(fleet).MaxDuration = 150;

    ASSERT_FALSE(us.Intel->IsSectorDiscovered(unknown));
    ASSERT_TRUE(RunUntil([&] { return fleet.AllUnitsInSector(unknown); }, 120));
    EXPECT_TRUE(us.Intel->IsSectorDiscovered(unknown));
    EXPECT_TRUE(RunOrders(fleet, 160));
}

TEST_F(FleetRoutes, RoamersAndSectorExplorersGoFromPlaceToPlaceUntilTheirTimeIsUp) {
    Fleet& roamer = Launch({"HornetA"});
    Fleet& explorer = Launch({"HornetA"});
    Enqueue<AutonomousRoamLocationsOrder>(roamer).MaxDuration = 400;
    ExploreSectorOrder& order = Enqueue<ExploreSectorOrder>(explorer);
    order.sector = home;
    order.MaxDuration = 400;

    std::set<float> roamed, explored;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (roamer.GetNavTarget().IsActive) roamed.insert(roamer.GetNavTarget().SectorPosition.x);
            if (explorer.GetNavTarget().IsActive) explored.insert(explorer.GetNavTarget().SectorPosition.x);
            return !roamer.HasAnyOrders() && !explorer.HasAnyOrders();
        },
        420));
    EXPECT_GE(roamed.size(), 3u);
    EXPECT_GE(explored.size(), 3u);
}

TEST_F(FleetRoutes, TheNearestFriendlyStationIsNeitherATurretNorAnEnemy) {
    Faction& enemies = AddFaction();
    us.SetAsHostileToTwoWay(enemies);
    AddStation("LaserIII", home, us, {300, 0, 0});
    AddStation("Farm", home, enemies, {-1500, 0, 0});
    const Unit& friendly = AddStation("Farm", home, them, {2500, 0, 0});
    Fleet& fleet = Launch({"HornetA"});
    fleet.Settings->AllowAttack = false;
    RevealAll(us);
    Enqueue<MoveToNearestFriendlyStationOrder>(fleet);

    ASSERT_TRUE(RunOrders(fleet, 200));
    EXPECT_LT(Distance(fleet.GetSectorPosition(), friendly.GetSectorPosition()), 450);
}

TEST_F(FleetRoutes, ChoosingWhereToStopLeavesTheSharedRandomSequenceAlone) {
    Unit& station = AddStation("Farm", home, us, {0, 0, 2000});
    Fleet& fleet = Launch({"HornetA"});
    Enqueue<MoveToOrder>(fleet).Target = SectorTarget::FromUnit(station);
    const ActiveMoveToOrder& move = Start<ActiveMoveToOrder>(fleet);

    Random::Seed(5);
    EXPECT_EQ(move.GetRelativePositionFromTarget(station), fleet.GetNavTarget().RelativeTargetPosition);
    EXPECT_EQ(Random::Generator().Next(), RandomGenerator(5).Next());
}

// A patrol whose only node lies beyond a gate flies there through the gate; a non-looping one ends only on
// arriving, a looping one stays on its node. Without a gate the order ends at once: there is no path.
TEST_F(FleetRoutes, APatrolToANodeInTheNextSectorFliesThroughTheGate) {
    Sector& next = AddSector("Next");
    const Wormhole& gate = Connect(home, next);
    RevealAll(us);
    const Vector3 node{300, 0, 300};
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        Fleet& fleet = Launch({"HornetA"}, gate.GetUnit()->GetSectorPosition() * 0.6f);
        PatrolOrder& order = Enqueue<PatrolOrder>(fleet);
        order.Nodes = {{next, node}};
        order.IsLooping = looping;
        const Ref<ActivePatrolOrder> patrol = Start<ActivePatrolOrder>(fleet);
        EXPECT_TRUE(Status(fleet).starts_with("Move to waypoint 1 in Next: {")) << Status(fleet);
        if (!looping) {
            ASSERT_TRUE(RunUntil([&] { return !patrol; }, 400));
            EXPECT_TRUE(fleet.AllUnitsInSector(next));
            EXPECT_LT(Distance(fleet.GetSectorPosition(), node), 200);
            continue;
        }
        ASSERT_TRUE(RunUntil(
            [&] {
                return !patrol || (fleet.AllUnitsInSector(next) && Distance(fleet.GetSectorPosition(), node) < 200);
            },
            400));
        ASSERT_TRUE(patrol);
        FastForward(20);
        EXPECT_TRUE(patrol);
        EXPECT_TRUE(fleet.AllUnitsInSector(next));
        EXPECT_LT(Distance(fleet.GetSectorPosition(), node), 200);
    }

    Sector& cutOff = AddSector("CutOff");
    Fleet& stranded = Launch({"HornetA"});
    Enqueue<PatrolOrder>(stranded).Nodes = {{cutOff, node}};
    const Ref<ActivePatrolOrder> patrol = Start<ActivePatrolOrder>(stranded);
    ASSERT_TRUE(RunUntil([&] { return !patrol; }, 30));
    EXPECT_TRUE(stranded.AllUnitsInSector(home));
}

// Away from the camera, where ships fly by straight steps and one can be held in place.
using FleetRegroup = FleetTest;

// Stragglers slow the fleet point, to a stop at a lag of RegroupSpdChangeThresholdUpper, and it waits there until they
// catch up; only a lag beyond AIPilotRegroupDist calls a regroup. The lag stands for a ship held off its slot.
TEST_F(FleetRegroup, AShortLagStopsTheFleetPointUntilTheShipsCatchUpAndCallsNoRegroup) {
    for (const int ships : {1, 2}) {
        SCOPED_TRACE(testing::Message() << ships << " ships");
        Fleet& fleet = Launch(std::vector<std::string>(ships, "HornetA"), {0, 0, ships * 1000.f});
        EnqueueMove(fleet, home, {3000, 0, ships * 1000.f});
        bool regrouped = false;
        const auto lagging = [&] {
            fleet.NotifyNpcPilotDistanceFromNavpoint(250);
            regrouped |= fleet.GetCurState() == FleetState::Regrouping;
            return false;
        };
        (void)RunUntil(lagging, 10);
        const Vector3 held = fleet.GetSectorPosition();
        (void)RunUntil(lagging, 150);
        EXPECT_FALSE(regrouped);
        EXPECT_EQ(fleet.GetCurState(), FleetState::MoveToTarget);
        EXPECT_LT(Distance(fleet.GetSectorPosition(), held), 1);

        EXPECT_TRUE(RunOrders(fleet, 200)) << "with the ships in their slots the fleet goes on";
    }
}

// A ship held a kilometre off its slot never reaches it. The regroup ends after its 60 s, and the fleet, finding the
// ship still out, regroups again at once: it does not go on without it.
TEST_F(FleetRegroup, ARegroupThatTimesOutWithAShipStillOutIsCalledAgain) {
    Fleet& fleet = Launch({"HornetA", "HornetA"});
    Unit& straggler = *fleet.GetUnits().back();
    ASSERT_NE(&straggler, &*fleet.GetLeaderUnit());
    const Vector3 pin{0, 0, -1000};
    EnqueueMove(fleet, home, {0, 0, 3000});
    const auto until = [&](FleetState state, bool is) {
        return [&, state, is] {
            straggler.GetObject().SetLocalPosition(pin);
            return (fleet.GetCurState() == state) == is;
        };
    };

    ASSERT_TRUE(RunUntil(until(FleetState::Regrouping, true), 20));
    const Vector3 start = fleet.GetSectorPosition();
    ASSERT_TRUE(RunUntil(until(FleetState::Regrouping, false), 70));
    EXPECT_TRUE(RunUntil(until(FleetState::Regrouping, true), 10));
    EXPECT_LT(Distance(fleet.GetSectorPosition(), start), 50);
}

// A leader held off the route's point: the fleet point has reached it and waits for the leader as long as it takes.
TEST_F(FleetRegroup, AFleetWaitsAtItsWaypointForALeaderHeldOffIt) {
    Fleet& fleet = Launch({"HornetA"});
    Unit& leader = *fleet.GetLeaderUnit();
    EnqueueMove(fleet, home, {0, 0, 150});
    EXPECT_FALSE(RunUntil(
        [&] {
            leader.GetObject().SetLocalPosition({});
            return !fleet.HasAnyOrders();
        },
        150));
    EXPECT_LT(Distance(fleet.GetSectorPosition(), {0, 0, 150}), 50);
    EXPECT_TRUE(RunOrders(fleet, 60)) << "let go, the leader arrives";
}

