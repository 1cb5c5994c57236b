#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "Avatars/AvatarProfile.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/SaveGame/SaveGameSettings.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/TradeRouteScenarioWorld.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/CustomScenarioSeeder.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"
#include "Utils/ParallelFor.h"

using namespace SaveGameValues;

namespace {

template <class Record>
Record* Lookup(const FlatIntMap<Record*>& table, int id) {
    Record* const* found = table.Find(id);
    return found ? *found : nullptr;
}

ModelUnitClass ClassId(Ref<UnitClass> unitClass) { return ModelUnitClass{unitClass ? unitClass->UniqueID : -1}; }
ModelCargoClass CargoId(Ref<CargoClass> cargoClass) { return ModelCargoClass{cargoClass ? cargoClass->UniqueId : -1}; }

// How far ahead of the ordered entry of records into a table the slots of later ones are fetched from memory.
constexpr size_t EntriesAhead = 16;

// The emptied unit records of the last save written, for the next export. At namespace scope, so that it outlives
// the save being written when the program ends.
std::mutex spareUnitsLock;
std::deque<ModelUnit> spareUnits;

std::deque<ModelUnit> TakeSpareUnits() {
    const std::lock_guard lock(spareUnitsLock);
    return std::exchange(spareUnits, {});
}

constexpr UnitType EnumerationOrder[] = {
    UnitType::Ship,     UnitType::Station,         UnitType::Cargo,    UnitType::Wormhole,
    UnitType::Asteroid, UnitType::Debris,          UnitType::NavBuoy,  UnitType::Projectile,
    UnitType::Planet,   UnitType::AsteroidCluster, UnitType::GasCloud, UnitType::Waypoint,
};

}  // namespace

template <class Record>
Record& SaveGameModelExporter::Add(std::deque<Record>& records, FlatIntMap<Record*>& table, Record record) {
    const int id = record.Id;
    Record& added = records.emplace_back(std::move(record));
    if (!table.TryEmplace(id, &added).second)
        throw std::runtime_error("Two objects of one kind share the id " + std::to_string(id));
    return added;
}

SavedGame SaveGameModelExporter::Export(EngineKVO& engineToSave) {
    engine = &engineToSave;
    MakeRoom();
    ExportSectors();
    ExportFactions();
    ExportPatrolPaths();
    ExportFactionRelations();
    ExportFactionOpinions();
    ExportUnits();
    ExportUnitComponents();
    ExportFactionIntel();
    ExportPassengerGroups();
    ExportWormholes();
    ExportDockedUnits();
    ExportFleets();
    ExportPeople();
    // The ships held by tractor beams, the last pass, read only the units and their records' table, and write only
    // their own list: they are taken beside the passes before them, and a failure is told in their place.
    Errand tractoring;
    tractoring.Start([this] { ExportTractoringUnits(); });
    {
        // The pilots joining their fleets' records and the factions' AIs and bounty boards read nothing that the
        // orders and jobs change, and write only the fleets' lists of pilots and those parts of the factions'
        // records: they are taken beside them, and a failure of theirs is told only once the orders and jobs are in.
        Errand beside;
        beside.Start([this] {
            JoinPilotsToFleets();
            ExportFactionAIs();
            ExportBountyBoards();
        });
        ExportFleetOrders();
        ExportJobs();
        beside.Await();
    }
    ExportFleetSpawners();
    ExportMissions();
    ExportPlayer();
    ExportHudTarget();
    ExportFactionTransactions();
    ExportScenarioData();
    ExportMoons();
    ExportTriggerGroups();
    ExportEngineData();
    ExportDitchedUnits();
    ExportPlayerUnitFleetSettings();
    ExportPlayerDefaultFleetSettings();
    tractoring.Await();
    return std::move(savedGame);
}

ModelHeader SaveGameModelExporter::ExportHeader(EngineKVO& engine, Version saveVersion, bool isAutoSave) {
    ModelHeader header;
    const WorldBase& world = *engine.GetWorld();
    header.version = saveVersion;
    header.CreatedVersion = world.CreatedVersion;
    header.IsAutoSave = isAutoSave;
    header.TimeStamp = DateTime::Now();
    header.ScenarioInfoId = world.scenarioInfo ? world.scenarioInfo->UniqueId : -1;
    if (DateTime::IsValid(world.ScenarioDateYear, world.ScenarioDateMonth, world.ScenarioDateDay,
                          world.ScenarioDateHour, world.ScenarioDateMinute))
        header.GameStartDate = DateTime(world.ScenarioDateYear, world.ScenarioDateMonth, world.ScenarioDateDay,
                                        world.ScenarioDateHour, world.ScenarioDateMinute);
    header.GlobalSaveNumber = -1;
    header.SaveNumber = world.SaveGameCount;
    const Ref<ScenarioOptions> options = world.GetScenarioOptions();
    header.Permadeath = options && options->Permadeath;
    header.SecondsElapsed = engine.ScenarioElapsedTime;
    header.ScenarioTitle = world.ScenarioTitle;
    header.ScenarioAuthor = world.ScenarioAuthor;
    header.ScenarioAuthoringTool = world.ScenarioAuthoringTool;
    header.ScenarioDescription = world.ScenarioDescription;
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    header.HavePlayer = static_cast<bool>(player);
    if (!player) return header;
    if (const Ref<Sector> sector = engine.GetLocalPlayerSector()) header.PlayerSectorName = sector->Name;
    if (const Ref<Person> person = player->GetPerson()) header.PlayerName = person->CustomName;
    if (const Ref<Faction> faction = player->GetFaction()) {
        header.Credits = faction->GetCredits();
        header.NetWorth = faction->CalculateNetWorth();
        header.FactionName = faction->GetLongNameElseShort();
    }
    return header;
}

