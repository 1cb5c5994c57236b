#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Utils/FlatIntBuckets.h"

class Faction;
class FactionIntel;
class GameplaySettings;
class Unit;

// Turns the detections of a faction's scans into intel at a steady rate, so that many scans at once stall no frame.
class FactionIntelProcessor {
public:
    explicit FactionIntelProcessor(Faction& owner);

    // Takes this frame's turns. `following`, when given, is the faction whose update is expected to process detections
    // next: what its first turns read is asked for a step at a time, as this one's turns go by.
    void Update(const Faction* following = nullptr);
    void QueueUnitForProcessing(Ref<Unit> detected, Unit& scannerUnit);
    // The same, for the many detections of one scan, which share the scanner's position. It takes the scan's Refs to
    // the unit and the scanner, as one made from a unit would read a line of it for nothing else. The reach is the
    // scanner's scan range and radius as they stand, the part of the detection range that it adds (ScannerReach); it
    // only tells which detections are worth asking ahead for in full.
    void QueueUnitForProcessing(Ref<Unit> detected, Ref<Unit> scanner, Vector3 scannerSectorPosition,
                                float scannerReach = std::numeric_limits<float>::infinity());
    static float ScannerReach(const Unit& scanner);
    // Asks for the line of the table that queueing the unit will look in, without waiting for it.
    void RequestQueueing(int detectedUnitId) const { queuedUnitIdsWithDistance.Prefetch(detectedUnitId); }
    void ProcessScannedItem(Ref<Unit> unit, Ref<Unit> scanner, float distance, bool callOnNewUnitScanned);
    void ProcessAll();
    size_t GetQueueLength() const { return queueLength; }
    // Whether a detection queued now is processed at once, the queue being full.
    bool ProcessesAtOnce() const { return GetQueueLength() > MaxQueuedDetections; }
    static bool IsTargetOutOfDetectionRange(const Unit& scanner, const Unit& unit, float distance);

    static bool IsHiddenFromScans(const Unit& unit);  // at any range
    static bool HasJustLeftWormhole(const Unit& unit);
    static bool HasJustLeftWormhole(const Unit& unit, const GameplaySettings& settings);

private:
    // Turns count the detections processed from the queue; an item's turn is the count when its processing starts.
    // Kept to 32 bits, which is enough to tell the few thousand waiting turns from the processed ones.
    using Turn = uint32_t;

    struct QueueItem {
        Ref<Unit> Detected;
        Ref<Unit> Scanner;
        float Distance;
        // The detected unit's, as it was queued: its record is asked for ahead by this, before the unit has come. None
        // (NotAsked) where the detection, as it was queued, was of a unit of the faction's own or out of range: its
        // processing then most likely stops before the record and the unit's place, which are not asked for.
        int DetectedId;
    };
    // A unit's waiting detections, in a table looked up at every queueing and never at processing: the mark that a
    // processing leaves is the turn count going past its `Until`. Eight bytes, so that five entries and their keys
    // fill a line.
    struct Waiting {
        float Distance;  // of its latest queued detection
        // Its detection whose processing ends the wait, the earliest waiting at the latest queueing (`Until`), in the
        // low bits as a turn modulo 2^UntilBits; above them the turn of its latest queued detection counted from that
        // one (`LastAfter`). No entry is kept long enough for its `Until` to come round (see ProcessOldest).
        uint32_t Turns;
    };
    static constexpr int NotAsked = -1;  // a DetectedId; no unit that an engine holds has a negative id
    static bool IsAskedFor(const QueueItem& item) { return item.DetectedId != NotAsked; }
    static constexpr int UntilBits = 22;
    static constexpr Turn UntilMask = (Turn{1} << UntilBits) - 1;
    // Half the span of an entry's turns: an entry kept through a forgetting has a detection waiting, so by the next
    // its turns are less than this and a queue's length old, and none can be taken for a waiting one.
    static constexpr uint64_t TurnsBetweenForgetting = uint64_t{1} << (UntilBits - 1);
    static constexpr size_t MaxQueuedDetections = 1000;  // beyond this, detections are processed at once
    static_assert(sizeof(Waiting) == 8 && MaxQueuedDetections < (size_t{1} << (32 - UntilBits)));

