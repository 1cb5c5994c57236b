/*
 * Creates factions, on a schedule during play or on request. OnUpdate keeps two timers, for major
 * factions and freelancers; each picks a type by score, and TrySpawnFromType finds a home, builds
 * and names the faction, then gives it intel and first ships. Spawn takes the shorter path of
 * creating and naming. CreateFactionAndAI has to run before naming, which reads the ship count and
 * pilot it sets up. Bar and outlaw names can run out, so choosing a type checks for them first.
 */
#include "Engine/WorldPopulation/FactionSpawner.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/TeamColourSettings.h"
#include "Engine/WorldPopulation/BarNamesController.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldPopulation/OutlawNamesController.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Platform/Text/Log.h"
#include "Utils/LogWrapper.h"

DESCRIBE(FactionSpawner) {
    schema.Fields(FIELD(Settings), FIELD(NextFactionSpawnTime), FIELD(NextFreelancerSpawnTime));
}

namespace {

// Does not clamp, so the result stays between the ends only for a draw in 0..1: from 10 to 30 with
// 0.25 gives 15.
float Lerp01(float from, float to, float draw) { return from + (to - from) * draw; }
// Bends an even draw: a power above 1 favours low results and one below 1 high results. A draw of
// 0.5 becomes 0.25 with power 2 and about 0.71 with power 0.5.
float PowerDraw(float power) { return Clamp01(std::pow(Random::Value(), power)); }

// Counts by faction type, so spawn types that share a faction type also share this count when it
// is held against their required number.
int CountFactionsOfType(FactionType type) {
    int count = 0;
    for (const Ref<Faction>& faction : EngineKVO::Instance()->GetFactions()) {
        if (faction && faction->factionType == type) ++count;
    }
    return count;
}

}  // namespace

// Schedules

void FactionSpawner::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!Settings || !engine || !EngineKVO::LoadedAndReady()) return;
    const Ref<WorldBase> world = engine->GetWorld();
    // Outside the Playing state neither timer is looked at, and a due time that has passed
    // meanwhile fires on the first update after play resumes.
    if (!world || world->GetObjectiveState() != ScenarioState::Playing) return;

    const double now = engine->ScenarioElapsedTime;
    if (now > NextFactionSpawnTime) {
        const Ref<FactionSpawnerSpawnType> type = GetNewFactionSpawnType(false);
        if (type) TrySpawnFromType(*type);
        // The full wait follows once a type was chosen, even if the spawn itself failed; with no
        // suitable type the next try comes after 10 seconds. At 1200 with an interval of 600 that
        // means 1800 or 1210. Counting from now rather than from the old due time avoids a burst
        // of spawns after a long gap.
        NextFactionSpawnTime = now + (type ? Settings->TimeBetweenFactionSpawns : 10);
    }
    // Independent of the timer above, so one update can bring both a major faction and a
    // freelancer.
    if (now > NextFreelancerSpawnTime) {
        const Ref<FactionSpawnerSpawnType> type = GetNewFactionSpawnType(true);
        if (type) TrySpawnFromType(*type);
        NextFreelancerSpawnTime = now + (type ? Settings->TimeBetweenMinorFactionSpawns : 10);
    }
}

