/*
 * Fills a new universe with AI factions in three layers: ordinary factions with a home and
 * credits, empires that claim territory, and stations paid for out of faction credits. Each layer
 * takes its settings from the world's seeder when it runs, so helpers that read Settings or world
 * need SeedLayer to have run first. The empire layer claims homes one by one, then grows territory
 * in turns up to a universe-wide cap, and places headquarters last. The station layer works on
 * factions already in the engine, so it has to follow the layers that create them.
 */
#include "Engine/WorldSeeding/FactionSeeding.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Modules/FactionEmpireExpansionSearch.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Utils/LogWrapper.h"

DESCRIBE(FactionSeederSettings) {
    schema.Fields(FIELD(SeedNonBanditFactions), FIELD(SeedBanditFactions), FIELD(SeedFreelancers), FIELD(BanditPower01),
                  FIELD(NonBanditPower01), FIELD(SuperchargedBanditsEnabled));
}

// Settings is not a described field because SeedLayer fetches it from the world's seed settings on
// every run and would overwrite a value set on the component.
DESCRIBE(FactionSeeder) { schema.Fields(FIELD(SpecificFactionTypes), FIELD(ExcludeSpecificFactionTypes)); }

// EmpireSpawnType has to be set, since CreateEmpireFactionAndSetup dereferences it without a test.
// The list of special prefabs may stay empty; the spawner then names every empire.
DESCRIBE(CreateEmpireFactionsSeederSettings) {
    schema.Fields(FIELD(GroupEmpireFactions), FIELD(MinExpansion), FIELD(MaxExpansion), FIELD(ExpansionPower),
                  FIELD(MinNumFactionsPerSector), FIELD(MaxNumFactionsPerSector), FIELD(NumFactionsPerSectorPower),
                  REQUIRED(EmpireSpawnType), FIELD(MinSectorDistanceBetweenFactions), FIELD(MinFactions),
                  FIELD(MaxFactions), FIELD(MaxTotalEmpireControlledSectorsLower),
                  FIELD(MaxTotalEmpireControlledSectorsUpper), FIELD(MaxTotalEmpireControlledSectorsPower),
                  FIELD(PrioritizeSpecialFactions), FIELD(SpecialFactionPrefabs));
}

DESCRIBE(CreateEmpireFactionsSeeder) {}

DESCRIBE(CreateStationsSeederSettings) {}

DESCRIBE(CreateStationsSeeder) { schema.Fields(FIELD(SpecificFactionTypes), FIELD(ExcludeSpecificFactionTypes)); }

namespace {

// The kinds of faction that the engine's spawner knows, in its order.
std::vector<Ref<FactionSpawnerSpawnType>> SpawnTypes(WorldBase& world) {
    // Without a spawner or its settings the list is empty, so FactionSeeder creates nothing and
    // logs no error.
    const Ref<FactionSpawner> spawner = world.GetEngine()->factionSpawner;
    if (!spawner || !spawner->Settings) return {};
    return spawner->Settings->FactionTypes;
}

// Turns a strength from 0 to 1 into the exponent for the credit draw: 2 * basePower at 0, 0.5 *
// basePower at 1. It falls as strength rises because SetFactionCredits raises a random number from
// 0 to 1 to this power, and a smaller exponent gives a larger share. With basePower 1 and a draw
// of 0.25, strength 0 gives 0.0625 of the credit range and strength 1 gives 0.5.
float CreditPower(float basePower, float strength) {
    return 2 * basePower + (0.5f * basePower - 2 * basePower) * Clamp01(strength);
}

}  // namespace

// Faction seeding and credits

float FactionSeederSettings::GetNonBanditCreditsPower(float basePower) const {
    return CreditPower(basePower, NonBanditPower01);
}

float FactionSeederSettings::GetBanditCreditsPower(float basePower) const {
    return CreditPower(basePower, BanditPower01);
}

void FactionSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding factions...");
    Settings = world.Seeder->Settings->factionSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no faction settings", GetObject().GetName());

    for (const Ref<FactionSpawnerSpawnType>& spawnType : SpawnTypes(world)) {
        if (!spawnType || !spawnType->SeedOnNewGame || !spawnType->TypeInfo) continue;
        const FactionType type = spawnType->TypeInfo->factionType;
        if (!PassesFactionTypeLists(type, SpecificFactionTypes, ExcludeSpecificFactionTypes)) continue;
        const bool freelancer = spawnType->IsFreelancer();
        if (freelancer && !Settings->SeedFreelancers) continue;
        // Freelancers have their own switch above, so they still pass when SeedNonBanditFactions
        // is off.
        if (type != FactionType::Bandit && !freelancer && !Settings->SeedNonBanditFactions) continue;
        if (type == FactionType::Bandit && !Settings->SeedBanditFactions) continue;

        const float wanted = GetSeedCountMultiplier(*spawnType) *
                             static_cast<float>(FactionSpawner::GetRequiredFactionCountOfType(*spawnType));
        // Rounding up gives at least one faction for any positive product: a multiplier of 0.25 on
        // a required count of 3 is 0.75, so 1 is made.
        const int count = CeilToInt(wanted);
        for (int i = 0; i < count; ++i) {
            // The home is looked up anew for each faction, after the one before has taken its own.
            // If no sector is found the faction is skipped, so fewer than count may be made.
            const Ref<Sector> home =
                FactionSpawner::GetBestHomeSectorForNewFactionType(*spawnType->TypeInfo, !freelancer);
            if (home) SeedFaction(*spawnType, *home);
        }
    }
}

float FactionSeeder::GetSeedCountMultiplier(const FactionSpawnerSpawnType& spawnType) const {
    if (spawnType.SeedCountMultiplier >= 0) return spawnType.SeedCountMultiplier;
    if (spawnType.TypeInfo->factionType == FactionType::Bandit)
        return spawnType.MinSeedCountMultiplier +
               (spawnType.MaxSeedCountMultiplier - spawnType.MinSeedCountMultiplier) * Clamp01(Settings->BanditPower01);
    return Random::Range(spawnType.MinSeedCountMultiplier, spawnType.MaxSeedCountMultiplier);
}

// Returns null when the spawner makes no faction. The home is assigned before the credits because
// SetFactionCredits looks up the home sector's controller for its bonus.
Ref<Faction> FactionSeeder::SeedFaction(FactionSpawnerSpawnType& spawnType, Sector& homeSector) {
    const Ref<Faction> faction = FactionSpawner::CreateFactionAndAIAndAssignName(spawnType);
    if (!faction) return {};
    faction->WasSeeded = true;
    faction->ChangeHomeSector(homeSector);
    // GetMaxCreditsSpendOnStationsMultiplier reads this when stations are seeded; a faction
    // without it gets the fallback of half its credits.
    faction->SpawnType = spawnType;
    SetSeededFactionCredits(spawnType, *faction, *Settings);
    return faction;
}

// The faction's own type picks the exponent: bandits follow BanditPower01, all other types
// NonBanditPower01. The overload below takes a ready exponent, for callers that have no faction
// seeder settings.
void FactionSeeder::SetSeededFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction,
                                            const FactionSeederSettings& settings) {
    const float power = faction.factionType == FactionType::Bandit
                            ? settings.GetBanditCreditsPower(spawnType.SeedCreditsPower)
                            : settings.GetNonBanditCreditsPower(spawnType.SeedCreditsPower);
    SetSeededFactionCredits(spawnType, faction, power);
}

void FactionSeeder::SetSeededFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction,
                                            float creditPower) {
    SetFactionCredits(faction, spawnType, creditPower, spawnType.MinSeedCredits, spawnType.MaxSeedCredits);
}

