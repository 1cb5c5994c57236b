#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Common/RequestLine.h"
#include "Common/Version.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Platform/Scene/Component.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/Model/SavedGame.h"
#include "Utils/FlatIntMap.h"
#include "Utils/ParallelFor.h"

class AIPatrolPath;
class CustomSectorAppearance;
class ActiveFleetOrder;
class EngineKVO;
class TriggerGroup;
class Mission;
class MissionObjective;
struct FleetSpawnParams;
class FleetOrder;
struct AITradeRoute;
struct PlayerActiveMessage;
class Faction;
class FactionAIBase;
class FactionStats;
class Fleet;
class NpcPilot;
class PassengerGroup;
class Person;
class Sector;
class Unit;
class UnitComponentHolder;
struct SectorTarget;

// Turns the running world into a saved game, pass by pass. Each pass may point only at records that the passes
// before it made: sectors come first, then factions, units, fleets and people. One exporter serves one save.
class SaveGameModelExporter {
public:
    // What a pass run over several threads would have logged, kept to be logged in order on the caller's thread.
    struct LogLine {
        Log::Level level;
        std::string text;
    };
    using LogLines = std::vector<LogLine>;

    SavedGame Export(EngineKVO& engine);
    static ModelHeader ExportHeader(EngineKVO& engine, Version saveVersion, bool isAutoSave);
    // The unit records of a save that has been written, emptied here and kept for the next export to fill: memory
    // that the process has touched already, where tens of thousands of new records would stop the next save for
    // every page the system hands out. From any thread.
    static void KeepForNextSave(std::deque<ModelUnit>&& records);

    ModelSector* GetModelSector(Ref<Sector> sector) const;
    ModelFaction* GetModelFaction(Ref<Faction> faction) const;
    ModelUnit* GetModelUnit(Ref<Unit> unit) const;
    ModelFleet* GetModelFleet(Ref<Fleet> fleet) const;
    ModelPerson* GetModelPerson(Ref<Person> person) const;
    ModelSectorPatrolPath* GetModelPatrolPath(Ref<AIPatrolPath> path);
    std::unique_ptr<ModelFleetOrder> ExportFleetOrder(FleetOrder& order, LogLines* deferred = nullptr) const;
    ModelMission* GetModelMission(Ref<Mission> mission) const;
    ModelMissionObjective* GetModelMissionObjective(Ref<MissionObjective> objective) const;
    std::optional<ModelCustomTradeRoute> GetModelCustomTradeRoute(const std::shared_ptr<AITradeRoute>& route) const;
    std::optional<ModelSectorTarget> GetModelSectorTarget(const std::optional<SectorTarget>& target) const;

private:
    void ExportSectors();
    void ExportFactions();
    void ExportPatrolPaths();
    void ExportMoons();
    void ExportTractoringUnits();
    void ExportDitchedUnits();
    static ModelSectorAppearance ExportSectorCustomAppearance(const CustomSectorAppearance& appearance);
    void ExportFactionRelations();
    void ExportFactionOpinions();
    void ExportFactionIntel();
    void ExportFactionAIs();
    void ExportBountyBoards();
    void ExportFactionTransactions();
    static ModelFactionStats ExportFactionStats(FactionStats& stats);
    std::unique_ptr<ModelFactionAI> ExportFactionAI(const FactionAIBase& ai) const;
    void MakeRoom();
    void ExportUnits();
    void ExportUnitComponents();
    void ExportPassengerGroups();
    void ExportWormholes();
    void ExportDockedUnits();
    void ExportFleets();
    void ExportPeople();
    void JoinPilotsToFleets();
    ModelPerson ExportPerson(const Person& person) const;
    std::shared_ptr<ModelNpcPilot> ExportNpcPilot(const NpcPilot& pilot) const;
    void ExportFleetOrders();
    void ExportFleetOrders(Fleet& fleet, ModelFleetOrderCollection& collection, LogLines& deferred);
    std::unique_ptr<ModelActiveFleetOrder> ExportActiveFleetOrder(ActiveFleetOrder& running,
                                                                  ModelFleetOrder& order) const;
    ModelPassengerGroup* FindPassengerGroupRecord(int id) const;
    void ExportFleetSpawners();
    void ExportTriggerGroups();
    ModelTriggerGroup* GetModelTriggerGroup(Ref<TriggerGroup> group) const;
    void ExportJobs();
    void ExportMissions();
    ModelFleetSpawnParams ExportFleetSpawnParams(const FleetSpawnParams& params) const;
    void ExportPlayer();
    void ExportHudTarget();
    void ExportPlayerUnitFleetSettings();
    void ExportPlayerDefaultFleetSettings();
    ModelPlayerMessage ExportPlayerMessage(const PlayerActiveMessage& message) const;
    void ExportScenarioData();
    void ExportEngineData();