// Drops the types that may not appear now, then returns the one with the highest score, or null if
// none is left.
Ref<FactionSpawnerSpawnType> FactionSpawner::GetNewFactionSpawnType(bool freelancer) const {
    EngineKVO& engine = *EngineKVO::Instance();
    Ref<FactionSpawnerSpawnType> chosen;
    float bestScore = 0;
    for (const Ref<FactionSpawnerSpawnType>& type : Settings->FactionTypes) {
        if (!type || !type->TypeInfo) continue;
        // A minimum fixed ship count of 1 or more marks a freelancer type; 0 and negative values
        // belong to the major pass.
        if (freelancer ? type->MinFixedShipCount < 1 : type->MinFixedShipCount > 0) continue;
        if (!(engine.ScenarioElapsedTime > type->MinTimeBeforeSpawn)) continue;
        const FactionTypeInfo& info = *type->TypeInfo;
        if (CountFactionsOfType(info.factionType) >= GetRequiredFactionCountOfType(*type)) continue;
        // Peeking leaves the name in the cache, so a bar type that loses on score uses none up.
        if (type->IsBarOwner && !engine.barNamesController->PeekNextUniqueBarName()) continue;
        if (info.factionType == FactionType::Outlaw && !type->IsFreelancer() &&
            !engine.outlawNamesController->HasUniqueName())
            continue;

        const int ships = engine.GetShipCountByFactionType(info.factionType);
        const int cap = engine.GetFactionTypeShipCap(info);
        int buildable = 0;
        // A negative minimum means no fixed fleet, and such a type needs room below the ship cap:
        // 20 ships against a cap of 20 rule it out. A minimum of exactly 0 is turned down, and a
        // positive one goes on to the capacity check below.
        if (type->MinFixedShipCount >= 0 ? type->MinFixedShipCount <= 0 : !(cap > ships)) continue;
        if (!FactionShipBuilder::ShipCountWithinCapacity(info, type->MinFixedShipCount, 0, buildable)) continue;

        // The random part is below 4, so a type whose priority leads by 4 or more keeps that lead
        // unless the shortage bonus below differs.
        float score = type->SpawnPriority + 4 * Random::Value();
        // Adds up to 100 for a faction type short of ships: 5 ships of a cap of 20 add 75. The
        // bonus usually outweighs the random part. The comparison also keeps a cap of 0 out of the
        // division, as ship counts do not go below 0.
        if (ships < cap) score += 100 * (1 - Clamp01(static_cast<float>(ships) / static_cast<float>(cap)));
        // Testing for no choice yet lets the first candidate in even when its score is below the
        // starting value of 0.
        if (!chosen || score > bestScore) {
            chosen = type;
            bestScore = score;
        }
    }
    return chosen;
}

Ref<Faction> FactionSpawner::Spawn(FactionSpawnerSpawnType& spawnType) {
    return CreateFactionAndAIAndAssignName(spawnType);
}

bool FactionSpawner::TrySpawnFromType(FactionSpawnerSpawnType& spawnType) {
    // The home is found before anything is created, so a universe with no valid sector leaves no
    // half-made faction behind.
    const Ref<Sector> home = GetBestHomeSectorForNewFactionType(*spawnType.TypeInfo, !spawnType.IsFreelancer());
    if (!home) return false;
    const Ref<Faction> faction = CreateFactionAndAI(spawnType);
    if (!faction) return false;
    AssignNewFactionName(spawnType, *faction);
    faction->ChangeHomeSector(home);
    faction->SpawnType = spawnType;

    const Ref<WorldBase> world = EngineKVO::Instance()->GetWorld();
    // Prefers the settings the running world was seeded with and falls back on the game's
    // defaults. If neither has intel settings, the faction starts without seeded intel.
    Ref<WorldSeedSettings> seedSettings = world && world->Seeder ? world->Seeder->Settings : Ref<WorldSeedSettings>();
    if (!seedSettings) seedSettings = GameSettings::Current().DefaultWorldSeedSettings;
    if (const Ref<FactionIntelSeederSettings> intel =
            seedSettings ? seedSettings->factionIntelSeederSettings : Ref<FactionIntelSeederSettings>()) {
        WorldSeederUnitDiscovery::SeedFactionStaticIntel(*faction, *home, *intel, 0.5f, {});
        WorldSeederUnitDiscovery::SeedFactionUnitIntel(*faction, *home, *intel, 0.5f, {});
    }
    // Runs whether or not intel was seeded above, so knowledge of its own units does not depend on
    // those settings.
    FactionExtensions::DiscoverOwnUnits(*faction);
    // A faction arises with credits and no units. One that no shipyard in reach will serve (a bandit band, as a
    // rule) could never buy a ship and would retire without having flown, so it brings its first ships along.
    if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) ai->GetShipBuilder().ArriveWithFirstShips();
    LogWrapper::Trace("{0}: Spawned new faction: {1}", GetObject().GetName(), faction->Name);
    return true;
}

// Creating and naming

