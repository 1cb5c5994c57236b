/*
 * Keeps track of what exists in the game world: it hands out ids, adds and removes objects, and
 * answers lookups and counts. Objects go into a map by id first, and where secondary lists exist,
 * such as units by class or the vector of sectors, they change only if the map accepted the call.
 * Ship lists per faction type are kept by a separate pair of methods. Getters that return a vector
 * by value give a snapshot, while those returning a reference expose a stored list, so code that
 * destroys jobs copies before it loops.
 */
#include "Engine/Core/EngineKVO.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.State.h"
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

// Looks up with find instead of operator[], so asking for an unknown key adds nothing to the map.
// The shared empty list lets the result be a reference in both cases; a reference to a real list
// lasts only as long as its map entry.
template <class Map>
const typename Map::mapped_type& ListOrEmpty(const Map& lists, const typename Map::key_type& key) {
    static const typename Map::mapped_type empty;
    const auto found = lists.find(key);
    return found == lists.end() ? empty : found->second;
}

// Removes one entry at most and keeps the order of the rest. An object that isn't in the list is
// ignored.
template <class T>
void EraseFirstEntry(std::vector<Ref<T>>& list, const T& object) {
    const auto found = std::ranges::find(list, Ref<T>(object));
    if (found != list.end()) list.erase(found);
}

// Adding to and removing from the faction type lists both use this test, so a ship that is skipped
// on the way in is skipped on the way out as long as its faction stays the same.
bool CountsTowardsShipCap(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    return UnitExtensions::IsNormalShip(unit) && faction && faction->factionType != FactionType::None &&
           faction->factionType != FactionType::Player;
}

// Types without a case of their own, cargo among them, get the default of 1000.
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
    // A refused id stops here, before the slot and the secondary lists are touched, so a unit
    // can't be entered in them twice under one id.
    if (!state->units.Add(unit.GetUniqueId(), unit)) {
        return Log::Error("Already registered unit {0} with ID: {1}", unit, unit.GetUniqueId());
    }
    const UnitClass& unitClass = *unit.GetUnitClass();
    // Other unit types get no slot in updatableUnits and keep the index they came with.
    if (UnitExtensions::IsStationOrShip(unit)) AssignUpdatableSlot(unit);
    if (unitClass.stationPurpose != StationPurpose::None)
        state->unitsByStationPurpose[unitClass.stationPurpose].Add(unit);
    state->unitsByClass[unitClass.UniqueID].Add(unit);
    state->unitsByType[unitClass.unitType].Add(unit);
}

void EngineKVO::DeregisterUnit(Unit& unit) {
    // Passes only if this unit was really registered, which makes a second call harmless.
    if (!state->units.Remove(unit.GetUniqueId(), unit)) return;
    unit.SetSector({});
    FreeUpdatableSlot(unit);
    const UnitClass& unitClass = *unit.GetUnitClass();
    state->unitsByStationPurpose[unitClass.stationPurpose].Remove(unit);
    state->unitsByClass[unitClass.UniqueID].Remove(unit);
    state->unitsByType[unitClass.unitType].Remove(unit);
}

// Reuses the most recently freed index before growing the vector. With 5 slots and free indices 1
// and 3, the next unit gets 3, then 1, and after that 5. Units already placed keep their index,
// because slots are emptied and not erased.
void EngineKVO::AssignUpdatableSlot(Unit& unit) {
    if (!freeUnitIndices.empty()) {
        const int index = freeUnitIndices.back();
        freeUnitIndices.pop_back();
        Ref<Unit>& slot = updatableUnits[index];
        // A slot is also free when its occupant has given up its index. If it is really taken, the
        // popped index is dropped for good and the unit goes to the end instead, so the occupant
        // is not overwritten.
        if (!slot || slot->GetInternalUnitIndex() < 0) {
            slot = unit;
            return unit.SetInternalUnitIndex(index);
        }
        Log::Error("Units collection index collision: Found a unit {0} that was marked as free", slot);
    }
    // The size before push_back is the index the unit is about to get, so the two lines can't be
    // swapped.
    unit.SetInternalUnitIndex(static_cast<int>(updatableUnits.size()));
    updatableUnits.push_back(unit);
}

