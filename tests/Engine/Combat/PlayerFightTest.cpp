#include <string>

#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Support/CombatTest.h"

// The newcomer's Hornet at the controls of the player, holding still and firing every gun as it comes ready, against
// a raider that attacks it. The job board warns against a raider of a higher combat rating; the fights hold it to that.
class PlayerFightTest : public CombatTest {
protected:
    struct Outcome {
        bool PlayerWon = false;
        int Rounds = 0;  // launched by the player's guns
        int Hits = 0;    // of them on the raider
    };

    Outcome Fight(const std::string& raiderShip) {
        Unit& hornet = Launch("Ships/HornetA", Ref<Faction>(PlayerFaction()));
        AddPlayer(hornet);
        PlayerFaction().SetAsHostileToTwoWay(*red, true);
        const Ref<Unit> raider = Launch("Ships/" + raiderShip, red, {100, 0, 600}, 180);
        Attack(*raider, hornet);

        Outcome outcome;
        raider->GetDestructable()->Damaged.Subscribe([&](DestructableUnit&, Ref<Unit> by, Ref<Faction>, float) {
            if (by == Ref<Unit>(hornet)) ++outcome.Hits;
        });
        std::vector<Ref<TurretComponent>> guns;
        for (const char* bay : {"Fore Gun 1", "Fore Gun 2", "Fore Gun 3"}) {
            guns.push_back(Installed<TurretComponent>(hornet, bay));
            guns.back()->GetActiveTurret()->Fired.Subscribe([&](ActiveTurret&) { ++outcome.Rounds; });
        }
        const auto isOver = [&] { return !raider || raider->IsDestroyed() || hornet.IsDestroyed(); };
        for (float start = Time::Now(); !isOver() && Time::Now() - start < 120; StepFrames())
            for (const Ref<TurretComponent>& gun : guns)
                if (gun->IsReadyToFire(raider)) gun->Fire(raider);
        outcome.PlayerWon = !raider || raider->IsDestroyed();
        for (const Ref<Unit>& ship : {Ref<Unit>(hornet), raider})
            if (ship && !ship->IsDestroyed()) ship->SafeDestroy();
        return outcome;
    }

private:
    void Attack(Unit& ship, Unit& target) {
        ship.GetFaction()->Intel->DiscoverUnit(target, true);
        const Ref<AttackTargetOrder> order = NewSceneObject<AttackTargetOrder>();
        order->TargetUnit = target;
        AddFleet({ship}).SetOrder(order);
    }
};

TEST_F(PlayerFightTest, TheHornetWinsTheFightsTheJobBoardDoesNotWarnAgainst) {
    for (const std::string raider : {"FlyerA", "HornetA", "RaptorA"}) {
        const bool isWarned = ClassOf("Ships/HornetA").CombatRating < ClassOf("Ships/" + raider).CombatRating;
        int wins = 0;
        for (int fight = 0; fight < 3; ++fight) {
            const Outcome outcome = Fight(raider);
            wins += outcome.PlayerWon;
            // The guns lead the raider as it turns; only a round or two in flight at the end may miss.
            EXPECT_GE(outcome.Hits, outcome.Rounds * 8 / 10) << raider;
        }
        EXPECT_EQ(wins >= 2, !isWarned) << raider << " won " << wins << " of 3";
    }
}

// The kill is what a first fight is for: the raider's worth in experience goes to the player who broke it up, and
// the log's record reads it.
TEST_F(PlayerFightTest, ARaiderThePlayerBreaksUpBringsItsExperience) {
    int fights = 0;
    while (!Fight("FlyerA").PlayerWon) ASSERT_LT(++fights, 3) << "the Hornet lost three fights to a Flyer-A";
    EXPECT_EQ(Engine().GetLocalPlayer()->GetXP(), ClassOf("Ships/FlyerA").GetXpValue());
    EXPECT_GT(ClassOf("Ships/FlyerA").GetXpValue(), 0);
}