Ref<Faction> FactionSpawner::CreateFactionAndAIAndAssignName(FactionSpawnerSpawnType& spawnType) {
    const Ref<Faction> faction = CreateFactionAndAI(spawnType);
    if (faction) AssignNewFactionName(spawnType, *faction);
    return faction;
}

// Refuses the Player and None types with an error and a null result, which callers must check.
// Otherwise it rolls the faction's character from the ranges in the spawn type, initialises it,
// adds the AI and, for a single-ship faction, its pilot. Name and home sector are left to the
// caller.
Ref<Faction> FactionSpawner::CreateFactionAndAI(FactionSpawnerSpawnType& spawnType) {
    const FactionTypeInfo& info = *spawnType.TypeInfo;
    if (info.factionType == FactionType::Player) {
        Log::Error("Faction type {0} has Player faction type", spawnType.GetObject().GetName());
        return {};
    }
    if (info.factionType == FactionType::None) {
        Log::Error("Faction type {0} has None faction type", spawnType.GetObject().GetName());
        return {};
    }

    EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> faction = Instantiate(*GameController::Instance()->GenericFactionPrefab);
    faction->Virtue = Lerp01(spawnType.MinVirtue, spawnType.MaxVirtue, PowerDraw(spawnType.VirtueRandomPower));
    // The settings object must exist before the reference below is taken, and the rest of this
    // method writes through that reference.
    faction->CreateAISettingsIfNull();
    FactionAISettings& ai = *faction->AISettings;
    if (spawnType.ShouldHaveBountyBoard) faction->FindOrCreateBountyBoard();
    faction->PersonAvatarProfiles.insert(faction->PersonAvatarProfiles.end(), spawnType.PersonAvatarProfiles.begin(),
                                         spawnType.PersonAvatarProfiles.end());
    // A negative minimum leaves the prefab's or default value in place. The integer range excludes
    // its upper end, hence the + 1: limits of 1 and 3 can give 1, 2 or 3.
    if (spawnType.MinFixedShipCount >= 0)
        ai.FixedShipCount = Random::Range(spawnType.MinFixedShipCount, spawnType.MaxFixedShipCount + 1);
    ai.BuildShips = spawnType.BuildShips;
    SetSpawnedFactionCredits(spawnType, *faction);
    faction->ShouldFactionShowMissionSpecs = true;
    faction->CreateMissions = true;
    // An exponent just below 1 tilts greed slightly upwards: a draw of 0.5 becomes about 0.54.
    faction->Greed = std::pow(Random::Value(), 0.9f);
    faction->Cooperation = Random::Value();
    faction->TradeEfficiency = GetRandomTradeEfficiency();
    // Depends on the virtue rolled above: with a threshold of 0.3, a faction of virtue 0.2 trades
    // illegal goods and one of 0.3 does not.
    faction->TradeIllegalGoods = faction->Virtue < engine.EconomySettings->TradeIllegalCargoThreshold;
    faction->Aggression =
        Lerp01(spawnType.MinAggresion, spawnType.MaxAggresion, PowerDraw(spawnType.AggressionRandomPower));
    faction->factionType = info.factionType;
    // One fixed ranking system takes precedence over the list, from which one is otherwise drawn
    // at random. With neither, the faction keeps what it was instantiated with.
    if (spawnType.pilotRankingSystem) {
        faction->pilotRankingSystem = spawnType.pilotRankingSystem;
    } else if (!spawnType.PilotRankingSystems.empty()) {
        faction->pilotRankingSystem =
            spawnType.PilotRankingSystems[Random::Range(0, static_cast<int>(spawnType.PilotRankingSystems.size()))];
    }
    ai.LargeShipPreference = Lerp01(spawnType.LargeShipPreferenceLower, spawnType.LargeShipPreferenceUpper,
                                    PowerDraw(spawnType.LargeShipPreferencePower));
    ai.CloakShipPreference = Lerp01(spawnType.CloakShipPreferenceLower, spawnType.CloakShipPreferenceUpper,
                                    PowerDraw(spawnType.CloakShipPreferencePower));
    ai.MinGroupUnitCount = spawnType.MinShipsInGroup;
    ai.MaxGroupUnitCount = spawnType.MaxShipsInGroup;
    ai.PreferenceToPlaceBounty =
        Lerp01(spawnType.MinPreferenceToPlaceBounty, spawnType.MaxPreferenceToPlaceBounty, Random::Value());
    ai.MaxJumpDistanceFromHomeSector = spawnType.MaxJumpDistanceFromHomeSector;
    ai.MaxStationBuildDistanceFromHomeSector = spawnType.MaxStationBuildDistanceFromHomeSector;
    ai.SectorControlLikelihood = spawnType.SectorControlLikelihood;
    // Unlike the Lerp01 rolls above, this leaves both the draw and the scaling to the shared maths
    // helper, which is given the range and the power.
    ai.OffensiveStance = Maths::RandomFloatWithPower(spawnType.MinOffensiveStance, spawnType.MaxOffensiveStance,
                                                     spawnType.OffensiveStancePower);
    ai.PreferenceToHaveAmmo = Maths::RandomFloatWithPower(
        spawnType.MinPreferenceToHaveAmmo, spawnType.MaxPreferenceToHaveAmmo, spawnType.PreferenceToHaveAmmoPower);
    ai.PreferenceToBuildStations =
        Random::Range(spawnType.MinPreferenceToBuildStations, spawnType.MaxPreferenceToBuildStations);
    ai.PreferenceToBuildTurrets = Random::Range(0.0f, 1.0f);
    faction->MinAIUnitControllerCombatEfficiency = spawnType.MinNpcCombatEfficiency;
    faction->MaxAIUnitControllerCombatEfficiency = spawnType.MaxNpcCombatEfficiency;
    // Comes after the rolled values are written and before the AI is made, so both steps find the
    // faction's settings filled in.
    faction->Init();
    // A type with no AI is allowed, which is why later uses of GetFactionAI test for null.
    if (info.factionAIType != FactionAIType::None) faction->CreateAndInitFactionAIFromType(info.factionAIType);

    // A single-ship faction gets its pilot now, before it has a ship, and that person becomes its
    // leader. AssignFactionName can later name the faction after the pilot, so this has to come
    // before naming.
    if (ai.PreferSingleShip()) {
        if (const Ref<FactionAIBase> factionAI = faction->GetFactionAI()) {
            const Ref<NpcPilot> pilot =
                factionAI->SpawnAndInitialiseNpcPilotWithRandomName(engine.GenericPilotPrefab, {});
            const Ref<Person> person = pilot->GetPerson();
            person->SyncPersonalityWithFaction(*faction);
            // The pilot has neither a ship nor a unit yet, so both destroy flags are cleared
            // before Init.
            pilot->DestroyWhenNotPilotting = false;
            pilot->DestroyWhenNoUnit = false;
            pilot->Init();
            person->SetFaction(faction);
            person->AssignFirstPilotRankIfNull();
            faction->SetLeaderPerson(person);
        }
    }
    faction->SetSpawnTimeToCurrent();
    // A maximum below 1 means the type sets no income, and DailyIncome keeps its earlier value.
    if (spawnType.MaxDailyIncome >= 1)
        ai.DailyIncome = Random::Range(spawnType.MinDailyIncome, spawnType.MaxDailyIncome);
    if (ShouldApplyTeamColour(*faction)) ApplyTeamColour(*faction);
    // The faction has no units at this point, so the flag is off from the start.
    faction->DestroyWhenNoUnits = false;
    return faction;
}

