#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Units/DestructableUnit.h"
#include "Platform/Text/Format.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/GameTest.h"
#include "Support/SeededSandboxTest.h"

namespace {

// How a unit moved and what its engine did, as a saved game tells it.
struct Motion {
    bool InScene = false;
    Vector3 Velocity;
    float Turn = 0;
    std::optional<float> Throttle, Capacitor;
    std::vector<int> PoweredDown;
};

std::map<int, Motion> MotionIn(const SavedGame& game) {
    std::map<int, Motion> units;
    for (const ModelUnit& unit : game.Units) {
        Motion& motion = units[unit.Id];
        if (unit.ActiveData) {
            motion.InScene = true;
            motion.Velocity = SaveGameValues::ToVector3(unit.ActiveData->Velocity);
            motion.Turn = unit.ActiveData->CurrentTurn;
        }
        if (const auto& data = unit.ComponentUnitData) {
            motion.Throttle = data->EngineThrottle;
            motion.Capacitor = data->CapacitorCharge;
            motion.PoweredDown = data->PoweredDownBayIds;
        }
    }
    return units;
}

// A pilot whose ship is under way keeps its engine running through a load: a pilot that went by what the load had not
// yet set up would cut its engine, at once where no one is near enough to see it ramp down.
void ExpectTheSameEngineAfterAFrame(const Motion& loaded, const Motion& wentOn, int id) {
    SCOPED_TRACE(Format("unit {0}", id));
    EXPECT_EQ(loaded.InScene, wentOn.InScene);
    ASSERT_EQ(loaded.Throttle.has_value(), wentOn.Throttle.has_value());
    if (loaded.Throttle) {
        EXPECT_NEAR(*loaded.Throttle, *wentOn.Throttle, 0.1f);
    }
    EXPECT_EQ(loaded.PoweredDown, wentOn.PoweredDown);
}

using LoadThenSaveTest = SeededSandboxTest;

// The traffic of a sandbox played for two minutes: every unit's motion and engine come back from a load as they were
// saved, and are still under way after the first frame of play, as in the game that went on.
TEST_F(LoadThenSaveTest, ALoadFollowedAtOnceByASaveGivesBackEveryUnitsMotionAndEngine) {
    StartSandbox(3);
    SkipIntro();
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    FastForward(120);
    StepSeconds(3);
    // A fleet that is entering a gate is not saved as doing so: once loaded it finds its way to the gate again, and
    // its ships stop at their slots for a moment first.
    std::set<int> enteringGates;
    for (const Ref<Fleet>& fleet : Engine().GetFleets())
        if (fleet->GetCurState() == FleetState::EnteringGate)
            for (const Ref<Unit>& ship : fleet->GetUnits()) enteringGates.insert(ship->GetUniqueId());
    const std::string path = SaveGame();
    const std::map<int, Motion> saved = MotionIn(EngineIO::ReadSavedGame(path));
    StepFrames();  // as the player's skip of the loaded game's intro does
    const std::map<int, Motion> wentOn = MotionIn(EngineIO::ReadSavedGame(SaveGame()));
    const auto throttled =
        std::ranges::count_if(saved, [](const auto& unit) { return unit.second.Throttle.has_value(); });
    ASSERT_GE(throttled, 10);

    LoadAfterRestart(path);
    const std::map<int, Motion> atOnce = MotionIn(EngineIO::ReadSavedGame(SaveGame()));
    for (const auto& [id, motion] : saved) {
        SCOPED_TRACE(Format("unit {0} at once", id));
        ASSERT_TRUE(atOnce.contains(id));
        EXPECT_EQ(atOnce.at(id).Velocity, motion.Velocity);
        EXPECT_EQ(atOnce.at(id).Turn, motion.Turn);
        EXPECT_EQ(atOnce.at(id).Throttle, motion.Throttle);
        EXPECT_EQ(atOnce.at(id).Capacitor, motion.Capacitor);
        EXPECT_EQ(atOnce.at(id).PoweredDown, motion.PoweredDown);
    }

    ContinueAfterRestart(path);
    const std::map<int, Motion> played = MotionIn(EngineIO::ReadSavedGame(SaveGame()));
    for (const auto& [id, motion] : wentOn) {
        if (!played.contains(id) || enteringGates.contains(id)) continue;  // destroyed in the frame, or see above
        ExpectTheSameEngineAfterAFrame(played.at(id), motion, id);
    }
}

// A ship on a straight course that no one orders anew flies on after a load as it does in the game that went on; a
// ship turning on the spot before it sets out sets out as it would have.
class MotionAfterLoadingTest : public GameTest {
protected:
    struct Ships {
        int cruiser = 0, turner = 0;
    };

    Ships BuildTraffic() {
        Sector& home = AddSector("Lysá");
        Faction& guild = AddFaction(FactionType::None, "Guild");
        AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -600}));
        Unit& cruiser = AddShip("HaulerA", home, guild, {-200, 0, 0});
        MoveTo(AddFleet({cruiser}), home, {-200, 0, 20000});
        Unit& turner = AddShip("HaulerA", home, guild, {200, 0, 0});
        Fleet& turning = AddFleet({turner});
        StepSeconds(15);
        MoveTo(turning, home, {200, 0, -20000});
        EXPECT_TRUE(StepUntil([&] { return std::abs(TurnOf(turner.GetUniqueId())) > 5; }, 5));
        EXPECT_LT(turner.GetCurrentSpeed(), 1) << "it turns on the spot";
        EXPECT_GT(cruiser.GetCurrentSpeed(), 20);
        return {cruiser.GetUniqueId(), turner.GetUniqueId()};
    }

    static void MoveTo(Fleet& fleet, Sector& sector, Vector3 position) {
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromSectorPosition(sector, position);
        fleet.EnqueueOrder(order, false);
        fleet.AssignNextOrder();
    }

    static float TurnOf(int id) {
        return Engine().GetUnitByid(id)->GetActiveUnit()->GetActiveUnitShip()->GetCurrentTurn();
    }

    struct Sample {
        Vector3 Position, Velocity;
    };

    // Where each ship stands and how it moves, every tenth of a second for five seconds.
    std::map<int, std::vector<Sample>> Track(const Ships& ships) {
        std::map<int, std::vector<Sample>> samples;
        for (int tenth = 0; tenth <= 50; ++tenth) {
            for (const int id : {ships.cruiser, ships.turner}) {
                const Ref<Unit> ship = Engine().GetUnitByid(id);
                samples[id].push_back({ship->GetSectorPosition(), ship->GetVelocity()});
            }
            StepSeconds(0.1f);
        }
        return samples;
    }
};

TEST_F(MotionAfterLoadingTest, AShipOnAStraightCourseFliesOnAsInTheGameThatWentOn) {
    const Ships ships = BuildTraffic();
    const std::string path = SaveGame();
    StepFrames();  // as the player's skip of the loaded game's intro does
    const std::map<int, std::vector<Sample>> wentOn = Track(ships);

    ContinueAfterRestart(path);
    const std::map<int, std::vector<Sample>> loaded = Track(ships);
    for (const int id : {ships.cruiser, ships.turner}) {
        for (size_t i = 0; i < wentOn.at(id).size(); ++i) {
            SCOPED_TRACE(Format("{0} at {1} s", id == ships.cruiser ? "cruiser" : "turner", i / 10.0));
            EXPECT_LT(Distance(loaded.at(id)[i].Position, wentOn.at(id)[i].Position), 1);
            EXPECT_LT(Distance(loaded.at(id)[i].Velocity, wentOn.at(id)[i].Velocity), 1);
        }
    }
}

}  // namespace
