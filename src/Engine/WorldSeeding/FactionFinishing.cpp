/*
 * Finishes a populated world in separate layers: it fills empty leader posts, refreshes trade
 * targets, sets mutual opinions and wars, hands out pilot ranks, turns sector lights, has security
 * levels calculated and feeds working fleets to the trader heatmap. What one layer passes to the
 * next lies in the factions, people and sectors it changes. Opinions are rolled along attitudes
 * that factions already hold, so those must exist before the relation layer runs. Ranking looks at
 * the leader, so leaders need to be chosen first, by the leader layer or by the ranking layer's
 * own option.
 */
#include "Engine/WorldSeeding/FactionFinishing.h"

#include <set>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Factions/Relations/FactionOpinionSetter.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Heatmaps/TraderHeatmapModule.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/WorldSeeding/PromotePilotsFromShipSeeder.h"
#include "Engine/WorldSeeding/TraderHeatmapSeeder.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE(FactionLeaderSeeder) {}
DESCRIBE(FactionRecacheValidTraderTargetSeeder) {}
DESCRIBE(FactionRelationSeeder) {}
DESCRIBE(PromotePilotsFromShipSeeder) { schema.Fields(FIELD(IncludePlayerFaction), FIELD(AutoCreateLeaderIfNone)); }
DESCRIBE(FudgeSectorLightDirectionSeeder) {}
DESCRIBE(SetAllSecurityLevelsSeeder) {}
DESCRIBE(TraderHeatmapSeeder) {}
DESCRIBE(ValidateOwnedUnitsAreReachableSeeder) {}
DESCRIBE(ValidateUnitsOutOfBoundsSeeder) {}

// Leaders and trader targets

void FactionLeaderSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction leaders...");
    // Loops over a copy, so that a change to the engine's faction list while a leader is made
    // can't invalidate the iteration.
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (faction && !faction->GetLeaderPerson() && faction->GetFactionAI())
            faction->GetFactionAI()->TryCreateOrPickLeaderIfNone();
    }
}

void FactionRecacheValidTraderTargetSeeder::SeedLayer(WorldBase&) { WorldSeeder::PopulateFactionValidTraderTargets(); }

// Relations

void FactionRelationSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction relations...");
    // Holds the pairs already rolled, smaller id first, so that two factions that know each other
    // are rolled once and not again from the other side.
    std::set<std::pair<int, int>> handled;
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->IsAIFactionType()) continue;
        // The targets are copied out before anything is set, because the calls below change
        // relations and must not do so while the relations are being iterated.
        std::vector<Ref<Faction>> targets;
        for (const auto& attitude : faction->GetRelations()) {
            if (attitude && attitude->TargetFaction) targets.push_back(attitude->TargetFaction);
        }
        for (const Ref<Faction>& target : targets) {
            if (!target) continue;
            // Ids 7 and 3 give (3, 7) whichever of the two factions the outer loop has reached.
            const std::pair<int, int> pair = std::minmax(faction->UniqueId, target->UniqueId);
            // The insert stands last, so a pair is recorded only once it has passed the type
            // tests. It is recorded even if both rolls then yield nothing, which means that the
            // pair gets no second try.
            if (target->IsAIFactionType() && target->factionType != FactionType::Player &&
                handled.insert(pair).second) {
                const std::optional<float> there = SeedOpinionForFaction(*faction, *target);
                const std::optional<float> back = SeedOpinionForFaction(*target, *faction);
                if (there || back) {
                    // Both sides end up with the same, lower opinion. A side without a roll counts
                    // as 100 and so gives way: 0.4 and nothing make 0.4, while 0.4 and -0.6 make
                    // -0.6.
                    const float opinion = std::min(there.value_or(100.0f), back.value_or(100.0f));
                    faction->SetOpinionWith(target, opinion);
                    target->SetOpinionWith(faction, opinion);
                }
            }
            // Stands outside the pair check and after the opinions, so it also covers targets that
            // are not AI types, is tested from either side, and comes after the seeded opinion.
            if (const Ref<FactionAIBase> ai = faction->GetFactionAI(); ai && ai->IsAlwaysAtWarWithFaction(*target))
                faction->SetAsHostileToTwoWay(*target, true);
        }
    }
}