// Lookups: none for none, and none for an object that no pass exported.

ModelSector* SaveGameModelExporter::GetModelSector(Ref<Sector> sector) const {
    return sector ? Lookup(sectorsById, sector->UniqueId) : nullptr;
}
ModelFaction* SaveGameModelExporter::GetModelFaction(Ref<Faction> faction) const {
    return faction ? Lookup(factionsById, faction->UniqueId) : nullptr;
}
ModelUnit* SaveGameModelExporter::GetModelUnit(Ref<Unit> unit) const {
    if (!unit) return nullptr;
    const ExportedUnit* found = unitsById.Find(unit->GetUniqueId());
    return found ? found->Record : nullptr;
}
ModelFleet* SaveGameModelExporter::GetModelFleet(Ref<Fleet> fleet) const {
    return fleet ? Lookup(fleetsById, fleet->UniqueId) : nullptr;
}
ModelPerson* SaveGameModelExporter::GetModelPerson(Ref<Person> person) const {
    return person ? Lookup(peopleById, person->UniqueId) : nullptr;
}

std::optional<ModelSectorTarget> SaveGameModelExporter::GetModelSectorTarget(
    const std::optional<SectorTarget>& target) const {
    if (!target) return std::nullopt;
    ModelSectorTarget record;
    record.HadValidTarget = target->HadSceneObject;
    record.Position = ToVec3(target->SectorPosition);
    record.Sector = GetModelSector(target->sector);
    record.TargetFleet = GetModelFleet(target->TargetFleet);
    record.TargetUnit = GetModelUnit(target->TargetUnit);
    return record;
}

// Sectors

void SaveGameModelExporter::ExportSectors() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        ModelSector record;
        record.Id = sector->UniqueId;
        record.Name = sector->Name;
        record.Description = sector->Description;
        record.GateDistanceMultiplier = sector->GateDistanceMultiplier;
        record.RandomSeed = sector->RandomSeed;
        record.MapPosition = ToVec3(sector->MapPosition);
        record.BackgroundRotation = ToVec3(EulerAngles(sector->GetBackgroundRotation()));
        record.DirectionLightRotation = ToVec3(EulerAngles(sector->LightRotation));
        record.AmbientLightColor = ToVec3(sector->AmbientLightColor);
        record.DirectionLightColor = ToVec3(sector->DirectionLightColor);
        record.LastTimeChangedControl = sector->GetLastTimeChangedControl();
        record.LightDirectionFudge = sector->LightDirectionFudge;
        if (const Ref<CustomSectorAppearance> appearance = sector->GetComponent<CustomSectorAppearance>())
            record.CustomAppearance = ExportSectorCustomAppearance(*appearance);
        Add(savedGame.Sectors, sectorsById, std::move(record));
    }
}

// Factions

