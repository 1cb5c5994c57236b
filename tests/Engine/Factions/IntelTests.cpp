#include <deque>
#include <limits>
#include <map>
#include <random>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/AutoTurrets/HostileScan.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

class FactionKnowledge : public FactionTest {
protected:
    static void PassTime(double seconds) { Engine().ScenarioElapsedTime += seconds; }

    Faction& faction = AddFaction();
    Faction& strangers = AddFaction();
    FactionIntel& intel = *faction.Intel;
};

TEST_F(FactionKnowledge, ScansFindWhatIsInRangeAndShipsFadeWhileStationsStay) {
    AddShip("HornetA", home, faction);
    Unit& ship = AddShip("HaulerA", home, strangers, {1500, 0, 0});
    Unit& station = AddStation("Farm", home, strangers, {0, 0, 1500});
    Unit& distant = AddShip("HaulerA", home, strangers, {-6000, 0, 0});
    FastForward(6);
    EXPECT_TRUE(intel.IsUnitDiscovered(ship));
    EXPECT_TRUE(faction.HasAttitudeToFaction(strangers));
    EXPECT_FALSE(intel.IsUnitDiscovered(distant));

    ship.GetObject().SetLocalPosition({6000, 0, 0});
    FastForward(26);
    EXPECT_FALSE(intel.IsUnitDiscovered(ship));
    EXPECT_TRUE(intel.IsUnitDiscovered(station));
    EXPECT_EQ(intel.GetLastKnownPosition(ship, 100).value().SectorPosition, Vector3(1500, 0, 0));
    EXPECT_FALSE(intel.GetLastKnownPosition(ship, 10));
}

TEST_F(FactionKnowledge, SightingsAreNewCurrentOrUpdated) {
    Unit& ship = AddShip("HaulerA", home, strangers);
    EXPECT_EQ(intel.DiscoverUnit(ship, false), DiscoverUnitResult::New);
    EXPECT_FALSE(intel.IsUnitDiscovered(ship, MaxFloat));
    EXPECT_EQ(intel.DiscoverUnit(ship), DiscoverUnitResult::Updated);
    PassTime(10);
    EXPECT_EQ(intel.DiscoverUnit(ship), DiscoverUnitResult::Current);
    Sector& elsewhere = AddSector();
    ship.SetSector(elsewhere);
    EXPECT_FALSE(intel.IsSectorDiscovered(elsewhere));
    EXPECT_EQ(intel.DiscoverUnit(ship), DiscoverUnitResult::Updated);
    EXPECT_TRUE(intel.IsSectorDiscovered(elsewhere));
    EXPECT_TRUE(intel.GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(home).empty());

    PassTime(3600);
    strangers.SetNeutralityWith(faction, Neutrality::Allied);
    EXPECT_TRUE(intel.IsUnitDiscovered(ship));

    // One that has no id has none to be known by.
    Unit& loose = AddShip("HaulerA", home, strangers);
    const int id = loose.GetUniqueId();
    loose.SetUniqueId(-1);
    EXPECT_EQ(intel.DiscoverUnit(loose), DiscoverUnitResult::Ignored);
    loose.SetUniqueId(id);
    EXPECT_EQ(intel.GetDiscoveredUnitIds(), std::vector<int>{ship.GetUniqueId()});
}

TEST_F(FactionKnowledge, HostileShipsAndStationsAreRecentEachByItsOwnLatestSighting) {
    constexpr double AnyAge = std::numeric_limits<double>::max();
    strangers.SetNeutralityWith(faction, Neutrality::Hostile);
    Sector& elsewhere = AddSector();
    Unit& ship = AddShip("HaulerA", home, strangers);
    Unit& station = AddStation("Farm", elsewhere, strangers);
    EXPECT_FALSE(intel.SectorHasRecentHostiles(home, AnyAge));

    intel.DiscoverUnit(ship);
    PassTime(10);
    intel.DiscoverUnit(station);
    PassTime(10);
    // Each sector knows only the kind seen there, at any age.
    EXPECT_FALSE(intel.SectorHasRecentHostileShips(home, 15));
    EXPECT_TRUE(intel.SectorHasRecentHostileShips(home, 25));
    EXPECT_FALSE(intel.SectorHasRecentHostileStations(home, AnyAge));
    EXPECT_TRUE(intel.SectorHasRecentHostileStations(elsewhere, 15));
    EXPECT_FALSE(intel.SectorHasRecentHostileShips(elsewhere, AnyAge));
    EXPECT_FALSE(intel.SectorHasRecentHostiles(home, 15));
    EXPECT_TRUE(intel.SectorHasRecentHostiles(home, 25));
    EXPECT_TRUE(intel.SectorHasRecentHostiles(elsewhere, 15));

    // A later sighting of one kind leaves the other's time alone.
    intel.DiscoverUnit(AddShip("HornetA", elsewhere, strangers));
    PassTime(10);
    EXPECT_TRUE(intel.SectorHasRecentHostileShips(elsewhere, 15));
    EXPECT_FALSE(intel.SectorHasRecentHostileStations(elsewhere, 15));
    EXPECT_TRUE(intel.SectorHasRecentHostileStations(elsewhere, 25));
    EXPECT_FALSE(intel.SectorHasRecentHostiles(nullptr, AnyAge));
}

