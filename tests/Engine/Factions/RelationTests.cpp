/*
 * Checks how factions regard one another: the stance and opinion each holds of the others, and the
 * wars, peaces, docking rights and appeals for help that follow from them. A faction keeps its
 * view of another in a shared FactionAttitude and can also answer by the other's id, so much of
 * the work is comparing those two readings after each change. The randomised tests use fixed seeds
 * and a plain model, or the attitude itself, as the expected answer. The later tests run the
 * simulation forward, with shots, damage and clock jumps, and read the resulting hostility,
 * opinions and messages.
 */
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Core/EngineTypes.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Relations/FactionOpinionNeutralizerComponent.h"
#include "Engine/Factions/Relations/FactionSetup.h"
#include "Engine/Factions/Relations/FactionStanceSet.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Strings.h"
#include "Support/ExpectedError.h"
#include "Support/FactionTest.h"

using FactionRelations = FactionTest;
using FactionWar = FactionTest;

// HostileWithAll is switched on first, so that the Neutral answer for the faction itself shows
// self being exempt from it, not merely a peaceful default.
TEST_F(FactionRelations, NobodyIsHostileToItselfOrToNoOne) {
    Faction& berserkers = AddAIFaction(FactionType::Generic);
    berserkers.AISettings->HostileWithAll = true;
    EXPECT_EQ(berserkers.GetNeutralityWith(berserkers), Neutrality::Neutral);
    EXPECT_FALSE(AddAIFaction(FactionType::Bandit).IsAlwaysHostileToFaction({}));

    // Only the berserkers make an attitude here, yet the stranger ends up hostile as well: meeting
    // a faction that is hostile with all sets the enmity on both sides, and the stranger's AI will
    // not enforce a peace on it.
    Faction& stranger = AddAIFaction(FactionType::Trader);
    berserkers.CreateAttitudeIfNone(stranger);
    EXPECT_TRUE(stranger.IsHostileTo(berserkers));
    EXPECT_LE(berserkers.GetOpinion(stranger), -0.5f);
    EXPECT_FALSE(AI(stranger).RequestEnforcePeace(*stranger.GetAttitude(berserkers)));

    // The expected error covers both calls below it. The count of 1 afterwards is the stranger's
    // attitude towards the berserkers, so neither refused call left an attitude of the stranger
    // towards itself.
    const ExpectedError refused("cannot set attitude with itself");
    stranger.SetOpinionWith(stranger, 1);
    stranger.SetNeutralityWith(stranger, Neutrality::Hostile);
    EXPECT_EQ(stranger.GetRelations().size(), 1u);
}

// A check reads each stance from where the faction keeps it for the other's id, which every change of an attitude
// keeps alike: for a generated id, an authored one and one beyond both tables, through each way of setting,
// removing and making an attitude again.
TEST_F(FactionRelations, ChecksReadEachStanceAsItsAttitudeHoldsIt) {
    Faction& faction = AddFaction();
    Faction& generated = AddFaction();
    Faction& authored = AddFaction();
    Faction& far = AddFaction();
    ASSERT_GE(generated.UniqueId, FirstGeneratedId);
    // std::exchange puts in the new id and hands back the old one, which the end of the test
    // restores. The new ids must be in place before the loop, since the attitudes made there are
    // stored under them.
    const int authoredId = std::exchange(authored.UniqueId, 7);
    const int farId = std::exchange(far.UniqueId, 1 << 20);  // as a save may hold
    for (Faction* other : {&generated, &authored, &far}) {
        faction.CreateOrSetAttitude(*other, -0.6f, Neutrality::Hostile);
        EXPECT_TRUE(faction.IsHostileTo(*other));
        faction.SetNeutralityWith(*other, Neutrality::Allied);
        EXPECT_TRUE(faction.IsAlliedTo(*other));
        EXPECT_FALSE(faction.IsHostileToOrAlwaysHostileTo(*other));
        faction.RemoveAttitude(*other);
        EXPECT_FALSE(faction.GetAttitude(*other));
        // With the attitude gone, the lookup by id has to fall back to Neutral. A leftover entry
        // would still say Allied here, from the change a few lines earlier.
        EXPECT_EQ(faction.GetNeutralityWithInternal(*other), Neutrality::Neutral);
        faction.SetNeutralityWith(*other, Neutrality::Hostile);
        ASSERT_TRUE(faction.GetAttitude(*other));
        EXPECT_EQ(faction.GetNeutralityWithInternal(*other), Neutrality::Hostile);
    }

    // An attitude changed while its target goes by another id is found where the faction holds it.
    FactionAttitude& attitude = *faction.GetAttitude(generated);
    // The loop left this stance Hostile, so the change to Allied is a real one. Were the new
    // stance filed under the target's passing id, id + 100, the read after the id is put back
    // would still find Hostile.
    const int id = generated.UniqueId;
    generated.UniqueId = id + 100;
    faction.SetAttitudeNeutrality(attitude, Neutrality::Allied);
    generated.UniqueId = id;
    EXPECT_TRUE(faction.IsAlliedTo(generated));
    // Nobody else may change it.
    EXPECT_THROW(generated.SetAttitudeNeutrality(attitude, Neutrality::Hostile), std::invalid_argument);
    EXPECT_TRUE(faction.IsAlliedTo(generated));
    // A stance that is none of the three, as a damaged save may hold, reads as the attitude holds it.
    const auto odd = static_cast<Neutrality>(255);
    faction.SetAttitudeNeutrality(attitude, odd);
    EXPECT_EQ(faction.GetNeutralityWithInternal(generated), odd);
    EXPECT_FALSE(faction.IsHostileTo(generated));
    // The faction at the far id has been Hostile since the loop, so this also shows that the odd
    // value written for another target did not spill over to it.
    EXPECT_TRUE(faction.IsHostileTo(far));
    authored.UniqueId = authoredId;
    far.UniqueId = farId;
}

