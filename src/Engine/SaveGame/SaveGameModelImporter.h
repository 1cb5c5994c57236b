#pragma once

#include "Common/Version.h"
#include "Platform/Scene/Component.h"
#include "SavedGames/V2/Model/SavedGame.h"

class ActiveFleetOrder;
class ActiveTradeOrder;
class CargoClass;
class EngineKVO;
class MissionSpec;
class Fleet;
class FleetOrder;
struct AITradeRoute;
struct PlayerActiveMessage;
class FactionStats;
class FleetFormationStyle;
class NpcPilot;
class Person;
class Unit;
struct SectorTarget;

// Rebuilds the world from a saved game of any format that loads, pass by pass, and then mends what older formats
// lacked. A pass finds what earlier passes made through the engine's registries, by the ids of the records.
class SaveGameModelImporter170 {
public:
    void Import(SavedGame& game, EngineKVO& engine);

    Ref<FleetOrder> ImportFleetOrder(const ModelFleetOrder& record, Ref<Fleet> fleet);
    static Ref<Unit> CreateUnit(EngineKVO& engine, int id, int unitClassId, int sectorId);
    std::optional<SectorTarget> ImportSectorTarget(const std::optional<ModelSectorTarget>& target) const;

private:
    void ImportHeader();
    void ImportSectors();
    void ImportFactions();
    void ImportFactionAIs();
    void ImportFactionRelations();
    void ImportFactionOpinions();
    void ImportFactionIntel();
    void ImportFactionAIExcludedUnits();
    void ImportFactionMercenaryData();
    void SetFreelancerFactionNames();
    void ImportFactionTransactions();
    void ImportFactionBountyBoards();
    void ImportFactionStats(FactionStats& stats, const ModelFactionStats& record) const;
    static Ref<FleetFormationStyle> FindFormationStyle(int id);
    static void MissingFactionMessage(int factionId);
    void ImportPatrolPaths();
    void ImportMoons();
    void ImportTractoringUnits();
    void ImportDitchedUnits();
    void FixUpPlanetsAndMoons(Version createdVersion);
    void ImportUnits();
    void ImportUnitComponents();
    void ImportModdedComponents();
    void RechargeComponents();
    void ImportUnitCapacitorCharges();
    void ImportUnitCloakStates();
    void ImportPoweredDownComponents();
    void ImportAutoFireComponents();
    void ImportUnitEngineThrottles();
    void ImportDamagedUnitShields();
    void ImportDamagedComponents();
    void ImportUnitCargos();
    void ImportActiveUnits();
    void ImportDestructableUnits();
    void ImportPassengerGroups();
    void ImportWormholes();
    void ImportHangars();
    void ImportFleets();
    void ImportFleetOrders();
    void ImportFleetOrders(Fleet& fleet, const ModelFleet& record);
    Ref<ActiveFleetOrder> ImportActiveFleetOrder(Fleet& fleet, FleetOrder& order, const ModelActiveFleetOrder& record);
    std::shared_ptr<AITradeRoute> ImportTradeRoute(const ModelCustomTradeRoute& record) const;
    std::vector<Ref<CargoClass>> CargoClassesOf(const std::vector<ModelCargoClass>& ids) const;
    void RepopulateTradeRouteEstimatedQuantities();
    static int CalculateEstimatedTradeRouteQuantity(Fleet& fleet, const ActiveTradeOrder& order,
                                                    const AITradeRoute& route);
    void FixUpAIOrdersWithInfiniteMaxDuration();
    void ImportPeople();
    void ImportPerson(const ModelPerson& record);
    void ImportNpcs();
    void ImportNpcPilot(NpcPilot& pilot, const Person& person, const ModelNpcPilot& record);
    void ImportFactionLeaders();
    void ImportGamePlayer();
    void ImportHudData();
    void ImportPlayerUnitFleetSettings();
    void ImportDefaultPlayerFleetSettings();
    struct CachedFleetSettingsItem ImportCachedFleetSettings(const ModelPlayerFleetSettingsCombined& record) const;
    void FixUpMissingPowerGenerators();
    void FixUpInvalidCargo();
    void EnsureNpcPeopleDestroyedWhenKilled();
    void FixNpcsPilottingInvalidUnits();
    void ResumeFleetsPassingGates();
    std::shared_ptr<PlayerActiveMessage> ImportPlayerActiveMessage(const ModelPlayerMessage& record) const;
    void ImportFleetSpawners();
    void ImportTriggerGroups();
    void ImportJobs();
    void ImportMissions();
    void ImportActiveMission();
    static Ref<MissionSpec> CreateMissionSpecFromType(JobType type, Unit& unit);
    struct CargoBayItem ImportCargoItem(const ModelComponentUnitCargoDataItem& record) const;
    struct FleetSpawnParams ImportFleetSpawnParams(const ModelFleetSpawnParams& record) const;
    void ImportWorld();
    void ImportEngineData();
    void RunRepairs();

    void ImportUnit(const ModelUnit& record);
    Ref<Unit> FindUnit(const ModelUnit* record) const;
    // The running unit of each record that has component data, with that data; a missing unit is logged.
    template <class Visit>
    void ForEachComponentRecord(const Visit& visit) const;
    static void MissingUnitMessage(int unitId);
    // Cargo of a class that the game does not have, from an edited file or a game with more classes, is left out; the
    // log says what was lost, as the next save makes the loss final.
    static void UnknownCargoClassMessage(const Unit& unit, ModelCargoClass cargoClass, int quantity);

    friend class RecordConversion;  // descriptions of records walk both ways through the lookups

    EngineKVO* engine = nullptr;
    SavedGame* savedGame = nullptr;
};