// A turret looks around only where its own faction saw hostiles lately; the sector's latest sighting by any faction,
// which is asked first, must follow every sighting.
TEST_F(FactionKnowledge, TurretsLookAroundWhereTheirFactionSawHostilesLately) {
    strangers.SetNeutralityWith(faction, Neutrality::Hostile);
    Faction& bystanders = AddFaction();
    Sector& elsewhere = AddSector();
    Unit& turretHere = AddShip("HornetA", home, faction);
    const Unit& turretElsewhere = AddShip("HornetA", elsewhere, faction);
    const Unit& bystanderHere = AddShip("HornetA", home, bystanders);
    Unit& hostile = AddShip("HaulerA", home, strangers);
    EXPECT_FALSE(HostileScan::IsWorthwhile(turretHere));
    EXPECT_FALSE(FactionIntel::MaySectorHaveRecentHostiles(home, std::numeric_limits<double>::max()));

    PassTime(100);
    intel.DiscoverUnit(hostile);
    PassTime(20);
    EXPECT_TRUE(HostileScan::IsWorthwhile(turretHere));
    EXPECT_FALSE(HostileScan::IsWorthwhile(turretElsewhere));
    // Another faction's sighting lets the question through to the faction's own intel, which saw nothing.
    EXPECT_FALSE(HostileScan::IsWorthwhile(bystanderHere));

    // The later of two factions' sightings counts, whichever made it.
    PassTime(5);
    strangers.Intel->DiscoverUnit(turretHere);
    PassTime(10);
    EXPECT_FALSE(HostileScan::IsWorthwhile(turretHere));
    EXPECT_TRUE(FactionIntel::MaySectorHaveRecentHostiles(home, 30));
    PassTime(20);
    EXPECT_FALSE(FactionIntel::MaySectorHaveRecentHostiles(home, 30));
}

// A turret asks its sector first, which keeps the latest hostile sightings of a few factions and forgets the oldest
// to make room: whatever it keeps or forgot, the answer is the faction's intel's.
TEST_F(FactionKnowledge, ATurretsSectorAnswersAsItsFactionsIntelWouldWhateverItKept) {
    constexpr double Age = 30;
    Sector& elsewhere = AddSector();
    Unit& hostile = AddShip("HaulerA", home, strangers);
    Unit& station = AddStation("Farm", home, strangers);
    Unit& hostileElsewhere = AddShip("HaulerA", elsewhere, strangers);
    std::vector<Faction*> sighters{&faction};
    for (int i = 0; i < 6; ++i) sighters.push_back(&AddFaction());
    std::vector<const Unit*> turrets;
    for (Faction* sighter : sighters) {
        strangers.SetNeutralityWith(*sighter, Neutrality::Hostile);
        turrets.push_back(&AddShip("HornetA", home, *sighter));
    }
    const auto expectAsTheIntel = [&](const char* when) {
        for (size_t i = 0; i < sighters.size(); ++i)
            EXPECT_EQ(HostileScan::IsWorthwhile(*turrets[i]), sighters[i]->Intel->SectorHasRecentHostiles(home, Age))
                << when << ", faction " << i;
    };

    // More factions than the sector keeps sight hostiles here one after another, a ship or a station; the first
    // also elsewhere, which tells nothing of here.
    for (size_t i = 0; i < sighters.size(); ++i) {
        sighters[i]->Intel->DiscoverUnit(i % 2 ? station : hostile);
        PassTime(4);
    }
    faction.Intel->DiscoverUnit(hostileElsewhere);
    EXPECT_TRUE(HostileScan::IsWorthwhile(*turrets.back()));
    EXPECT_TRUE(HostileScan::IsWorthwhile(*turrets.front()));
    expectAsTheIntel("all seen");

    // An old sighter sees again, a station after a ship; then the sightings age past the question's one by one.
    sighters[1]->Intel->DiscoverUnit(hostile);
    for (int step = 0; step < 9; ++step) {
        PassTime(3);
        expectAsTheIntel("ageing");
    }
    EXPECT_FALSE(HostileScan::IsWorthwhile(*turrets.back()));
    EXPECT_TRUE(HostileScan::IsWorthwhile(*turrets[1]));
    PassTime(Age);
    expectAsTheIntel("all old");
    EXPECT_FALSE(HostileScan::IsWorthwhile(*turrets[1]));
    EXPECT_FALSE(FactionIntel::MaySectorHaveRecentHostiles(home, Age));
}