// The stances towards factions of neighbouring ids share a byte of the faction's table: each change of one, to any
// stance or to one that only the attitude can hold, leaves its neighbours' as they were, whichever place it takes.
TEST_F(FactionRelations, EachStanceIsKeptApartFromThoseOfNeighbouringIds) {
    Faction& faction = AddFaction();
    std::vector<Faction*> others;
    for (int i = 0; i < 9; ++i) others.push_back(&AddFaction());
    // The test rests on the ids running on without a gap. If AddFaction ever skipped one, the
    // factions would no longer be neighbours and the checks below would prove less than they seem
    // to, so it stops here instead.
    for (size_t i = 1; i < others.size(); ++i) ASSERT_EQ(others[i]->UniqueId, others[i - 1]->UniqueId + 1);
    const Neutrality odd = static_cast<Neutrality>(2);
    // Neutral stands both in the middle and at the end, so a place is cleared once after a plain
    // stance and once after the odd value, and the odd value is also written over a plain one.
    const Neutrality stances[] = {Neutrality::Hostile, Neutrality::Neutral, Neutrality::Allied, odd,
                                  Neutrality::Neutral};
    const Neutrality kept[] = {Neutrality::Hostile, Neutrality::Allied, Neutrality::Neutral};
    std::vector<Neutrality> expected(others.size(), Neutrality::Neutral);
    for (size_t changed = 0; changed < others.size(); ++changed) {
        for (const Neutrality stance : stances) {
            SCOPED_TRACE(testing::Message() << "place " << changed << ", stance " << static_cast<int>(stance));
            faction.SetAttitudeNeutrality(*faction.GetOrCreateAttitude(*others[changed]), stance);
            expected[changed] = stance;
            for (size_t i = 0; i < others.size(); ++i)
                EXPECT_EQ(faction.GetNeutralityWithInternal(*others[i]), expected[i]) << "place " << i;
        }
        // Each place is left with a stance that differs from the next one's, so later writes have
        // something to damage on either side. Place 3 gets kept[0], Hostile; place 4 gets kept[1],
        // Allied; place 5 gets kept[2], Neutral. The three checks after the loops read exactly
        // these.
        faction.SetAttitudeNeutrality(*faction.GetAttitude(*others[changed]), kept[changed % 3]);
        expected[changed] = kept[changed % 3];
    }
    EXPECT_TRUE(faction.IsHostileTo(*others[3]));
    EXPECT_TRUE(faction.IsAlliedTo(*others[4]));
    EXPECT_FALSE(faction.IsHostileTo(*others[5]));
}

