/*
 * Logs two destroyed ships and reads the entries back by index, in the order they were logged. The
 * first has an owner and an attacker, the second has neither.
 */
#include "Engine/WorldPopulation/DestructionLog.h"
#include "Support/GameTest.h"

class DestructionLogTest : public GameTest {};

TEST_F(DestructionLogTest, ALossIsLoggedWithWhoseItWasAndWhoDidIt) {
    Sector& sector = AddSector("Field");
    Faction& owners = AddFaction(FactionType::Trader, "Owners");
    Faction& raiders = AddFaction(FactionType::Bandit, "Raiders");
    DestructionLog log;
    log.Log(AddShip("HaulerA", sector, owners), raiders);
    // With no owner and no attacker an entry must still be made, with null factions and empty
    // names.
    log.Log(AddShip("HaulerA", sector), {});
    ASSERT_EQ(log.GetLogItems().size(), 2u);
    const DestructionLogItem& loss = log.GetLogItems()[0];
    EXPECT_EQ(loss.sector, Ref(&sector));
    EXPECT_EQ(loss.faction, Ref(&owners));
    EXPECT_EQ(loss.FactionName, "Owners");
    EXPECT_EQ(loss.AttackerFactionName, "Raiders");
    const DestructionLogItem& stray = log.GetLogItems()[1];
    EXPECT_FALSE(stray.faction);
    EXPECT_FALSE(stray.AttackerFaction);
    EXPECT_TRUE(stray.FactionName.empty() && stray.AttackerFactionName.empty());
}