// A negative index means the unit holds no slot, so units that never had one and repeated calls
// return at once. Without that test the same index could be put on the free list twice and given
// to two units.
void EngineKVO::FreeUpdatableSlot(Unit& unit) {
    const int index = unit.GetInternalUnitIndex();
    if (index < 0) return;
    freeUnitIndices.push_back(index);
    // Leaves a hole and does not close the gap, since erasing would shift later units away from
    // their stored indices. Loops over updatableUnits must therefore expect empty entries.
    updatableUnits[index] = {};
    unit.SetInternalUnitIndex(-1);
}

// RegisterUnit and DeregisterUnit don't call this method or its counterpart, so whoever changes a
// ship's registration or faction has to keep these lists right.
void EngineKVO::AddUnitToShipsByFactionType(Unit& unit) {
    if (CountsTowardsShipCap(unit)) state->shipsByFactionType[unit.GetFaction()->factionType].push_back(unit);
}

// Finds the list through the unit's present faction, so it has to run before a change of faction.
// A ship switched first would be looked for under its new type and stay counted under the old one.
void EngineKVO::RemoveUnitFromShipsByFactionType(Unit& unit) {
    if (CountsTowardsShipCap(unit)) EraseFirstEntry(state->shipsByFactionType[unit.GetFaction()->factionType], unit);
}

// The map finds a sector by id and the vector is there for looping and counting. The vector grows
// only when the map accepts the sector, so a repeated call can't list it twice.
void EngineKVO::RegisterSector(Sector& sector) {
    if (state->sectorsById.Add(sector.UniqueId, sector)) sectors.push_back(sector);
}

void EngineKVO::DeregisterSector(Sector& sector) {
    if (state->sectorsById.Remove(sector.UniqueId, sector)) EraseFirstEntry(sectors, sector);
}

void EngineKVO::RegisterFaction(Faction& faction) {
    if (!state->factionsById.Add(faction.UniqueId, faction)) return;
    factions.push_back(faction);
    // Tells the factions already present about the newcomer, which is in the list by now and has
    // to skip itself. The loop runs over the live vector, so OnNewGameFaction must not register or
    // remove factions.
    for (const Ref<Faction>& other : factions) {
        if (other != faction) other->OnNewGameFaction(faction);
    }
}

void EngineKVO::DeregisterFaction(Faction& faction) {
    if (!state->factionsById.Remove(faction.UniqueId, faction)) return;
    // Taken out before the loop, so the departing faction isn't asked to drop an attitude to
    // itself.
    EraseFirstEntry(factions, faction);
    for (const Ref<Faction>& other : factions) other->RemoveAttitude(faction);
}

void EngineKVO::RegisterFleet(Fleet& fleet) {
    if (state->fleetsById.Add(fleet.UniqueId, fleet)) fleets.push_back(fleet);
}

void EngineKVO::DeregisterFleet(Fleet& fleet) {
    if (state->fleetsById.Remove(fleet.UniqueId, fleet)) EraseFirstEntry(fleets, fleet);
}

// Listeners hear of a change only if the map really took or released the mission, so repeated
// calls raise no event.
void EngineKVO::RegisterMission(Mission& mission) {
    if (state->missions.Add(mission.UniqueId, mission)) MissionsChanged(*this);
}

void EngineKVO::DeregisterMission(Mission& mission) {
    if (state->missions.Remove(mission.UniqueId, mission)) MissionsChanged(*this);
}