void SaveGameModelExporter::ExportFactions() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction) continue;
        ModelFaction record;
        record.Id = faction->UniqueId;
        record.GeneratedNameId = faction->GetGeneratedNameId();
        record.GeneratedSuffixId = faction->GetGeneratedSuffixId();
        if (faction->GetGeneratedNameId() < 0) {
            record.CustomName = faction->Name;
            record.CustomShortName = faction->ShortName;
        }
        record.HomeSector = GetModelSector(faction->GetHomeSector());
        if (const auto position = faction->GetHomeSectorPosition()) record.HomeSectorPosition = ToVec3(*position);
        record.Credits = faction->GetCredits();
        record.Description = faction->Description;
        record.IsCivilian = faction->IsCivilian;
        record.factionType = faction->factionType;
        record.Aggression = faction->Aggression;
        record.Virtue = faction->Virtue;
        record.Greed = faction->Greed;
        record.Cooperation = faction->Cooperation;
        record.TradeEfficiency = faction->TradeEfficiency;
        record.DynamicRelations = faction->DynamicFactionAttitudes;
        record.ShowJobBoards = faction->ShouldFactionShowMissionSpecs;
        record.CreateJobs = faction->CreateMissions;
        record.RequisitionPointMultiplier = faction->RequisitionPointMultiplier;
        record.DestroyWhenNoUnits = faction->DestroyWhenNoUnits;
        record.MinNpcCombatEfficiency = faction->MinAIUnitControllerCombatEfficiency;
        record.MaxNpcCombatEfficiency = faction->MaxAIUnitControllerCombatEfficiency;
        record.AdditionalRpProvision = faction->AdditionalRpProvision;
        record.TradeIllegalGoods = faction->TradeIllegalGoods;
        record.SpawnTime = faction->GetSpawnTime();
        record.HighestEverNetWorth = faction->GetHighestEverNetWorth();
        record.RankingSystemId = faction->pilotRankingSystem ? faction->pilotRankingSystem->UniqueId : -1;
        record.PreferredFormationId =
            faction->PreferredFormationStyle ? faction->PreferredFormationStyle->UniqueId : -1;
        for (const int sectorId : faction->GetAutopilotExcludedSectors())
            record.AutopilotExcludedSectors.push_back(Lookup(sectorsById, sectorId));
        if (faction->AISettings) record.CustomSettings = ExportFactionAISettings(*faction->AISettings);
        const Ref<SaveGameSettings> saveSettings = GameSettings::Current().saveGameSettings;
        if (faction->Stats && (faction->IsPlayerFaction() || (saveSettings && saveSettings->SaveStatsForAIFactions)))
            record.Stats = ExportFactionStats(*faction->Stats);
        if (!faction->PersonAvatarProfiles.empty()) {
            for (const Ref<AvatarProfile>& profile : faction->PersonAvatarProfiles)
                if (profile) record.AvatarProfileIds.push_back(static_cast<uint8_t>(profile->Id & 0xff));
        }
        Add(savedGame.Factions, factionsById, std::move(record));
    }
}

// Units

bool SaveGameModelExporter::ShouldWriteUnit(Unit& unit) {
    switch (unit.GetUnitType()) {
        case UnitType::Projectile: return unit.IsInActiveSector();
        case UnitType::Waypoint: return false;
        default: return true;
    }
}

// Room for as many records of units, fleets and people, and entries in the tables of fleets and people, as the
// engine lists, the most there can be. Tens of thousands of records are each an allocation of their own, so the room
// is made on threads beside the passes before them, which touch neither those records nor those tables; each pass
// waits for its room where it needs it.
void SaveGameModelExporter::MakeRoom() {
    size_t units = 0;
    for (const Ref<Sector>& sector : engine->GetSectors())
        if (sector)
            for (const UnitType type : EnumerationOrder) units += sector->GetUnitsByType(type).size();
    const size_t fleets = engine->GetFleets().size();
    unitRecordsRoom.Start([this, units] {
        savedGame.Units = TakeSpareUnits();
        savedGame.Units.resize(units);
        unitOfRecord.resize(units);
        recordKinds.resize(units);
        unitScratch.Ids.resize(units);
        unitScratch.Fired.resize(units);
        unitScratch.Entries.resize(units);
        unitScratch.Failures.resize(units);
    });
    // The engine gathers its people and passenger groups from its tables, sorted by id, each time it is asked; no
    // pass before theirs adds or removes any.
    fleetAndPeopleRoom.Start([this, fleets] {
        savedGame.Fleets.resize(fleets);
        fleetsById.Reserve(fleets);
        people = engine->GetPeople();
        savedGame.People.resize(people.size());
        peopleById.Reserve(people.size());
        passengerGroups = engine->GetPassengerGroups();
    });
}

void SaveGameModelExporter::KeepForNextSave(std::deque<ModelUnit>&& records) {
    for (ModelUnit& record : records) record = ModelUnit();
    std::deque<ModelUnit> fewer = std::move(records);
    {
        const std::lock_guard lock(spareUnitsLock);
        if (fewer.size() > spareUnits.size()) std::swap(fewer, spareUnits);
    }
    // the fewer records of the two are freed here, outside the lock
}

// On a thread of its own rather than one of the pool's: handing work to the pool wakes all its helpers, which on a
// busy machine held the main thread up for longer than the work itself. The thread goes on its own; one that starts
// after the work was taken finds nothing to do.
void SaveGameModelExporter::Errand::Start(std::function<void()> errand) {
    work = std::move(errand);
    job = std::make_shared<ParallelFor::Job>(
        1, 1, [](const void* what, size_t) { (*static_cast<const std::function<void()>*>(what))(); }, &work);
    try {
        std::thread([job = job] { job->Drain(); }).detach();
    } catch (const std::system_error&) {
        // no thread to be had: the pass that needs the work does it
    }
}

void SaveGameModelExporter::Errand::Await() {
    if (!job) return;
    job->Drain();  // takes the work if no thread has yet
    job->WaitUntilDone();
    const std::shared_ptr<ParallelFor::Job> done = std::move(job);
    done->RethrowFailure();
}

// A thread that comes to the work after this finds it done and never calls it.
SaveGameModelExporter::Errand::~Errand() {
    if (!job) return;
    job->Drain();
    job->WaitUntilDone();
}