TEST_F(FactionKnowledge, AForgottenShipSeenElsewhereIsListedOnlyThere) {
    Sector& elsewhere = AddSector();
    Unit& ship = AddShip("HaulerA", home, strangers);
    intel.DiscoverUnit(ship);
    PassTime(601);
    intel.TrimInvalidDiscoveredUnits();
    ship.SetSector(elsewhere);
    EXPECT_EQ(intel.DiscoverUnit(ship), DiscoverUnitResult::New);

    std::vector<Ref<Unit>> listed;
    intel.GetDiscoveredUnitIdsInSectorNonAlloc(home, listed);
    EXPECT_TRUE(listed.empty());
    intel.GetDiscoveredUnitIdsInSectorNonAlloc(elsewhere, listed);
    EXPECT_EQ(listed.size(), 1u);
}

// A walk that weighs only some kinds holds the place of every other known unit with an empty reference, so that a
// caller stepping through it a few at a time steps as often; units of the kinds asked for stand where they stood.
TEST_F(FactionKnowledge, AWalkOfSomeKindsKeepsThePlaceOfEveryOtherKnownUnit) {
    std::vector<Ref<Unit>> added = {AddUnit("Space/AsteroidTypeA", home, {}, {800, 0, 0}),
                                    AddShip("HaulerA", home, strangers, {1500, 0, 0}),
                                    AddUnit("Space/Wormhole", home, {}, {0, 0, -2500}),
                                    AddStation("Farm", home, strangers, {0, 0, 1500}),
                                    AddShip("HornetA", home, faction, {-900, 0, 0})};
    for (const Ref<Unit>& unit : added) intel.DiscoverUnit(unit);

    std::vector<Ref<Unit>> all, weighed;
    intel.GetDiscoveredUnitIdsInSectorNonAlloc(home, all);
    intel.GetDiscoveredUnitsInSectorOfKindsNonAlloc(home, weighed, {}, UnitType::Ship | UnitType::Station);
    ASSERT_EQ(all.size(), added.size());
    ASSERT_EQ(weighed.size(), all.size());
    int kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool shipOrStation = HasAny(all[i]->GetUnitType(), UnitType::Ship | UnitType::Station);
        EXPECT_EQ(weighed[i], shipOrStation ? all[i] : Ref<Unit>()) << i;
        kept += shipOrStation;
    }
    EXPECT_EQ(kept, 3);

    std::vector<Ref<Unit>> any;
    intel.GetDiscoveredUnitsInSectorOfKindsNonAlloc(home, any, {}, UnitType::Any);
    EXPECT_EQ(any, all);
}

// A walk of a sector trusts the sighting of another faction's ship for the age it is given, or for the settings' age
// without one, as a look-up of the one unit does; static units and the faction's own are listed at any age.
TEST_F(FactionKnowledge, AWalkOfASectorListsShipsSeenWithinItsAgeAndStaticOrOwnUnitsAtAnyAge) {
    const Ref<Unit> ship = AddShip("HaulerA", home, strangers, {1500, 0, 0});
    const Ref<Unit> station = AddStation("Farm", home, strangers, {0, 0, 1500});
    const Ref<Unit> own = AddShip("HornetA", home, faction, {-900, 0, 0});
    for (const Ref<Unit>& unit : {ship, station, own}) intel.DiscoverUnit(unit);
    const auto listed = [&](FactionIntel::MaxAge maxAge) {
        std::vector<Ref<Unit>> units;
        intel.GetDiscoveredUnitIdsInSectorNonAlloc(home, units, maxAge);
        return units;
    };
    const std::vector<Ref<Unit>> all = {ship, station, own}, lasting = {station, own};

    PassTime(10);
    EXPECT_EQ(listed(5), lasting);
    EXPECT_EQ(listed({}), all);
    EXPECT_FALSE(intel.IsUnitDiscovered(ship, 5));
    PassTime(15);
    EXPECT_EQ(listed({}), lasting);
    EXPECT_EQ(listed(30), all);
    EXPECT_FALSE(intel.IsUnitDiscovered(ship));
    EXPECT_TRUE(intel.IsUnitDiscovered(ship, 30));
}