// The result of Add is dropped here and in the similar one-line methods below, so these callers
// aren't told when an id is refused.
void EngineKVO::RegisterFleetOrder(FleetOrder& order) { state->fleetOrders.Add(order.UniqueId, order); }
void EngineKVO::DeregisterFleetOrder(FleetOrder& order) { state->fleetOrders.Remove(order.UniqueId, order); }
void EngineKVO::RegisterPerson(Person& person) { state->people.Add(person.UniqueId, person); }
void EngineKVO::DeregisterPerson(Person& person) { state->people.Remove(person.UniqueId, person); }
void EngineKVO::RegisterPassengerGroup(PassengerGroup& group) { state->passengerGroups.Add(group.UniqueId, group); }
void EngineKVO::DeregisterPassengerGroup(PassengerGroup& group) {
    state->passengerGroups.Remove(group.UniqueId, group);
}
void EngineKVO::RegisterMissionSpec(MissionSpec& job) { state->jobs.Add(job.UniqueId, job); }
void EngineKVO::DeregisterMissionSpec(MissionSpec& job) { state->jobs.Remove(job.UniqueId, job); }
void EngineKVO::RegisterMissionObjective(MissionObjective& objective) {
    state->missionObjectives.Add(objective.UniqueId, objective);
}
void EngineKVO::DeregisterMissionObjective(MissionObjective& objective) {
    state->missionObjectives.Remove(objective.UniqueId, objective);
}
void EngineKVO::RegisterPath(AIPatrolPath& path) { state->patrolPaths.Add(path.GetUniqueId(), path); }
void EngineKVO::DeregisterPath(AIPatrolPath& path) { state->patrolPaths.Remove(path.GetUniqueId(), path); }
void EngineKVO::RegisterTriggerGroup(TriggerGroup& group) { state->triggerGroups.Add(group.UniqueId, group); }

// Takes the job without looking for duplicates. Adding one twice gives two entries, and each call
// to DeregisterMissionSpecFromUnit takes away one.
void EngineKVO::RegisterMissionSpecAtUnit(Unit& unit, MissionSpec& job) {
    state->missionSpecsByUnit[unit.GetUniqueId()].push_back(job);
}

void EngineKVO::DeregisterMissionSpecFromUnit(Unit& unit, MissionSpec& job) {
    const auto found = state->missionSpecsByUnit.find(unit.GetUniqueId());
    if (found == state->missionSpecsByUnit.end()) return;
    EraseFirstEntry(found->second, job);
    // Drops the map entry with its last job, so units without jobs take no room. This also ends
    // the life of the list that GetJobsAtUnit may have handed out by reference.
    if (found->second.empty()) state->missionSpecsByUnit.erase(found);
}

