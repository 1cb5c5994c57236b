/*
 * Decides what factions know when the game starts: sectors, gates, asteroids, stations, cargo and
 * one another. The static pass walks outwards from the home sector and pays for gates from a
 * budget. The unit pass then follows gates that are already known and rolls for stations and
 * cargo, so it has to run after the static one or it gets no further than the sectors known by
 * then. A third layer creates the attitudes on which opinions are later seeded. Layers for chosen
 * factions reuse the same two walks, while the full intel layers reveal things without rolling.
 */
#include "Engine/WorldSeeding/FactionIntelSeeding.h"

#include <deque>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Utils/LogWrapper.h"
#include "Utils/PriorityQueue.h"

DESCRIBE(FactionIntelSeederSettings) {
    schema.Fields(FIELD(MaxDiscoveryDistance), FIELD(MinWormholeDiscoveryDistance),
                  FIELD(ProbabilityOfDiscoveringOtherFaction), FIELD(StationProbability), FIELD(CargoProbability),
                  FIELD(WormholeDiscoveryCost), FIELD(WormholeEntryCost), FIELD(MinBaseStaticIntel),
                  FIELD(MaxBaseStaticIntel), FIELD(BaseStaticIntelPower), FIELD(MinBaseNonStaticIntel),
                  FIELD(MaxBaseNonStaticIntel), FIELD(BaseNonStaticIntelPower), FIELD(FreelancerIntelMultiplier),
                  FIELD(MaxStaticIntelSectorRandomness));
}

DESCRIBE(FactionStaticIntelSeeder) {
    schema.Fields(FIELD(SpecificFactionTypes), FIELD(ExcludeSpecificFactionTypes), FIELD(IntelMultiplier),
                  FIELD(UnitExclusions));
}

DESCRIBE(FactionIntelSeeder) { schema.Fields(FIELD(ExcludeFactionTypes), FIELD(IntelMultiplier), FIELD(Exclusions)); }

DESCRIBE(FactionOnFactionIntelSeeder) { schema.Fields(FIELD(ExcludeFactionTypes)); }

// An empty specific list lets every type through, and the excluded list has the last word: a type
// that stands in both lists is refused.
bool PassesFactionTypeLists(FactionType type, const std::vector<FactionType>& specific,
                            const std::vector<FactionType>& excluded) {
    if (!specific.empty() && std::ranges::find(specific, type) == specific.end()) return false;
    return std::ranges::find(excluded, type) == excluded.end();
}

namespace {

// JumpDistance counts the steps of the walk that led to the sector. In the static walk, which goes
// by priority, this can be more than the shortest route.
struct SectorNode {
    Ref<Sector> sector;
    int JumpDistance = 0;
};

// Collects ids once per pass, so that the walks can test each unit without searching the list.
// Empty entries in the list are skipped.
std::set<int> ExclusionSet(const std::vector<Ref<Unit>>& units) {
    std::set<int> ids;
    for (const Ref<Unit>& unit : units) {
        if (unit) ids.insert(unit->GetUniqueId());
    }
    return ids;
}

bool IsExcluded(const std::set<int>& excluded, const Unit& unit) { return excluded.contains(unit.GetUniqueId()); }

// A faction without type info has no preferences, so the random part alone orders its sectors.
float Preference(const Faction& faction, Sector& sector) {
    const Ref<FactionTypeInfo> info = faction.GetFactionTypeInfo();
    return info ? FactionHomeScenePicker::GetSectorPreference(sector, *info) : 0;
}

// Falls from 1 at home to 0.1 at 5 jumps and stays there; 2 jumps give 0.64. Without a home
// sector, or with a negative jump count, there is no cut at all.
float DistanceTerm(const Faction& faction, const Sector& sector) {
    const Ref<Sector> home = faction.GetHomeSector();
    if (!home) return 1;
    const int jumps = sector.GetJumpDistanceTo(*home);
    if (jumps < 0) return 1;
    return 1 - 0.9f * Clamp01(static_cast<float>(jumps) / 5);
}

// The member pointers choose which pair of limits is read from the spawn type, so static and other
// intel share one draw. Without a spawn type the result is 0.5, the middle of the range that the
// callers map it to.
float SpawnTypeDraw(const Faction& faction, float FactionSpawnerSpawnType::*min, float FactionSpawnerSpawnType::*max,
                    float power) {
    if (!faction.SpawnType) return 0.5f;
    return Maths::RandomFloatWithPower((*faction.SpawnType).*min, (*faction.SpawnType).*max, power);
}

}  // namespace