// Names by kind: bar owners take a name from the bar list, outlaw bands one from the outlaw
// generator, and the rest, outlaw freelancers included, go through AssignFactionName.
void FactionSpawner::AssignNewFactionName(FactionSpawnerSpawnType& spawnType, Faction& faction) {
    EngineKVO& engine = *EngineKVO::Instance();
    if (spawnType.IsBarOwner) {
        // Taking the name removes it from the cache, so the next bar owner is dealt another entry.
        if (const std::optional<BarName> name = engine.barNamesController->GetAndRemoveUniqueBarName()) {
            faction.Name = name->Name;
            faction.ShortName = name->ShortName;
            return;
        }
        Log::Warning("Could not create unique name for bar owner faction. Assigning generic name");
        // The trader type is passed in place of the faction's own, so the fallback name is
        // generated as a trader's.
        return AssignFactionName(faction, FactionType::Trader);
    }
    if (spawnType.TypeInfo->factionType == FactionType::Outlaw && !spawnType.IsFreelancer()) {
        GenderChoice gender = GenderChoice::Unspecified;
        // About 70% stay unspecified, and the other 30% split evenly into 15% female and 15% male.
        // The result is stored for the faction's pilots and passed to the name generator, so the
        // two agree.
        if (Random::Value() < 0.3f) gender = Random::Value() < 0.5f ? GenderChoice::Female : GenderChoice::Male;
        faction.AISettings->PilotGender = gender;
        const int fixed = faction.AISettings->FixedShipCount;
        std::optional<int> personCount;
        // Bands of 2 to 5 fixed ships have a 40% chance of passing their size to the name
        // generator: a band of 4 then passes 4. Otherwise no number is given.
        if (fixed > 1 && fixed <= 5 && Random::Value() < 0.4f) personCount = fixed;
        if (const std::optional<GeneratedPirateName> name =
                engine.outlawNamesController->GenerateName(personCount, gender, 0.5f)) {
            faction.Name = name->Name;
            faction.ShortName = name->ShortName;
        } else {
            Log::Warning("Failed to generate name for outlaw faction");
        }
        return;
    }
    AssignFactionName(faction, faction.factionType);
}