// Out of line, so that sorting a registry is compiled here and not in every source that includes the engine.
int EngineKVO::GetUniqueUnitId() { return state->units.TakeFreeId(UnitIdCounter, FirstGeneratedId); }
// Each kind of object draws on its own counter and registry, so an id means something only
// together with its kind: a sector and a faction may both have the same number.
int EngineKVO::GetUniqueSectorId() { return state->sectorsById.TakeFreeId(SectorIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniqueFactionId() { return state->factionsById.TakeFreeId(FactionIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniqueFleetId() { return state->fleetsById.TakeFreeId(FleetIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniqueFleetOrderId() { return state->fleetOrders.TakeFreeId(FleetOrderIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniquePersonId() { return state->people.TakeFreeId(PersonIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniquePassengerGroupId() {
    return state->passengerGroups.TakeFreeId(PassengerGroupIdCounter, FirstGeneratedId);
}
int EngineKVO::GetUniqueJobId() { return state->jobs.TakeFreeId(JobIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniqueMissionId() { return state->missions.TakeFreeId(MissionIdCounter, FirstGeneratedId); }
int EngineKVO::GetUniqueMissionObjectiveId() {
    return state->missionObjectives.TakeFreeId(MissionObjectiveIdCounter, FirstGeneratedId);
}
int EngineKVO::GetUniquePatrolPathId() { return state->patrolPaths.TakeFreeId(PatrolPathIdCounter, FirstGeneratedId); }

Ref<Unit> EngineKVO::GetUnitByid(int id) const { return state->units.Find(id); }
Ref<Sector> EngineKVO::GetSectorById(int id) const { return state->sectorsById.Find(id); }
Ref<Faction> EngineKVO::GetFactionByid(int id) const { return state->factionsById.Find(id); }
Ref<Fleet> EngineKVO::GetFleetByid(int id) const { return state->fleetsById.Find(id); }
Ref<FleetOrder> EngineKVO::GetFleetOrderById(int id) const { return state->fleetOrders.Find(id); }
Ref<Person> EngineKVO::GetPersonById(int id) const { return state->people.Find(id); }
Ref<PassengerGroup> EngineKVO::GetPassengerGroupByid(int id) const { return state->passengerGroups.Find(id); }
Ref<Mission> EngineKVO::GetMissionById(int id) const { return state->missions.Find(id); }
Ref<MissionObjective> EngineKVO::GetMissionObjectiveByid(int id) const { return state->missionObjectives.Find(id); }
Ref<AIPatrolPath> EngineKVO::GetPatrolPathByid(int id) const { return state->patrolPaths.Find(id); }
Ref<TriggerGroup> EngineKVO::GetTriggerGroupById(int id) const { return state->triggerGroups.Find(id); }
Ref<UnitClass> EngineKVO::GetUnitClassById(int id) const { return state->unitClassesById.Find(id); }
Ref<CargoClass> EngineKVO::GetCargoClassById(int id) const { return state->cargoClassesById.Find(id); }
Ref<ComponentClass> EngineKVO::GetComponentClassById(int id) const { return state->componentClassesById.Find(id); }
Ref<DialogProfile> EngineKVO::GetDialogProfileById(int id) const { return state->dialogProfiles.Find(id); }
Ref<MissionData> EngineKVO::GetMissionDataById(int id) const { return state->missionDatas.Find(id); }
Ref<PilotRank> EngineKVO::GetPilotRankById(int id) const { return state->pilotRanks.Find(id); }
Ref<PilotRankingSystem> EngineKVO::GetPilotRankingSystemById(int id) const {
    return state->pilotRankingSystems.Find(id);
}
Ref<Faction> EngineKVO::GetFactionPrefabById(int id) const { return state->factionPrefabs.Find(id); }

// Cheaper than taking the size of GetUnits, which builds a whole vector first.
int EngineKVO::GetUnitCount() const { return state->units.Count(); }
int EngineKVO::GetPersonCount() const { return state->people.Count(); }
int EngineKVO::GetJobCount() const { return state->jobs.Count(); }
int EngineKVO::GetTriggerGroupCount() const { return state->triggerGroups.Count(); }

// Returned by value, as are the lists below, so a caller can destroy or register objects while
// looping over the result. The price is a copy on each call.
std::vector<Ref<Unit>> EngineKVO::GetUnits() const { return state->units.All(); }
std::vector<Ref<Person>> EngineKVO::GetPeople() const { return state->people.All(); }
std::vector<Ref<FleetOrder>> EngineKVO::GetFleetOrders() const { return state->fleetOrders.All(); }
std::vector<Ref<PassengerGroup>> EngineKVO::GetPassengerGroups() const { return state->passengerGroups.All(); }
std::vector<Ref<MissionSpec>> EngineKVO::GetJobs() const { return state->jobs.All(); }
std::vector<Ref<Mission>> EngineKVO::GetMissions() const { return state->missions.All(); }
std::vector<Ref<AIPatrolPath>> EngineKVO::GetPatrolPaths() const { return state->patrolPaths.All(); }
std::vector<Ref<TriggerGroup>> EngineKVO::GetTriggerGroups() const { return state->triggerGroups.All(); }
std::vector<Ref<Faction>> EngineKVO::GetFactionPrefabs() const { return state->factionPrefabs.All(); }
std::vector<Ref<MissionData>> EngineKVO::GetMissionDatas() const { return state->missionDatas.All(); }

namespace {

// Like ListOrEmpty, but for the UnitList type, whose vector is reached through GetUnits. The
// result is a reference, so a caller that registers or removes units while looping should copy it
// first.
template <class Key>
const std::vector<Ref<Unit>>& UnitsOrNone(std::unordered_map<Key, UnitList>& lists, const Key& key) {
    static const std::vector<Ref<Unit>> none;
    const auto found = lists.find(key);
    return found == lists.end() ? none : found->second.GetUnits();
}

}  // namespace

const std::vector<Ref<Unit>>& EngineKVO::GetUnitsByClass(const UnitClass& unitClass) const {
    return UnitsOrNone(state->unitsByClass, unitClass.UniqueID);
}

const std::vector<Ref<Unit>>& EngineKVO::GetUnitsByType(UnitType type) const {
    return UnitsOrNone(state->unitsByType, type);
}

// Matches one purpose exactly. StationPurpose::None finds nothing, since RegisterUnit leaves units
// without a purpose out of this index.
const std::vector<Ref<Unit>>& EngineKVO::GetUnitsbyStationPurpose(StationPurpose exactPurpose) const {
    return UnitsOrNone(state->unitsByStationPurpose, exactPurpose);
}

// Refers to the stored list, which changes or disappears when a job is deregistered from the unit.
// Copy it before doing anything that can destroy a job.
const std::vector<Ref<MissionSpec>>& EngineKVO::GetJobsAtUnit(const Unit& unit) const {
    return ListOrEmpty(state->missionSpecsByUnit, unit.GetUniqueId());
}

// The person's own flag is read first, so someone not listed for bounties gets the empty list
// without a search of the map.
const EngineKVO::BountyList& EngineKVO::GetBountiesOnPerson(const Person& person) const {
    static const BountyList none;
    return person.IsListedForBounties() ? ListOrEmpty(state->bountiesByPerson, person.UniqueId) : none;
}

int EngineKVO::GetShipCountByFactionType(FactionType exactType) const {
    return static_cast<int>(ListOrEmpty(state->shipsByFactionType, exactType).size());
}

// Gives a faction type its weighted share of one cap for the whole universe. With 40 sectors and
// 10 ships per scene that cap is 400, and a weight of 1 out of 3 gives 133.3, rounded up to 134.
// Because of the rounding, three such types may together reach 402. A total weight of 0 gives no
// ships and avoids dividing by it.
int EngineKVO::GetFactionTypeShipCap(const FactionTypeInfo& type) const {
    if (!type.ShipCapType || totalShipCapWeight <= 0) return 0;
    const int universeCap = static_cast<int>(sectors.size()) * GetGameSettings().AIShipCapPerScene;
    return CeilToInt(type.ShipCapType->Weighting / totalShipCapWeight * static_cast<float>(universeCap));
}

// Adds up loose cargo units and what ships and stations hold. The sum is kept in 64 bits and
// brought back to int only at the end, so a large economy can't overflow it on the way.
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
    // The comparison is strict, so the limit itself is out of reach. With 598 ships in the sector
    // one more is allowed, making 599, but with 599 the next is refused because 600 is not below
    // 600.
    return sector.GetCountOfUnitType(type) + count < UnitLimitPerSector(type);
}

// The position is local to the sector and converted to world space for the physics query. The
// predicate must hold a function, since calling an empty std::function throws.
int EngineKVO::CountUnitsInArea(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask,
                                const std::function<bool(Unit&)>& predicate) const {
    int count = 0;
    for (const Ref<Collider>& collider :
         sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask)) {
        const Ref<Unit> unit = collider->GetComponent<Unit>();
        // Colliders without a unit are skipped, and so are units that don't belong to this sector
        // although their collider was found in its space.
        if (unit && unit->GetSector() == sector && predicate(*unit)) ++count;
    }
    return count;
}

// How long a sighting stays valid depends on where the unit is now, with one persist time for the
// active sector and another for the rest. A missing or destroyed unit, or no local faction, counts
// as not discovered.
bool EngineKVO::IsUnitDiscoveredByLocalFaction(Ref<Unit> unit) const {
    const Ref<Faction> faction = GetLocalFaction();
    if (!unit || !unit->IsValidAndNotDestroyed() || !faction) return false;
    const IntelSettings& intel = *GetGameSettings().intelSettings;
    return faction->Intel->IsUnitDiscovered(unit, unit->IsInActiveSector()
                                                      ? intel.NonStaticTargetPersistTimeActiveSector
                                                      : intel.NonStaticTargetPersistTime);
}

// Reaches units through their sectors, so a registered unit that has no sector isn't visited,
// though GetUnits would return it. The list of sectors is walked live, so visit must not register
// or remove one.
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
    // The predicate is asked just before each visit, not for all units up front, so it sees what
    // earlier visits have changed.
    EnumerateUnits([&](Unit& unit) {
        if (predicate(unit)) visit(unit);
    });
}

// Cheaper than EnumerateUnits with a test on the type, since the other lists of each sector aren't
// walked.
void EngineKVO::EnumerateUnitsOfType(UnitType type, const std::function<void(Unit&)>& visit) const {
    for (const Ref<Sector>& sector : sectors) {
        for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
            if (unit) visit(*unit);
        }
    }
}

void EngineKVO::AbortInvalidMissions() {
    // Works on the copy from GetMissions, so a mission that deregisters itself while aborting
    // doesn't disturb the loop.
    for (const Ref<Mission>& mission : GetMissions()) {
        if (mission) mission->AbortIfInvalid();
    }
}

void EngineKVO::DestroyInvalidJobsAtUnit(Unit& unit) {
    // Copied because destroying a job may take it off this unit's list, and removing the last one
    // erases the list itself. The copy also keeps its own references to the jobs while they are
    // being destroyed.
    for (const Ref<MissionSpec>& job : std::vector(GetJobsAtUnit(unit))) {
        if (job && !job->IsValid()) job->SafeDestroy();
    }
}

void EngineKVO::DestroyJobsAtUnit(Unit& unit) {
    // Copied for the same reason as in DestroyInvalidJobsAtUnit, but here valid jobs go too.
    for (const Ref<MissionSpec>& job : std::vector(GetJobsAtUnit(unit))) {
        if (job) job->SafeDestroy();
    }
}

void EngineKVO::RecalculateAllNetWorths() {
    for (const Ref<Faction>& faction : factions) faction->UpdateNetWorth();
}

void EngineKVO::AllFactionsDiscoverOwnUnits() {
    for (const Ref<Faction>& faction : factions) {
        // A faction may have no intel yet, in which case it is passed over.
        if (faction->Intel) FactionExtensions::DiscoverOwnUnits(*faction);
    }
}

void EngineKVO::InvalidateAllTraderTargets() {
    for (const Ref<Faction>& faction : factions) faction->InvalidateTraderTargets();
}

// Switches the spawner's whole scene object, so anything else attached to that object is switched
// with it.
void EngineKVO::SetFactionSpawningEnabled(bool enabled) { factionSpawner->GetObject().SetActive(enabled); }

void EngineKVO::ExcludeUnitFromNpcTraderTargets(const Unit& unit) {
    constexpr float ExclusionSeconds = 240;
    // Overwrites an earlier end time, so a repeated call restarts the wait and doesn't add to it.
    // A call at 100 seconds excludes the unit until 340, and another at 200 moves that to 440.
    state->npcTraderExclusionEndTimes[unit.GetUniqueId()] = Time::Now() + ExclusionSeconds;
}

bool EngineKVO::IsUnitExcludedFromNpcTraderTargets(const Unit& unit) const {
    const auto found = state->npcTraderExclusionEndTimes.find(unit.GetUniqueId());
    // The end time itself no longer counts: with an end at 340, the unit is excluded at 339 and
    // available at 340. An entry that has run out gives the same answer as none.
    return found != state->npcTraderExclusionEndTimes.end() && Time::Now() < found->second;
}

void EngineKVO::ValidateWorldState() {
    UnitOutOfBoundsValidator::ValidateAll();
    NpcPilotsFarFromFleetValidator::Validate();
    DockedShipConsistencyValidator::Validate();
    OverloadedCargoBaysValidator::Validate();
}