// Maps the draw onto the range in the settings: limits of 10 and 50 with a draw of 0.5 give 30.
// The clamp keeps a spawn type with limits outside 0 to 1 within that range. Each call draws anew,
// so a pass should call it once and keep the value.
float WorldSeederUnitDiscovery::GetSeedBaseStaticIntelValue(const Faction& faction,
                                                            const FactionIntelSeederSettings& settings) {
    const float t = SpawnTypeDraw(faction, &FactionSpawnerSpawnType::MinStaticIntel,
                                  &FactionSpawnerSpawnType::MaxStaticIntel, settings.BaseStaticIntelPower);
    return settings.MinBaseStaticIntel + (settings.MaxBaseStaticIntel - settings.MinBaseStaticIntel) * Clamp01(t);
}

float WorldSeederUnitDiscovery::GetSeedBaseNonStaticIntelValue(const Faction& faction,
                                                               const FactionIntelSeederSettings& settings) {
    const float t = SpawnTypeDraw(faction, &FactionSpawnerSpawnType::MinNonStaticIntel,
                                  &FactionSpawnerSpawnType::MaxNonStaticIntel, settings.BaseNonStaticIntelPower);
    return settings.MinBaseNonStaticIntel +
           (settings.MaxBaseNonStaticIntel - settings.MinBaseNonStaticIntel) * Clamp01(t);
}

// First of two rolls for asteroids: it decides whether the faction knows of asteroids in this
// sector at all. Miners always pass. The curve is that of DistanceTerm, but an unknown distance
// gives 0.2 here instead of 1.
float WorldSeederUnitDiscovery::GetProbabilityOfDiscoveringAnyAsteroidsInSector(const Faction& faction,
                                                                                const Sector& sector) {
    if (faction.factionType == FactionType::Miner) return 1;
    const Ref<Sector> home = faction.GetHomeSector();
    if (!home) return 0.2f;
    const int jumps = sector.GetJumpDistanceTo(*home);
    if (jumps < 0) return 0.2f;
    return 1 - 0.9f * Clamp01(static_cast<float>(jumps) / 5);
}

// Second roll, made per asteroid once the sector has passed the first. At 2 jumps a miner finds
// each one with 0.64 * 0.9 = 0.576, another faction with 0.128, and that faction must also have
// passed the first roll at 0.64.
float WorldSeederUnitDiscovery::GetProbabilityOfDiscoveringAsteroidInSector(const Faction& faction,
                                                                            const Sector& sector) {
    return DistanceTerm(faction, sector) * (faction.factionType == FactionType::Miner ? 0.9f : 0.2f);
}

// A weight and not a probability, so it may exceed 1; the caller multiplies it by further factors.
// Stations without an owner are judged by their position alone.
float WorldSeederUnitDiscovery::GetStationDiscoveryProbabilityMultiplier(const Unit& station) {
    const Ref<Faction> owner = station.GetFaction();
    if (!owner) return GetDiscoveryProbabilityBasedOnDistanceFromSectorOrigin(station);
    const float ownerFactor = owner->factionType == FactionType::Bandit   ? 0.4f
                              : owner->factionType == FactionType::Outlaw ? 0.6f
                                                                          : 1.0f;
    const Ref<UnitClass> unitClass = station.GetUnitClass();
    // The well-known kinds return fixed weights and ignore the owner, so a bandit's shipyard still
    // counts 1.5. For the others the owner matters: a bandit's defence station gets 0.4 * 0.15 =
    // 0.06. A station without a class falls to the default.
    switch (unitClass ? unitClass->stationPurpose : StationPurpose::None) {
        case StationPurpose::Refinery:
        case StationPurpose::Shipyard: return 1.5f;
        case StationPurpose::TradeStation:
        case StationPurpose::Bar:
        case StationPurpose::SectorControl: return 2;
        case StationPurpose::Factory:
        case StationPurpose::Equipment:
        case StationPurpose::Repair:
        case StationPurpose::Outpost:
        case StationPurpose::Scrapyard: return ownerFactor;
        case StationPurpose::Defence: return ownerFactor * 0.15f;
        case StationPurpose::Satellite: return ownerFactor * 0.06f;
        default: return ownerFactor * 0.5f;
    }
}