void FactionSpawner::AssignFactionName(Faction& faction, FactionType type) {
    faction.CreateAISettingsIfNull();
    // A single-ship faction tries its pilot's name first. If it has no people yet, the general
    // generator is used, as for larger factions.
    if (faction.AISettings->PreferSingleShip() && TryAssignFactionNameFromPilotName(faction)) return;
    if (EngineKVO::Instance()->factionNames->TryGenerateAndAssignName(faction, type)) return;
    Log::Error("Failed to assign name to: {0}. FactionType {1} ", faction.GetObject().GetName(), EnumName(type));
}

// Returns false, with the names untouched, when the faction does not prefer a single ship or has
// nobody in it.
bool FactionSpawner::TryAssignFactionNameFromPilotName(Faction& faction) {
    if (!faction.AISettings || !faction.AISettings->PreferSingleShip()) return false;
    const Ref<Person> pilot = FindSingleFactionPilot(faction);
    if (!pilot) return false;
    AssignFactionNameFromPilotName(faction, *pilot);
    return true;
}

Ref<Person> FactionSpawner::FindSingleFactionPilot(Faction& faction) {
    const auto& people = faction.GetPeople();
    // Takes the first person listed and does not check that there is just one, or that the person
    // is a pilot.
    return people.empty() ? Ref<Person>() : people.front();
}

void FactionSpawner::AssignFactionNameFromPilotName(Faction& faction, Person& pilot) {
    faction.Name = pilot.Name;
    faction.ShortName = pilot.ShortName;
}

void FactionSpawner::SetSpawnedFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction) {
    // With limits of 1000 and 5000 and a power of 2, a draw of 0.5 becomes a share of 0.25 and
    // gives 2000 credits. Fractions are rounded up.
    const float share = PowerDraw(spawnType.SpawnCreditsPower);
    faction.SetCredits(CeilToInt(
        Lerp01(static_cast<float>(spawnType.MinSpawnCredits), static_cast<float>(spawnType.MaxSpawnCredits), share)));
    // These credits come from no other party, so they are booked apart from transactions. The type
    // is read from the spawn type because CreateFactionAndAI sets the faction's own only after
    // this call.
    if (const Ref<EngineKVO> engine = EngineKVO::Instance(); engine && engine->Stats)
        engine->Stats->AddNpcCreditsOutsideTransactions(spawnType.TypeInfo->factionType, "Arisen",
                                                        faction.GetCredits());
}

float FactionSpawner::GetRandomTradeEfficiency() {
    const EngineEconomySettings& economy = *GameSettings::Current().EconomySettings;
    // The result lies between the configured minimum and 1: a minimum of 0.6 and a share of 0.5
    // give 0.8.
    return Lerp01(economy.FactionAIMinTradeEfficiency, 1, PowerDraw(economy.FactionAITradeEfficiencyPower));
}

