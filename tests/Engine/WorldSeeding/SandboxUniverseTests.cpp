/*
 * Builds whole universes from fixed seeds and checks the rules that a generated world must keep.
 * Every test but one goes through the fixture's start helper, which takes a seed and optional
 * seeding settings; the exception sends start data of another kind to reach the failure path. The
 * tests then read the running engine: its sectors, gates, factions, fleets and markets. Two of
 * them compare universes as a whole, one by a census of names and counts and one by a digest, and
 * the last changes a faction's market list and checks its index after each change.
 */
#include <cstdio>
#include <span>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/WorldDigest.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Support/BootedTest.h"
#include "Support/ExpectedError.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

namespace {

// What a universe is made of, to compare two of them.
struct Census {
    // The three lists keep the engine's order and are compared in it, so the same names in another
    // order make two censuses unequal.
    std::vector<std::string> sectors;
    std::vector<std::string> factions;
    std::vector<std::string> stations;
    int ships = 0;
    bool operator==(const Census&) const = default;
};

}  // namespace

class SandboxUniverseTest : public BootedTest {
protected:
    // ASSERT_FALSE returns from this helper only. After a failed load the test is marked as
    // failed, but its body goes on with whatever world is current.
    void StartSandbox(int seed, Ref<WorldSeedSettings> settings = {}) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = seed;
        request->SeedSettings = settings;
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }

    // A station is recorded by its sector and class, so one that moves or changes class alters the
    // census. Ships enter only as a total, so a change in their classes or places goes unnoticed.
    static Census TakeCensus() {
        Census census;
        for (const Ref<Sector>& sector : Engine().GetSectors()) {
            census.sectors.push_back(sector->Name);
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station))
                census.stations.push_back(sector->Name + ": " + station->GetUnitClass()->GetObject().GetName());
            census.ships += sector->GetCountOfUnitType(UnitType::Ship);
        }
        for (const Ref<Faction>& faction : Engine().GetFactions()) census.factions.push_back(faction->Name);
        return census;
    }

    static int CountFactions(FactionType type) {
        return static_cast<int>(std::ranges::count_if(Engine().GetFactions(),
                                                      [&](const Ref<Faction>& f) { return f->factionType == type; }));
    }

    // The shipped settings with one block changed.
    static Ref<WorldSeedSettings> SettingsWith(const std::string& factionSeeding) {
        // The argument is spliced in as the value of the block, so it must be a braced map such as
        // {BanditPower01: 1}.
        return Content::DefineTemplate("Test/Seed",
                                       "from: Prefabs/Settings/WorldSeed\nFactionSeederSettings: " + factionSeeding)
            ->GetComponent<WorldSeedSettings>();
    }
};

TEST_F(SandboxUniverseTest, TheSameSeedBuildsTheSameUniverse) {
    StartSandbox(7);
    const Census first = TakeCensus();
    StartSandbox(7);
    EXPECT_EQ(TakeCensus(), first);
    // A different seed must give a different census. Otherwise a generator that ignored its seed
    // would pass the comparison above.
    StartSandbox(8);
    EXPECT_NE(TakeCensus(), first);
}

// Both compilers must build one world from one seed. Where a statement draws twice (a random direction times a random
// distance), the order of the draws is the compiler's to choose, and a large universe has enough such places to show
// it. The figure is the optimised build's; a change of content or of seeding moves it on purpose, and then the new
// figure is the one that the optimised build prints here.
TEST_F(SandboxUniverseTest, ALargeUniverseFromOneSeedIsTheSameInEveryBuild) {
    // Equal minimum and maximum leave the generator no choice of size, and the assertion below
    // confirms that the setting took hold before the digest is compared.
    const std::string sectors = "WorldGeneratorSettings: {MinNumScenes: 128, MaxNumScenes: 128}";
    StartSandbox(1, Content::DefineTemplate("Test/Seed", "from: Prefabs/Settings/WorldSeed\n" + sectors)
                        ->GetComponent<WorldSeedSettings>());
    ASSERT_EQ(Engine().GetSectors().size(), 128u);
    // Sixteen hexadecimal digits and the terminating null. The format pads with zeros, so a digest
    // with a small leading part still prints at full width and can be compared as text.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(WorldDigest(Engine())));
    EXPECT_EQ(std::string(digest), "8be11c4169501715");
}