float WorldSeederUnitDiscovery::GetDiscoveryProbabilityBasedOnDistanceFromSectorOrigin(const Unit& unit) {
    const float halfSize = GameSettings::Current().universeBoundsSettings->GetSectorSizeOverTwo();
    const float r = Length(unit.GetSectorPosition()) / halfSize;
    // Within 40 percent of the sector's half size a unit counts as certain to be found, before the
    // caller's other factors.
    if (r <= 0.4f) return 1;
    const Ref<Sector> sector = unit.GetSector();
    const float gateDistance = sector ? sector->GetActualGateDistance() : 0;
    const float x = (r - 0.4f) / (halfSize - gateDistance) * 0.6f;
    return x < 0 ? 1 : 1 - std::min(x, 1.0f);
}

float WorldSeederUnitDiscovery::CalculateSectorVisitPriority(const Faction& faction, Sector& sector,
                                                             const FactionIntelSeederSettings& settings) {
    return Preference(faction, sector) + Random::Value() * settings.MaxStaticIntelSectorRandomness;
}

// Discovers the home sector, then spreads through gates until the budget or the distance limit
// stops it. Sectors and asteroids cost nothing; finding a gate and entering it are paid for
// separately. The faction must have an Intel object, since it is used unchecked, whereas a missing
// home sector only logs a warning.
void WorldSeederUnitDiscovery::SeedFactionStaticIntel(Faction& faction, Ref<Sector> homeSector,
                                                      const FactionIntelSeederSettings& settings, float intelMultiplier,
                                                      const std::vector<Ref<Unit>>& excludeUnits) {
    const std::set<int> excluded = ExclusionSet(excludeUnits);
    if (!homeSector)
        return Log::Warning("Faction {0} does not have a home sector. Cannot seed discovery", faction.Name);
    FactionIntel& intel = *faction.Intel;

    // One budget serves the whole walk, so what is spent near home is missing further out.
    float budget = GetSeedBaseStaticIntelValue(faction, settings) * intelMultiplier;
    PriorityQueue<SectorNode> sectors;
    sectors.Enqueue({homeSector, 0}, 0);
    std::set<int> visited;
    PriorityQueue<Ref<Wormhole>> gates;
    // Goes on after the budget has run out: sectors already queued are still discovered and rolled
    // for asteroids, though no more gates are bought.
    while (!sectors.IsEmpty()) {
        const SectorNode node = sectors.Dequeue().Value;
        Sector& sector = *node.sector;
        visited.insert(sector.UniqueId);
        intel.DiscoverSector(sector);

        // This roll is made once per sector, so a faction either has a chance at its asteroids or
        // misses them all together.
        if (GetProbabilityOfDiscoveringAnyAsteroidsInSector(faction, sector) > Random::Value()) {
            const float probability = GetProbabilityOfDiscoveringAsteroidInSector(faction, sector);
            // Loops over a copy, so the iteration doesn't depend on the sector's own list staying
            // unchanged during discovery.
            for (const Ref<Unit>& asteroid : std::vector(sector.GetUnitsByType(UnitType::Asteroid))) {
                if (IsExcluded(excluded, *asteroid)) continue;
                if (probability > Random::Value()) intel.DiscoverUnit(asteroid, true);
            }
        }

        // The queue is reused from sector to sector and may still hold gates that the budget
        // didn't reach, so it must be emptied first.
        gates.Clear();
        for (const SectorNeighbour& neighbour : sector.GetNeighbours()) {
            if (!neighbour.IsStableConnection() || !neighbour.ConnectingGate) continue;
            const Ref<Unit> gateUnit = neighbour.ConnectingGate->GetUnit();
            // An excluded gate is neither discovered nor passed through, so it also blocks the way
            // to what lies behind it.
            if (!gateUnit || IsExcluded(excluded, *gateUnit)) continue;
            const Ref<Sector> target = neighbour.ConnectingGate->GetActualTargetSector();
            // The random part is added to the preference, so a larger
            // MaxStaticIntelSectorRandomness makes the order less predictable, and 0 leaves it to
            // preference alone.
            const float priority =
                (target ? Preference(faction, *target) : 0) + Random::Value() * settings.MaxStaticIntelSectorRandomness;
            gates.Enqueue(neighbour.ConnectingGate, priority);
        }
        // Both tests are strict and come before the payment, so the budget can't drop below zero
        // while the costs are not negative. With a budget of 10, a discovery cost of 3 and an
        // entry cost of 4, the first gate leaves 7 and then 3; as 3 is not more than 3, the next
        // gate stays unknown.
        while (!gates.IsEmpty() && budget > settings.WormholeDiscoveryCost) {
            const Ref<Wormhole> gate = gates.Dequeue().Value;
            intel.DiscoverUnit(gate->GetUnit(), true);
            budget -= settings.WormholeDiscoveryCost;
            // At the distance limit, or with too little left for entry, a gate is still discovered
            // but not passed. Sectors are thus reached up to MaxDiscoveryDistance steps from home.
            if (node.JumpDistance < settings.MaxDiscoveryDistance && budget > settings.WormholeEntryCost) {
                intel.EnterWormhole(*gate);
                budget -= settings.WormholeEntryCost;
                const Ref<Sector> target = gate->GetActualTargetSector();
                // The entry has been paid by now even if the gate leads back to a visited sector;
                // such a sector is just not queued again.
                if (target && !visited.contains(target->UniqueId)) {
                    const float priority =
                        Preference(faction, *target) + Random::Value() * settings.MaxStaticIntelSectorRandomness;
                    sectors.Enqueue({target, node.JumpDistance + 1}, priority);
                }
            }
        }
    }
}

