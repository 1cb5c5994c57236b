#include "Engine/Core/EngineKVO.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Diagnostics/WorldValidators.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionShipCapType.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

namespace {

template <class Map>
const typename Map::mapped_type& ListOrEmpty(const Map& lists, const typename Map::key_type& key) {
    static const typename Map::mapped_type empty;
    const auto found = lists.find(key);
    return found == lists.end() ? empty : found->second;
}

template <class T>
void EraseFirstEntry(std::vector<Ref<T>>& list, const T& object) {
    const auto found = std::ranges::find(list, Ref<T>(object));
    if (found != list.end()) list.erase(found);
}

bool CountsTowardsShipCap(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    return UnitExtensions::IsNormalShip(unit) && faction && faction->factionType != FactionType::None &&
           faction->factionType != FactionType::Player;
}

int UnitLimitPerSector(UnitType type) {
    switch (type) {
        case UnitType::Ship: return 600;
        case UnitType::Station: return 400;
        case UnitType::Wormhole: return 10;
        case UnitType::Asteroid: return 500;
        default: return 1000;
    }
}

}  // namespace

void EngineKVO::RegisterUnit(Unit& unit) {
    if (!units.Add(unit.GetUniqueId(), unit)) {
        return Log::Error("Already registered unit {0} with ID: {1}", unit, unit.GetUniqueId());
    }
    const UnitClass& unitClass = *unit.GetUnitClass();
    if (UnitExtensions::IsStationOrShip(unit)) AssignUpdatableSlot(unit);
    if (unitClass.stationPurpose != StationPurpose::None)
        unitsByStationPurpose[unitClass.stationPurpose].push_back(unit);
    unitsByClass[unitClass.UniqueID].push_back(unit);
    unitsByType[unitClass.unitType].push_back(unit);
}

void EngineKVO::DeregisterUnit(Unit& unit) {
    if (!units.Remove(unit.GetUniqueId(), unit)) return;
    unit.SetSector({});
    FreeUpdatableSlot(unit);
    const UnitClass& unitClass = *unit.GetUnitClass();
    EraseFirstEntry(unitsByStationPurpose[unitClass.stationPurpose], unit);
    EraseFirstEntry(unitsByClass[unitClass.UniqueID], unit);
    EraseFirstEntry(unitsByType[unitClass.unitType], unit);
}

void EngineKVO::AssignUpdatableSlot(Unit& unit) {
    if (!freeUnitIndices.empty()) {
        const int index = freeUnitIndices.back();
        freeUnitIndices.pop_back();
        Ref<Unit>& slot = updatableUnits[index];
        if (!slot || slot->GetInternalUnitIndex() < 0) {
            slot = unit;
            return unit.SetInternalUnitIndex(index);
        }
        Log::Error("Units collection index collision: Found a unit {0} that was marked as free", slot);
    }
    unit.SetInternalUnitIndex(static_cast<int>(updatableUnits.size()));
    updatableUnits.push_back(unit);
}

void EngineKVO::FreeUpdatableSlot(Unit& unit) {
    const int index = unit.GetInternalUnitIndex();
    if (index < 0) return;
    freeUnitIndices.push_back(index);
    updatableUnits[index] = {};
    unit.SetInternalUnitIndex(-1);
}

void EngineKVO::AddUnitToShipsByFactionType(Unit& unit) {
    if (CountsTowardsShipCap(unit)) shipsByFactionType[unit.GetFaction()->factionType].push_back(unit);
}

void EngineKVO::RemoveUnitFromShipsByFactionType(Unit& unit) {
    if (CountsTowardsShipCap(unit)) EraseFirstEntry(shipsByFactionType[unit.GetFaction()->factionType], unit);
}

void EngineKVO::RegisterSector(Sector& sector) {
    if (sectorsById.Add(sector.UniqueId, sector)) sectors.push_back(sector);
}

void EngineKVO::DeregisterSector(Sector& sector) {
    if (sectorsById.Remove(sector.UniqueId, sector)) EraseFirstEntry(sectors, sector);
}

void EngineKVO::RegisterFaction(Faction& faction) {
    if (!factionsById.Add(faction.UniqueId, faction)) return;
    factions.push_back(faction);
    for (const Ref<Faction>& other : factions) {
        if (other != faction) other->OnNewGameFaction(faction);
    }
}

void EngineKVO::DeregisterFaction(Faction& faction) {
    if (!factionsById.Remove(faction.UniqueId, faction)) return;
    EraseFirstEntry(factions, faction);
    for (const Ref<Faction>& other : factions) other->RemoveAttitude(faction);
}

void EngineKVO::RegisterFleet(Fleet& fleet) {
    if (fleetsById.Add(fleet.UniqueId, fleet)) fleets.push_back(fleet);
}

void EngineKVO::DeregisterFleet(Fleet& fleet) {
    if (fleetsById.Remove(fleet.UniqueId, fleet)) EraseFirstEntry(fleets, fleet);
}