// Callers walk the live index sets and look each id up as they go: a look-up that finds its unit gone drops the
// record and leaves the sets as they are.
// The last known place of a unit lies apart from the rest of its record, and must follow it as the table grows and
// closes the gaps of the units it forgets.
TEST_F(FactionKnowledge, EveryRecordKeepsItsOwnPlaceKindAndTimeAsTheTableGrowsAndForgets) {
    Sector& elsewhere = AddSector();
    std::vector<Ref<Unit>> units;
    for (int i = 0; i < 60; ++i) {
        const Vector3 place(100.0f * static_cast<float>(i), 0, -7.5f * static_cast<float>(i));
        Sector& sector = i % 3 ? home : elsewhere;
        units.push_back(i % 4 ? AddShip("HaulerA", sector, strangers, place)
                              : AddUnit("Space/AsteroidTypeA", sector, {}, place));
        PassTime(1);
        intel.DiscoverUnit(units.back(), i % 20 != 0);  // a static unit is known with no time
    }
    for (int i = 0; i < 60; i += 7) intel.RemoveUnit(units[static_cast<size_t>(i)]);
    for (int i = 0; i < 60; ++i) {
        const Unit& unit = *units[static_cast<size_t>(i)];
        const auto record = intel.GetDiscoveryData(unit.GetUniqueId(), MaxFloat);
        if (i % 7 == 0) {
            EXPECT_FALSE(record) << i;
            continue;
        }
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->unit, unit) << i;
        EXPECT_EQ(record->sector, unit.GetSector()) << i;
        EXPECT_EQ(record->SectorPosition, unit.GetSectorPosition()) << i;
        EXPECT_EQ(record->unitType, unit.GetUnitType()) << i;
        EXPECT_EQ(record->IsStatic, i % 4 == 0) << i;
        EXPECT_EQ(record->TimeOfDiscovery,
                  i % 20 ? Engine().ScenarioElapsedTime - 59 + i : std::numeric_limits<double>::lowest())
            << i;
    }
}

TEST_F(FactionKnowledge, AUnitFoundGoneLosesItsRecordWhileTheIndexesItIsListedInStayAsTheyAre) {
    Unit& gone = AddStation("Farm", home, strangers);
    Unit& standing = AddStation("Farm", home, strangers, {0, 0, 3000});
    const int goneId = gone.GetUniqueId();
    intel.DiscoverUnit(gone);
    intel.DiscoverUnit(standing);

    DestroyImmediate(gone.GetObject());
    int stillKnown = 0;
    for (const int id : intel.GetAllDiscoveredUnitIdsOfType(UnitType::Station))
        stillKnown += intel.IsUnitDiscovered(id);
    EXPECT_EQ(stillKnown, 1);
    EXPECT_FALSE(intel.IsUnitDiscovered(goneId));
    EXPECT_EQ(intel.GetCountOfDiscoveredUnitsByType(UnitType::Station), 2);
    EXPECT_TRUE(intel.GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(home).contains(goneId));
}

// A detection of one of the faction's own units, or of a unit out of range, is not asked for in full ahead of its
// turn; its turn still weighs it as its units stand then.
TEST_F(FactionKnowledge, ADetectionThatLookedIdleAsItWasQueuedIsWeighedAsItsUnitsStandAtItsTurn) {
    Unit& scanner = AddShip("HornetA", home, faction);
    Unit& defector = AddShip("HaulerA", home, faction, {0, 0, 300});
    Unit& distant = AddShip("HaulerA", home, strangers, {0, 0, 20000});
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    ASSERT_TRUE(FactionIntelProcessor::IsTargetOutOfDetectionRange(scanner, distant, 20000));
    processor.QueueUnitForProcessing(defector, scanner);
    processor.QueueUnitForProcessing(distant, scanner);
    ASSERT_EQ(processor.GetQueueLength(), 2u);

    defector.SetFaction(strangers);
    scanner.GetComponents()->ScanRange = 30000;
    processor.ProcessAll();
    EXPECT_TRUE(intel.IsUnitDiscovered(defector));
    EXPECT_TRUE(intel.IsUnitDiscovered(distant));
}

TEST_F(FactionKnowledge, OnlyCloserDetectionsAreQueuedAgainAndAFreshArrivalIsMissed) {
    Unit& target = AddShip("HaulerA", home, strangers);
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    for (const float distance : {300.f, 200.f, 400.f})
        processor.QueueUnitForProcessing(target, AddShip("HornetA", home, faction, {distance, 0, 0}));
    EXPECT_EQ(processor.GetQueueLength(), 2u);

    target.LastTimeEnteredWormhole = Time::Now() - 1;
    processor.ProcessAll();
    EXPECT_FALSE(intel.IsUnitDiscovered(target));
}