// Rolls for stations and cargo, breadth first from home. It has no budget: the reach comes from
// the gates the faction knows, and it discovers no sectors or gates itself. As in the static walk,
// Intel must exist and a missing home sector ends the pass with a warning.
void WorldSeederUnitDiscovery::SeedFactionUnitIntel(Faction& faction, Ref<Sector> homeSector,
                                                    const FactionIntelSeederSettings& settings, float intelMultiplier,
                                                    const std::vector<Ref<Unit>>& excludeUnits) {
    const std::set<int> excluded = ExclusionSet(excludeUnits);
    if (!homeSector)
        return Log::Warning("Faction {0} does not have a home sector. Cannot seed discovery", faction.Name);
    FactionIntel& intel = *faction.Intel;

    // Here the drawn value is a factor in each roll and is not used up.
    const float base = GetSeedBaseNonStaticIntelValue(faction, settings) * intelMultiplier;
    std::deque<SectorNode> queue{{homeSector, 0}};
    std::set<int> visited;
    while (!queue.empty()) {
        const SectorNode node = queue.front();
        queue.pop_front();
        Sector& sector = *node.sector;
        visited.insert(sector.UniqueId);
        // Each jump takes off a tenth of what remains: 1 at home, 0.9 next door, 0.729 after three
        // jumps.
        const float falloff = std::pow(0.9f, static_cast<float>(node.JumpDistance));

        for (const Ref<Unit>& station : std::vector(sector.GetUnitsByType(UnitType::Station))) {
            if (IsExcluded(excluded, *station)) continue;
            // A trade station two jumps away, with a base of 0.5 and a StationProbability of 0.4,
            // is found with 2 * 0.81 * 0.5 * 0.4 = 0.324. A product of 1 or more isn't clamped, as
            // it simply makes the find certain.
            if (Random::Value() <
                GetStationDiscoveryProbabilityMultiplier(*station) * falloff * base * settings.StationProbability)
                intel.DiscoverUnit(station, true);
        }
        for (const Ref<Unit>& cargo : std::vector(sector.GetUnitsByType(UnitType::Cargo))) {
            if (IsExcluded(excluded, *cargo)) continue;
            // Cargo has no kinds to weigh, so its place in the sector takes the part that purpose
            // and owner play for stations.
            if (Random::Value() < GetDiscoveryProbabilityBasedOnDistanceFromSectorOrigin(*cargo) * falloff * base *
                                      settings.CargoProbability)
                intel.DiscoverUnit(cargo, true);
        }
        for (const SectorNeighbour& neighbour : sector.GetNeighbours()) {
            if (!neighbour.IsStableConnection() || !neighbour.sector || !neighbour.ConnectingGate) continue;
            if (visited.contains(neighbour.sector->UniqueId)) continue;
            const Ref<Unit> gateUnit = neighbour.ConnectingGate->GetUnit();
            if (!gateUnit || IsExcluded(excluded, *gateUnit)) continue;
            // Goes on only where the faction knows the next sector and owns or has discovered the
            // gate. The partner gate is tested below too, so a connection known from one end isn't
            // followed.
            if (!intel.IsSectorDiscovered(neighbour.sector) || !intel.IsUnitDiscoveredOrOwned(gateUnit)) continue;
            const Ref<Wormhole> partner = neighbour.ConnectingGate->TargetGate;
            if (!partner || !intel.IsUnitDiscoveredOrOwned(partner->GetUnit())) continue;
            queue.push_back({neighbour.sector, node.JumpDistance + 1});
        }
    }
}

