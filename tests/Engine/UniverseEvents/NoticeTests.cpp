/*
 * Checks when an attack on one of the player's units turns into a message for the local player.
 * The fixture puts the player in one sector and a station of theirs in another; each test raises
 * attacks through the engine and counts the messages whose subject holds a given text. Messages
 * stay in the list during a test, so every count is a running total.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Units/Unit.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Platform/Text/Strings.h"
#include "Support/GameTest.h"

// The player flies at home; a station of theirs stands in another sector.
class PropertyNotices : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Sector& afar = AddSector("Afar");
    Faction& raiders = AddFaction(FactionType::None, "Raiders");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Unit& depot = AddStation("TradeStation", afar, PlayerFaction(), {0, 0, 900});
    Unit& raider = AddShip("HornetA", afar, raiders, {0, 0, 300});

    PropertyNotices() {
        AddPlayer(ship);
        StepSeconds(1);
    }

    int Told(const std::string& text) {
        return static_cast<int>(std::ranges::count_if(
            Engine().GetLocalPlayer()->GetMessages(),
            [&](const auto& message) { return Strings::Contains(message->GetSubjectText(), text); }));
    }
    void Attack(Unit& target) { Engine().UnitAttacked(Engine(), target, target.GetSector(), raider, raiders); }
};

TEST_F(PropertyNotices, AnAttackAfarIsToldOncePerIntervalWithThePlaceToGo) {
    Attack(depot);
    Attack(depot);
    ASSERT_EQ(Told("under attack in Afar sector"), 1);
    const auto& message = *Engine().GetLocalPlayer()->GetMessages().back();
    EXPECT_EQ(message.SubjectUnit, depot);
    EXPECT_EQ(message.SubjectUnitSector, afar);
    EXPECT_TRUE(Strings::Contains(message.GetMessageText(), "of the faction \"Raiders\""));

    // The second attack lands 10 s before the interval ends and stays untold; 15 s later the
    // interval is 5 s past. The untold attack must not restart the interval, or the last one would
    // come only 15 s into a new one.
    StepSeconds(UniverseEventsNotifierController::AttackEventTimeout - 10);
    Attack(depot);
    EXPECT_EQ(Told("under attack"), 1);
    StepSeconds(15);
    Attack(depot);
    EXPECT_EQ(Told("under attack"), 2);
}

TEST_F(PropertyNotices, AnAttackCloseByInThePlayersSectorIsSeenAnyway) {
    // Both stations stand in the player's sector, so distance decides: the one at 1200 stays
    // quiet, the one at 1600 is told.
    Unit& nearby = AddStation("TradeStation", home, PlayerFaction(), {0, 0, 1200});
    Unit& distant = AddStation("TradeStation", home, PlayerFaction(), {0, 0, -1600});
    Attack(nearby);
    EXPECT_EQ(Told("under attack"), 0);
    Attack(distant);
    EXPECT_EQ(Told("under attack"), 1);
    EXPECT_EQ(Told(" in Home sector"), 0);  // the active sector goes without saying
}