// The records are made over a few threads, each from its own unit, and then entered in the enumeration's order, so
// that the log, the failures and the projectiles' references come out as if they were made one after another.
void SaveGameModelExporter::ExportUnits() {
    struct Candidate {
        Ref<Unit> unit;
        bool negativeId = false;
    };
    struct Listed {
        std::vector<Candidate> candidates;
        int lowestId = std::numeric_limits<int>::max(), highestId = std::numeric_limits<int>::min();
        size_t saved = 0;
    };
    // Each sector's units in the enumeration's order, the sectors over a few threads.
    const std::vector<Ref<Sector>>& sectors = engine->GetSectors();
    std::vector<Listed> bySector(sectors.size());
    ParallelFor::Run(sectors.size(), 8, [&](size_t index) {
        const Ref<Sector>& sector = sectors[index];
        if (!sector) return;
        Listed& listed = bySector[index];
        for (const UnitType type : EnumerationOrder)
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
                if (!unit) continue;
                const int id = unit->GetUniqueId();
                if (id < 0) {
                    listed.candidates.push_back({unit, true});
                } else if (ShouldWriteUnit(*unit)) {
                    listed.candidates.push_back({unit, false});
                    listed.lowestId = std::min(listed.lowestId, id);
                    listed.highestId = std::max(listed.highestId, id);
                    ++listed.saved;
                }
            }
    });
    size_t listed = 0, saved = 0;
    int lowestId = std::numeric_limits<int>::max(), highestId = std::numeric_limits<int>::min();
    for (const Listed& inSector : bySector) {
        listed += inSector.candidates.size();
        saved += inSector.saved;
        lowestId = std::min(lowestId, inSector.lowestId);
        highestId = std::max(highestId, inSector.highestId);
    }
    // The table of the records by id is made ready while they are made, which neither reads nor writes it.
    unitTableRoom.Start([this, lowestId, highestId, saved] { unitsById.Prepare(lowestId, highestId, saved); });
    std::vector<Candidate> candidates;
    std::vector<Ref<Unit>> units;  // those that are saved, in order
    candidates.reserve(listed);
    units.reserve(saved);
    for (const Listed& found : bySector)
        for (const Candidate& candidate : found.candidates) {
            candidates.push_back(candidate);
            if (!candidate.negativeId) units.push_back(candidate.unit);
        }
    unitRecordsRoom.Await();
    savedGame.Units.resize(units.size());
    unitOfRecord.resize(units.size());
    recordKinds.resize(units.size());
    // What the ordered entry below needs of each record, apart, so that it reads no record it does not change.
    std::vector<int>& ids = unitScratch.Ids;
    std::vector<uint8_t>& fired = unitScratch.Fired;  // a projectile's record
    std::vector<ExportedUnit>& entries = unitScratch.Entries;
    std::vector<std::exception_ptr>& failures = unitScratch.Failures;
    ids.resize(units.size());
    fired.resize(units.size());
    entries.resize(units.size());
    failures.resize(units.size());
    ParallelFor::Run(units.size(), 128, [&](size_t index) {
        try {
            ModelUnit& record = savedGame.Units[index];
            record = ExportUnit(*units[index]);
            ids[index] = record.Id;
            fired[index] = record.ProjectileData.has_value();
            unitOfRecord[index] = engine->GetUnitByid(record.Id);
            if (unitOfRecord[index] && unitOfRecord[index]->GetWormholeComponent()) recordKinds[index] = RecordOfGate;
            entries[index] = {&record, record.Faction, FactionIntel::StandingOf(unitOfRecord[index]),
                              unitOfRecord[index] && unitOfRecord[index]->GetUniqueId() == record.Id};
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });

    unitTableRoom.Await();
    size_t index = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.negativeId) {
            Log::Error("Exporting unit with negative ID: {0}", *candidate.unit);
            continue;
        }
        if (index + EntriesAhead < ids.size()) unitsById.Prefetch(ids[index + EntriesAhead]);
        if (failures[index]) std::rethrow_exception(failures[index]);
        ModelUnit& record = savedGame.Units[index];
        if (fired[index]) ExportProjectileEnds(*candidate.unit, record);
        if (!unitsById.TryEmplace(ids[index], entries[index]))
            throw std::runtime_error("Two objects of one kind share the id " + std::to_string(ids[index]));
        ++index;
    }
}

// A range held whole when the ids fill at least a quarter of it: the array is then at most a few times the records.
void SaveGameModelExporter::UnitTable::Prepare(int lowest, int highest, size_t count) {
    dense.clear();
    scattered.Clear();
    if (count == 0) return;
    const int64_t span = static_cast<int64_t>(highest) - lowest + 1;
    if (span <= static_cast<int64_t>(count) * 4 + 1024) {
        base = lowest;
        dense.resize(static_cast<size_t>(span));
    } else {
        scattered.Reserve(count);
    }
}