// Through many changes, over more places than the set holds in itself and back below, every place reads as it was
// last set, a copy reads as its original in either form, and a place beyond the set is refused.
TEST(FactionStanceSet, ReadsEachPlaceAsLastSetWhereverItHoldsThem) {
    std::mt19937 random(11);
    FactionStanceSet set;
    // Holds only places whose stance is not Neutral, as a Neutral one is erased from it. That is
    // why its size can be compared directly with the set's Count, and why a missing place is
    // expected to read Neutral.
    std::map<int, std::uint8_t> expected;
    const int places[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181,
                          6765, 9999, 10000, 12000, 14000, 15000, 16000, 16200, 16300, 16382, 16383};
    // Takes the set as a parameter so that the same check serves the original, its copy and the
    // assigned set. It returns nothing because ASSERT_EQ needs a void function, and a failed one
    // leaves only this lambda.
    const auto check = [&](const FactionStanceSet& held, int step) {
        for (const int place : places) {
            const auto found = expected.find(place);
            ASSERT_EQ(held.Get(place), found == expected.end() ? FactionStanceSet::Neutral : found->second)
                << "place " << place << ", step " << step;
        }
        ASSERT_EQ(held.Count(), static_cast<int>(expected.size())) << "step " << step;
    };
    bool wasHeap = false, cameBack = false;
    for (int step = 0; step < 4000; ++step) {
        const int place = places[random() % std::size(places)];
        // Mostly stances early, mostly Neutral later: the count rises past the set's own room, then falls back.
        const bool clear = random() % 100 < (step < 2000 ? 20 : 80);
        // Each place keeps what its latest draw gave it. With 30 places and a 20% chance of
        // clearing, about 24 are filled in the first half; at 80% only about 6 are in the second.
        // LocalCapacity has to lie between the two levels for the run to cross it both ways, so
        // changing it may call for other numbers here.
        const auto code = clear ? FactionStanceSet::Neutral : static_cast<std::uint8_t>(1 + random() % 3);
        set.Set(place, code);
        if (code == FactionStanceSet::Neutral)
            expected.erase(place);
        else
            expected[place] = code;
        check(set, step);
        if (step % 97 == 0) {
            const FactionStanceSet copy = set;
            check(copy, step);
            FactionStanceSet assigned;
            // Place 7 is not among the tested places, so no lookup would notice it. If assignment
            // kept the target's old content, Count would come out one too high and the check would
            // fail on that.
            assigned.Set(7, 1);
            assigned = copy;
            check(assigned, step);
        }
        // Both flags stay set once raised, and cameBack can only rise after wasHeap. They go by
        // the count against LocalCapacity and are tested after the loop, so that a run which never
        // crossed that size cannot pass unnoticed.
        wasHeap |= set.Count() > FactionStanceSet::LocalCapacity;
        cameBack |= wasHeap && set.Count() <= FactionStanceSet::LocalCapacity;
    }
    EXPECT_TRUE(wasHeap);
    EXPECT_TRUE(cameBack);
    EXPECT_THROW(set.Set(FactionStanceSet::PlaceLimit, 1), std::out_of_range);
    EXPECT_THROW(set.Set(-1, 1), std::out_of_range);
}

// A faction at odds with more factions than its own line holds reads each stance as the attitude holds it through
// every way of changing one: a war, a peace, an alliance, a stance set on the attitude (an odd one too, as a damaged
// save may hold), an attitude removed and made again.
TEST_F(FactionRelations, EveryStanceReadsAsItsAttitudeThroughManyChanges) {
    Faction& faction = AddFaction();
    std::vector<Faction*> others;
    for (int i = 0; i < 2 * FactionStanceSet::LocalCapacity + 5; ++i) others.push_back(&AddFaction());
    std::mt19937 random(3);
    const auto odd = static_cast<Neutrality>(7);
    for (int step = 0; step < 1500; ++step) {
        Faction& other = *others[random() % others.size()];
        // For the first 700 steps the draw stops at 5, so each change sets Allied, the odd value
        // or Hostile and the stances pile up. After that 6 to 8 join in, which remove the attitude
        // or make it neutral, and the number of stances can fall again.
        const int change = static_cast<int>(random() % (step < 700 ? 6 : 9));
        switch (change) {
            case 0: faction.SetNeutralityWith(other, Neutrality::Allied); break;
            case 1: faction.SetAttitudeNeutrality(*faction.GetOrCreateAttitude(other), odd); break;
            case 2: faction.CreateOrSetAttitude(other, -0.7f, Neutrality::Hostile); break;
            case 6: faction.RemoveAttitude(other); break;
            case 7: faction.MakePeace(other); break;
            case 8: faction.SetAsNeutralWith(other); break;
            // Takes the draws 3, 4 and 5, which makes war the commonest change.
            default: faction.SetAsHostileTo(other); break;
        }
        for (Faction* each : others) {
            const FactionAttitude* attitude = faction.GetAttitude(*each);
            // No attitude counts as Neutral, the same answer the lookup by id has to give. All the
            // others are compared after each step, not just the one changed, so damage to a
            // bystander's entry shows at the step that caused it.
            const Neutrality held = attitude ? attitude->GetNeutrality() : Neutrality::Neutral;
            ASSERT_EQ(faction.GetNeutralityWithInternal(*each), held) << "step " << step << ", change " << change;
            ASSERT_EQ(faction.IsHostileTo(*each), held == Neutrality::Hostile) << "step " << step;
            ASSERT_EQ(faction.IsAlliedTo(*each), held == Neutrality::Allied) << "step " << step;
        }
    }
}