// A faction at home in a large empire's sector starts richer. Sums in 64 bits; the faction clamps.
void FactionSeeder::SetFactionCredits(Faction& faction, const FactionSpawnerSpawnType& spawnType, float power,
                                      int minCredits, int maxCredits) {
    // The draw raised to power is the position between minCredits and maxCredits. For 1000 to
    // 9000, a draw of 0.5 with power 2 gives a share of 0.25 and 3000 credits.
    const float share = Clamp01(std::pow(Random::Value(), power));
    int64_t credits = CeilToInt(static_cast<float>(minCredits) + static_cast<float>(maxCredits - minCredits) * share);
    const Ref<Sector> home = faction.GetHomeSector();
    // The bonus depends on how many sectors the home's controller holds: 200 per sector under an
    // empire of 12 adds 2400. A maximum below 1 turns it off.
    if (spawnType.MaxCreditsPerControllingFactionOwnedSectors >= 1 && home && home->GetControllingFaction()) {
        const int perSector = Maths::RandomIntWithPower(spawnType.MinCreditsPerControllingFactionOwnedSectors,
                                                        spawnType.MaxCreditsPerControllingFactionOwnedSectors, power);
        credits += int64_t{perSector} * home->GetControllingFaction()->GetControlledSectorCount();
    }
    faction.SetCredits(SaturateToInt(credits));
}

// Empires

void CreateEmpireFactionsSeeder::SeedLayer(WorldBase& worldBase) {
    // The home search and the empire setup reach the engine and the seed settings through world,
    // so it has to be set before either is called.
    world = worldBase;
    const WorldSeedSettings& seedSettings = *worldBase.Seeder->Settings;
    // Empires count as non-bandit factions, so that switch turns off the whole layer. Missing
    // faction settings do not; the credits then use the spawn type's own power.
    if (seedSettings.factionSeederSettings && !seedSettings.factionSeederSettings->SeedNonBanditFactions) return;
    LogWrapper::Trace("Seeding empire factions...");
    Settings = seedSettings.createEmpireFactionsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no empire settings", GetObject().GetName());

    const int sectorCount = static_cast<int>(worldBase.GetEngine()->GetSectors().size());
    const float perSector = Maths::RandomFloatWithPower(
        Settings->MinNumFactionsPerSector, Settings->MaxNumFactionsPerSector, Settings->NumFactionsPerSectorPower);
    // The universe's size sets the number of empires and MaxFactions caps it: 0.2 per sector in 30
    // sectors gives 6.
    const int limit = std::min(Settings->MaxFactions, RoundToInt(static_cast<double>(perSector) * sectorCount));
    if (limit <= 0) return;

    // This is a copy because each special is erased from the list once used, and the settings must
    // keep theirs whole.
    std::vector<Ref<Faction>> specials = Settings->SpecialFactionPrefabs;
    // In a small universe the limit can fall below MinFactions. Ordering the bounds avoids an
    // inverted range: limit 1 and MinFactions 3 draw between 1 and 3.
    const int count = Random::Range(std::min(Settings->MinFactions, limit), std::max(Settings->MinFactions, limit));
    const std::vector<Ref<Faction>> empires =
        CreateEmpireFactions(count, specials, seedSettings.factionIntelSeederSettings);
    const float controlledShare = Maths::RandomFloatWithPower(Settings->MaxTotalEmpireControlledSectorsLower,
                                                              Settings->MaxTotalEmpireControlledSectorsUpper,
                                                              Settings->MaxTotalEmpireControlledSectorsPower);
    // The cap covers all controlled sectors of the universe together, homes included: a share of
    // 0.4 in 30 sectors allows 12.
    const int maxControlled = std::max(1, RoundToInt(static_cast<double>(controlledShare) * sectorCount));
    ExpandEmpireFactions(empires, maxControlled);
    BuildStationsInControlledSectors(empires);
}