bool SaveGameModelExporter::UnitTable::TryEmplace(int id, const ExportedUnit& entry) {
    if (const size_t offset = static_cast<size_t>(static_cast<int64_t>(id) - base); offset < dense.size()) {
        if (dense[offset].Record) return false;
        dense[offset] = entry;
        return true;
    }
    return scattered.TryEmplace(id, entry).second;
}

// A projectile points only at units exported before it: a source or a target later in the enumeration is none.
void SaveGameModelExporter::ExportProjectileEnds(Unit& unit, ModelUnit& record) const {
    if (!record.ProjectileData) return;
    const Ref<Projectile> projectile = unit.GetComponent<Projectile>();
    if (!projectile) return;
    record.ProjectileData->SourceUnit = GetModelUnit(projectile->GetSourceUnit());
    record.ProjectileData->TargetUnit = GetModelUnit(projectile->GetTarget());
}

ModelUnit SaveGameModelExporter::ExportUnit(Unit& unit) const {
    ModelUnit record;
    record.Id = unit.GetUniqueId();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<Unit> prefab = unitClass ? unitClass->UnitPrefab : Ref<Unit>();
    if (!prefab || unit.Radius != prefab->Radius) record.Radius = unit.Radius;
    if (!prefab || unit.Mass != prefab->Mass) record.Mass = unit.Mass;
    record.Seed = unit.Seed;
    record.Class = ClassId(unitClass);
    record.Sector = GetModelSector(unit.GetSector());
    record.Position = ToVec3(unit.GetObject().GetLocalPosition());
    const Ref<UnitPlanet> planet =
        unit.GetUnitType() == UnitType::Planet ? unit.GetComponent<UnitPlanet>() : Ref<UnitPlanet>();
    record.Rotation = ToVec3(planet ? planet->Rotation : EulerAngles(unit.GetObject().GetLocalRotation()));
    record.Faction = GetModelFaction(unit.GetFaction());
    record.RpProvision = unit.RpProvision;
    record.Name = unit.UnitName;
    record.ShortName = unit.UnitShortName;
    if (const Ref<Cargo> cargo = unit.CargoComponent)
        record.CargoData =
            ModelUnitCargoData{CargoId(cargo->GetCargoClass()), cargo->Quantity, cargo->Expires, cargo->GetSpawnTime()};
    if (const Ref<UnitDebris> debris = unit.DebrisComponent)
        record.DebrisData = ModelUnitDebrisData{debris->ScrapQuantity, debris->Expires, debris->GetExpiryTime(),
                                                ClassId(debris->RelatedUnitClass)};
    if (const Ref<Asteroid> asteroid = unit.GetAsteroid())
        record.AsteroidData = ModelUnitAsteroidData{asteroid->RemainingYield};
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) {
        // Only a trader on the unit itself: its class's offers come with the class.
        if (const Ref<UnitShipTrader> trader = holder->GetCustomShipTrader()) {
            ModelUnitShipTraderData offers;
            for (const UnitShipTraderItem& item : trader->ShipTradeItems)
                offers.Items.push_back({item.SellMultiplier, ClassId(item.unitClass)});
            record.ShipTraderData = std::move(offers);
        }
    }
    if (unit.GetUnitType() == UnitType::Projectile) {
        if (const Ref<Projectile> projectile = unit.GetComponent<Projectile>()) {
            ModelUnitProjectileData data;  // its source and target are found in order, by ExportProjectileEnds
            data.FireTime = projectile->GetFireTime();
            data.RemainingMovement = projectile->GetRemainingMovement();
            const DamageType& damage = projectile->GetDamage();
            data.DamageType = ModelDamageType{damage.Damage, damage.MiningDamage, damage.shieldDamageType};
            record.ProjectileData = data;
        }
    }
    if (unit.IsInActiveSector()) {
        if (const Ref<ActiveUnit> active = unit.GetActiveUnit()) {
            ModelUnitActiveData motion;
            if (const Ref<Rigidbody> body = active->GetUnitRigidBody()) motion.Velocity = ToVec3(body->GetVelocity());
            motion.CurrentTurn = active->GetCurrentTurn();
            record.ActiveData = motion;
        }
    }
    if (const Ref<DestructableUnit> destructable = unit.GetDestructable()) {
        const float fullHealth = unit.CargoComponent ? unit.CargoComponent->GetHealthBasedOnVolume()
                                                     : (unitClass ? unitClass->maxHealth : 0);
        if (destructable->IsDestroyed() || destructable->GetCurrentHealth() != fullHealth)
            record.HealthData = ModelUnitHealthData{destructable->IsDestroyed(), destructable->GetCurrentHealth()};
        if (UnitExtensions::IsStationOrShip(unit)) record.TotalDamagedReceived = destructable->GetTotalDamageReceived();
        record.AvoidDestruction = !destructable->AllowDestruction;
        record.IsInvulnerable = destructable->IsInvulnerable;
    }
    if (prefab && unit.ClassName != prefab->ClassName && !Strings::IsBlank(unit.ClassName))
        record.CustomClassName = unit.ClassName;
    return record;
}

