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

// Units in the order in which they joined, any of which can leave at once: it leaves a hole, and the holes are closed
// when the list is next read. The engine's lists of all units of a class or a type lose one unit at a time, as ore is
// collected and ships are lost, and are rarely read; closing the gap at every loss made that cost grow with the
// square of the universe. A unit joins at most once.
class UnitList {
public:
    void Add(Unit& unit) {
        const Ref<Unit> ref = unit;
        positions.emplace(ref.GetInstanceId(), items.size());
        items.push_back(ref);
    }
    void Remove(const Unit& unit) {
        const auto found = positions.find(Ref<Unit>(unit).GetInstanceId());
        if (found == positions.end()) return;
        items[found->second] = {};
        positions.erase(found);
        ++holes;
    }
    const std::vector<Ref<Unit>>& GetUnits() {
        if (holes == 0) return items;
        std::erase_if(items, [](const Ref<Unit>& ref) { return ref.GetInstanceId() == 0; });
        holes = 0;
        for (size_t i = 0; i < items.size(); ++i) positions[items[i].GetInstanceId()] = i;
        return items;
    }

private:
    std::vector<Ref<Unit>> items;
    std::unordered_map<uint32_t, size_t> positions;  // by instance id
    size_t holes = 0;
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
    std::unordered_map<int, UnitList> unitsByClass;
    std::unordered_map<UnitType, UnitList> unitsByType;
    std::unordered_map<StationPurpose, UnitList> unitsByStationPurpose;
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
