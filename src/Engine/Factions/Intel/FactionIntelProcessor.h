#pragma once

#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Utils/FlatIntMap.h"

class Faction;
class Unit;

// Turns the detections of a faction's scans into intel at a steady rate, so that many scans at once stall no frame.
class FactionIntelProcessor {
public:
    explicit FactionIntelProcessor(Faction& owner);

    void Update();
    void QueueUnitForProcessing(Unit& detectedUnit, Unit& scannerUnit);
    // The same, for the many detections of one scan, which share the scanner's position.
    void QueueUnitForProcessing(Unit& detectedUnit, Unit& scannerUnit, Vector3 scannerSectorPosition);
    // Asks for what queueing the unit will read, once its own fields have come, without waiting for it.
    void RequestQueueing(const Unit& detectedUnit) const;
    void ProcessScannedItem(Ref<Unit> unit, Ref<Unit> scanner, float distance, bool callOnNewUnitScanned);
    void ProcessAll();
    size_t GetQueueLength() const { return scanQueue.size() - queueFront; }
    static bool IsTargetOutOfDetectionRange(const Unit& scanner, const Unit& unit, float distance);

    static bool IsHiddenFromScans(const Unit& unit);  // at any range
    static bool HasJustLeftWormhole(const Unit& unit);

private:
    struct QueueItem {
        int DetectedId;  // kept, since the unit may be gone when its turn comes
        Ref<Unit> Detected;
        Ref<Unit> Scanner;
        float Distance;
    };

    void ProcessOldest();
    // Asks for what processing the waiting detections will read, a few of them ahead of the oldest.
    void RequestAhead(size_t left) const;

    Ref<Faction> faction;
    // A queue of detections from queueFront on. The list keeps its memory, so the many scans of a frame allocate none.
    std::vector<QueueItem> scanQueue;
    size_t queueFront = 0;
    // The distance of each waiting unit's closest queued detection; infinite once it has been processed.
    FlatIntMap<float> queuedUnitIdsWithDistance;
};
