#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Registry.h"

// The engine's registries and look-up tables, and the sector passage under way. They live here and not in its header,
// so that a file that only calls the engine does not compile the maps of every kind of object.

// The player's passage to another sector, from the moment it starts until the arrival.
struct SectorTransitionInfo {
    Ref<Wormhole> wormhole;  // none for a move to a given position
    Ref<Sector> TargetSector;
    Ref<Unit> WormholeUserUnit;
    std::optional<Vector3> ManualTargetSectorPosition;
    std::optional<Quaternion> ManualTargetLocalRotation;
    bool WasSectorDiscovered = false;
};

struct EngineKVO::State {
    Registry<Unit> units;
    Registry<Sector> sectorsById;
    Registry<Faction> factionsById;
    Registry<Fleet> fleetsById;
    Registry<FleetOrder> fleetOrders;
    Registry<Person> people;
    Registry<PassengerGroup> passengerGroups;
    Registry<MissionSpec> jobs;
    Registry<Mission> missions;
    Registry<MissionObjective> missionObjectives;
    Registry<AIPatrolPath> patrolPaths;
    Registry<TriggerGroup> triggerGroups;
    std::unordered_map<int, std::vector<Ref<Unit>>> unitsByClass;
    std::unordered_map<UnitType, std::vector<Ref<Unit>>> unitsByType;
    std::unordered_map<StationPurpose, std::vector<Ref<Unit>>> unitsByStationPurpose;
    std::unordered_map<FactionType, std::vector<Ref<Unit>>> shipsByFactionType;
    std::unordered_map<int, std::vector<Ref<MissionSpec>>> missionSpecsByUnit;
    std::unordered_map<int, BountyList> bountiesByPerson;
    Registry<UnitClass> unitClassesById;
    Registry<CargoClass> cargoClassesById;
    Registry<ComponentClass> componentClassesById;
    Registry<DialogProfile> dialogProfiles;
    Registry<MissionData> missionDatas;
    Registry<PilotRank> pilotRanks;
    Registry<PilotRankingSystem> pilotRankingSystems;
    Registry<Faction> factionPrefabs;
    std::unordered_map<int, std::shared_ptr<FleetFormation>> fleetFormationsById;
    std::unordered_map<int, FactionStrategy> shipStrategyFlags;
    std::unordered_map<std::uint64_t, float> shipStrategyEffectiveness;
    std::optional<SectorTransitionInfo> sectorTransitionInfo;
    std::unordered_map<std::uint64_t, int> sectorConnectionCache;
    std::unordered_map<int, float> npcTraderExclusionEndTimes;
    std::unordered_map<int, float> lastDialogEventTimes;
};
