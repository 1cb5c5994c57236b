/*
 * Keeps the lists and tallies of what a faction owns: units, stations by purpose, fleets that
 * build stations, pilots and its leader. AddUnit and RemoveUnit keep the main list, the lists by
 * type, the credit reserve and the fleet composition in step, so units should enter and leave
 * through them. Claiming and capturing instead work through the unit's own SetFaction, with the
 * side effects of a change of owner around it. Counts named as valid check that units still live,
 * while the estimates go by the lists and may include destroyed ones.
 */
#include "Engine/Factions/Faction.h"

#include <algorithm>
#include <functional>

#include "Engine/Application/GameController.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/FactionFleetComposition.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float CapturedLowHealth = 0.3f;  // a prize weaker than this is patched up
// A share of the class's maximum health, not of what is left.
constexpr float CapturedHealthBoost = 0.2f;

// Lists may hold empty references; these are skipped before the predicate sees them, so a
// predicate can take a plain reference.
template <class Predicate>
int CountExistingUnits(const std::vector<Ref<Unit>>& units, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(units, [&](Ref<Unit> unit) { return unit && predicate(*unit); }));
}

void CountCapture(const Unit& unit) {
    switch (unit.GetUnitType()) {
        case UnitType::Station: ++DebugCounters().NumStationsCaptured; break;
        case UnitType::Ship: ++DebugCounters().NumShipsCaptured; break;
        // Cargo may be captured but has no counter. Any other type is logged as an error, though
        // the capture itself still goes ahead.
        case UnitType::Cargo: break;
        default: Log::Error("Not supported: Capturing unit of type: {0}", unit.GetUnitType());
    }
}

// With a maximum health of 1000, a prize at 250 stands at 0.25 and is raised to 450, while one at
// exactly 300 is left alone. A unit without a destructable part is skipped.
void PatchUpPrize(Unit& unit) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    if (!hull || hull->GetHealthNormalized() >= CapturedLowHealth) return;
    hull->SetCurrentHealth(hull->GetCurrentHealth() + CapturedHealthBoost * unit.GetUnitClass()->maxHealth);
    hull->ClampHealth();
}

}  // namespace

// Hands out the live list, not a copy, so AddUnit and RemoveUnit change it under a caller who is
// still walking it. A type with no entry yields one shared empty list, which spares adding a key
// to the map.
const std::vector<Ref<Unit>>& Faction::GetUnitsByType(UnitType type) const {
    static const std::vector<Ref<Unit>> none;
    const auto found = unitsByType.find(type);
    return found == unitsByType.end() ? none : found->second;
}

FactionFleetComposition& Faction::GetFleetComposition() {
    // Made on first use, whether by a caller or by the first AddUnit or RemoveUnit that gets this
    // far.
    if (!fleetComposition) fleetComposition = std::make_shared<FactionFleetComposition>(*this);
    return *fleetComposition;
}

void Faction::AddUnit(Unit& unit) {
    // Without this guard a second call would add the unit's credit reserve again and list it
    // twice.
    if (CollectionExtensions::Contains(units, Ref(unit))) return;

    SetCreditsReserve(GetCreditsReserve() + unit.GetUnitClass()->AICreditsReserve);
    units.push_back(unit);
    unitsByType[unit.GetUnitType()].push_back(unit);
    if (unit.GetUnitType() == UnitType::Station) unit.SetStationListedIn(this);
    GetFleetComposition().AddUnit(unit);
    // The unit is already listed at this point, so an AddUnit called from within SetFaction would
    // find it and return at once.
    unit.SetFaction(this);
    if (Intel && unit.IsDiscoverableType()) Intel->DiscoverUnit(unit);

    // These statistics are high-water marks: the counts already include the new unit, and
    // RemoveUnit does not lower them.
    if (!Stats) return;
    if (UnitExtensions::IsStation(unit))
        Stats->MostStationsOwned = std::max(Stats->MostStationsOwned, GetCountOfUnitType(UnitType::Station));
    if (UnitExtensions::IsShip(unit))
        Stats->MostShipsOwned = std::max(Stats->MostShipsOwned, GetCountOfUnitType(UnitType::Ship));
}

// Undoes AddUnit step by step and ignores a unit that is not listed, so the reserve is given back
// once. The unit must still report the type it was added with, or its entry in unitsByType is left
// behind.
void Faction::RemoveUnit(Unit& unit) {
    if (!CollectionExtensions::Contains(units, Ref(unit))) return;

    SetCreditsReserve(GetCreditsReserve() - unit.GetUnitClass()->AICreditsReserve);
    std::erase(units, Ref(unit));
    std::erase(unitsByType[unit.GetUnitType()], Ref(unit));
    if (unit.GetStationListedIn() == this) unit.SetStationListedIn({});
    GetFleetComposition().RemoveUnit(unit);
    if (Intel && unit.IsDiscoverableType()) Intel->DiscoverUnit(unit);
    // Cleared only if the unit still names this faction; a new owner may have been set already and
    // must not be wiped out. The station listing above follows the same rule.
    if (unit.GetFaction() == this) unit.SetFaction({});
}