// Whether a detection is queued depends on the unit's detections before it: it is dropped while one waits at the same
// or a shorter distance, and any of them being processed ends the wait. Long runs of detections of a few units,
// closer and further, with the oldest taken now and then, must keep the queue just as these rules written out do:
// with a queue that stays short, and with one that grows through its sizes while the units' detections wait, as it
// does when scans come faster than the frames take them.
TEST_F(FactionKnowledge, DetectionsAreQueuedOrDroppedAsTheUnitsEarlierDetectionsDecideThroughAnyOrderOfTurns) {
    struct Case {
        unsigned Seed;
        int Targets;
        unsigned QueueingInTwenty;  // the share of steps that detect, the rest taking a frame's turns
        size_t LongestAtLeast;
    };
    for (const Case& run : {Case{7, 4, 14, 1}, Case{11, 12, 18, 200}}) {
        Unit& scanner = AddShip("HornetA", home, AddFaction());
        FactionIntelProcessor& processor = *AddFaction().IntelProcessor;
        std::vector<Ref<Unit>> targets;
        for (int i = 0; i < run.Targets; ++i)
            targets.push_back(AddShip("HaulerA", home, strangers, {300.f * static_cast<float>(i), 0, 900}));

        std::map<int, float> waiting;  // by unit: the distance of its latest queued detection; absent when processed
        std::deque<std::pair<int, float>> queue;
        std::mt19937 random(run.Seed);
        int queued = 0, dropped = 0;
        size_t longest = 0;
        for (int step = 0; step < 3000; ++step) {
            if (random() % 20 < run.QueueingInTwenty) {
                const int target = static_cast<int>(random() % targets.size());
                const float distance = 100.f * static_cast<float>(1 + random() % 4);
                const auto known = waiting.find(target);
                // Past the thousandth waiting, a detection is processed at once.
                const bool expectQueued = queue.size() <= 1000 && (known == waiting.end() || distance < known->second);
                const Vector3 from = targets[target]->GetSectorPosition() + Vector3(distance, 0, 0);
                processor.QueueUnitForProcessing(*targets[target], scanner, from);
                if (expectQueued) {
                    waiting[target] = distance;
                    queue.emplace_back(target, distance);
                }
                ++(expectQueued ? queued : dropped);
            } else {
                const size_t before = processor.GetQueueLength();
                processor.Update();
                ASSERT_LE(processor.GetQueueLength(), before);
                for (size_t taken = before - processor.GetQueueLength(); taken > 0; --taken) {
                    waiting.erase(queue.front().first);
                    queue.pop_front();
                }
            }
            ASSERT_EQ(processor.GetQueueLength(), queue.size()) << "seed " << run.Seed << " step " << step;
            longest = std::max(longest, queue.size());
        }
        EXPECT_GT(queued, 500);
        EXPECT_GT(dropped, 500);
        EXPECT_GE(longest, run.LongestAtLeast);
    }
}