// Every opinion reads as its attitude holds it, whichever way it changed: set, changed, clamped by a war, written
// on the attitude itself, the attitude removed (while someone still holds it and writes to it) and made again, and
// for a target that has gone by another id since its attitude was made, or that has an authored id.
TEST_F(FactionRelations, EveryOpinionReadsAsItsAttitudeHoldsIt) {
    Faction& faction = AddFaction();
    std::vector<Faction*> others;
    for (int i = 0; i < 12; ++i) others.push_back(&AddFaction());
    Faction& authored = *others.back();
    const int authoredId = std::exchange(authored.UniqueId, 9);
    std::vector<std::shared_ptr<FactionAttitude>> forgotten;
    std::mt19937 random(5);
    // Gives -2.0 to 2.0 in steps of 0.1: a draw of 0 makes -2.0 and one of 40 makes 2.0. Some
    // values therefore lie beyond -1, where opinions are clamped. The test expects no particular
    // number, only that faction and attitude agree on it.
    const auto opinion = [&] { return static_cast<float>(static_cast<int>(random() % 41) - 20) / 10; };
    for (int step = 0; step < 1200; ++step) {
        Faction& other = *others[random() % others.size()];
        const int change = static_cast<int>(random() % 8);
        switch (change) {
            case 0: faction.SetOpinionWith(other, opinion()); break;
            case 1: faction.ChangeOpinion(other, opinion() / 4); break;
            case 2: faction.CreateOrSetAttitude(other, opinion(), Neutrality::Neutral); break;
            case 3: faction.SetAsHostileTo(other); break;
            case 4: faction.MakePeace(other); break;
            case 5:
                // Goes round the faction and writes to the attitude directly, so the faction's own
                // reading has to follow a change it was not asked to make.
                if (FactionAttitude* attitude = faction.GetAttitude(other)) attitude->SetOpinion(opinion());
                break;
            case 6:
                // The shared pointer is copied before RemoveAttitude lets go of the faction's own,
                // which keeps the attitude alive for later writes. The removal waits until the
                // loop is over, as it changes the relations being walked.
                for (const auto& attitude : faction.GetRelations())
                    if (attitude->TargetFaction == other) forgotten.push_back(attitude);
                faction.RemoveAttitude(other);
                break;
            default:
                // The same target may have a new attitude by now. A late write to the forgotten
                // one must not show up in what the faction reads for that target.
                if (!forgotten.empty()) forgotten[random() % forgotten.size()]->SetOpinion(opinion());
                break;
        }
        for (Faction* each : others) {
            const FactionAttitude* attitude = faction.GetAttitude(*each);
            ASSERT_EQ(faction.GetOpinion(*each), attitude ? attitude->GetOpinion() : Faction::NeutralOpinion)
                << "step " << step << ", change " << change;
        }
    }
    // Guards the test itself: without at least one attitude kept past its removal, the late writes
    // above would never have run.
    EXPECT_FALSE(forgotten.empty());

    // The attitude made for an id is read by that id, and one made again for the new id by the new one.
    Faction& renamed = *others.front();
    faction.SetOpinionWith(renamed, 0.4f);
    // From here one faction has two attitudes, told apart by id: 0.4 under the old id and -0.3
    // under the old id + 500. Going back to the old id must bring back 0.4, and the write through
    // GetAttitude must then reach that one.
    const int id = std::exchange(renamed.UniqueId, renamed.UniqueId + 500);
    EXPECT_EQ(faction.GetOpinion(renamed), Faction::NeutralOpinion);
    faction.SetOpinionWith(renamed, -0.3f);
    EXPECT_EQ(faction.GetOpinion(renamed), -0.3f);
    renamed.UniqueId = id;
    EXPECT_EQ(faction.GetOpinion(renamed), 0.4f);
    faction.GetAttitude(renamed)->SetOpinion(0.6f);
    EXPECT_EQ(faction.GetOpinion(renamed), 0.6f);
    authored.UniqueId = authoredId;

    // An attitude held beyond its faction's end may still be written.
    Faction& gone = AddFaction();
    gone.SetOpinionWith(faction, 0.5f);
    const std::shared_ptr<FactionAttitude> kept = gone.GetRelations().front();
    gone.SafeDestroy();
    kept->SetOpinion(-0.5f);
    EXPECT_EQ(kept->GetOpinion(), -0.5f);
}