// Layers

void FactionStaticIntelSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction intel of sectors, planets and asteroids...");
    Settings = world.Seeder->Settings->factionIntelSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no faction intel settings", GetObject().GetName());
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->GetFactionAI()) continue;
        if (!PassesFactionTypeLists(faction->factionType, SpecificFactionTypes, ExcludeSpecificFactionTypes)) continue;
        // The home is read again for the call below, because this line may just have picked one.
        // If none could be found, the walk logs its warning and the loop moves on to the next
        // faction.
        if (!faction->GetFactionAI()->GetHomeSector()) faction->FindAndPickHomeSectorIfNull();
        WorldSeederUnitDiscovery::SeedFactionStaticIntel(*faction, faction->GetFactionAI()->GetHomeSector(), *Settings,
                                                         IntelMultiplier, UnitExclusions);
    }
}

void FactionIntelSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction intel of other units");
    // Has to be set before SeedFactionIntel runs, because the overload for a single faction
    // dereferences Settings without a check.
    Settings = world.Seeder->Settings->factionIntelSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no faction intel settings", GetObject().GetName());
    SeedFactionIntel(world);
}

void FactionIntelSeeder::SeedFactionIntel(WorldBase& world) {
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (faction) SeedFactionIntel(world, *faction);
    }
}

void FactionIntelSeeder::SeedFactionIntel(WorldBase&, Faction& faction) {
    if (!faction.GetFactionAI() ||
        std::ranges::find(ExcludeFactionTypes, faction.factionType) != ExcludeFactionTypes.end())
        return;
    // Comes before the home sector is needed, so a faction that ends up without a home still knows
    // its own units.
    FactionExtensions::DiscoverOwnUnits(faction);
    faction.FindAndPickHomeSectorIfNull();
    WorldSeederUnitDiscovery::SeedFactionUnitIntel(faction, faction.GetFactionAI()->GetHomeSector(), *Settings,
                                                   IntelMultiplier, Exclusions);
}

// Knowledge is rolled for each direction by itself, so one faction may know another that doesn't
// know it in return. FactionRelationSeeder goes through the attitudes made here, so it needs to
// run later.
void FactionOnFactionIntelSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction intel of other factions");
    const std::vector<Ref<Faction>> factions = world.GetEngine()->GetFactions();
    for (const Ref<Faction>& faction : factions) {
        if (!faction || !faction->GetHomeSector() || !faction->IsAIFactionType()) continue;
        for (const Ref<Faction>& other : factions) {
            if (other && ShouldFactionKnowOfOtherFaction(*faction, *other)) faction->CreateAttitudeIfNone(other);
        }
    }
}

// The rules run from certain to unlikely and the first that fits decides. Whoever controls this
// faction's home sector is known without a roll. A faction without a home is not known to others.
bool FactionOnFactionIntelSeeder::ShouldFactionKnowOfOtherFaction(Faction& faction, Faction& other) {
    if (&faction == &other || !other.GetHomeSector()) return false;
    const Ref<Sector> home = faction.GetHomeSector();
    const Ref<Sector> otherHome = other.GetHomeSector();
    if (home && home->GetControllingFaction() == other) return true;
    // Civilians hear of bandits and outlaws more readily; the factor scales the chances in the
    // rolls below.
    const float x = faction.IsCivilianFromFactionType() && FactionExtensions::IsBanditOrOutlaw(other) ? 1.8f : 1.0f;
    // Seen from the controlling side: civilians living in its sector are known for certain, others
    // with 0.9, or 0.5 if minor. The factor can lift these past 1, as 1.8 * 0.9 = 1.62 does.
    if (otherHome->GetControllingFaction() == faction) {
        if (other.IsCivilianFromFactionType()) return true;
        return Random::Value() < x * (other.IsMinor() ? 0.5f : 0.9f);
    }
    // Sharing a home sector makes a larger faction known for certain, a minor one with 0.5, or 0.9
    // with the raised factor.
    if (home == otherHome) return !other.IsMinor() || Random::Value() < 0.5f * x;
    if (!home) return false;
    const int jumps = home->GetJumpDistanceTo(*otherHome);
    // One jump gives 0.4, two 0.3 and three 0.2; with the factor of 1.8 these become 0.8, 0.7 and
    // 0.6. Beyond three jumps there is no chance.
    return jumps <= 3 && Random::Value() < 0.5f * x - 0.1f * static_cast<float>(jumps);
}

