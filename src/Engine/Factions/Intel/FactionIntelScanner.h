#pragma once

#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Platform/Scene/Component.h"

class Faction;
class Unit;

// Scans from all of a faction's units at once, and hands each sighting to its AI or to the player's notices.
class FactionIntelScanner : public Component {
    COMPONENT(FactionIntelScanner, Component)

public:
    float LastScanStartTime = 0;

    void Init(Faction& owner);
    void PerformFullScanImmediate();
    void OnNewUnitScanned(Unit& scanner, Unit& scanned, DiscoverUnitResult result);
    // The same answer for the given faction, whose scanner this is. The faction's processor, which holds the faction,
    // asks it so: in a large universe the scanner would be one more object away in memory for each sighting.
    static void OnNewUnitScanned(Faction& faction, Unit& scanner, Unit& scanned, DiscoverUnitResult result);

private:
    Ref<Faction> faction;
};