// The peaceful change of owner: no cooldowns, no loss of crew and no repair, unlike CaptureUnit.
// The new faction is set first, so whoever is notified sees the unit with its new owner.
void Faction::ClaimUnit(Unit& unit, Ref<Fleet> claimingFleet, bool silent) {
    if (unit.GetFaction() == this) return;
    unit.SetFaction(this);
    if (Stats) Stats->RecordUnitClaimed(unit);
    engine->NotifyUnitClaimed(unit, *this, claimingFleet, silent);
    if (TurretControllerSpawner::ShouldAutomateTurrets(unit)) TurretControllerSpawner::AutomateTurrets(unit);
}

void Faction::CaptureUnit(Unit& unit, bool silent) {
    // Remembered now because SetFaction overwrites it and the notification needs it. An empty
    // previous owner skips the seizure and the capture counters, but the unit is still patched up.
    const Ref<Faction> previousOwner = unit.GetFaction();
    if (previousOwner == this) return;
    if (previousOwner) {
        // Must come before SetFaction below: TakeUnitFromItsOwner asks whether this faction is
        // hostile to the unit, which is read from the unit's current owner.
        if (UnitExtensions::IsStationOrShip(unit)) TakeUnitFromItsOwner(unit);
        CountCapture(unit);
    }
    PatchUpPrize(unit);
    unit.SetFaction(this);
    engine->NotifyUnitCaptured(unit, previousOwner, silent);
}

void Faction::TakeUnitFromItsOwner(Unit& unit) {
    const GameplaySettings& rules = *GameSettings::Current().gameplaySettings;
    UnitComponentHolder& holder = *unit.GetComponents();
    // The two cooldowns run on different clocks, this one on scenario time and the turret one on
    // Time::Now, so they must not be compared or swapped.
    holder.SetCaptureCooldownTime(ScenarioNow() + rules.TimeBeforeUnitRecapture);
    holder.AutoTurretFireCooldownTime = Time::Now() + rules.CapturedUnitAutoTurretCooldownTime;
    if (holder.GetHangarComponent()) holder.UndockAllDockedUnits();
    if (holder.GetPilotPerson()) holder.SetPilotPerson({});
    // Former crew are killed only if their faction was an enemy; otherwise they are left as they
    // are. The loop walks a copy, since a death may change the crew list.
    if (!IsHostileTo(unit)) return;
    for (const Ref<Person> person : std::vector(holder.GetCrew()))
        if (person) person->TryKill();
}

// Without an AI to object, any capture is agreed to.
bool Faction::RequestCapture(Unit& unit) { return !factionAi || factionAi->RequestCapture(unit); }

void Faction::PowerUpStations() {
    for (const Ref<Unit> station : GetUnitsByType(UnitType::Station))
        if (station && station->GetComponents()) station->GetComponents()->SetComponentsPowered(true);
}

int Faction::GetValidShipCount() const {
    return CountExistingUnits(GetUnitsByType(UnitType::Ship), std::mem_fn(&Unit::IsValidAndNotDestroyed));
}

int Faction::GetValidStationCount() const {
    return CountExistingUnits(GetUnitsByType(UnitType::Station), std::mem_fn(&Unit::IsValidAndNotDestroyed));
}

// Reads the running tally that CountLivingStation keeps instead of scanning the stations, so it is
// only as right as the calls made there.
int Faction::GetValidStationPurposeCount(StationPurpose purpose) const {
    const auto found = std::ranges::find(livingStationsByPurpose, purpose, &std::pair<StationPurpose, int>::first);
    return found == livingStationsByPurpose.end() ? 0 : found->second;
}

// The change is signed. A purpose seen for the first time starts at 0, and a tally that would drop
// below 0 is logged and reset: 1 with a change of -2 ends at 0, not -1.
void Faction::CountLivingStation(StationPurpose purpose, int change) {
    auto found = std::ranges::find(livingStationsByPurpose, purpose, &std::pair<StationPurpose, int>::first);
    if (found == livingStationsByPurpose.end()) found = livingStationsByPurpose.insert(found, {purpose, 0});
    found->second += change;
    if (found->second < 0) {
        Log::Error("{0}: count of living stations of purpose {1} fell below 0", *this, static_cast<int>(purpose));
        found->second = 0;
    }
}