// Where and how many

Ref<Sector> FactionSpawner::GetBestHomeSectorForNewFactionType(const FactionTypeInfo& typeInfo, bool isMajorFaction) {
    // Noise of up to 4 keeps major factions close to the best-scoring sectors, while up to 40
    // scatters freelancers. A sector that leads by 10 points cannot be overtaken for a major
    // faction but can be for a freelancer.
    const float randomness = isMajorFaction ? 4.0f : 40.0f;
    Ref<Sector> best;
    float bestKey = 0;
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors()) {
        if (!FactionHomeScenePicker::IsValidSectorForFaction(*sector, typeInfo)) continue;
        const float key = FactionHomeScenePicker::GetHomeSectorScore(*sector, typeInfo, isMajorFaction) +
                          Random::Value() * randomness;
        // The first valid sector is taken whatever its key, so negative scores work too; with no
        // valid sector the result stays null and TrySpawnFromType gives up.
        if (!best || key > bestKey) {
            best = sector;
            bestKey = key;
        }
    }
    return best;
}

int FactionSpawner::GetRequiredFactionCountOfType(const FactionSpawnerSpawnType& spawnType) {
    // A result of 0 shuts the type out while the universe is too small, since the caller skips a
    // type whose count has reached the required number.
    if (static_cast<int>(EngineKVO::Instance()->GetSectors().size()) < spawnType.MinSectorsBeforeSpawn) return 0;
    const float wanted = spawnType.NumFactionsPerSector *
                         static_cast<float>(GetRequiredFactionCountFromCountTYpe(spawnType.NumFactionsCountType));
    // Rounds up and asks for at least one: 0.25 per sector over 10 sectors is 2.5 and gives 3, and
    // with no sectors of the counted kind the answer is still 1.
    return std::max(1, CeilToInt(wanted));
}

int FactionSpawner::GetRequiredFactionCountFromCountTYpe(FactionSpawnNumFactionsCountType countType) {
    const EngineKVO& engine = *EngineKVO::Instance();
    switch (countType) {
        case FactionSpawnNumFactionsCountType::PerSector: return static_cast<int>(engine.GetSectors().size());
        case FactionSpawnNumFactionsCountType::PerControlledSector: return engine.GetControlledSectorCount();
        case FactionSpawnNumFactionsCountType::PerControlledPlanetarySector:
            // Walks the whole sector list on each call and counts sectors that have both a
            // controlling faction and planets.
            return static_cast<int>(std::ranges::count_if(engine.GetSectors(), [](const Ref<Sector>& s) {
                return s->GetControllingFaction() && s->HasPlanets();
            }));
        case FactionSpawnNumFactionsCountType::PerUncontrolledSector: return engine.GetUncontrolledSectorCount();
    }
    // Reached only by a value outside the listed cases; GetRequiredFactionCountOfType then still
    // asks for one faction.
    return 0;
}

// Team colours

bool FactionSpawner::ShouldApplyTeamColour(Faction& faction) {
    // Empire and bandit factions are coloured without a draw. Of the others, about 20% of minor
    // and 80% of major ones get a team colour.
    if (faction.factionType == FactionType::Empire || faction.factionType == FactionType::Bandit) return true;
    const float draw = Random::Value();
    return draw < (faction.IsMinor() ? 0.2f : 0.8f);
}

Colour FactionSpawner::GetTeamColour(const Faction& faction) {
    const TeamColourSettings& settings = *GameSettings::Current().teamColourSettings;
    const std::vector<Colour>& colours = faction.factionType == FactionType::Empire   ? settings.EmpireColors
                                         : faction.factionType == FactionType::Bandit ? settings.BanditColors
                                                                                      : settings.GenericColors;
    // An empty palette gives the default colour and keeps the random index below from being drawn
    // over an empty range.
    if (colours.empty()) return settings.DefaultTeamColour;
    // Drawn afresh on each call, so applying a colour twice can change it, and two factions may
    // share one.
    return colours[Random::Range(0, static_cast<int>(colours.size()))];
}

void FactionSpawner::ApplyTeamColour(Faction& faction) { faction.TeamColour = GetTeamColour(faction); }