// Only universe start data chooses a starting role: a sandbox asked for with start data of another kind fails to
// start and leaves a working menu.
TEST_F(SandboxUniverseTest, StartDataOfAnotherKindFailsToStartTheSandbox) {
    const ExpectedError failure("Failed to start game");
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().SandboxScenarioInfo;
    request->CustomSeed = 3;
    // The load request itself is accepted. The failure comes later, while frames are stepped, and
    // shows itself as a message box.
    ASSERT_TRUE(Loader().TryLoadScenario(request));
    // The screen is fetched anew on each call because the condition is polled, and it may be null
    // before the box exists; the null test must come before IsCurrentScreen.
    const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
    ASSERT_TRUE(StepUntil([&] { return box() && box()->IsCurrentScreen(); }));
    box()->Ok();
    WaitForWorld();
    EXPECT_EQ(CurrentWorld().scenarioInfo, Game().MainMenuScenario);
}

TEST_F(SandboxUniverseTest, EverySectorIsReachableThroughGatesThatFaceTheirNeighbours) {
    StartSandbox(11);
    const std::vector<Ref<Sector>>& sectors = Engine().GetSectors();
    ASSERT_GE(sectors.size(), 8u);
    for (const Ref<Sector>& sector : sectors) {
        // A negative distance means that there is no route. The loop also measures the first
        // sector against itself, so the bound is zero and not one.
        EXPECT_GE(sectors.front()->CalculateSectorJumpDistance(*sector), 0) << sector->Name << " cannot be reached";
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Wormhole)) {
            const Wormhole& gate = *unit->GetWormholeComponent();
            // An unstable gate needs only a target sector. The checks below need a partner gate,
            // so they are skipped for it.
            if (gate.IsUnstable) {
                EXPECT_TRUE(gate.GetActualTargetSector())
                    << "an unstable gate in " << sector->Name << " leads somewhere";
                continue;
            }
            ASSERT_TRUE(gate.TargetGate) << sector->Name;
            // The link must run both ways: the partner's own target has to be this very gate, not
            // just some gate in the same sector.
            EXPECT_EQ(gate.TargetGate->TargetGate, Ref(&gate));
            const Ref<Sector> target = gate.GetActualTargetSector();
            ASSERT_TRUE(target);
            EXPECT_EQ(gate.TargetGate->GetSector(), target);
            // Both directions have length one, so their dot product is the cosine of the angle
            // between them. The bound of 0.99 allows about 8 degrees: a gate 5 degrees off gives
            // 0.996 and passes, one 10 degrees off gives 0.985 and fails.
            const Vector3 onMap = Normalized(target->MapPosition - sector->MapPosition);
            EXPECT_GT(Dot(Normalized(unit->GetSectorPosition()), onMap), 0.99f)
                << sector->Name << " to " << target->Name;
        }
    }
}

