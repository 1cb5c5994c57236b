#pragma once

#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

class HudScreen;
class Unit;

// A unit that a scan found, and its distance from the player's ship with height left out.
struct HudScannerUnit {
    Ref<Unit> unit;
    float DistanceFromLocalUnitIgnoringY = 0;
};

// What one scan of the player's surroundings found.
struct TargetScanResult {
    int TractorableCargoCount = 0;  // without a faction, or the player's
    int HostileShipAndStationCount = 0;
    int NonCargoCount = 0;  // neither cargo nor buoys
    UnitType UnitTypeMask = UnitType::None;
    bool GateTargets = false;
    bool StationTargets = false;
    bool ShipTargets = false;
    bool CargoTargets = false;
    bool HostileTargets = false;
    bool OwnedTargets = false;
    bool HostileTargetsInCombat = false;  // an armed hostile is close
    bool HostileTargetsInCombatTargettingPlayerFaction = false;
};

// The candidates that the player can see and select: the units of the player's sector that the player's faction has
// seen lately, and every waypoint there.
namespace HudScanner {

void PopulateSceneUnitCache(std::vector<HudScannerUnit>& unitCache);

}  // namespace HudScanner

// Scans around the player's unit every few real seconds, and tells the HUD's companions what it found.
class HudAutoScanner : public Component {
    COMPONENT(HudAutoScanner, Component)

public:
    float AutoSearchTargetsInterval = 2;  // real seconds
    Ref<HudScreen> hudScreen;
    Event<HudAutoScanner&> ScanComplete;

    const std::vector<HudScannerUnit>& GetScannedUnitCache() const { return scannedUnitCache; }  // by the last scan
    const TargetScanResult& GetLastScanResult() const { return lastScanResult; }
    bool IsUnitInScanCache(const Unit& unit) const;
    void ClearTargetCache() { scannedUnitCache.clear(); }
    void PerformTargetScan(Unit& playerUnit);
    TargetScanResult PerformTargetScan(std::vector<HudScannerUnit>& cache) const;
    void ClearCurrentTargetWhenInvalid();
    float GetNextScanTime() const { return nextAutoSearchTargetsTime; }  // real time
    void SetNextScanTime(float value) { nextAutoSearchTargetsTime = value; }

protected:
    void OnUpdate() override;

private:
    std::vector<HudScannerUnit> scannedUnitCache;
    TargetScanResult lastScanResult;
    float nextAutoSearchTargetsTime = 0;
};