// Empires are made one at a time because each claimed home narrows the choice for the next.
// Failures are left out, so the result may be shorter than count but holds no null.
std::vector<Ref<Faction>> CreateEmpireFactionsSeeder::CreateEmpireFactions(
    int count, std::vector<Ref<Faction>>& specialEmpireFactions, Ref<FactionIntelSeederSettings> intelSettings) {
    std::vector<Ref<Faction>> made;
    for (int i = 0; i < count; ++i) {
        if (const Ref<Faction> faction = CreateEmpireFactionAndSetup(specialEmpireFactions, intelSettings)) {
            faction->WasSeeded = true;
            made.push_back(faction);
        }
    }
    return made;
}

// The home is found first, so that no faction is created when no sector qualifies. The faction
// starts without a name, since a special may supply one.
Ref<Faction> CreateEmpireFactionsSeeder::CreateEmpireFactionAndSetup(std::vector<Ref<Faction>>& specialEmpireFactions,
                                                                     Ref<FactionIntelSeederSettings> intelSettings) {
    const Ref<Sector> home = FindHomeSectorForEmpireFaction();
    if (!home) {
        Log::Warning("Could not find a home planet for seed empire faction [{0}]", GetObject().GetName());
        return {};
    }
    FactionSpawnerSpawnType& spawnType = *Settings->EmpireSpawnType;
    const Ref<Faction> faction = FactionSpawner::CreateFactionAndAI(spawnType);
    if (!faction) return {};
    if (const Ref<FactionSeederSettings> seederSettings = world->Seeder->Settings->factionSeederSettings) {
        FactionSeeder::SetSeededFactionCredits(spawnType, *faction, *seederSettings);
    } else {
        FactionSeeder::SetSeededFactionCredits(spawnType, *faction, spawnType.SeedCreditsPower);
    }
    faction->SpawnType = spawnType;

    // With PrioritizeSpecialFactions on, specials are used up before the spawner names an empire;
    // otherwise each empire has an even chance of one while any remain. The special lends its
    // names, description and personality, but not its credits or home.
    if (!specialEmpireFactions.empty() && (Settings->PrioritizeSpecialFactions || Random::Value() < 0.5f)) {
        const int index = Random::Range(0, static_cast<int>(specialEmpireFactions.size()));
        const Ref<Faction> special = specialEmpireFactions[index];
        specialEmpireFactions.erase(specialEmpireFactions.begin() + index);
        faction->ShortName = special->ShortName;
        faction->Name = special->Name;
        faction->Description = special->Description;
        FactionExtensions::CopyPersonalityTo(*special, *faction);
    } else {
        FactionSpawner::AssignNewFactionName(spawnType, *faction);
    }

    faction->ChangeHomeSector(home);
    // Control is claimed at once because the next home search measures its distance from
    // controlled sectors. Without this, another empire could settle here or next door.
    home->ChangeControllingFaction(faction, false);
    if (intelSettings) WorldSeederUnitDiscovery::SeedFactionStaticIntel(*faction, home, *intelSettings, 1, {});
    return faction;
}

// Among equal scores the later sector wins.
Ref<Sector> CreateEmpireFactionsSeeder::FindHomeSectorForEmpireFaction() const {
    Ref<Sector> best;
    float bestScore = 0;
    for (const Ref<Sector>& sector : world->GetEngine()->GetSectors()) {
        if (!CanBeHomeSectorForEmpire(*sector)) continue;
        const float score = GetSectorScoreAsHomeSectorForEmpire(*sector);
        if (!best || score >= bestScore) {
            best = sector;
            bestScore = score;
        }
    }
    return best;
}

bool CreateEmpireFactionsSeeder::CanBeHomeSectorForEmpire(const Sector& sector) const {
    return !sector.GetControllingFaction() &&
           MinDistanceFromSectorToControlledSector(sector) >= Settings->MinSectorDistanceBetweenFactions;
}

// Higher is better, and scores may be negative. With grouping on, a fringe rating of 0.5 cancels
// the 10 points for planets, and each jump beyond 3 from controlled space costs 10, so 5 jumps
// cost 20. The random part adds up to 4, which varies the choice but cannot by itself outweigh
// planets.
float CreateEmpireFactionsSeeder::GetSectorScoreAsHomeSectorForEmpire(const Sector& sector) const {
    float score = sector.HasPlanets() ? 10.0f : 0.0f;
    if (Settings->GroupEmpireFactions) {
        score -= 20 * sector.GetFringeSectorRating();
        const int jumps = sector.CalculateJumpDistanceToNearestControlledSector();
        if (jumps > 3) score -= 10 * static_cast<float>(jumps - 3);
    }
    return score + 4 * Random::Value();
}