    void ProcessOldest();
    // Asks for what processing the waiting detections will read, a few of them ahead of the oldest, and their records
    // in the faction's intel, where it has one.
    void RequestAhead(size_t left, const FactionIntel* intel) const;
    // The same for the first turns of a frame that takes `budget` of them, which those requests come too late for: at
    // most MaxFirstTurns of them.
    static constexpr size_t MaxFirstTurns = 4;
    void RequestFirstTurns(size_t budget) const;
    // The steps from `fromStep` until `untilStep` of those requests, for a processor whose update comes next, made by
    // the one before it (see Update). Each step reads only what the steps before it asked for; the owner is the
    // processor's faction.
    static constexpr int FollowingSteps = 6;
    void RequestFirstTurnsAhead(const Faction& owner, int fromStep, int untilStep, size_t budget);
    // Whether the processor before this one has asked, in this frame, for all that RequestFirstTurns would ask for.
    bool AreFirstTurnsAskedFor(size_t budget) const;
    // The steps of a detection's requests after its units' fields: the detected unit's place and the entries of its
    // faction, sector and class, and the scanner's holder's entry; then the lines of those.
    static void RequestDetectionObjects(const Unit& detected);
    static void RequestDetectionLines(const Unit* detected, const Unit* scanner);
    Turn FirstTurnWaiting() const { return static_cast<Turn>(turnsTaken); }
    bool IsWaitingTurn(Turn turn) const { return static_cast<Turn>(turn - FirstTurnWaiting()) < GetQueueLength(); }
    // Where a waiting turn's detection lies in the ring. The ring's size divides 2^32, so a turn kept to 32 bits
    // finds the same place as the whole count.
    size_t PlaceOfTurn(Turn turn) const { return turn & ringMask; }
    const QueueItem& ItemOfTurn(Turn turn) const { return scanQueue[PlaceOfTurn(turn)]; }
    Turn PreviousOfTurn(Turn turn) const { return previousTurns[PlaceOfTurn(turn)]; }
    Turn NextOfTurn(Turn turn) const { return nextTurns[PlaceOfTurn(turn)]; }
    // Whether the ring still holds what was kept beside a turn taken or waiting, as a detection is about to be queued
    // at `queueing`: it is lost once a later turn has taken its place, or once the ring has grown past it, which
    // moved only the waiting turns.
    bool KeepsTurn(Turn turn, Turn queueing) const;
    static Turn UntilOf(const Waiting& entry) { return entry.Turns & UntilMask; }
    static Turn LastOf(const Waiting& entry) { return (entry.Turns + (entry.Turns >> UntilBits)) & UntilMask; }
    static uint32_t TurnsOf(Turn until, Turn latest) {
        return (until & UntilMask) | static_cast<Turn>(latest - until) << UntilBits;
    }
    // The same as IsWaitingTurn, for a turn kept modulo 2^UntilBits; and the whole turn of one that is waiting.
    bool IsWaitingShortTurn(Turn turn) const { return ((turn - FirstTurnWaiting()) & UntilMask) < GetQueueLength(); }
    Turn WholeWaitingTurn(Turn turn) const { return FirstTurnWaiting() + ((turn - FirstTurnWaiting()) & UntilMask); }
    bool IsWaiting(const Waiting& entry) const { return IsWaitingShortTurn(UntilOf(entry)); }
    bool HasWaitingItems(const Waiting& entry) const { return IsWaitingShortTurn(LastOf(entry)); }
    // The first waiting of a unit's detections, as one is about to be queued at `queueing`, when the latest of them
    // waits and the earliest that waited at the latest queueing, `until`, has been taken.
    Turn EarliestWaitingOfUnit(Turn until, Turn latest, Turn queueing) const;
    void ForgetUnitsWithNothingWaiting();
    void GrowRing();

    Ref<Faction> faction;
    // The waiting detections in a ring, each at the place of its turn, from the first turn waiting on. The ring keeps
    // its memory and grows only when it is half full, so the many scans of a frame allocate none, and taking a
    // detection or queueing one moves no other: a queue in a large universe is cold, and every line it copied was a
    // wait. The other half keeps the turns taken lately, for as long as the latest queued detection of their unit may
    // wait (see EarliestWaitingOfUnit).
    std::vector<QueueItem> scanQueue;
    // Beside each queued detection, the turn of its unit's detection queued before it; its own when it has none. Kept
    // apart from the detections, sixteen to a line, since a walk back through a unit's detections reads only these.
    std::vector<Turn> previousTurns;
    // Beside each queued detection, the turn of its unit's detection queued after it, once there is one that was
    // queued while it waited. The first of a unit's detections still waiting is most often the one after the last of
    // them taken, which lies near the ring's head: a walk forward from there reads a line or two, where a walk back
    // from the latest read one for each detection still waiting, each found from the one before, far apart in a ring
    // gone cold.
    std::vector<Turn> nextTurns;
    uint64_t firstTurnAtGrowth = 0;  // the first turn waiting as the ring last grew
    size_t ringMask = 0;             // the ring's size less one, the size a power of two
    size_t queueLength = 0;
    uint64_t turnsTaken = 0;
    // What the last steps of RequestFirstTurnsAhead reached: the frame, the first turn waiting then and how many
    // turns from it. It tells only what was asked for ahead, and so changes nothing but what is asked again.
    struct FirstTurnsAsked {
        uint64_t FirstTurn = 0;
        int Frame = -1;
        uint32_t Turns = 0;
    } firstTurnsAsked;
    // By id, the units detected lately: those with detections waiting, and others until the table is full. A scan
    // finds the units of one sector, which mostly came into the world together, so runs of ids share a line.
    FlatIntBuckets<Waiting> queuedUnitIdsWithDistance;
};
