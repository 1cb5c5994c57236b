/*
 * Follows a damaged ship through abandonment: which units may be ditched, when a ditched ship
 * becomes claimable, and how it leaves the cleanup list, either by being removed or by gaining an
 * owner. Scenario time drives the expiry, so the tests move the clock and then step a few frames
 * for the cleanup to act.
 */
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/DitchUnitSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldPopulation/DitchUnitModule.h"
#include "Support/GameTest.h"

class DitchingTest : public GameTest {
protected:
    // Each call makes a new faction and a new piloted ship at the same spot, so ships from
    // separate calls share neither owner nor pilot.
    Unit& BatteredShip(float health) {
        Unit& ship = AddShip("HaulerA", home, AddFaction(FactionType::Trader, "Haulers"), {600, 0, 0});
        AddPilot(ship);
        ship.GetDestructable()->SetHealthNormalized(health);
        return ship;
    }

    Sector& home = AddSector("Home");
};

TEST_F(DitchingTest, OnlyABatteredNpcShipMayBeAbandoned) {
    // 0.31 is refused and 0.1 accepted, which puts the health limit between them.
    EXPECT_FALSE(DitchUnitModule::CouldDitch(BatteredShip(0.31f)));
    EXPECT_TRUE(DitchUnitModule::CouldDitch(BatteredShip(0.1f)));
    Unit& unowned = BatteredShip(0.1f);
    unowned.SetFaction({});
    EXPECT_FALSE(DitchUnitModule::CouldDitch(unowned));
    EXPECT_FALSE(
        DitchUnitModule::CouldDitch(AddStation("TradeStation", home, AddFaction(FactionType::Trader), {-2000, 0, 0})));
}

TEST_F(DitchingTest, AnAbandonedShipCanBeClaimedAfterTwoSecondsElseItIsRemoved) {
    Ref<Unit> ship = BatteredShip(0.1f);
    DitchUnitModule::DitchUnitWithAbandon(*ship, {}, {}, DamageDirectType{});
    EXPECT_FALSE(ship->GetFaction());
    EXPECT_FALSE(ship->GetComponents()->GetPilotPerson());
    EXPECT_FALSE(ClaimUnitHelper::CanClaimUnit(*ship));
    // Just over two seconds, since the claim was refused right after ditching.
    StepSeconds(2.2f);
    EXPECT_TRUE(ClaimUnitHelper::CanClaimUnit(*ship));

    const double lifetime = Settings().ditchUnitSettings->TimeOfPersistingDitchedShip;
    Engine().ChangeScenarioElapsedTime(Engine().ScenarioElapsedTime + lifetime + 1);
    StepFrames(3);
    // The ref may be empty once the ship is gone, so it is tested before it is followed.
    EXPECT_FALSE(ship && ship->IsValidAndNotDestroyed());
    EXPECT_TRUE(Engine().GetDitchUnitCleanupModule().GetCleanupItems().empty());
}

TEST_F(DitchingTest, AClaimedShipLeavesTheCleanupList) {
    Ref<Unit> ship = BatteredShip(0.1f);
    DitchUnitModule::DitchUnitWithAbandon(*ship, {}, {}, DamageDirectType{});
    ship->SetFaction(PlayerFaction());
    Engine().ChangeScenarioElapsedTime(Engine().ScenarioElapsedTime +
                                       Settings().ditchUnitSettings->TimeOfPersistingDitchedShip + 1);
    // The lifetime has run out here too, so only the new owner set above keeps the ship from
    // removal.
    StepFrames(3);
    EXPECT_TRUE(ship && ship->IsValidAndNotDestroyed());
    EXPECT_TRUE(Engine().GetDitchUnitCleanupModule().GetCleanupItems().empty());
}
