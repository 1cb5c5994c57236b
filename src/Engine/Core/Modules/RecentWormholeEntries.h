#pragma once

#include <unordered_map>

#include "Platform/Scene/Component.h"

class Unit;
class Wormhole;

// Remembers the wormhole that each unit last entered, so that its pursuers can follow.
class RecentWormholeEntries {
public:
    void RegisterWormholeEntry(Unit& unit, Wormhole& wormhole);
    Ref<Wormhole> GetRecentEnteredWormhole(const Unit& unit, float maxAge) const;
    void Trim();

private:
    struct RecentWormholeEntry {
        Ref<Unit> unit;
        Ref<Wormhole> wormhole;
        float time = 0;
    };

    std::unordered_map<int, RecentWormholeEntry> unitEntryTimes;
};