// Bursts of scans and frames run the queue round and round its memory and make it grow while its waiting detections
// lie across the end: each detection must still be processed with its own scanner and distance (a scanner in another
// sector finds nothing, and neither does one too far away), and those of a few units seen again and again must still
// be queued or dropped as the rules decide.
TEST_F(FactionKnowledge, EveryWaitingDetectionKeepsItsScannerDistanceAndPlaceAsTheQueueRunsRoundAndGrows) {
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    Unit& beside = AddShip("HornetA", home, faction);
    Unit& elsewhere = AddShip("HornetA", AddSector(), faction);
    std::vector<Ref<Unit>> regulars;
    for (int i = 0; i < 3; ++i) regulars.push_back(AddShip("HaulerA", home, strangers, {300.f * i, 0, -900}));
    struct Sighting {
        Ref<Unit> Target;
        bool Found;
    };
    std::vector<Sighting> fresh;
    std::map<int, float> waiting;  // by regular, as in the rules' test above
    std::deque<int> queue;         // the regular of each waiting detection, or -1
    std::mt19937 random(23);
    size_t longest = 0;
    for (int burst = 0; burst < 120; ++burst) {
        for (int i = static_cast<int>(random() % 90); i > 0; --i) {
            if (random() % 4 == 0) {
                const int regular = static_cast<int>(random() % regulars.size());
                const float distance = 100.f * static_cast<float>(1 + random() % 4);
                const auto known = waiting.find(regular);
                const bool expectQueued = queue.size() <= 1000 && (known == waiting.end() || distance < known->second);
                processor.QueueUnitForProcessing(*regulars[regular], beside,
                                                 regulars[regular]->GetSectorPosition() + Vector3(distance, 0, 0));
                if (expectQueued) {
                    waiting[regular] = distance;
                    queue.push_back(regular);
                }
            } else {
                const bool near = random() % 3 != 0, besideRun = random() % 2 == 0;
                Unit& target = AddShip("HaulerA", home, strangers, {2.f * static_cast<float>(fresh.size()), 0, 800});
                processor.QueueUnitForProcessing(target, besideRun ? beside : elsewhere,
                                                 target.GetSectorPosition() + Vector3(near ? 100.f : 1e6f, 0, 0));
                fresh.push_back({target, near && besideRun});
                if (queue.size() <= 1000) queue.push_back(-1);  // past the thousandth, processed at once
            }
            ASSERT_EQ(processor.GetQueueLength(), queue.size()) << "burst " << burst;
            longest = std::max(longest, queue.size());
        }
        for (int frame = static_cast<int>(random() % 30); frame > 0; --frame) {
            const size_t before = processor.GetQueueLength();
            processor.Update();
            for (size_t taken = before - processor.GetQueueLength(); taken > 0; --taken) {
                if (queue.front() >= 0) waiting.erase(queue.front());
                queue.pop_front();
            }
        }
    }
    ASSERT_GT(longest, 300u);  // grown well past its first sizes
    processor.ProcessAll();
    for (size_t i = 0; i < fresh.size(); ++i)
        ASSERT_EQ(intel.IsUnitDiscovered(*fresh[i].Target), fresh[i].Found) << "detection " << i;
}

// A unit whose wait has ended may still have a closer detection waiting, queued while it waited; a detection queued
// now waits only until that one's turn.
TEST_F(FactionKnowledge, ADetectionQueuedAfterTheWaitEndedWaitsOnlyUntilTheUnitsEarliestStillQueued) {
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    Unit& target = AddShip("HaulerA", home, strangers, {0, 0, 900});
    Unit& filler = AddShip("HaulerA", home, strangers, {0, 0, -900});
    const auto detect = [&](Unit& unit, float distance) {
        const size_t before = processor.GetQueueLength();
        processor.QueueUnitForProcessing(unit, scanner, unit.GetSectorPosition() + Vector3(distance, 0, 0));
        return processor.GetQueueLength() > before;
    };
    ASSERT_TRUE(detect(target, 300));
    ASSERT_TRUE(detect(filler, 100));
    ASSERT_TRUE(detect(target, 200));
    processor.Update();  // two a frame: the target's first, and not its second
    ASSERT_EQ(processor.GetQueueLength(), 1u);

    ASSERT_TRUE(detect(filler, 100));
    EXPECT_TRUE(detect(target, 400));
    EXPECT_FALSE(detect(target, 450));
    processor.Update();  // the detection at 200 ends the wait, and the one at 400 still waits
    ASSERT_EQ(processor.GetQueueLength(), 1u);
    EXPECT_TRUE(detect(target, 450));
    EXPECT_FALSE(detect(target, 450));
}

// The table of detected units holds a few thousand; past that it forgets those with nothing waiting, and only those:
// a unit whose wait has ended but whose closer detection still waits is remembered, and that detection still ends the
// wait of the next.
TEST_F(FactionKnowledge, AFullTableOfDetectedUnitsForgetsOnlyThoseWithNothingWaiting) {
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    const auto detect = [&](Unit& unit, float distance) {
        processor.QueueUnitForProcessing(unit, scanner, unit.GetSectorPosition() + Vector3(distance, 0, 0));
    };
    std::vector<Ref<Unit>> others;
    for (int i = 0; i < 4094; ++i) others.push_back(AddShip("HaulerA", home, strangers, {5.f * i, 0, 2000}));
    for (size_t i = 0; i + 1 < others.size(); ++i) {
        detect(*others[i], 100);
        if (processor.GetQueueLength() == 1000) processor.ProcessAll();
    }
    processor.ProcessAll();
    Unit& target = AddShip("HaulerA", home, strangers, {0, 0, 900});
    Unit& newcomer = AddShip("HaulerA", home, strangers, {0, 0, -900});
    detect(target, 300);
    detect(*others.back(), 100);  // the table's 4,095th
    detect(target, 200);
    processor.Update();  // two a frame: the target's wait ends, and its closer detection still waits
    ASSERT_EQ(processor.GetQueueLength(), 1u);

    detect(newcomer, 100);  // the 4,096th: the table is full
    detect(target, 400);    // and forgets all but the target first
    ASSERT_EQ(processor.GetQueueLength(), 3u);
    detect(target, 450);
    EXPECT_EQ(processor.GetQueueLength(), 3u);
    processor.Update();  // the detection at 200 ends the wait, and the one at 400 still waits
    ASSERT_EQ(processor.GetQueueLength(), 1u);
    detect(target, 450);
    EXPECT_EQ(processor.GetQueueLength(), 2u);
}

