#pragma once

#include "Platform/Scene/Component.h"

class Unit;

struct HudScannerUnit {
    Ref<Unit> unit;
    float DistanceFromLocalUnitIgnoringY = 0;
};

// Keeps the list of units around the player.
class HudAutoScanner : public Component {
    COMPONENT(HudAutoScanner, Component)

public:
    const std::vector<HudScannerUnit>& GetScannedUnitCache() const { return scannedUnitCache; }  // by the last scan
    bool IsUnitInScanCache(const Unit& unit) const;
    void ClearTargetCache();

private:
    std::vector<HudScannerUnit> scannedUnitCache;
};
