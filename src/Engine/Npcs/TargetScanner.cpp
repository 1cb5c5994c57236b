/*
 * Scans a sector's discovered units for hostile targets, a limited number per call.
 * StartScanForTargets fills scannedUnits from the faction's intel, and ProcessScannedTargets
 * passes the units on to the derived scanner's ProcessScannedTarget, with scanProgressIndex
 * marking the place between calls. FleetTargetScanner collects its finds in a staging list and
 * swaps that in when the scan ends, so its readers see whole scans. NpcTargetScanner merges finds
 * straight into its live list and prunes stale entries from time to time.
 */
#include "Engine/Npcs/TargetScanner.h"

#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Random.h"

float TargetScanner::GetHostileTargetScanDelay() const {
    const PerformanceSettings& settings = *GameSettings::Current().performanceSettings;
    return GetSector() && GetSector()->IsActive() ? settings.NpcTargetScanActiveFrequency
                                                  : settings.NpcTargetScanInactiveFrequency;
}

// A null sector counts as inactive. NpcPilotTargetter applies the same age limit to a fleet's
// specific targets, so a change here affects both.
float TargetScanner::GetIntelMaxAgeOfNonStaticTarget(Ref<Sector> sector) {
    const IntelSettings& settings = *GameSettings::Current().intelSettings;
    return sector && sector->IsActive() ? settings.NonStaticTargetPersistTimeActiveSector
                                        : settings.NonStaticTargetPersistTime;
}

// Gives a moment on the Time::Now clock, not a duration.
float TargetScanner::GetStaleTime() { return Time::Now() + GameSettings::Current().AIGroupStaleTargetRemoveTime; }

// Returns true only if a scan was started. The next scan time moves on even when scanning is
// disabled, so switching it on takes effect at the next due time.
bool TargetScanner::StartTargetScanPeriodically(bool enabled) {
    if (Time::Now() <= nextTargetScanTime) return false;
    nextTargetScanTime = Time::Now() + GetHostileTargetScanDelay();
    if (enabled) StartScanForTargets();
    return enabled;
}

void TargetScanner::StartScanForTargets() {
    // The old list is dropped before the checks below, so a scanner without a faction, intel or
    // sector is left with nothing to process.
    scanProgressIndex = 0;
    scannedUnits.clear();
    const Ref<Faction> faction = GetFaction();
    if (faction && faction->Intel && GetSector())
        faction->Intel->GetDiscoveredUnitsInSectorOfKindsNonAlloc(
            *GetSector(), scannedUnits, GetIntelMaxAgeOfNonStaticTarget(GetSector()), GetWeighedKinds());
}

void TargetScanner::ProcessScannedTargets(float elapsedTime) {
    int budget = TimeSlicedSearch::GetBudget(
        GameSettings::Current().performanceSettings->NpcTargetScanProcessedUnitsPerSecond, elapsedTime);
    // The units of a sector lie apart in memory. Each is asked for a few units ahead of its turn, its entry first and
    // then, once that has come, its fields, so that the waits of a pass overlap.
    for (; budget > 0 && IsScanInProgress(); --budget) {
        if (scanProgressIndex + EntryAhead < scannedUnits.size())
            scannedUnits[scanProgressIndex + EntryAhead].RequestEntry();
        // This relies on FieldsAhead being smaller than EntryAhead: Get reads the unit's entry,
        // which must have been requested some turns earlier for the wait to be saved.
        if (scanProgressIndex + FieldsAhead < scannedUnits.size())
            if (const Unit* ahead = scannedUnits[scanProgressIndex + FieldsAhead].Get())
                ahead->RequestDetectionFields();
        // A unit whose Ref has become null since the scan began is skipped, but still uses up one
        // step of the budget.
        if (const Ref<Unit> unit = scannedUnits[scanProgressIndex++]) ProcessScannedTarget(*unit);
    }
}

