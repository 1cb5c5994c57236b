/*
 * Alternates between a timed walk over stations and a search for where new passengers want to go.
 * A turn of the walk looks at one station at most: it may start a search there, and it clears out
 * groups that are invalid or tired of waiting. A started search takes over the update and the walk
 * stands still until it ends or is dropped; a group is created only if the destination found still
 * qualifies. currentCheckUnit ties the two together, as the station that the search works for. The
 * static methods hold the rules that creation and the search share.
 */
#include "Engine/Passengers/PassengerManager.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Rules/PassengerGroupSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Random.h"

namespace {

// Random::Range leaves out its upper bound, hence the plus one below: a group that is not a lone
// traveller has two to nine people.
constexpr int LargestPassengerGroup = 9;

// Half of all travellers go alone.
int DrawPassengerCount() { return Random::Range(0, 2) == 1 ? 1 : Random::Range(2, LargestPassengerGroup + 1); }

bool HasRoomForPassengers(const Unit& station) {
    return std::ssize(station.GetComponents()->GetPassengerGroups()) <
           PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(station);
}

}  // namespace

DESCRIBE(PassengerManager) {}

void PassengerManager::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    if (sectors.empty()) return;
    // Placed before the timer, so a running search gets its share of work each frame while the
    // walk waits.
    if (destinationSearch) return UpdateDestinationSearch();
    if (Time::Now() <= nextUpdateTime) return;

    if (!currentCheckSector) {
        // Wraps round after the last sector: with three sectors, index 2 steps to 3 and becomes 0.
        if (++currentCheckSectorIndex >= std::ssize(sectors)) currentCheckSectorIndex = 0;
        currentCheckSector = sectors[currentCheckSectorIndex];
        // One before the first station, because UpdatePassengerGroupsInSector steps the index
        // before it reads.
        currentCheckUnitIndex = -1;
    }
    UpdatePassengerGroupsInSector();
    nextUpdateTime = Time::Now() + GameSettings::Current().performanceSettings->PassengerManagerTimeBetweenReplenish;
}

void PassengerManager::UpdateDestinationSearch() {
    // The search spans several frames, in which the station itself may have been lost.
    if (!currentCheckUnit || !currentCheckUnit->IsValidAndNotDestroyed()) return CancelDestinationSearch();
    if (!destinationSearch->HasFinished()) return destinationSearch->Process();

    // Taken out first, because cancelling destroys the search that holds it.
    const Ref<Unit> destination = destinationSearch->GetBestDestinationUnit();
    CancelDestinationSearch();
    // The destination was scored in an earlier frame and may have been lost, closed or turned
    // hostile since, so both rules are applied again. The first one also rejects null, which a
    // search without candidates returns, and so must stay ahead of the dereference.
    if (!CanUnitBeDestination(*currentCheckUnit, destination) ||
        !CanUnitBeDestinationForFaction(currentCheckUnit->GetFaction(), *destination))
        return;

    EngineDebugInfo& counters = *EngineKVO::Instance()->DebugInfo;
    counters.PassengerGroups_NumPassengersCreated += CreatePassengerGroup(*currentCheckUnit, *destination, false);
    ++counters.PassengerGroups_NumGroupsCreated;
}

void PassengerManager::UpdatePassengerGroupsInSector() {
    const std::vector<Ref<Unit>>& stations = currentCheckSector->GetUnitsByType(UnitType::Station);
    // With three stations the turns see indexes 0, 1 and 2; the fourth only leaves the sector, and
    // the turn after it picks the next one.
    if (++currentCheckUnitIndex >= std::ssize(stations)) {
        currentCheckSector = {};
        return;
    }
    currentCheckUnit = stations[currentCheckUnitIndex];
    if (ShouldCreatePassengersAtUnit(*currentCheckUnit) && HasRoomForPassengers(*currentCheckUnit)) {
        ++EngineKVO::Instance()->DebugInfo->PassengerGroups_NumDestinationSearchesStarted;
        StartSearchForDestination(*currentCheckUnit);
    }
    // Runs after the room check, so a place freed here counts from the next visit on.
    RemoveInvalidOrExpiredPassengerGroupsAtUnit(*currentCheckUnit);
}

int PassengerManager::CreatePassengerGroup(Unit& unit, Unit& destination, bool initialSeed) {
    PassengerGroup& group = *PassengerGroup::Create();
    group.Init();
    // Must follow Init, which gives the group its id and registers it.
    group.SetCurrentUnit(unit);
    group.Source = unit;
    group.Destination = destination;
    // Seeded groups get a random part of the full patience, as if they had been waiting a while:
    // with 600 seconds and a draw of 0.25 the group leaves after 150.
    const float patience = GameSettings::Current().PassengersGroupExpireTime * (initialSeed ? Random::Value() : 1);
    group.ExpiryTime = EngineKVO::Instance()->ScenarioElapsedTime + patience;
    group.PassengerCount = DrawPassengerCount();
    // Prices the trip from Source, Destination and PassengerCount, so all three must be set by
    // now.
    group.CacheRevenue();
    return group.PassengerCount;
}