// Rolls one side's view of the other. An empty result means that the chance roll failed, which the
// caller must keep apart from a neutral opinion of 0.
std::optional<float> FactionRelationSeeder::SeedOpinionForFaction(Faction& faction, Faction& other) {
    const Ref<Sector> home = faction.GetHomeSector();
    const Ref<Sector> otherHome = other.GetHomeSector();
    // With a home missing on either side the distance is -1, which fails the tests for 3 or more
    // jumps, so such a pair is treated like close neighbours.
    const int jumps = home && otherHome ? home->GetJumpDistanceTo(*otherHome) : -1;
    if (Random::Value() > GetChanceOfSeedingOpinion(faction, other, jumps)) return std::nullopt;
    float opinion = FactionOpinionSetter::GetOpinionBasedOnDifferences(faction, other);
    const bool bothEmpires = faction.factionType == FactionType::Empire && other.factionType == FactionType::Empire;
    // Distance pulls the opinion towards 0: 3 jumps keep 0.8 of it, 5 jumps keep 0.4, and 7 or
    // more leave nothing. Two empires keep their full opinion at whatever distance.
    if (jumps >= 3 && !bothEmpires) opinion *= 1 - Clamp01(static_cast<float>(jumps - 2) / 5);
    // Civilians lean towards a virtuous faction that controls their home sector, by 0.05 to 0.35.
    // This comes after the distance scaling and is not weakened by it.
    if (faction.IsCivilianFromFactionType() && !FactionExtensions::IsBanditOrOutlaw(other) && home &&
        home->GetControllingFaction() == Ref(&other) && other.Virtue > 0.5f)
        opinion += 0.05f + 0.3f * Random::Value();
    // One roll in ten doubles the opinion in whichever direction it already points.
    if (Random::Value() < 0.1f) opinion *= 2;
    // Hostility is taken off last, so that the full 1 counts and is neither scaled by distance nor
    // doubled.
    if (faction.IsHostileToOrAlwaysHostileTo(Ref(&other)) || other.IsHostileToOrAlwaysHostileTo(Ref(&faction)))
        opinion -= 1;
    return opinion;
}

// The base chance depends on the type of the other faction, so the two directions of a pair can
// differ: a mercenary rolls with 1 about an empire, the empire with 0.5 about the mercenary. The
// result may exceed 1 and isn't clamped here.
float FactionRelationSeeder::GetChanceOfSeedingOpinion(Faction& faction, Faction& other, int jumpDistance) {
    float chance = 0.75f;
    switch (other.factionType) {
        case FactionType::BountyHunter:
        case FactionType::Empire: chance = 1; break;
        case FactionType::Mercenary: chance = 0.5f; break;
        case FactionType::Bandit:
        case FactionType::Outlaw: chance = faction.IsCivilianFromFactionType() ? 1.25f : 0.75f; break;
        default: break;
    }
    // The two cuts don't stack, and freelancer wins over minor. A civilian's 1.25 for a bandit who
    // is a freelancer becomes 0.3125.
    if (other.IsFreelancer()) {
        chance *= 0.25f;
    } else if (other.IsMinor()) {
        chance *= 0.5f;
    }
    // One empire in the pair is enough to lift the distance cut, whereas the opinion itself needs
    // two. For others 3 jumps leave 5/6 of the chance, 5 jumps half, and 8 or more none.
    if (faction.factionType != FactionType::Empire && other.factionType != FactionType::Empire && jumpDistance >= 3)
        chance *= 1 - Clamp01(static_cast<float>(jumpDistance - 2) / 6);
    return chance;
}

// Ranks

void PromotePilotsFromShipSeeder::SeedLayer(WorldBase&) {
    LogWrapper::Trace("Promoting pilots...");
    Seed(IncludePlayerFaction, AutoCreateLeaderIfNone, false);
}

// One queue serves the whole run; AssignRanksForFaction empties it before filling it for the next
// faction. Factions without ranks are passed over before a leader is made for them.
void PromotePilotsFromShipSeeder::Seed(bool includePlayerFaction, bool autoCreateLeaderIfNone, bool updateDebugInfo) {
    PriorityQueue<Ref<Person>> queue;
    for (const Ref<Faction>& faction : std::vector(EngineKVO::Instance()->GetFactions())) {
        if (!faction || (faction->IsPlayerFaction() && !includePlayerFaction)) continue;
        if (!faction->pilotRankingSystem || faction->pilotRankingSystem->Ranks.empty()) continue;
        // Must come before the ranks, since GetPersonPriority puts the leader above the others.
        if (autoCreateLeaderIfNone && !faction->GetLeaderPerson() && faction->GetFactionAI())
            faction->GetFactionAI()->TryCreateOrPickLeaderIfNone();
        AssignRanksForFaction(*faction, queue, updateDebugInfo, false);
    }
}

void PromotePilotsFromShipSeeder::AssignRanksForFaction(Faction& faction, bool updateDebugInfo) {
    PriorityQueue<Ref<Person>> queue;
    AssignRanksForFaction(faction, queue, updateDebugInfo, false);
}