    ModelUnit ExportUnit(Unit& unit) const;
    void ExportProjectileEnds(Unit& unit, ModelUnit& record) const;
    std::unique_ptr<ModelComponentUnitData> ExportUnitComponentData(Unit& unit, UnitComponentHolder& holder) const;
    static bool ShouldWriteUnit(Unit& unit);

    template <class Record>
    static Record& Add(std::deque<Record>& records, FlatIntMap<Record*>& table, Record record);

    friend class RecordConversion;  // descriptions of records walk both ways through the lookups

    EngineKVO* engine = nullptr;
    SavedGame savedGame;
    FlatIntMap<ModelSector*> sectorsById;
    FlatIntMap<ModelFaction*> factionsById;
    // An exported unit's record, with what the intel pass asks of it, so that a thousand factions' intel need not
    // look at the unit or its record again.
    struct ExportedUnit {
        ModelUnit* Record = nullptr;
        ModelFaction* RecordFaction = nullptr;
        FactionIntel::UnitStanding Standing;
        bool RegisteredAsRecord = false;  // the engine's unit of this id is the record's, under the record's id
    };
    // The exported units by id. The game hands out unit ids one after another, so they nearly always fill one range,
    // held in a plain array that the hundreds of thousands of look-ups of the later passes read without hashing;
    // ids too scattered for that are kept in a map instead.
    class UnitTable {
    public:
        // Made for the ids of the records about to be entered: that many, from the lowest to the highest.
        void Prepare(int lowest, int highest, size_t count);
        const ExportedUnit* Find(int id) const {
            if (const size_t offset = static_cast<size_t>(static_cast<int64_t>(id) - base); offset < dense.size())
                return dense[offset].Record ? &dense[offset] : nullptr;
            return scattered.Find(id);
        }
        void Prefetch(int id) const {
            if (const size_t offset = static_cast<size_t>(static_cast<int64_t>(id) - base); offset < dense.size())
                RequestLine(&dense[offset]);
            else
                scattered.Prefetch(id);
        }
        // False when the id has an entry already, which is then left as it was. The entry's record is not none.
        bool TryEmplace(int id, const ExportedUnit& entry);

    private:
        int64_t base = 0;
        std::vector<ExportedUnit> dense;  // by id less base; a free place has no record
        FlatIntMap<ExportedUnit> scattered;
    };
    UnitTable unitsById;
    std::vector<Ref<Unit>> unitOfRecord;  // the engine's unit of each record in savedGame.Units, by the record's id
    // What the unit and component passes found each record's unit to be, so that the passes for gates and hangars
    // visit only those: RecordOfGate and RecordOfHangar bits, by the record's index.
    static constexpr uint8_t RecordOfGate = 1, RecordOfHangar = 2;
    std::vector<uint8_t> recordKinds;
    std::vector<size_t> RecordsOfKind(uint8_t kind) const;
    // What the unit pass keeps of each record for its ordered entry, by the record's index.
    struct UnitScratch {
        std::vector<int> Ids;
        std::vector<uint8_t> Fired;  // a projectile's record
        std::vector<ExportedUnit> Entries;
        std::vector<std::exception_ptr> Failures;
    };
    UnitScratch unitScratch;
    FlatIntMap<ModelFleet*> fleetsById;
    FlatIntMap<ModelPassengerGroup*> passengerGroupsById;  // filled once every group is aboard its unit
    FlatIntMap<ModelPerson*> peopleById;
    FlatIntMap<ModelMissionObjective*> objectivesById;
    FlatIntMap<ModelTriggerGroup*> triggerGroupsById;
    // Work started on a thread beside the passes, done by the pass that needs it if that thread has not taken it by
    // then, so that the pass waits only for work already under way.
    class Errand {
    public:
        Errand() = default;
        Errand(const Errand&) = delete;
        Errand& operator=(const Errand&) = delete;
        ~Errand();  // waits for the work, without telling its failure

        void Start(std::function<void()> work);
        void Await();  // the work is done then; rethrows its failure

    private:
        std::function<void()> work;
        std::shared_ptr<ParallelFor::Job> job;
    };
    // Making room for the records of units, fleets and people and their tables while the passes before them run.
    // Last, so that an export that fails first waits for them before the records and the tables go.
    std::vector<Ref<Person>> people;  // the engine's, then those that are saved
    std::vector<Ref<PassengerGroup>> passengerGroups;
    Errand unitRecordsRoom;
    Errand unitTableRoom;
    Errand fleetAndPeopleRoom;
};