bool PassengerManager::ShouldCreatePassengersAtUnit(const Unit& unit) {
    if (!UnitExtensions::IsStation(unit) || !unit.IsDockable()) return false;
    const Ref<FactionTypeInfo> ownerType = unit.GetFaction()->GetFactionTypeInfo();
    return ownerType && ownerType->GeneratePassengerGroups &&
           ShouldCreatePassengersAtStationPurpose(unit.GetUnitClass()->stationPurpose);
}

bool PassengerManager::ShouldCreatePassengersAtStationPurpose(StationPurpose purpose) {
    using enum StationPurpose;
    // A station whose purpose is not listed here creates no passengers, though it can still be a
    // destination.
    constexpr std::array Inhabited{Refinery, TradeStation, Factory,       Shipyard, Equipment,
                                   Repair,   Bar,          SectorControl, Outpost,  Scrapyard};
    return std::ranges::count(Inhabited, purpose) > 0;
}

bool PassengerManager::CanUnitBeDestination(const Unit& currentUnit, Ref<Unit> destination) {
    return destination && destination != currentUnit && destination->IsDockable();
}

bool PassengerManager::CanUnitBeDestinationForFaction(Ref<Faction> faction, Unit& destinationUnit) {
    const Ref<Faction> host = destinationUnit.GetFaction();
    if (!faction || !host || !host->GetFactionTypeInfo() || !host->GetFactionTypeInfo()->ReceivePassengerGroups)
        return false;
    // The host must be known to the travellers' faction or owned by it, and hostility in either
    // direction rules it out.
    return faction->Intel->IsUnitDiscoveredOrOwned(destinationUnit) &&
           !destinationUnit.IsHostileToOrAlwaysHostileToTwoWay(faction);
}

// Completes a separate local search within this call, leaving the manager's own search and walk
// alone. The result is null if no candidate qualifies.
Ref<Unit> PassengerManager::GetInstantDestination(Unit& currentUnit) {
    PassengerManagerDestinationSearch search;
    InitDestinationSearch(currentUnit, search);
    search.ProcessUntilCompletion();
    return search.GetBestDestinationUnit();
}

void PassengerManager::InitDestinationSearch(Unit& currentUnit, PassengerManagerDestinationSearch& search) {
    const PassengerGroupSettings& settings = *GameSettings::Current().passengerGroupSettings;
    // The range is drawn anew for each search, so trips vary in length. It has to be set before
    // Initialise, which collects the candidates within it.
    search.MaxJumpDistance = CeilToInt(Maths::RandomFloatWithPower(
        0, static_cast<float>(settings.MaxDestinationJumpDistance), settings.MaxDistancePower));
    search.Initialise(currentUnit);
}

void PassengerManager::StartSearchForDestination(Unit& currentUnit) {
    currentCheckUnit = currentUnit;
    InitDestinationSearch(currentUnit, destinationSearch.emplace());
}

void PassengerManager::PickupPassengers(PassengerGroup& passengerGroup, Unit& taxiUnit) {
    // Held before the move, since afterwards GetCurrentUnit returns the taxi.
    const Unit& station = *passengerGroup.GetCurrentUnit();
    passengerGroup.SetCurrentUnit(taxiUnit);

    const Ref<Faction> guide = station.GetFaction();
    const Ref<Faction> taxiFaction = taxiUnit.GetFaction();
    // The passengers are already aboard here; without these the pickup stands and only the
    // directions are skipped.
    if (!taxiFaction || !guide || !guide->Intel || !passengerGroup.Destination) return;
    guide->Intel->TrySharePathWithFaction(station.GetSector(), passengerGroup.Destination->GetSector(), *taxiFaction);
    // Routes are cached, so old answers must go before the shared path can show up in new ones.
    taxiFaction->Intel->ClearCachedUniversePaths();
}

void PassengerManager::RemoveInvalidOrExpiredPassengerGroupsAtUnit(Unit& unit) {
    if (!unit.GetComponents()) return;
    // Walks a copy, because SafeDestroy takes the group off the unit's own list.
    for (const Ref<PassengerGroup>& group : std::vector(unit.GetComponents()->GetPassengerGroups())) {
        // Patience only matters at the source station: a valid group in transit stays, however
        // late it is.
        if (group->IsValid() && !(group->IsWaitingForPickup() && group->IsWaitTimeExpired())) continue;
        group->SafeDestroy();
        ++EngineKVO::Instance()->DebugInfo->PassengerGroups_NumGroupsExpired;
    }
}

void PassengerManager::InvalidateAllWaitingPassengerGroups() {
    for (const Ref<PassengerGroup>& group : EngineKVO::Instance()->GetPassengerGroups())
        if (group->IsWaitingForPickup()) group->SafeDestroy();
}

int PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(const Unit& unit) {
    // Rounded up, so a small station still gets a place: a multiplier of 0.25 with a preferred
    // count of 3 gives 0.75, hence 1.
    return CeilToInt(unit.GetUnitClass()->PassengerGroupCountMultiplier *
                     static_cast<float>(GameSettings::Current().PassengersPreferredGroupCount));
}