// A pair is hostile when either side stores it so or either side's AI is always at war with the other, whichever of
// them is asked first; an alliance stored beside a standing enmity reads as hostile.
TEST_F(FactionRelations, APairIsHostileByEitherStanceOrEitherStandingEnmity) {
    Faction& a = AddAIFaction(FactionType::Generic, "A");
    Faction& b = AddAIFaction(FactionType::Generic, "B");
    const Unit& ship = AddShip("HaulerA", home, a);
    // Both attitudes are made before the loop turns HostileWithAll on, because making one with
    // such a faction brings hostility of its own.
    a.CreateAttitudeIfNone(b);
    b.CreateAttitudeIfNone(a);
    for (int mask = 0; mask < 16; ++mask) {
        // The four bits run through all 16 combinations. Mask 6, for example, sets bStores and
        // aAlways: a stores Allied yet reads Hostile through its standing enmity, b reads Hostile
        // from its stored stance, and the two-way check is true. With mask 0, a reads Allied, b
        // reads Neutral and the two-way check is false.
        const bool aStores = mask & 1, bStores = mask & 2, aAlways = mask & 4, bAlways = mask & 8;
        SCOPED_TRACE(mask);
        a.SetNeutralityWith(b, aStores ? Neutrality::Hostile : Neutrality::Allied);
        b.SetNeutralityWith(a, bStores ? Neutrality::Hostile : Neutrality::Neutral);
        a.AISettings->HostileWithAll = aAlways;
        b.AISettings->HostileWithAll = bAlways;
        EXPECT_EQ(a.IsHostileToOrAlwaysHostileTo(b), aStores || aAlways);
        EXPECT_EQ(a.GetNeutralityWith(b), aStores || aAlways ? Neutrality::Hostile : Neutrality::Allied);
        EXPECT_EQ(b.GetNeutralityWith(a), bStores || bAlways ? Neutrality::Hostile : Neutrality::Neutral);
        EXPECT_EQ(ship.IsHostileToOrAlwaysHostileToTwoWay(b), aStores || bStores || aAlways || bAlways);
        EXPECT_FALSE(ship.IsHostileToOrAlwaysHostileToTwoWay(a));
    }
}

TEST_F(FactionRelations, HostilityLastsByTheOpinionHeldBeforeIt) {
    Faction& faction = AddFaction();
    Faction& enemy = AddFaction();
    EXPECT_NEAR(faction.GetHostilityCoolDownTime(-0.5f), 2160.4f, 0.1f);

    // The war's length comes from the 0.6 held before it, about 31 seconds, although declaring it
    // drops the opinion to -0.25 at once. At -0.5 the cool-down is some 2160 seconds, so reading
    // the opinion after the drop would give a very different end time.
    faction.SetOpinionWith(enemy, 0.6f);
    EXPECT_TRUE(faction.SetAsHostileTo(enemy));
    EXPECT_NEAR(faction.GetAttitude(enemy)->HostilityEndTime - ScenarioNow(), 30.8, 0.1);
    EXPECT_EQ(faction.GetOpinion(enemy), -0.25f);
    // The faction is already hostile, so the second declaration reports false and changes nothing:
    // its true argument does not reach RestrictHostilityTimeout.
    EXPECT_FALSE(faction.SetAsHostileTo(enemy, true));
    EXPECT_FALSE(faction.GetAttitude(enemy)->RestrictHostilityTimeout);
}

TEST_F(FactionRelations, AlliesFollowIntoWarUnlessAlliedToBoth) {
    Faction &leader = AddFaction(), &enemy = AddFaction(), &loyal = AddFaction(), &torn = AddFaction();
    leader.SetNeutralityWith(loyal, Neutrality::Allied);
    leader.SetNeutralityWith(torn, Neutrality::Allied);
    torn.SetNeutralityWith(enemy, Neutrality::Allied);
    // The leader stores both alliances itself, while torn's tie to the enemy is stored by torn.
    // The last argument is what calls the allies in.
    leader.SetAsHostileTo(enemy, false, true);
    EXPECT_TRUE(loyal.IsHostileTo(enemy));
    EXPECT_FALSE(torn.IsHostileTo(enemy));
}