// A unit's entry keeps its turns on fewer bits than the count: an entry with nothing waiting must be gone before the
// count comes round to its turn again, or a detection of the unit would be dropped as if an old one still waited.
TEST_F(FactionKnowledge, AUnitDetectedOnceIsQueuedAgainMillionsOfTurnsLater) {
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    Unit& target = AddShip("HaulerA", home, strangers, {0, 0, 900});
    Unit& own = AddShip("HaulerA", home, faction, {0, 0, -900});  // whose detections are passed over at processing
    const auto detect = [&](Unit& unit, float distance) {
        const size_t before = processor.GetQueueLength();
        processor.QueueUnitForProcessing(unit, scanner, unit.GetSectorPosition() + Vector3(distance, 0, 0));
        return processor.GetQueueLength() > before;
    };
    ASSERT_TRUE(detect(target, 100));
    processor.ProcessAll();
    // 2^22 turns on, with one detection waiting: the turn of the target's detection, on 22 bits.
    for (uint32_t turn = 1; turn < (uint32_t{1} << 22); ++turn) {
        detect(own, 100);
        processor.ProcessAll();
    }
    ASSERT_TRUE(detect(own, 100));
    EXPECT_TRUE(detect(target, 300));
    EXPECT_FALSE(detect(target, 300));
}

TEST_F(FactionKnowledge, TheFactionsUpdateTurnsQueuedDetectionsIntoIntelAndThenRestsUntilTheNext) {
    Unit& scanner = AddShip("HornetA", home, faction);
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    for (const float x : {800.f, 900.f}) {
        Unit& target = AddShip("HaulerA", home, strangers, {x, 0, 300});
        processor.QueueUnitForProcessing(target, scanner);
        ASSERT_EQ(processor.GetQueueLength(), 1u);
        StepFrames(2);
        EXPECT_EQ(processor.GetQueueLength(), 0u);
        EXPECT_TRUE(intel.IsUnitDiscovered(target)) << x;
    }
}

// In hypersleep a faction works through dozens of waiting detections a frame: as many as the time that passed allows,
// oldest first, and one whose unit was destroyed while it waited is passed over.
TEST_F(FactionKnowledge, AFrameInHypersleepTakesItsShareOfDetectionsInTurnAndPassesOverUnitsGoneMeanwhile) {
    // The scanner's own faction scans with it; the detections handed to this one are only those queued here.
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    FactionIntelProcessor& processor = *faction.IntelProcessor;
    constexpr int Queued = 48;
    std::vector<Ref<Unit>> targets;
    for (int i = 0; i < Queued; ++i) {
        Unit& target = AddShip("HaulerA", home, strangers, {-1200.f + 50 * static_cast<float>(i), 0, 600});
        processor.QueueUnitForProcessing(target, scanner);
        targets.push_back(target);
    }
    ASSERT_EQ(processor.GetQueueLength(), static_cast<size_t>(Queued));
    for (const int gone : {0, 5, 30}) DestroyImmediate(targets[gone]->GetObject());

    Time::SetScale(15);
    StepFrames(1);
    Time::SetScale(1);
    const int taken = Queued - static_cast<int>(processor.GetQueueLength());
    EXPECT_GE(taken, 30);  // two a frame at a time scale of 1
    EXPECT_LE(taken, 31);
    for (int i = 0; i < Queued; ++i)
        if (targets[i]) {
            EXPECT_EQ(intel.IsUnitDiscovered(targets[i]), i < taken) << i;
        }

    StepFrames(9);
    EXPECT_EQ(processor.GetQueueLength(), 0u);
    for (int i = 0; i < Queued; ++i)
        if (targets[i]) {
            EXPECT_TRUE(intel.IsUnitDiscovered(targets[i])) << i;
        }
}

