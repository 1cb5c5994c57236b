#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Removes abandoned ships that nobody has claimed in time, looking at one a frame. The list is saved with the game.
class DitchUnitCleanupModule {
public:
    struct DitchedUnitCleanupItem {
        Ref<Unit> unit;
        double TimeOfExpiry = 0;  // scenario time
    };

    void QueueForCleanup(Unit& unit);
    void Update();
    const std::vector<DitchedUnitCleanupItem>& GetCleanupItems() const { return cleanupItems; }
    void SetCleanupItems(std::vector<DitchedUnitCleanupItem> items) { cleanupItems = std::move(items); }

private:
    std::vector<DitchedUnitCleanupItem> cleanupItems;
    int currentCleanupIndex = 0;
};