TEST_F(SandboxUniverseTest, ANewSandboxHasEmpiresStationsAndFleetsUnderWay) {
    StartSandbox(21);
    ASSERT_GE(CountFactions(FactionType::Empire), 1);
    for (const Ref<Faction>& empire : Engine().GetFactions()) {
        // An empire without a ranking system has no list of ranks to compare with, so it is passed
        // over. For the others, the leader must hold the last rank in the list.
        if (empire->factionType != FactionType::Empire || !empire->pilotRankingSystem) continue;
        ASSERT_TRUE(empire->GetLeaderPerson()) << empire->Name;
        EXPECT_EQ(empire->GetLeaderPerson()->Rank, empire->pilotRankingSystem->Ranks.back().Rank)
            << "the leader commands " << empire->Name;
    }
    int asteroids = 0;
    for (const Ref<Sector>& sector : Engine().GetSectors()) {
        // This holds in both directions: a sector has planets exactly when its type says so. The
        // asteroid check below is one-way, so clusters in a sector without the flag are accepted.
        EXPECT_EQ(sector->GetCountOfUnitType(UnitType::Planet) > 0, HasAny(sector->sectorType, SectorType::Planet))
            << sector->Name;
        if (HasAny(sector->sectorType, SectorType::Asteroid)) {
            EXPECT_GT(sector->GetCountOfUnitType(UnitType::AsteroidCluster), 0) << sector->Name;
        }
        asteroids += sector->GetCountOfUnitType(UnitType::Asteroid);
        if (const Ref<Faction> owner = sector->GetControllingFaction()) {
            const Ref<Unit> hq = SectorExtensions::GetSectorHQ(*sector);
            ASSERT_TRUE(hq) << sector->Name;
            EXPECT_EQ(hq->GetFaction(), owner);
        }
        for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
            // A docked ship may share its station's space, so only ships in open flight are tested
            // for overlap.
            if (ship->IsDocked()) continue;
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
                float distance = 0;
                EXPECT_FALSE(Sector::UnitsIntersecting(*ship, *station, distance))
                    << ship->GetDebugName() << " inside " << station->GetDebugName();
            }
        }
    }
    int pilotedFleets = 0;
    int underWay = 0;
    for (const Ref<Fleet>& fleet : Engine().GetFleets()) {
        if (!fleet->GetFaction() || fleet->GetFaction()->IsPlayerFaction()) continue;
        ++pilotedFleets;
        // The condition adds one for a fleet that is carrying out an order or has one queued, and
        // nothing for an idle fleet.
        underWay += fleet->GetActiveOrder() || !fleet->OrderQueue.empty();
    }
    EXPECT_GE(pilotedFleets, 20);
    // More than half must be busy: with 21 fleets the halved figure is 10, so 11 are needed.
    EXPECT_GT(underWay, pilotedFleets / 2);
    EXPECT_FALSE(Engine().GetPassengerGroups().empty());

    int markets = 0;
    int stocked = 0;
    for (const Ref<CargoTrader>& trader : Engine().Traders) {
        const Ref<UnitComponentHolder> holder = trader->GetUnitComponents();
        // Only finished units that have a cargo bay and at least one stock level count as markets.
        // The rest would lower the stocked share without saying anything about seeding.
        if (!holder || !holder->GetCargoBayComponent() || holder->IsUnderConstruction() ||
            trader->GetStockLevels().empty())
            continue;
        ++markets;
        stocked += !holder->GetCargoBayComponent()->GetCargoItems().empty();
    }
    EXPECT_GT(markets, 10);
    // Nine in ten, in whole numbers: of 20 markets 18 must hold cargo, as 180 reaches 180, while
    // 17 would give only 170.
    EXPECT_GE(stocked * 10, markets * 9) << "markets are stocked from the start";
    EXPECT_GE(asteroids, 20);
    EXPECT_TRUE(Engine().GetPlayerUnit());
}

TEST_F(SandboxUniverseTest, BanditsLurkOutsideTheGatesOfInsecureSectors) {
    StartSandbox(3, SettingsWith("{BanditPower01: 1}"));
    int bands = 0;
    for (const Ref<Faction>& faction : Engine().GetFactions()) {
        if (faction->ShortName != "Bandits") continue;
        ++bands;
        const Ref<Sector> home = faction->GetHomeSector();
        ASSERT_TRUE(home);
        EXPECT_EQ(faction->Name, home->Name + " Bandits");
        for (const Ref<Unit>& ship : faction->GetUnitsByType(UnitType::Ship)) {
            EXPECT_EQ(ship->GetSector(), home);
            // The length of a sector position is the distance from the sector's centre, so each
            // ship must lie beyond the ring on which the gates stand.
            EXPECT_GT(Length(ship->GetSectorPosition()), home->GetActualGateDistance()) << ship->GetDebugName();
        }
    }
    // Without a single band the loop above would have checked nothing and still passed.
    EXPECT_GT(bands, 0);
}