// Negative jump distances are skipped. With no controlled sector left to measure, the result is
// MaxInt, so the first empire in an unclaimed universe passes the distance test anywhere.
int CreateEmpireFactionsSeeder::MinDistanceFromSectorToControlledSector(const Sector& sector) {
    int nearest = MaxInt;
    for (const Ref<Sector>& other : EngineKVO::Instance()->GetSectors()) {
        if (other == Ref(&sector) || !other->GetControllingFaction()) continue;
        const int jumps = sector.GetJumpDistanceTo(*other);
        if (jumps >= 0) nearest = std::min(nearest, jumps);
    }
    return nearest;
}

// Empires grow in turns, at most one sector each per pass, so that an early one cannot take all
// the room first. An empire drops out when it has its number of sectors or its search finds none.
void CreateEmpireFactionsSeeder::ExpandEmpireFactions(const std::vector<Ref<Faction>>& factions,
                                                      int maxControlledSectors) {
    struct ExpansionOperation {
        Ref<Faction> faction;
        int RemainingSectorCount = 0;
        std::unique_ptr<FactionEmpireExpansionSearch> ExpansionSearch;
    };
    std::vector<ExpansionOperation> operations;
    for (const Ref<Faction>& faction : factions) {
        // An exponent above 1 pulls the draw towards MinExpansion: between 0 and 8 with power 2, a
        // draw of 0.5 becomes 0.25 and gives 2 sectors. A count that rounds to 0 leaves the empire
        // with its home alone.
        const float draw = Clamp01(std::pow(Random::Value(), Settings->ExpansionPower));
        const int count = RoundToInt(Lerp(Settings->MinExpansion, Settings->MaxExpansion, draw));
        if (count < 1 || !faction->GetFactionAI()) continue;
        auto search = std::make_unique<FactionEmpireExpansionSearch>();
        search->ScoreControlledSectors = false;
        search->Initialise(*faction->GetFactionAI());
        operations.push_back({faction, count, std::move(search)});
    }

    const EngineKVO& engine = *world->GetEngine();
    constexpr int MaxPasses = 99999;
    int passes = 0;
    while (!operations.empty() && engine.GetControlledSectorCount() < maxControlledSectors) {
        // An unfinished search keeps its place for the next pass without gaining a sector, so this
        // bound is what ends the loop if a search never finishes.
        if (++passes > MaxPasses) {
            Log::Error("Max empire expansion iterations reached [{0}]", GetObject().GetName());
            break;
        }
        for (size_t i = 0; i < operations.size();) {
            // The cap is tested before each empire too, because sectors claimed earlier in the
            // same pass could otherwise push the total past it.
            if (engine.GetControlledSectorCount() >= maxControlledSectors) return;
            ExpansionOperation& operation = operations[i];
            if (!operation.ExpansionSearch->HasFinished()) operation.ExpansionSearch->ProcessUntilCompletion();
            if (!operation.ExpansionSearch->HasFinished()) {
                ++i;
                continue;
            }
            const Ref<Sector> best = operation.ExpansionSearch->GetBestSector();
            if (!best) {
                // Erasing moves the next operation into slot i, so i stays as it is. The reference
                // taken above must not be used after this.
                operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            best->ChangeControllingFaction(operation.faction, false);
            if (--operation.RemainingSectorCount <= 0) {
                operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // The finished search has just yielded the sector now claimed, so it has to start over
            // before it can offer another.
            operation.ExpansionSearch->Initialise(*operation.faction->GetFactionAI());
            ++i;
        }
    }
}

void CreateEmpireFactionsSeeder::BuildStationsInControlledSectors(const std::vector<Ref<Faction>>& empireFactions) {
    for (const Ref<Faction>& faction : empireFactions) {
        if (faction) BuildStationsInControlledSectors(*faction);
    }
}

// Builds one headquarters in each sector the faction controls, its home included. It has to run
// after ExpandEmpireFactions, or the sectors won there would get none.
void CreateEmpireFactionsSeeder::BuildStationsInControlledSectors(Faction& faction) {
    const GameController& game = *GameController::Instance();
    const Ref<UnitClass> headquarters = game.unitClasses->SectorHQ;
    if (!headquarters) return Log::Error("There is no sector headquarters class to build");
    const float radius = 1.5f * GameSettings::Current().MinDistanceBetweenStations;
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        if (sector->GetControllingFaction() != Ref(&faction)) continue;
        const Vector3 position = SectorExtensions::GetRandomSafeDeploymentSectorPosition(*sector, 0, 0.2f, radius,
                                                                                         game.StaticNonOverlappingMask);
        FactionStationBuilder::BuildStation(*headquarters, *sector, position, faction, true, false);
    }
}

// Stations

void CreateStationsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding stations...");
    Settings = world.Seeder->Settings->createStationsSeederSettings;
    SeedStations();
    world.CacheAllFactionValidTraders();
}

