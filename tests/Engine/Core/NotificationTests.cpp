/*
 * Checks what the engine records and announces when units die, stations are built or change hands,
 * and bounties are placed. The tests act on a world of a single sector, then look for the
 * consequences in the engine's records, a pilot's kills or the player's messages. Control of a
 * sector is expected to change at once, while a kill is read only after frames have been stepped.
 */
#include "Engine/Core/Modules/DestroyedUnitInfoController.h"
#include "Engine/Core/Modules/UnitCaptureModule.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Support/GameTest.h"

class NotificationTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Faction& locals = AddFaction(FactionType::None, "Locals");
};

TEST_F(NotificationTest, AKillIsAnnouncedCreditedAndRemembered) {
    Unit& killer = AddShip("HornetA", home, AddFaction());
    // Held by a Ref, as the unit is destroyed during the test and the Ref then tests false.
    const Ref<Unit> victim = AddShip("HaulerA", home, locals, {300, 0, 0});
    AddPilot(killer);
    AddPilot(*victim);
    std::string events;
    // Both handlers append to one string, which therefore shows the order of the events as well as
    // their number.
    Engine().UnitKilled.Subscribe(home, [&](auto&&...) { events += "killed "; });
    Engine().UnitDestroyed.Subscribe(home, [&](auto&&...) { events += "destroyed "; });

    // Read before the kill, because the record of the wreck is looked up by this id once the unit
    // itself is gone.
    const int id = victim->GetUniqueId();
    victim->GetDestructable()->KillUnitAndChildren(killer, killer.GetFaction(), DamageDirectType::Direct);
    StepFrames(2);
    EXPECT_EQ(events, "destroyed killed ");
    EXPECT_EQ(UnitExtensions::GetPilot(killer)->GetKills(), 1);
    EXPECT_FALSE(victim);

    DestroyedUnitInfoController& wrecks = Engine().GetDestroyedUnitInfoController();
    EXPECT_EQ(wrecks.TryGetByUnitId(id)->Attacker, killer);
    // Makes the record one second older than the limit. By the time the sector is entered again,
    // it must have been dropped.
    Engine().ScenarioElapsedTime += DestroyedUnitInfoController::MaxAgeSeconds + 1;
    Engine().SetActiveSector(home);
    EXPECT_TRUE(wrecks.GetDestroyedInSector(home).empty());
}

TEST_F(NotificationTest, ASectorFollowsItsHeadquarters) {
    Unit& headquarters = AddStation("SectorHQ", home, locals);
    Engine().NotifyNewStationConstructionStarted(headquarters, true);
    EXPECT_EQ(home.GetControllingFaction(), locals);

    Faction& raiders = AddFaction();
    // The limit is a quarter of full health, and it is inclusive: 0.26 still refuses the capture,
    // 0.25 allows it.
    headquarters.GetDestructable()->SetHealthNormalized(0.26f);
    EXPECT_FALSE(UnitCaptureModule::CanUnitBeCapturedBy(headquarters, raiders));
    headquarters.GetDestructable()->SetHealthNormalized(0.25f);
    EXPECT_TRUE(UnitCaptureModule::CanUnitBeCapturedBy(headquarters, raiders));
    raiders.CaptureUnit(headquarters, true);
    EXPECT_EQ(home.GetControllingFaction(), raiders);
    // The sector has changed hands and must not be counted once for each owner.
    EXPECT_EQ(Engine().GetControlledSectorCount(), 1);

    headquarters.GetDestructable()->KillAnonymously();
    EXPECT_FALSE(home.GetControllingFaction());
    EXPECT_EQ(Engine().GetControlledSectorCount(), 0);
}

TEST_F(NotificationTest, NewsOfAStationReachesAPlayerInHypersleep) {
    GamePlayer& player = AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    // A probability above 1 leaves nothing to chance, so a missing message cannot be bad luck.
    Settings().NewStationPlayerNotificationProbability = 2;
    locals.SetOpinionWith(PlayerFaction(), 0.1f);
    Engine().ChangeScenarioElapsedTime(1000);
    Engine().SetActiveSector({});

    // A satellite makes no news but a refinery does, so the single message counted below belongs
    // to the refinery.
    Engine().BroadcastStationPositionToPlayer(AddStation("SmallSatellite", home, locals, {900, 0, 0}));
    EXPECT_TRUE(player.GetMessages().empty());
    Engine().BroadcastStationPositionToPlayer(AddStation("Refinery", home, locals, {2000, 0, 0}));
    ASSERT_EQ(player.GetMessages().size(), 1u);
    EXPECT_TRUE(player.GetMessages()[0]->SubjectText.starts_with("Locals constructs new "));
}

TEST_F(NotificationTest, OnlyValidBountiesHaveValue) {
    Person& wanted = *UnitExtensions::GetPilot(*AddFleet({AddShip("HornetA", home, AddFaction())}).GetLeaderUnit());
    const auto bounty = [&](Ref<Faction> source) {
        const auto item = std::make_shared<FactionBountyItem>();
        item->Source = source;
        item->person = wanted;
        item->Bounty = 500;
        return item;
    };
    const auto valid = bounty(locals);
    // Three additions end in a count of 2 and a value of 500: the item added twice is worth its
    // 500 once, and the one without a source is worth nothing.
    for (const auto& item : {valid, valid, bounty({})}) Engine().AddBountyOnPerson(wanted, item);
    EXPECT_EQ(Engine().GetBountyCountOnPilot(wanted), 2);
    EXPECT_EQ(Engine().GetBountyValueOnPerson(wanted), 500);
    Engine().RemoveBountiesOnPersonPlacedByFaction(wanted, locals);
    EXPECT_FALSE(Engine().HasPersonGotBounty(wanted));
}