void EngineKVO::RegisterMission(Mission& mission) {
    if (missions.Add(mission.UniqueId, mission)) MissionsChanged(*this);
}

void EngineKVO::DeregisterMission(Mission& mission) {
    if (missions.Remove(mission.UniqueId, mission)) MissionsChanged(*this);
}

void EngineKVO::RegisterFleetOrder(FleetOrder& order) { fleetOrders.Add(order.UniqueId, order); }
void EngineKVO::DeregisterFleetOrder(FleetOrder& order) { fleetOrders.Remove(order.UniqueId, order); }
void EngineKVO::RegisterPerson(Person& person) { people.Add(person.UniqueId, person); }
void EngineKVO::DeregisterPerson(Person& person) { people.Remove(person.UniqueId, person); }
void EngineKVO::RegisterPassengerGroup(PassengerGroup& group) { passengerGroups.Add(group.UniqueId, group); }
void EngineKVO::DeregisterPassengerGroup(PassengerGroup& group) { passengerGroups.Remove(group.UniqueId, group); }
void EngineKVO::RegisterMissionSpec(MissionSpec& job) { jobs.Add(job.UniqueId, job); }
void EngineKVO::DeregisterMissionSpec(MissionSpec& job) { jobs.Remove(job.UniqueId, job); }
void EngineKVO::RegisterMissionObjective(MissionObjective& objective) {
    missionObjectives.Add(objective.UniqueId, objective);
}
void EngineKVO::DeregisterMissionObjective(MissionObjective& objective) {
    missionObjectives.Remove(objective.UniqueId, objective);
}
void EngineKVO::RegisterPath(AIPatrolPath& path) { patrolPaths.Add(path.GetUniqueId(), path); }
void EngineKVO::DeregisterPath(AIPatrolPath& path) { patrolPaths.Remove(path.GetUniqueId(), path); }
void EngineKVO::RegisterTriggerGroup(TriggerGroup& group) { triggerGroups.Add(group.UniqueId, group); }

void EngineKVO::RegisterMissionSpecAtUnit(Unit& unit, MissionSpec& job) {
    missionSpecsByUnit[unit.GetUniqueId()].push_back(job);
}

void EngineKVO::DeregisterMissionSpecFromUnit(Unit& unit, MissionSpec& job) {
    const auto found = missionSpecsByUnit.find(unit.GetUniqueId());
    if (found == missionSpecsByUnit.end()) return;
    EraseFirstEntry(found->second, job);
    if (found->second.empty()) missionSpecsByUnit.erase(found);
}

// Out of line, so that sorting a registry is compiled here and not in every source that includes the engine.
std::vector<Ref<Unit>> EngineKVO::GetUnits() const { return units.All(); }
std::vector<Ref<Person>> EngineKVO::GetPeople() const { return people.All(); }
std::vector<Ref<FleetOrder>> EngineKVO::GetFleetOrders() const { return fleetOrders.All(); }
std::vector<Ref<PassengerGroup>> EngineKVO::GetPassengerGroups() const { return passengerGroups.All(); }
std::vector<Ref<MissionSpec>> EngineKVO::GetJobs() const { return jobs.All(); }
std::vector<Ref<Mission>> EngineKVO::GetMissions() const { return missions.All(); }
std::vector<Ref<AIPatrolPath>> EngineKVO::GetPatrolPaths() const { return patrolPaths.All(); }
std::vector<Ref<TriggerGroup>> EngineKVO::GetTriggerGroups() const { return triggerGroups.All(); }
std::vector<Ref<Faction>> EngineKVO::GetFactionPrefabs() const { return factionPrefabs.All(); }
std::vector<Ref<MissionData>> EngineKVO::GetMissionDatas() const { return missionDatas.All(); }

const std::vector<Ref<Unit>>& EngineKVO::GetUnitsByClass(const UnitClass& unitClass) const {
    return ListOrEmpty(unitsByClass, unitClass.UniqueID);
}

const std::vector<Ref<Unit>>& EngineKVO::GetUnitsByType(UnitType type) const { return ListOrEmpty(unitsByType, type); }

const std::vector<Ref<Unit>>& EngineKVO::GetUnitsbyStationPurpose(StationPurpose exactPurpose) const {
    return ListOrEmpty(unitsByStationPurpose, exactPurpose);
}

const std::vector<Ref<MissionSpec>>& EngineKVO::GetJobsAtUnit(const Unit& unit) const {
    return ListOrEmpty(missionSpecsByUnit, unit.GetUniqueId());
}

const EngineKVO::BountyList& EngineKVO::GetBountiesOnPerson(const Person& person) const {
    return ListOrEmpty(bountiesByPerson, person.UniqueId);
}

int EngineKVO::GetShipCountByFactionType(FactionType exactType) const {
    return static_cast<int>(ListOrEmpty(shipsByFactionType, exactType).size());
}