void PromotePilotsFromShipSeeder::AssignRanksForFaction(Faction& faction, PriorityQueue<Ref<Person>>& queue, bool,
                                                        bool allowDemotions) {
    if (!faction.pilotRankingSystem || faction.pilotRankingSystem->Ranks.empty()) return;
    const std::vector<PilotRankingSystemRank>& ranks = faction.pilotRankingSystem->Ranks;
    const Ref<Person> localPerson = EngineKVO::Instance()->GetLocalPerson();
    std::vector<Ref<Person>> eligible;
    for (const Ref<Person>& person : faction.GetPeople()) {
        // Autopilots and the local player's person get no rank here and don't count towards the
        // totals that decide how many posts there are.
        if (person && !person->IsAutoPilot && person != localPerson) eligible.push_back(person);
    }
    // With a single rank there is nothing to compete for, so people without a rank receive the
    // first one and the rest stay as they are.
    if (ranks.size() == 1) {
        for (const Ref<Person>& person : eligible) person->AssignFirstPilotRankIfNull();
        return;
    }
    queue.Clear();
    const int total = static_cast<int>(eligible.size());
    for (const Ref<Person>& person : eligible) queue.Enqueue(person, GetPersonPriority(faction, *person));
    // Walks the ranks from the last in the list to the first, each taking its share from the same
    // queue, so people taken for one rank are gone for the next.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
        int wanted = queue.Count();
        // The share is worked out from the full head count, not from those still queued. With 25
        // people and a RequiredPilotCount of 10, two are wanted. A count below 1 asks for everyone
        // left, and also avoids a division by zero.
        if (rank->RequiredPilotCount >= 1) wanted = total / rank->RequiredPilotCount;
        // MaxNumber wins over MinNumber, and the queue's length wins over both, so the loop can't
        // dequeue from an empty queue.
        const int count = std::min(queue.Count(), std::min(std::max(rank->MinNumber, wanted), rank->MaxNumber));
        for (int i = 0; i < count; ++i) {
            const Ref<Person> person = queue.Dequeue().Value;
            // Someone who already holds the rank, or a higher one, still uses up a place in it.
            if (person->Rank == rank->Rank) continue;
            if (!person->Rank || !rank->Rank || person->Rank->Superiority < rank->Rank->Superiority || allowDemotions)
                person->ChangeRank(rank->Rank);
        }
    }
}

// Ranked people are weighed by Superiority, unranked ones by the sale cost of their ship's class,
// or by 1000 without a ship. The leader gets the largest float, which none of these can exceed.
float PromotePilotsFromShipSeeder::GetPersonPriority(const Faction& faction, const Person& person) {
    if (faction.GetLeaderPerson() == Ref(const_cast<Person*>(&person))) return std::numeric_limits<float>::max();
    if (person.Rank) return static_cast<float>(person.Rank->Superiority);
    if (const Ref<Unit> unit = person.GetCurrentUnit(); unit && unit->GetUnitClass())
        return unit->GetUnitClass()->RelativeShipSaleCost;
    return 1000;
}

// Light

void FudgeSectorLightDirectionSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Setting up nicer sector light directions");
    for (const Ref<Sector>& sector : world.GetEngine()->GetSectors()) {
        const Quaternion light = sector->LightRotation;
        // The absolute value is needed because q and -q are the same rotation. Sectors whose light
        // still matches the default value are left alone.
        if (std::abs(glm::dot(light, Quaternion{})) > 0.999999f) continue;
        Ref<Unit> planet;
        // The first planet that isn't a moon decides; further planets in the sector are ignored.
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Planet)) {
            const Ref<UnitPlanet> body = unit->GetObject().GetComponent<UnitPlanet>();
            if (body && !body->IsMoon()) {
                planet = unit;
                break;
            }
        }
        if (!planet) continue;
        const Vector3 towards = Normalized(planet->GetObject().GetLocalPosition());
        const Vector3 angles = EulerAngles(light);
        // The x angle is set to 0, so the light's tilt plays no part in the comparison.
        const Vector3 heading = Euler(0, angles.y, angles.z) * Vector3{0, 0, 1};
        // The absolute value catches light running towards the planet as well as away from it.
        // Above 0.75 the two lines are less than about 41 degrees apart.
        if (std::abs(Dot(towards, heading)) > 0.75f) sector->LightRotation = light * Euler(0, 90, 0);
    }
}

// Security and heatmap

void SetAllSecurityLevelsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Set all security levels...");
    world.CalculateSectorSecurityLevels();
}

void TraderHeatmapSeeder::SeedLayer(WorldBase&) { SeedHeatmap(); }

void TraderHeatmapSeeder::SeedHeatmap() {
    LogWrapper::Trace("Seeding trader heatmap...");
    EngineKVO& engine = *EngineKVO::Instance();
    std::vector<Ref<Fleet>> fleets;
    fleets.reserve(1000);
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        if (!faction || FactionExtensions::IsBanditOrOutlaw(*faction)) continue;
        // Begin and end come from two calls, so GetFleets has to return a reference to one
        // container and not a fresh copy.
        fleets.insert(fleets.end(), faction->GetFleets().begin(), faction->GetFleets().end());
    }
    // Shuffled so that the heatmap doesn't take the fleets faction by faction in list order.
    CollectionExtensions::Shuffle(fleets);
    for (const Ref<Fleet>& fleet : fleets) {
        if (!fleet) continue;
        const FactionStrategy strategy = fleet->FleetStrategy;
        if (strategy != FactionStrategy::Trade && strategy != FactionStrategy::Scavenge &&
            strategy != FactionStrategy::Mine)
            continue;
        // Cleared before the module looks at the fleet, so that cargo figures cached earlier in
        // seeding aren't carried into the heatmap.
        fleet->InvalidateCargoUsageStats();
        engine.GetTraderHeatmapModule().ConsiderFleet(*fleet);
    }
}