// First of three steps that a caller can run ahead of ProcessScannedTargets: the list's own
// memory, then the units' entries, then their fields. The order matters, as each later step reads
// what the one before asked for. None of them changes the scan's state.
void TargetScanner::RequestNextTargets() const {
    // Also guards the arithmetic below: with an empty list, taking 1 from an unsigned 0 would wrap
    // round.
    if (!IsScanInProgress()) return;
    // As far as the units whose entries the pass itself asks for first.
    const std::size_t last = std::min(scanProgressIndex + 2 * EntryAhead, scannedUnits.size()) - 1;
    // Both ends count: from index 10 to last 19 makes ten Refs.
    AnyRef::RequestLines(&scannedUnits[scanProgressIndex],
                         (last - scanProgressIndex + 1) * sizeof(Ref<Unit>));
}

// Covers the units just ahead, which a pass starting now would reach without asking for them,
// since it requests entries only from EntryAhead places on.
void TargetScanner::RequestNextTargetEntries() const {
    const std::size_t end = std::min(scanProgressIndex + EntryAhead, scannedUnits.size());
    for (std::size_t index = scanProgressIndex; index < end; ++index) scannedUnits[index].RequestEntry();
}

void TargetScanner::RequestNextTargetFields() const {
    const std::size_t end = std::min(scanProgressIndex + FieldsAhead, scannedUnits.size());
    for (std::size_t index = scanProgressIndex; index < end; ++index)
        if (const Unit* unit = scannedUnits[index].Get()) unit->RequestDetectionFields();
}

Ref<Faction> FleetTargetScanner::GetFaction() const { return fleet->GetFaction(); }

Ref<Sector> FleetTargetScanner::GetSector() const { return fleet->GetSector(); }

// Waits a random share of the active scan period, so that fleets set up together do not all scan
// on the same tick.
void FleetTargetScanner::SetNextTargetScanTime() {
    nextTargetScanTime =
        Time::Now() + GameSettings::Current().performanceSettings->NpcTargetScanActiveFrequency * Random::Value();
}

void FleetTargetScanner::Update(float elapsedTime) {
    if (IsScanInProgress())
        ProcessScannedTargets(elapsedTime);
    else if (!StartTargetScanPeriodically(GameSettings::Current().debugSettings->FleetTargettingEnabled))
        return;
    // Reached only if a scan was running or has just been started. The early return above matters:
    // on an idle tick, swapping in the empty staging list would wipe the current targets.
    if (!IsScanInProgress()) OnScanFinished();
}

// Completes a scan within one call. The 0.1 seconds given to each round only sizes its budget, and
// the loop ends only if that budget comes out above 0.
void FleetTargetScanner::PerformScanImmediate() {
    // Drops the finds of a scan cut short by this one, which would otherwise be listed twice.
    hostileTargetsStaging.clear();
    StartScanForTargets();
    while (IsScanInProgress()) ProcessScannedTargets(0.1f);
    OnScanFinished();
}

// The scan lists ships and stations alone (GetWeighedKinds), so the unit's kind needs no second look.
void FleetTargetScanner::ProcessScannedTarget(Unit& unit) {
    const Fleet& owner = *fleet;
    // The list was built when the scan began, perhaps some ticks ago, so the unit may have left
    // the sector since.
    if (unit.GetSector() != owner.GetSector() || !unit.IsTargettableQuick()) return;
    // The stored stance, as the faction's own table holds it: hostile only with an attitude that says so.
    const Ref<Faction> faction = owner.GetFaction();
    if (faction && faction->IsHostileTo(unit.GetFaction()))
        NotifyHostileShipOrStationFound(unit,
                                        Maths::GetDistanceIgnoreY(unit.GetSectorPosition(), owner.GetSectorPosition()));
}