// Counts and tidies in one pass. Fleets that are gone, have changed faction or no longer run a
// build order are dropped from the list; those building for another purpose stay but are not
// counted.
int Faction::GetCountOfFleetsBuildingStationOfPurpose(StationPurpose purpose) {
    int count = 0;
    std::erase_if(possibleStationBuilders, [&](const Ref<Fleet>& fleet) {
        const Ref<BuildStationOrder> order =
            fleet && fleet->GetFaction() == this ? BuildStationOrder::RunningIn(*fleet) : nullptr;
        if (order && order->unitClass && order->unitClass->stationPurpose == purpose) ++count;
        return !order;
    });
    return count;
}

// Only ever adds builders; a fleet that stops building is dropped later, by the count above. That
// count can find only fleets reported here.
void Faction::NoteFleetRunningOrderChanged(Fleet& fleet) {
    if (fleet.GetFaction() != this || !BuildStationOrder::RunningIn(fleet)) return;
    std::erase_if(possibleStationBuilders, [](const Ref<Fleet>& other) { return !other; });  // the player's never count
    if (!CollectionExtensions::Contains(possibleStationBuilders, Ref(fleet))) possibleStationBuilders.push_back(fleet);
}

int Faction::GetValidNonMinorStationCount() const {
    return CountExistingUnits(GetUnitsByType(UnitType::Station), [](const Unit& station) {
        return station.IsValidAndNotDestroyed() && !UnitExtensions::IsMinorStation(station);
    });
}

int Faction::GetValidShipAndStationCount() const { return GetValidShipCount() + GetValidStationCount(); }

bool Faction::AnyValidShipsAndStations() const {
    return std::ranges::any_of(units,
                               [](Ref<Unit> unit) { return IsAlive(unit) && UnitExtensions::IsStationOrShip(*unit); });
}

// The plain length of the list, so destroyed units and empty references still in it are counted.
int Faction::GetCountOfUnitType(UnitType type) const { return static_cast<int>(GetUnitsByType(type).size()); }

int Faction::EstimateShipAndStationCount() const {
    return GetCountOfUnitType(UnitType::Ship) + GetCountOfUnitType(UnitType::Station);
}

int Faction::EstimateCountOfNonMinorShip() const {
    return CountExistingUnits(GetUnitsByType(UnitType::Ship), UnitExtensions::IsNormalShip);
}

int Faction::EstimateCountOfNonMinorStation() const {
    return CountExistingUnits(GetUnitsByType(UnitType::Station), std::not_fn(UnitExtensions::IsMinorStation));
}

int Faction::EstimateNonMinorShipAndStationCount() const {
    return EstimateCountOfNonMinorShip() + EstimateCountOfNonMinorStation();
}

void Faction::AddPilot(Person& person) {
    // A person already listed returns here, without a second SetFaction or WakeUp.
    if (CollectionExtensions::Contains(people, Ref(person))) return;
    people.push_back(person);
    person.SetFaction(this);
    // The player's faction checks its recent damage whatever its attitudes.
    if (engine && engine->GetLocalPerson() == Ref(person)) WakeUp();
}

void Faction::RemovePilot(Person& person) {
    // The person's faction is cleared only if they were listed here and have not joined another
    // faction meanwhile.
    if (std::erase(people, Ref(person)) > 0 && person.GetFaction() == this) person.SetFaction({});
}

// A new leader joins the faction, but is not added to the people list here. The former leader
// keeps their faction, and an empty value simply leaves the post vacant.
void Faction::SetLeaderPerson(Ref<Person> value) {
    if (leaderPerson == value) return;
    LogWrapper::Trace("Faction leader changed from {0} to {1}", leaderPerson, value);
    leaderPerson = value;
    if (leaderPerson) leaderPerson->SetFaction(this);
}

// Returns the pilot of the first suitable ship in search order, not the nearest one. Docked and
// fully cloaked ships are passed over, as are ships without a pilot.
Ref<Person> Faction::GetPilotNearbyToPosition(Sector& sector, Vector3 sectorPosition, float radius) const {
    for (const Ref<Unit> ship : FindUnitsNear(sector, sectorPosition, radius, GameController::Instance()->ShipsMask)) {
        if (ship->GetFaction() != this || ship->IsDocked() || ship->IsFullyCloaked()) continue;
        if (const Ref<Person> pilot = UnitExtensions::GetPilot(*ship)) return pilot;
    }
    return {};
}

void Faction::RemoveRankingSystemCompletely() {
    // The system goes first, then each person's rank, so nobody keeps a rank from a system the
    // faction no longer has.
    pilotRankingSystem = {};
    for (const Ref<Person> person : people)
        if (person) person->ChangeRank({});
}