TEST_F(FactionRelations, DockingDependsOnWhoAsksAndWhere) {
    Faction& host = AddAIFaction(FactionType::Empire);
    Unit& station = AddStation("TradeStation", home, host);
    Unit& carrier = AddShip("MagnusA", home, host, {2000, 0, 0});
    // Adds a new guest on each call, so no opinion carries over from one case to the next. A
    // trader may use the station even at -0.9; an outlaw is still let in at exactly -0.4 but not
    // at -0.41. The host's ship is stricter: 0.8 itself is refused and 0.81 admitted.
    const auto admits = [&](Unit& dock, FactionType type, float opinion) {
        Faction& guest = AddFaction(type);
        host.SetOpinionWith(guest, opinion);
        return host.RequestDock(dock, guest);
    };
    EXPECT_TRUE(admits(station, FactionType::Trader, -0.9f));
    EXPECT_TRUE(admits(station, FactionType::Outlaw, -0.4f));
    EXPECT_FALSE(admits(station, FactionType::Outlaw, -0.41f));
    EXPECT_FALSE(admits(carrier, FactionType::Trader, 0.8f));
    EXPECT_TRUE(admits(carrier, FactionType::Trader, 0.81f));
}

TEST_F(FactionRelations, AuthoredAttitudesAreAppliedOnceAndEnmityGoesBothWays) {
    Faction& other = AddFaction();
    const Ref<SceneObject> authored = Spawn(
        "Faction: {}\nFactionSetup: {GlobalAttitudes: [{neutrality: Hostile, Opinion: -1.7, HostilityDuration: 600}]}");
    Faction& raiders = *authored->GetComponent<Faction>();
    raiders.Init();

    // The attitude is authored on the raiders' side, yet it is read from the other faction. The
    // authored -1.7 arrives as -1, and the duration of 600 counts from the moment of applying.
    authored->GetComponent<FactionSetup>()->ApplyAttitudes();
    EXPECT_EQ(other.GetOpinion(raiders), -1);
    EXPECT_DOUBLE_EQ(other.GetAttitude(raiders)->HostilityEndTime, ScenarioNow() + 600);
    Faction::MakePeace(raiders, other);
    // Peace is made in between so that the second call has something to undo: if it applied the
    // authored attitudes again, the pair would be back at war.
    authored->GetComponent<FactionSetup>()->ApplyAttitudes();
    EXPECT_FALSE(Faction::IsEitherFactionHostileTo(raiders, other));
}

TEST_F(FactionRelations, BaselineOpinionFollowsVirtueAndTerritory) {
    const auto baseline = [](FactionType type, float ours, float theirs) {
        Faction &faction = AddFaction(type), &other = AddFaction();
        faction.Virtue = ours;
        other.Virtue = theirs;
        return FactionOpinionNeutralizerComponent::GetBaselineOpinion(faction, other).Opinion;
    };
    EXPECT_NEAR(baseline(FactionType::Generic, 0.9f, 0.1f), -0.6f, 1e-5);
    EXPECT_NEAR(baseline(FactionType::Generic, 0.7f, 0.6f), 0.3333f, 1e-4);
    EXPECT_EQ(baseline(FactionType::Generic, 0.5f, 0.5f), 0);
    EXPECT_EQ(baseline(FactionType::Trader, 0.3f, 0.3f), 0);

    // The occupier controls the empire's home sector and one more, while two further sectors are
    // added without an owner. Losing its home takes the empire's baseline to the lowest opinion,
    // and the multiplier ends up slightly above 1.
    Faction &empire = AddFaction(FactionType::Empire), &occupier = AddFaction(FactionType::Empire);
    empire.ChangeHomeSector(home);
    home.ChangeControllingFaction(occupier, false);
    AddSector().ChangeControllingFaction(occupier, false);
    AddSector();
    AddSector();
    const auto resentment = FactionOpinionNeutralizerComponent::GetBaselineOpinion(empire, occupier);
    EXPECT_EQ(resentment.Opinion, -1);
    EXPECT_NEAR(resentment.ChangeMultiplier, 1.07f, 0.01f);
}

