/*
 * Limits close scans to living ships, stations and asteroids, with the same rule for the player as
 * for the general case.
 */
#include "Engine/Factions/Intel/TargetScanUtils.h"

#include "Common/Units/UnitType.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

bool TargetScanUtils::CanScan(Ref<Unit> unit) {
    return IsAlive(unit) && (UnitExtensions::IsStationOrShip(*unit) || unit->GetUnitType() == UnitType::Asteroid);
}

bool TargetScanUtils::CanPlayerScan(Ref<Unit> unit) { return CanScan(unit); }