// Each group's record over a few threads, then put aboard its unit's record in the engine's order.
void SaveGameModelExporter::ExportPassengerGroups() {
    fleetAndPeopleRoom.Await();
    const std::vector<Ref<PassengerGroup>>& groups = passengerGroups;
    std::vector<std::optional<ModelPassengerGroup>> records(groups.size());
    std::vector<ModelUnit*> aboard(groups.size());
    std::vector<std::exception_ptr> failures(groups.size());
    ParallelFor::Run(groups.size(), 64, [&](size_t index) {
        try {
            const Ref<PassengerGroup>& group = groups[index];
            if (!group) return;
            // A group outlives a destroyed ship; it has no place in the save then.
            aboard[index] = GetModelUnit(group->GetCurrentUnit());
            if (!aboard[index]) return;
            ModelPassengerGroup& record = records[index].emplace();
            record.Id = group->UniqueId;
            record.Unit = aboard[index];
            record.SourceUnit = GetModelUnit(group->Source);
            record.DestinationUnit = GetModelUnit(group->Destination);
            record.PassengerCount = group->PassengerCount;
            record.ExpiryTime = group->ExpiryTime;
            record.Revenue = group->CachedRevenue.value_or(-1);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });
    FlatIntMap<bool> seen;
    seen.Reserve(groups.size());
    std::vector<ModelUnit*> carriers;
    for (size_t index = 0; index < groups.size(); ++index) {
        if (failures[index]) std::rethrow_exception(failures[index]);
        if (!records[index]) continue;
        if (!seen.TryEmplace(records[index]->Id, true).second)
            throw std::runtime_error("Two passenger groups share the id " + std::to_string(records[index]->Id));
        if (aboard[index]->PassengerGroups.empty()) carriers.push_back(aboard[index]);  // each carrier once
        aboard[index]->PassengerGroups.push_back(std::move(*records[index]));
    }
    // Found by the orders that carry them, after the last has been added, since adding moves a unit's groups.
    passengerGroupsById.Reserve(seen.Size());
    for (ModelUnit* unit : carriers)
        for (ModelPassengerGroup& group : unit->PassengerGroups) passengerGroupsById.TryEmplace(group.Id, &group);
}

std::vector<size_t> SaveGameModelExporter::RecordsOfKind(uint8_t kind) const {
    std::vector<size_t> records;
    for (size_t index = 0; index < recordKinds.size(); ++index)
        if (recordKinds[index] & kind) records.push_back(index);
    return records;
}

// Each record on its own, over a few threads: these passes write only the record's own data and read the tables that
// the passes before them filled. The failure of the lowest index is told, as it would be one record after another.
// Only the records of gates, and of units with a hangar, are visited: a universe has tens of thousands of others.
void SaveGameModelExporter::ExportWormholes() {
    const std::vector<size_t> gates = RecordsOfKind(RecordOfGate);
    ParallelFor::Run(gates.size(), 16, [&](size_t nth) {
        const size_t index = gates[nth];
        ModelUnit& record = savedGame.Units[index];
        const Ref<Unit>& unit = unitOfRecord[index];
        const Ref<Wormhole> wormhole = unit ? unit->GetWormholeComponent() : Ref<Wormhole>();
        if (!wormhole) return;
        ModelUnitWormholeData data;
        data.IsUnstable = wormhole->IsUnstable;
        data.TargetWormholeUnit = wormhole->TargetGate ? GetModelUnit(wormhole->TargetGate->GetUnit()) : nullptr;
        data.UnstableNextChangeTargetTime = wormhole->GetNextUnstableChgTargetTime();
        data.UnstableTargetPosition = ToVec3(wormhole->ManualTargetSectorPosition);
        data.UnstableTargetRotation = ToVec3(wormhole->ManualTargetRotation);
        data.UnstableTargetSector = GetModelSector(wormhole->GetManualTargetSector());
        record.WormholeData = data;
    });
}

void SaveGameModelExporter::ExportDockedUnits() {
    const std::vector<size_t> hangars = RecordsOfKind(RecordOfHangar);
    ParallelFor::Run(hangars.size(), 32, [&](size_t nth) {
        const size_t index = hangars[nth];
        ModelUnit& record = savedGame.Units[index];
        const Ref<Unit>& unit = unitOfRecord[index];
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : Ref<UnitComponentHolder>();
        const Ref<UnitHangar> hangar = holder ? holder->GetHangarComponent() : Ref<UnitHangar>();
        if (!hangar || hangar->GetDockedShips().empty()) return;
        if (!record.ComponentUnitData)
            throw std::runtime_error("A hangar unit has no component data: " + std::to_string(record.Id));
        ModelComponentUnitDockData dock;
        for (const Ref<UnitComponentHolder>& docked : hangar->GetDockedShips()) {
            if (!docked) continue;
            const Ref<UnitHangarBay> bay = docked->GetDockedInHangarBay();
            dock.Items.push_back({GetModelUnit(docked->GetUnit()), bay ? bay->BayId : -1});
        }
        record.ComponentUnitData->DockData = std::move(dock);
    });
}

// Fleets and people

// Like the units: each fleet's record over a few threads, then entered in order.
void SaveGameModelExporter::ExportFleets() {
    std::vector<Ref<Fleet>> fleets;
    for (const Ref<Fleet>& fleet : engine->GetFleets())
        if (fleet) fleets.push_back(fleet);
    fleetAndPeopleRoom.Await();
    savedGame.Fleets.resize(fleets.size());
    std::vector<std::exception_ptr> failures(fleets.size());
    ParallelFor::Run(fleets.size(), 64, [&](size_t index) {
        try {
            const Fleet& fleet = *fleets[index];
            ModelFleet& record = savedGame.Fleets[index];
            record.Id = fleet.UniqueId;
            record.Name = fleet.Name;
            record.IsActive = fleet.GetObject().IsActiveSelf();
            record.Position = ToVec3(fleet.GetObject().GetLocalPosition());
            record.Rotation = ToVec4(fleet.GetObject().GetLocalRotation());
            record.Sector = GetModelSector(fleet.GetSector());
            record.Faction = GetModelFaction(fleet.GetFaction());
            record.HomeBase = GetModelSectorTarget(fleet.GetHomeBase());
            record.ExcludeFromFactionAI = fleet.ExcludeFromFactionAI;
            record.Seed = fleet.Seed;
            record.Strategy = fleet.FleetStrategy;
            record.FormationId = ExportFleetFormationId(fleet);
            if (fleet.Settings) {
                record.FleetSettings = ExportFleetSettings(*fleet.Settings);
                if (fleet.IsOwnedByPlayer())
                    record.FleetSettings->PlayerFleetSettings = ExportPlayerFleetSettings(*fleet.Settings);
            }
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });
    for (size_t index = 0; index < fleets.size(); ++index) {
        if (failures[index]) std::rethrow_exception(failures[index]);
        ModelFleet& record = savedGame.Fleets[index];
        if (!fleetsById.TryEmplace(record.Id, &record).second)
            throw std::runtime_error("Two objects of one kind share the id " + std::to_string(record.Id));
    }
}

// Like the units: each person's record over a few threads, then entered in order.
void SaveGameModelExporter::ExportPeople() {
    const Ref<SaveGameSettings> settings = GameSettings::Current().saveGameSettings;
    const bool withoutFaction = settings && settings->SavePilotsWithNoFaction;
    fleetAndPeopleRoom.Await();
    std::erase_if(people,
                  [&](const Ref<Person>& person) { return !person || !(person->GetFaction() || withoutFaction); });
    savedGame.People.resize(people.size());
    std::vector<std::exception_ptr> failures(people.size());
    std::vector<ModelFaction*> ledFaction(people.size());  // the record of the faction the person leads
    ParallelFor::Run(people.size(), 128, [&](size_t index) {
        try {
            const Ref<Person>& person = people[index];
            ModelPerson& made = savedGame.People[index];
            made = ExportPerson(*person);
            if (made.NpcPilot) made.NpcPilot->Person = &made;
            if (const Ref<Faction> faction = person->GetFaction(); faction && faction->GetLeaderPerson() == person)
                ledFaction[index] = GetModelFaction(faction);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });

    for (size_t index = 0; index < people.size(); ++index) {
        if (failures[index]) std::rethrow_exception(failures[index]);
        if (index + EntriesAhead < people.size()) peopleById.Prefetch(savedGame.People[index + EntriesAhead].Id);
        ModelPerson& added = savedGame.People[index];
        if (!peopleById.TryEmplace(added.Id, &added).second)
            throw std::runtime_error("Two objects of one kind share the id " + std::to_string(added.Id));
        if (ledFaction[index]) ledFaction[index]->Leader = &added;
    }
}

// In the people's order, each fleet's pilots in the order of its people.
void SaveGameModelExporter::JoinPilotsToFleets() {
    for (const ModelPerson& person : savedGame.People)
        if (const std::shared_ptr<ModelNpcPilot>& pilot = person.NpcPilot; pilot && pilot->Fleet)
            pilot->Fleet->Npcs.push_back(pilot);
}

ModelPerson SaveGameModelExporter::ExportPerson(const Person& person) const {
    ModelPerson record;
    record.Id = person.UniqueId;
    if (person.HasGeneratedName()) {
        record.GeneratedFirstNameId = person.GetGeneratedFirstNameId();
        record.GeneratedLastNameId = person.GetGeneratedLastNameId();
    }
    record.Seed = person.Seed;
    record.CustomName = person.CustomName;
    record.CustomShortName = person.CustomShortName;
    record.CustomTitle = person.CustomTitle;
    record.DialogId = person.CommsHandler ? person.CommsHandler->UniqueId : -1;
    record.Faction = GetModelFaction(person.GetFaction());
    record.CurrentUnit = GetModelUnit(person.GetCurrentUnit());
    record.IsPilot = record.CurrentUnit && person.IsPilot();
    record.DestroyGameObjectOnKill = person.DestroyGameObjectOnKill;
    record.IsMale = person.IsMale;
    record.IsAutoPilot = person.IsAutoPilot;
    record.Kills = person.GetKills();
    record.Deaths = person.Deaths;
    record.Properness = person.Properness;
    record.Aggression = person.Aggression;
    record.Greed = person.Greed;
    record.RankId = person.Rank ? person.Rank->UniqueId : -1;
    record.AvatarProfileId = person.avatarProfile ? person.avatarProfile->Id : -1;
    record.DialogProfileId =
        person.dialogProfile ? static_cast<int8_t>(person.dialogProfile->UniqueId & 0xff) : int8_t{-1};
    if (const Ref<NpcPilotSettings> habits = person.GetObject().GetComponent<NpcPilotSettings>())
        record.NpcPilotSettings = ExportNpcPilotSettings(*habits);
    if (const Ref<NpcPilot> npc = person.GetNpcPilot()) record.NpcPilot = ExportNpcPilot(*npc);
    return record;
}

// The pilot joins its fleet's record in the people's order (ExportPeople); the writer knows it by its person.
std::shared_ptr<ModelNpcPilot> SaveGameModelExporter::ExportNpcPilot(const NpcPilot& npc) const {
    auto pilot = std::make_shared<ModelNpcPilot>();
    pilot->DestroyWhenNoUnit = npc.DestroyWhenNoUnit;
    pilot->DestroyWhenNotPilotting = npc.DestroyWhenNotPilotting;
    pilot->Fleet = GetModelFleet(npc.GetFleet());
    return pilot;
}

// The scenario

void SaveGameModelExporter::ExportScenarioData() {
    ModelScenarioData& data = savedGame.ScenarioData;
    const WorldBase& world = *engine->GetWorld();
    const Ref<ScenarioOptions> options = world.GetScenarioOptions();
    if (!options) throw std::runtime_error("The world has no scenario options to save");
    if (const Ref<FactionSpawner> spawner = engine->factionSpawner; spawner && spawner->GetObject().IsActive())
        data.FactionSpawner = ModelFactionSpawner{spawner->NextFactionSpawnTime};
    data.RespawnOnDeath = options->RespawnOnDeath;
    data.AllowTeleporting = options->AllowTeleporting;
    data.Permadeath = options->Permadeath;
    data.AsteroidRespawningEnabled = options->AsteroidRespawningEnabled;
    data.AsteroidRespawnTime = options->AsteroidRespawnTime;
    data.AllowStationCapture = options->AllowStationCapture;
    data.AllowAbandonShip = options->AllowAbandonShip;
    data.NextProcessOtherEventsTime = EncodeCheatMark(engine->ScenarioElapsedTime, world.HasCheated);
    if (const Ref<RandomUniverseEventsController> events = engine->RandomEventsController;
        events && events->GetObject().IsActive()) {
        data.HasRandomEvents = true;
        data.NextRandomEventTime = events->NextEventTime;
    }
    const Ref<WorldSeeder> seeder = world.Seeder;
    if (const Ref<CustomScenarioSeederSettings> custom = seeder && seeder->Settings
                                                             ? seeder->Settings->customScenarioSeederSettings
                                                             : Ref<CustomScenarioSeederSettings>{})
        savedGame.SeedOptions =
            ModelSeedOptions{custom->SeedFactionIntel, custom->SeedPassengerGroups, custom->SeedCargoHolds,
                             custom->SeedAbandonedShips, custom->SeedAbandonedCargo};
    if (const auto* tradeRoute = dynamic_cast<const TradeRouteScenarioWorld*>(&world))
        data.TradeRouteScenarioData = ModelTradeRouteScenarioData{tradeRoute->GetNumBlackSailShipsDestroyed(),
                                                                  GetModelFaction(tradeRoute->PirateFaction)};
}

void SaveGameModelExporter::ExportEngineData() {
    ModelEngineData data;
    data.UnitIdCounter = engine->UnitIdCounter;
    data.PlayerMessageIdCounter = engine->PlayerMessageIdCounter;
    data.PersonIdCounter = engine->PersonIdCounter;
    data.FactionIdCounter = engine->FactionIdCounter;
    data.FleetOrderIdCounter = engine->FleetOrderIdCounter;
    data.PassengerGroupIdCounter = engine->PassengerGroupIdCounter;
    data.JobIdCounter = engine->JobIdCounter;
    data.FleetIdCounter = engine->FleetIdCounter;
    data.SectorIdCounter = engine->SectorIdCounter;
    data.MissionIdCounter = engine->MissionIdCounter;
    data.PatrolPathIdCounter = engine->PatrolPathIdCounter;
    data.MissionObjectiveIdCounter = engine->MissionObjectiveIdCounter;
    savedGame.EngineData = data;
}
