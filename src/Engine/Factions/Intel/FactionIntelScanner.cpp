/*
 * Sweeps the space around a faction's ships and stations through its intel, and passes word of a
 * new sighting to the faction's AI or, for the player, to engine-wide events. Init must run first,
 * since the sweep and the member form of OnNewUnitScanned both go through the faction it stores.
 * The static form holds all the routing and needs no scanner.
 */
#include "Engine/Factions/Intel/FactionIntelScanner.h"

#include "Common/Factions/FactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionIntelScanner) {}

namespace {

bool IsReadyToScan(Ref<Unit> unit) {
    // The alive test stands first because the tests after it dereference the unit.
    return IsAlive(unit) && !unit->IsUnderConstructionOrDismantling() && !unit->IsDocked() && unit->GetComponents() &&
           unit->GetComponents()->ScanRange > 0 && !FactionIntelProcessor::HasJustLeftWormhole(*unit);
}

}  // namespace

void FactionIntelScanner::Init(Faction& owner) { faction = owner; }

void FactionIntelScanner::PerformFullScanImmediate() {
    // Without an estimated ship or station the earlier start time stays.
    if (faction->EstimateShipAndStationCount() > 0) LastScanStartTime = Time::Now();
    for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
        // The loop walks a copy, so units gained or lost during a scan cannot upset the iteration.
        for (const Ref<Unit> unit : std::vector(faction->GetUnitsByType(type))) {
            if (!IsReadyToScan(unit)) continue;
            // The ring's radius is added to the reach: a scan range of 1000 and a radius of 50
            // give 1050.
            const float range = unit->GetComponents()->ScanRange + unit->GetUnitClass()->GetShieldRingRadius();
            faction->Intel->PerformScan(*unit->GetSector(), unit->GetSectorPosition(), range, unit);
        }
    }
}

void FactionIntelScanner::OnNewUnitScanned(Unit& scanner, Unit& scanned, DiscoverUnitResult result) {
    OnNewUnitScanned(*faction, scanner, scanned, result);
}

void FactionIntelScanner::OnNewUnitScanned(Faction& faction, Unit& scanner, Unit& scanned, DiscoverUnitResult result) {
    if (faction.IsAIFactionType()) {
        if (!faction.GetFactionAI())
            return Log::Error("Expecting faction AI component: {0} (faction {1})", faction.GetLongNameElseShort(),
                              faction.UniqueId);
        faction.GetFactionAI()->OnNewUnitScanned(scanner, scanned, result);
    } else if (faction.factionType == FactionType::Player) {
        // A sighting that belongs to a faction not hostile to the player raises no event.
        if (scanned.IsHostileTo(faction))
            EngineKVO::Instance()->OnPlayerScannedNewHostile(scanner, scanned, result);
        else if (!scanned.GetFaction())
            EngineKVO::Instance()->OnPlayerScannedNewAbandonedUnit(scanner, scanned, result);
    }
}