TEST_F(FactionRelations, AnOpinionLeftAloneDriftsToItsBaseline) {
    Faction &faction = AddFaction(), &stale = AddFaction(), &fresh = AddFaction();
    faction.SetOpinionWith(fresh, 0.3f);
    faction.SetOpinionWith(stale, 0.3f);
    FactionAttitude& attitude = *faction.GetAttitude(stale);
    // Both opinions start at 0.3 and differ only in age. Moving this one's last change back by two
    // hours lets a single second of play bring on the drift, while the fresh one must still be
    // exactly 0.3.
    attitude.SetTimeOfLastOpinionChange(attitude.GetTimeOfLastOpinionChange() - 2 * 3600);
    FastForward(1);
    EXPECT_LT(faction.GetOpinion(stale), 0.29f);
    EXPECT_EQ(faction.GetOpinion(fresh), 0.3f);
}

// A block finds each attitude's time of change from the attitude's own address: the first and last of a block and
// those on either side of a boundary each keep theirs, and attitudes outlive the blocks' maker while they are held.
TEST(FactionAttitudeBlocks, EachAttitudeKeepsItsOwnTimeOfChangeWhileItIsHeld) {
    constexpr size_t PerBlock = FactionAttitudeBlocks::AttitudesPerBlock;
    std::vector<std::shared_ptr<FactionAttitude>> attitudes;
    {
        FactionAttitudeBlocks blocks;
        // Two full blocks and three attitudes of a third, so that there are two boundaries to
        // cross. The inner scope then destroys the maker, and everything below works on attitudes
        // kept alive by their shared pointers alone.
        for (size_t i = 0; i < 2 * PerBlock + 3; ++i) attitudes.push_back(blocks.Make());
    }
    for (size_t i = 0; i < attitudes.size(); ++i) {
        // Each time is checked to be 0 just before it is written, which catches an earlier
        // attitude's write landing here. The second loop runs only after all writes are done,
        // which catches a later one. The values i + 0.5 differ for each attitude, so a mix-up
        // cannot go unseen.
        EXPECT_EQ(attitudes[i]->GetTimeOfLastOpinionChange(), 0) << i;
        attitudes[i]->SetTimeOfLastOpinionChange(static_cast<float>(i) + 0.5f);
        attitudes[i]->SetOpinion(-1 + static_cast<float>(i) / attitudes.size());
    }
    for (size_t i = 0; i < attitudes.size(); ++i) {
        EXPECT_EQ(attitudes[i]->GetTimeOfLastOpinionChange(), static_cast<float>(i) + 0.5f) << i;
        EXPECT_EQ(attitudes[i]->GetOpinion(), -1 + static_cast<float>(i) / attitudes.size()) << i;
        EXPECT_FALSE(attitudes[i]->TargetFaction);
    }
}

TEST_F(FactionWar, AShotStartsAWarThatEndsAfterItsCoolDown) {
    Unit& playerShip = AddPlayerShip();
    Faction& traders = AddAIFaction(FactionType::Trader, "Kestrel");
    Unit& station = AddStation("Farm", AddSector(), traders);
    Unit& victim = AddShip("HaulerH", home, traders, {500, 0, 0});
    traders.AISettings->ExcludedUnitIds.insert(victim.GetUniqueId());
    FastForward(4);

    Shoot(victim, playerShip);
    ASSERT_TRUE(FastForwardUntil([&] { return traders.IsHostileTo(PlayerFaction()); }, 4.5f));
    EXPECT_TRUE(PlayerFaction().IsHostileTo(traders));
    EXPECT_FALSE(traders.RequestDock(station, playerShip));
    ASSERT_TRUE(FindMessage("War declared"));
    EXPECT_EQ(FindMessage("War declared")->SubjectText, "War declared against you by Kestrel");

    FastForward(10);
    EXPECT_TRUE(traders.IsHostileTo(PlayerFaction()));
    const float wartimeOpinion = traders.GetOpinion(PlayerFaction());
    // Moves the scenario clock straight to the end of the hostility instead of playing through it.
    // The wartime opinion has to be read before this, since it is expected to rise once peace
    // returns.
    Engine().ChangeScenarioElapsedTime(traders.GetAttitude(PlayerFaction())->HostilityEndTime);
    FastForward(5);
    EXPECT_FALSE(Faction::IsEitherFactionHostileTo(traders, PlayerFaction()));
    EXPECT_GT(traders.GetOpinion(PlayerFaction()), wartimeOpinion);
    // The damage that began the war must be forgotten with it, or it would still count against the
    // player in peace.
    EXPECT_EQ(traders.GetRecentDamageFrom(PlayerFaction()), 0);
}