int EngineKVO::GetFactionTypeShipCap(const FactionTypeInfo& type) const {
    if (!type.ShipCapType || totalShipCapWeight <= 0) return 0;
    const int universeCap = static_cast<int>(sectors.size()) * GetGameSettings().AIShipCapPerScene;
    return CeilToInt(type.ShipCapType->Weighting / totalShipCapWeight * static_cast<float>(universeCap));
}

int EngineKVO::GetCargoCount(const CargoClass& cargoClass) const {
    std::int64_t count = 0;
    EnumerateUnits([&](Unit& unit) {
        if (unit.GetUnitType() == UnitType::Cargo) {
            if (unit.CargoComponent && unit.CargoComponent->GetCargoClass() == cargoClass)
                count += unit.CargoComponent->Quantity;
        } else if (UnitExtensions::IsStationOrShip(unit)) {
            count += UnitExtensions::GetCargoCountOf(unit, cargoClass);
        }
    });
    return SaturateToInt(count);
}

bool EngineKVO::CanSpawnUnitsInSector(const Sector& sector, UnitType type, int count) const {
    return sector.GetCountOfUnitType(type) + count < UnitLimitPerSector(type);
}

int EngineKVO::CountUnitsInArea(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask,
                                const std::function<bool(Unit&)>& predicate) const {
    int count = 0;
    for (const Ref<Collider>& collider :
         sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask)) {
        const Ref<Unit> unit = collider->GetComponent<Unit>();
        if (unit && unit->GetSector() == sector && predicate(*unit)) ++count;
    }
    return count;
}

bool EngineKVO::IsUnitDiscoveredByLocalFaction(Ref<Unit> unit) const {
    const Ref<Faction> faction = GetLocalFaction();
    if (!unit || !unit->IsValidAndNotDestroyed() || !faction) return false;
    const IntelSettings& intel = *GetGameSettings().intelSettings;
    return faction->Intel->IsUnitDiscovered(unit, unit->IsInActiveSector()
                                                      ? intel.NonStaticTargetPersistTimeActiveSector
                                                      : intel.NonStaticTargetPersistTime);
}

void EngineKVO::EnumerateUnits(const std::function<void(Unit&)>& visit) const {
    static const std::vector<UnitType> types = EnumValues<UnitType>();
    for (const Ref<Sector>& sector : sectors) {
        for (const UnitType type : types) {
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
                if (unit) visit(*unit);
            }
        }
    }
}

void EngineKVO::EnumerateUnitsWithPredicate(const std::function<void(Unit&)>& visit,
                                            const std::function<bool(Unit&)>& predicate) const {
    EnumerateUnits([&](Unit& unit) {
        if (predicate(unit)) visit(unit);
    });
}

void EngineKVO::EnumerateUnitsOfType(UnitType type, const std::function<void(Unit&)>& visit) const {
    for (const Ref<Sector>& sector : sectors) {
        for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
            if (unit) visit(*unit);
        }
    }
}

void EngineKVO::AbortInvalidMissions() {
    for (const Ref<Mission>& mission : GetMissions()) {
        if (mission) mission->AbortIfInvalid();
    }
}

void EngineKVO::DestroyInvalidJobsAtUnit(Unit& unit) {
    for (const Ref<MissionSpec>& job : std::vector(GetJobsAtUnit(unit))) {
        if (job && !job->IsValid()) job->SafeDestroy();
    }
}

void EngineKVO::DestroyJobsAtUnit(Unit& unit) {
    for (const Ref<MissionSpec>& job : std::vector(GetJobsAtUnit(unit))) {
        if (job) job->SafeDestroy();
    }
}

void EngineKVO::RecalculateAllNetWorths() {
    for (const Ref<Faction>& faction : factions) faction->UpdateNetWorth();
}

void EngineKVO::AllFactionsDiscoverOwnUnits() {
    for (const Ref<Faction>& faction : factions) {
        if (faction->Intel) FactionExtensions::DiscoverOwnUnits(*faction);
    }
}

void EngineKVO::InvalidateAllTraderTargets() {
    for (const Ref<Faction>& faction : factions) faction->InvalidateTraderTargets();
}

void EngineKVO::SetFactionSpawningEnabled(bool enabled) { factionSpawner->GetObject().SetActive(enabled); }

void EngineKVO::ExcludeUnitFromNpcTraderTargets(const Unit& unit) {
    constexpr float ExclusionSeconds = 240;
    npcTraderExclusionEndTimes[unit.GetUniqueId()] = Time::Now() + ExclusionSeconds;
}

bool EngineKVO::IsUnitExcludedFromNpcTraderTargets(const Unit& unit) const {
    const auto found = npcTraderExclusionEndTimes.find(unit.GetUniqueId());
    return found != npcTraderExclusionEndTimes.end() && Time::Now() < found->second;
}

void EngineKVO::ValidateWorldState() {
    UnitOutOfBoundsValidator::ValidateAll();
    NpcPilotsFarFromFleetValidator::Validate();
    DockedShipConsistencyValidator::Validate();
    OverloadedCargoBaysValidator::Validate();
}