// A faction's update asks ahead for what the next faction's first turns read, the next being a guess: whatever it
// names, the faction itself, another with a queue, one with none or one destroyed since, each takes its own turns.
TEST_F(FactionKnowledge, WhateverFactionAnUpdateTakesToComeNextEachTakesItsOwnTurns) {
    Faction& others = AddFaction();
    Faction& idle = AddFaction();
    Faction& doomed = AddFaction();
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    std::vector<Ref<Unit>> targets;
    for (int i = 0; i < 12; ++i)
        targets.push_back(AddShip("HaulerA", home, strangers, {-600.f + 100 * static_cast<float>(i), 0, 600}));
    for (Faction* queueing : {&faction, &others, &doomed})
        for (const Ref<Unit>& target : targets) queueing->IntelProcessor->QueueUnitForProcessing(target, scanner);
    const Ref<Faction> gone = doomed;
    DestroyImmediate(doomed.GetObject());
    const std::vector<const Faction*> nexts = {&faction, &others, &idle, gone.Get(), nullptr};
    size_t taken = 0;
    for (size_t frame = 0; taken < targets.size(); ++frame) {
        ASSERT_LT(frame, targets.size());
        faction.IntelProcessor->Update(nexts[frame % nexts.size()]);
        others.IntelProcessor->Update(nexts[(frame + 2) % nexts.size()]);
        const size_t left = faction.IntelProcessor->GetQueueLength();
        ASSERT_LT(left, targets.size() - taken) << frame;  // it took some
        taken = targets.size() - left;
        EXPECT_EQ(others.IntelProcessor->GetQueueLength(), left) << frame;
        for (const Faction* learning : {&faction, &others})
            for (size_t i = 0; i < targets.size(); ++i)
                EXPECT_EQ(learning->Intel->IsUnitDiscovered(targets[i]), i < taken) << frame << " " << i;
    }
}

TEST_F(FactionKnowledge, ARouteIsServedAsFirstFoundUntilItIsFourMinutesOldAndEachOrderIsAskedApart) {
    Sector &middle = AddSector(), &goal = AddSector();
    Connect(home, middle);
    Connect(middle, goal);
    intel.DiscoverAllSectors();
    intel.EnterAllWormholes(false);
    ASSERT_EQ(intel.GetMinSectorJumpCount(home, goal), 2);

    // Barring the way does not tell the cache.
    faction.ToggleAllowSectorNavigation(middle);
    FastForward(200);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), 2);
    EXPECT_TRUE(intel.AreSectorsConnected(home, goal));
    EXPECT_EQ(intel.GetUniversePath(home, goal)->Nodes[1].sector, middle);
    EXPECT_FALSE(intel.HasPathFromToSector(goal, home));
    EXPECT_EQ(intel.GetMinSectorJumpCount(goal, home), -1);

    FastForward(45);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), -1);
    EXPECT_FALSE(intel.AreSectorsConnected(home, goal));
    EXPECT_FALSE(intel.HasPathFromToSector(home, goal));
    // The answer that there is none is kept as long, and forgetting a pair forgets that order alone.
    faction.ToggleAllowSectorNavigation(middle);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), -1);
    intel.ClearCachedPathsBetweenSectors(goal, home);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), -1);
    EXPECT_EQ(intel.GetMinSectorJumpCount(goal, home), 2);
    intel.ClearCachedPathsBetweenSectors(home, goal);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), 2);
}

TEST_F(FactionKnowledge, RoutesNeedEnteredGatesAndAvoidExcludedSectors) {
    Sector &middle = AddSector(), &goal = AddSector(), &detour = AddSector(), &further = AddSector();
    Wormhole& firstGate = Connect(home, middle);
    Wormhole& secondGate = Connect(middle, goal);
    Connect(home, detour);
    Connect(detour, further);
    Connect(further, goal);
    intel.DiscoverAllSectors();
    intel.EnterWormhole(firstGate);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), -1);

    // Knowing both ends is as good as having passed through.
    intel.DiscoverUnit(secondGate.GetUnit());
    intel.DiscoverUnit(secondGate.TargetGate->GetUnit());
    intel.ClearCachedUniversePaths();
    EXPECT_FALSE(intel.HasPathFromToSector(home, goal));
    const auto path = intel.GetUniversePath(home, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Jumps, 2);
    EXPECT_EQ(path->Nodes[2].wormhole, secondGate);
    EXPECT_TRUE(intel.TrySharePathWithFaction(home, goal, strangers));
    EXPECT_EQ(strangers.Intel->GetMinSectorJumpCount(goal, home), 2);

    intel.EnterAllWormholes(false);
    faction.ToggleAllowSectorNavigation(middle);
    faction.OnIntelDatabaseChanged();
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, goal), 3);
    EXPECT_EQ(intel.GetMinSectorJumpCount(home, middle), 1);
}