void FleetTargetScanner::NotifyHostileShipOrStationFound(Unit& unit, float distance) {
    const NpcTargetSearchSettings& settings = *GameSettings::Current().npcTargetSearchSettings;
    float baseScore = fleet->GetAdditionalCombatTargetPriority(unit);
    // At most one bonus applies: a unit attacking both this fleet and its faction gets the
    // fleet's.
    if (unit.IsAttackingFleet(*fleet))
        baseScore += settings.AITargetSearchAttackingFleetScore;
    else if (unit.IsAttackingFaction(*GetFaction()))
        baseScore += settings.AITargetSearchAttackingFactionScore;

    // NpcPilotTargetter later adds this base score to its own score for the target.
    hostileTargetsStaging.push_back({unit, distance, GetStaleTime(), baseScore});
    // GetFaction is not null here, as ProcessScannedTarget calls this only after checking it.
    if (const Ref<FactionAIBase> ai = GetFaction()->GetFactionAI())
        ai->NotifyScannedHostileTargetByFleet(*fleet, unit, distance);
}

void FleetTargetScanner::OnScanFinished() {
    // Swapping and then clearing lets both vectors keep their storage for later scans.
    hostileTargets.swap(hostileTargetsStaging);
    hostileTargetsStaging.clear();
}

Ref<Faction> NpcTargetScanner::GetFaction() const { return npcPilot->GetFaction(); }

Ref<Sector> NpcTargetScanner::GetSector() const { return npcPilot->GetSector(); }

void NpcTargetScanner::Update(float elapsedTime) {
    constexpr float TimeBetweenTargetListUpdates = 10;
    UpdateTargetScanning(elapsedTime);
    if (Time::Now() <= nextTargetListUpdate) return;
    nextTargetListUpdate = Time::Now() + TimeBetweenTargetListUpdates;
    // Pruning is this rare, so a stale entry can linger: one that expires just after a pass stays
    // about ten seconds more. Readers should check the target themselves, as NpcPilotTargetter
    // does.
    RemoveHostileTargets();
}

void NpcTargetScanner::UpdateTargetScanning(float elapsedTime) {
    if (IsScanInProgress())
        ProcessScannedTargets(elapsedTime);
    else
        StartTargetScanPeriodically(GameSettings::Current().debugSettings->FleetlessNpcTargettingEnabled);
}

void NpcTargetScanner::ProcessScannedTarget(Unit& unit) {
    const Ref<Faction> faction = GetFaction();
    if (!faction) return Log::Error("Not expecting faction to be null");
    if (unit.GetFaction() == faction || !npcPilot->IsTargetValid(unit)) return;
    // Comes before the hostility check, so that a faction met for the first time is judged with an
    // attitude in place.
    if (unit.GetFaction()) faction->CreateAttitudeIfNone(unit.GetFaction());
    if (UnitExtensions::IsStationOrShip(unit) && faction->IsHostileTo(unit))
        NotifyHostileShipOrStationFound(
            unit, Maths::GetDistanceIgnoreY(unit.GetSectorPosition(), npcPilot->GetSectorPosition()));
}

void NpcTargetScanner::NotifyHostileShipOrStationFound(Unit& unit, float distance) {
    // The list outlives single scans, so a unit found again renews its entry instead of adding a
    // second. The nearest distance is kept: seen at 300 and later at 450, it stays 300.
    const auto known = std::ranges::find(hostileTargets, Ref(unit), &AIGroupHostileTarget::Target);
    if (known == hostileTargets.end())
        hostileTargets.push_back({unit, distance, GetStaleTime()});
    else
        *known = {unit, std::min(distance, known->NearestDistanceWhenScanned), GetStaleTime()};
    if (const Ref<FactionAIBase> ai = GetFaction()->GetFactionAI())
        ai->NotifyScannedHostileTargetByNpc(*npcPilot, unit, distance);
}

// Finding a unit again pushes its StaleTime forward, so the entries that expire are those that
// scans have stopped finding.
void NpcTargetScanner::RemoveHostileTargets() {
    std::erase_if(hostileTargets,
                  [](const AIGroupHostileTarget& entry) { return !entry.Target || entry.StaleTime < Time::Now(); });
}