TEST_F(SandboxUniverseTest, FactionSwitchesBite) {
    StartSandbox(5, SettingsWith("{SeedBanditFactions: false}"));
    EXPECT_EQ(CountFactions(FactionType::Bandit), 0);
    EXPECT_GT(CountFactions(FactionType::Trader), 0);

    StartSandbox(5, SettingsWith("{SeedBanditFactions: false, SeedNonBanditFactions: false, SeedFreelancers: false}"));
    EXPECT_EQ(Engine().GetFactions().size(), 1u) << "only the player's";
    EXPECT_TRUE(Engine().GetPlayerUnit());
}

// A search for a buyer reads only a faction's known markets that buy the cargo. Those must be exactly the markets of
// the full list that buy it, in the list's order, however the list changes between two searches.
TEST_F(SandboxUniverseTest, AFactionsBuyersOfACargoAreItsKnownMarketsThatBuyItInTheirOrder) {
    StartSandbox(21);
    // Rebuilds the expected answer for each cargo class by filtering the full list, and returns
    // the number of matches over all classes. A market that buys three cargoes therefore counts
    // three times; callers need only know whether the sum is above zero.
    const auto expectBuyersMatchTheList = [](Faction& faction) {
        int buyers = 0;
        for (const Ref<CargoClass>& cargoClass : Engine().GetCargoClasses()) {
            std::vector<Ref<CargoTrader>> expected;
            // The list can hold empty references, so each is tested before it is asked what it
            // buys.
            for (const Ref<CargoTrader>& trader : faction.GetValidTraderTargets())
                if (trader && trader->IsBuyerOf(*cargoClass)) expected.push_back(trader);
            const std::span<const Ref<CargoTrader>> indexed = faction.GetValidTraderTargetsBuying(*cargoClass);
            // A span has no equality operator, so its elements are copied into a vector. Comparing
            // vectors makes order and duplicates count as well as membership.
            EXPECT_EQ(std::vector(indexed.begin(), indexed.end()), expected)
                << faction.Name << " buying " << cargoClass->ClassName;
            buyers += static_cast<int>(expected.size());
        }
        return buyers;
    };

    Ref<Faction> trading;
    // The call stands first in the condition on purpose: with the test of trading before it,
    // short-circuiting would skip the check for each faction after the first that has buyers.
    for (const Ref<Faction>& faction : Engine().GetFactions())
        if (expectBuyersMatchTheList(*faction) > 0 && !trading) trading = faction;
    ASSERT_TRUE(trading) << "some faction knows markets";

    // Forgetting a market and learning of it again moves it to the end of the list.
    const auto known =
        std::ranges::find_if(trading->GetValidTraderTargets(), [](auto& trader) { return bool(trader); });
    ASSERT_NE(known, trading->GetValidTraderTargets().end());
    // The unit is held by its own reference before the removal, because changing the list can
    // leave the iterator invalid.
    const Ref<Unit> market = (*known)->GetUnit();
    trading->RemoveValidTraderTarget(*market);
    expectBuyersMatchTheList(*trading);
    trading->CheckValidTraderTarget(*market);
    ASSERT_EQ(trading->GetValidTraderTargets().back()->GetUnit(), market);
    expectBuyersMatchTheList(*trading);
    // Rebuilding the whole list is the third kind of change, after a removal and an addition, and
    // the index must follow it too.
    trading->RecacheValidTraderTargets();
    expectBuyersMatchTheList(*trading);
}