TEST_F(FactionWar, OnlyAnOldAndAggressiveFriendJoins) {
    Unit& playerShip = AddPlayerShip();
    Faction& victims = AddAIFaction(FactionType::Generic, "Kestrel");
    victims.Cooperation = 1;
    Unit& station = AddStation("Farm", home, victims, {2000, 0, 0});
    // The three allies differ only in aggression and in the age of the victims' attitude to them:
    // one created at time 0 counts as old, one created at 0.01 does not. The doves thus fail on
    // aggression alone and the newcomers on age alone.
    const auto befriend = [&](const std::string& name, float aggression, bool isOld) -> Faction& {
        Faction& ally = AddAIFaction(FactionType::Empire, name);
        ally.Aggression = aggression;
        ally.Cooperation = 1;
        victims.SetOpinionWithTwoWay(ally, 0.5f);
        victims.GetAttitude(ally)->CreatedTime = isOld ? 0 : 0.01;
        return ally;
    };
    Faction &hawk = befriend("Hawks", 1, true), &dove = befriend("Doves", 0.1f, true),
            &newcomer = befriend("Newcomers", 1, false);
    FastForward(4);

    Shoot(station, playerShip, 500);
    FastForward(4.5f);
    EXPECT_TRUE(hawk.IsHostileTo(PlayerFaction()) && PlayerFaction().IsHostileTo(hawk));
    EXPECT_FALSE(dove.IsHostileTo(PlayerFaction()) || newcomer.IsHostileTo(PlayerFaction()));
    // Both started at 0.5. Joining raises the victims' opinion by 0.1, and staying out costs the
    // doves 0.15.
    EXPECT_NEAR(victims.GetOpinion(hawk), 0.6f, 1e-3);
    EXPECT_NEAR(victims.GetOpinion(dove), 0.35f, 1e-3);
    ASSERT_TRUE(FindMessage("War declared against you by Kestrel and others"));
    EXPECT_TRUE(Strings::Contains(FindMessage("and others")->MessageText, "join the war:\n\tHawks\n"));
}

TEST_F(FactionWar, PermanentPeaceCostsOnlyOpinionAndGrudgesAreCappedThenFade) {
    Faction &faction = AddFaction(), &attacker = AddFaction();
    faction.GetOrCreateAttitude(attacker)->PermanentPeace = true;
    faction.HandleDamageFromSource(1, attacker, {}, DamageDirectType::Direct);
    faction.UpdateRecentDamageReceived();
    EXPECT_FALSE(faction.IsHostileTo(attacker));
    EXPECT_NEAR(faction.GetOpinion(attacker), -0.2f, 0.01f);

    faction.HandleDamageFromSource(1e6f, attacker, {}, DamageDirectType::Direct);
    faction.UpdateRecentDamageReceived();
    // The total stops at 800 although a million was dealt, so one huge hit cannot build a grudge
    // without limit.
    EXPECT_EQ(faction.GetRecentDamageFrom(attacker), 800);

    // The entry is set to a trace of damage and its last hit moved back 121 seconds, so that one
    // update is enough to drop it from the list.
    faction.GetRecentDamageItem(attacker)->SetRecentDamageReceived(0.1f);
    faction.GetRecentDamageItem(attacker)->TimeOfLastDamageReceived -= 121;
    faction.UpdateRecentDamageReceived();
    EXPECT_TRUE(faction.GetRecentDamageItems().empty());
}

TEST_F(FactionWar, AControllerAnswersAppealsButNotAgainstItself) {
    Faction& controller = AddAIFaction(FactionType::Empire);
    Faction& civilians = AddAIFaction(FactionType::Trader);
    Faction& attacker = AddFaction();
    controller.SetOpinionWith(civilians, 0.8f);

    // The two appeals that must do nothing, one naming the controller itself and one naming
    // nobody, come first, while an empty list can still prove it. The third leaves recent damage
    // from the attacker on the controller's books, though the controller was never hit.
    AI(controller).ProcessRequestForHelp(AI(civilians), controller, home);
    AI(controller).ProcessRequestForHelp(AI(civilians), {}, home);
    EXPECT_TRUE(controller.GetRecentDamageItems().empty());
    AI(controller).ProcessRequestForHelp(AI(civilians), attacker, home);
    EXPECT_GT(controller.GetRecentDamageFrom(attacker), 0);
}