// Intel for chosen factions

DESCRIBE(FactionFullIntelSeeder) { schema.Fields(FIELD(Factions), FIELD(StaticOnly)); }
DESCRIBE(AllFactionsDiscoverEverythingSeeder) {}
DESCRIBE(FactionIntelSeederSpecificFactions) {
    schema.Fields(FIELD(Factions), FIELD(Exclusions), FIELD(IntelMultiplier));
}
DESCRIBE(FactionStaticIntelSeederSpecificFactions) {
    schema.Fields(FIELD(SpecificFactions), FIELD(UnitExclusions), FIELD(IntelMultiplier));
}

// Works on the listed factions without rolls, settings or a home sector, and doesn't ask for an
// AI, only for an Intel object.
void FactionFullIntelSeeder::SeedLayer(WorldBase&) {
    LogWrapper::Trace("Seeding full intel");
    for (const Ref<Faction>& faction : Factions) {
        if (!faction || !faction->Intel) continue;
        if (StaticOnly) {
            faction->Intel->DiscoverAllSectors();
            faction->Intel->EnterAllWormholes(true);
            faction->Intel->DiscoverAllUnits(true);
        } else {
            faction->Intel->DiscoverEverything();
        }
        // Trade targets worked out with less knowledge are out of date now. The two walks in
        // WorldSeederUnitDiscovery make no such call, so after them the targets have to be
        // refreshed separately.
        faction->InvalidateTraderTargets();
    }
}

// Takes in every faction that has an Intel object, whatever its type.
void AllFactionsDiscoverEverythingSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction full intel");
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->Intel) continue;
        faction->Intel->DiscoverEverything();
        faction->InvalidateTraderTargets();
    }
}

void FactionIntelSeederSpecificFactions::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction intel of other units");
    SeedFactionIntel(world);
}

void FactionIntelSeederSpecificFactions::SeedFactionIntel(WorldBase& world) {
    for (const Ref<Faction>& faction : Factions) {
        // The AI is checked here because the overload for one faction dereferences it unchecked; a
        // direct caller has to make sure of it.
        if (faction && faction->GetFactionAI()) SeedFactionIntel(world, *faction);
    }
}

void FactionIntelSeederSpecificFactions::SeedFactionIntel(WorldBase& world, Faction& faction) {
    // Read for each faction instead of being kept from SeedLayer, so this overload also works when
    // it is called by itself.
    const Ref<FactionIntelSeederSettings> settings = world.Seeder->Settings->factionIntelSeederSettings;
    if (!settings) return Log::Error("{0}: the seed settings have no faction intel settings", GetObject().GetName());
    FactionExtensions::DiscoverOwnUnits(faction);
    faction.FindAndPickHomeSectorIfNull();
    WorldSeederUnitDiscovery::SeedFactionUnitIntel(faction, faction.GetFactionAI()->GetHomeSector(), *settings,
                                                   IntelMultiplier, Exclusions);
}

void FactionStaticIntelSeederSpecificFactions::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction intel of sectors, planets and asteroids...");
    Settings = world.Seeder->Settings->factionIntelSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no faction intel settings", GetObject().GetName());
    // Takes the same steps as FactionStaticIntelSeeder, but a list of factions replaces the type
    // filters, so a listed faction is seeded whatever its type.
    for (const Ref<Faction>& faction : SpecificFactions) {
        if (!faction || !faction->GetFactionAI()) continue;
        if (!faction->GetFactionAI()->GetHomeSector()) faction->FindAndPickHomeSectorIfNull();
        WorldSeederUnitDiscovery::SeedFactionStaticIntel(*faction, faction->GetFactionAI()->GetHomeSector(), *Settings,
                                                         IntelMultiplier, UnitExclusions);
    }
}