void CreateStationsSeeder::SeedStations() {
    for (const Ref<Faction>& faction : std::vector(EngineKVO::Instance()->GetFactions())) {
        if (!faction) continue;
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        if (!ai || !PassesFactionTypeLists(faction->factionType, SpecificFactionTypes, ExcludeSpecificFactionTypes))
            continue;
        if (faction->AISettings && faction->AISettings->PreferSingleShip()) continue;

        // Budget is the part of the credits that may go into stations. With 100000 credits, a
        // multiplier of 0.5 and a reserve of 10000, the builder is first offered 40000; after a
        // station for 30000, the budget is 20000 and the offer 10000.
        int64_t budget =
            RoundToInt(static_cast<float>(faction->GetCredits()) * GetMaxCreditsSpendOnStationsMultiplier(*faction));
        while (true) {
            const int available = SaturateToInt(budget - faction->GetCreditsReserve());
            const std::optional<WorldStationSeeder::StationBuild> build =
                ai->GetStationBuilder().GetNextStationBuild(available, false);
            // This is the normal way out: the builder has no further station to propose for the
            // money offered.
            if (!build || !build->unitClass || !build->sector) break;
            ai->SetLastBuiltUnitTimeToCurrent();
            const StationPurpose purpose = build->unitClass->stationPurpose;
            // Refineries, shipyards and trade stations start complete. Other stations have a 5
            // percent chance of starting part-built.
            const bool alwaysFinished = purpose == StationPurpose::Refinery || purpose == StationPurpose::Shipyard ||
                                        purpose == StationPurpose::TradeStation;
            const bool underConstruction = !alwaysFinished && Random::Value() < 0.05f;
            const Ref<Unit> station = FactionStationBuilder::BuildStation(*build, true, underConstruction);
            const int cost = build->unitClass->SaleCost;
            faction->SetCredits(faction->GetCredits() - cost);
            budget -= cost;
            if (station && underConstruction && station->GetComponents()) {
                // Progress is set before health, because the health is worked out from it.
                station->GetComponents()->SetConstructionProgress(Random::Range(0.05f, 0.75f));
                station->GetComponents()->SetHealthForConstructionProgress();
                ai->OnNewStationConstructionStarted(*station);
            } else if (station) {
                ai->OnNewStationFullyConstructed(*station);
            }
            // A faction that has had no home until now can get one as soon as it owns a station.
            faction->FindAndPickHomeSectorIfNull();
        }
    }
}

float CreateStationsSeeder::GetMaxCreditsSpendOnStationsMultiplier(const Faction& faction) {
    return faction.SpawnType ? faction.SpawnType->MaxSpendOfSeededStations : 0.5f;
}
