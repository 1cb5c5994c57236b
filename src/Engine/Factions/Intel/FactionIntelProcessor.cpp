#include "Engine/Factions/Intel/FactionIntelProcessor.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Common/RequestLine.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelScanner.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"

namespace {
constexpr float NotQueued = std::numeric_limits<float>::infinity();
constexpr size_t MaxRememberedUnitIds = 4096;  // beyond this, the ids of units with nothing waiting are forgotten
}  // namespace

FactionIntelProcessor::FactionIntelProcessor(Faction& owner) : faction(owner) {}

// In a large universe the first turns of a frame began with a chain of waits before any request could be made: the
// processor's own line, the first detections in the ring, the faction's line with its intel, the intel's entry and
// its line, and only then the detections' units. The factions' updates come one after another, each taking dozens of
// turns, so the update before this one asks for those lines a step at a time (RequestFirstTurnsAhead), and this one
// finds them come. A turn takes less than a wait on memory, so the steps lie a few turns apart.
void FactionIntelProcessor::Update(const Faction* following) {
    if (GetQueueLength() == 0) return;
    const int perSecond = GameSettings::Current().performanceSettings->FactionIntelMaxScansProcessedPerSecond;
    const int budget = CeilToInt(Time::Delta() * perSecond);
    if (budget > 0 && !AreFirstTurnsAskedFor(static_cast<size_t>(budget)))
        RequestFirstTurns(static_cast<size_t>(budget));
    const FactionIntel* intel = faction ? faction->Intel.Get() : nullptr;
    // A turn may destroy the following faction, which stays in memory until the frame ends: it is looked up again
    // through its reference at each step, and passed over once gone.
    const Ref<Faction> next = following;
    int step = 0;
    const auto requestNext = [&](int untilStep) {
        const Faction* nextFaction = next.Get();
        FactionIntelProcessor* processor = nextFaction ? nextFaction->IntelProcessor.get() : nullptr;
        if (processor && processor != this && budget > 0)
            processor->RequestFirstTurnsAhead(*nextFaction, step, untilStep, static_cast<size_t>(budget));
        step = untilStep;
    };
    if (following) requestNext(1);
    constexpr int TurnsBetweenSteps = 4;
    for (int left = budget, turn = 1; left > 0 && GetQueueLength() > 0; --left, ++turn) {
        RequestAhead(static_cast<size_t>(left), intel);
        ProcessOldest();
        if (following && step < FollowingSteps && turn % TurnsBetweenSteps == 0) requestNext(step + 1);
    }
    // The steps that no turn was left for, in one call: at the usual rate, all but the first.
    if (following && step < FollowingSteps) requestNext(FollowingSteps);
}

// The chain that RequestFirstTurns begins with, and then its own steps, one link a step: the processor's lines, the
// owner's line with its intel and the entry of the faction after it; the first detections and the intel's entry; the
// detections' entries and the intel's line; their records and then RequestFirstTurns' steps from the units' fields on.
void FactionIntelProcessor::RequestFirstTurnsAhead(const Faction& owner, int fromStep, int untilStep, size_t budget) {
    // The first step asks for the processor's lines, which the turns are read from: a call that takes it alone reads
    // none of them. Nothing that the steps read changes between them.
    const size_t turns = untilStep > 1 ? std::min({budget, GetQueueLength(), MaxFirstTurns}) : 0;
    std::array<const QueueItem*, MaxFirstTurns> items;
    for (size_t i = 0; i < turns; ++i) items[i] = &ItemOfTurn(static_cast<Turn>(FirstTurnWaiting() + i));
    for (int step = fromStep; step < untilStep; ++step) {
        switch (step) {
            case 0:
                AnyRef::RequestLines(this, sizeof(*this));
                RequestLine(&owner.Intel);
                owner.nextProcessingIntel.RequestEntry();
                break;
            case 1:
                for (size_t i = 0; i < turns; ++i) AnyRef::RequestLines(items[i], sizeof(QueueItem));
                owner.Intel.RequestEntry();
                break;
            case 2:
                for (size_t i = 0; i < turns; ++i) {
                    items[i]->Detected.RequestEntry();
                    items[i]->Scanner.RequestEntry();
                }
                if (const FactionIntel* intel = owner.Intel.Get()) intel->RequestRecordTable();
                break;
            case 3:
                if (const FactionIntel* intel = owner.Intel.Get())
                    for (size_t i = 0; i < turns; ++i)
                        if (IsAskedFor(*items[i])) intel->RequestRecord(items[i]->DetectedId);
                for (size_t i = 0; i < turns; ++i) {
                    if (const Unit* detected = items[i]->Detected.Get()) detected->RequestDetectionFields();
                    if (const Unit* scanner = items[i]->Scanner.Get()) scanner->RequestDetectionFields();
                }
                break;
            case 4:
                for (size_t i = 0; i < turns; ++i) {
                    const Unit* detected = IsAskedFor(*items[i]) ? items[i]->Detected.Get() : nullptr;
                    if (detected) RequestDetectionObjects(*detected);
                    if (const Unit* scanner = items[i]->Scanner.Get()) scanner->GetComponents().RequestEntry();
                }
                break;
            case 5:
                for (size_t i = 0; i < turns; ++i)
                    RequestDetectionLines(IsAskedFor(*items[i]) ? items[i]->Detected.Get() : nullptr,
                                          items[i]->Scanner.Get());
                firstTurnsAsked = {turnsTaken, Time::Frame(), static_cast<uint32_t>(turns)};
                break;
            default: break;
        }
    }
}

// The budget is the same for every faction in a frame, and the first turns waiting change only as turns are taken.
// So where the update before this one went through all the steps for the turns that this one begins with, the lines
// RequestFirstTurns would ask for have been asked for already, most often just before, and are not asked for again.
bool FactionIntelProcessor::AreFirstTurnsAskedFor(size_t budget) const {
    return firstTurnsAsked.Frame == Time::Frame() && firstTurnsAsked.FirstTurn == turnsTaken &&
           firstTurnsAsked.Turns >= std::min({budget, GetQueueLength(), MaxFirstTurns});
}

// At the usual rate a faction takes two detections a frame, too few for the requests a few turns ahead, and in a large
// universe each of them would wait on memory four or five times over, one read after the other: its units' entries,
// the units, the entries of the detected unit's faction, sector and class and of the scanner's holder, and those
// objects. So the first few turns of the frame go through those steps side by side before any is processed, each step
// asking for what the next one reads, and the frame waits once a step for all of them together. (Asked for a frame
// ahead instead, the lines were gone again by their turn.)
void FactionIntelProcessor::RequestFirstTurns(size_t budget) const {
    const size_t turns = std::min({budget, GetQueueLength(), MaxFirstTurns});
    std::array<const QueueItem*, MaxFirstTurns> items;
    for (size_t i = 0; i < turns; ++i) items[i] = &ItemOfTurn(static_cast<Turn>(FirstTurnWaiting() + i));
    const auto eachTurn = [&](const auto& request) {
        for (size_t i = 0; i < turns; ++i) request(items[i]->Detected.Get(), items[i]->Scanner.Get());
    };
    const FactionIntel* intel = faction ? faction->Intel.Get() : nullptr;
    for (size_t i = 0; i < turns; ++i) {
        items[i]->Detected.RequestEntry();
        items[i]->Scanner.RequestEntry();
        if (intel && IsAskedFor(*items[i])) intel->RequestRecord(items[i]->DetectedId);
    }
    eachTurn([](const Unit* detected, const Unit* scanner) {
        if (detected) detected->RequestDetectionFields();
        if (scanner) scanner->RequestDetectionFields();
    });
    // What the turn reads of the detected unit past its fields, for a detection worth asking for in full.
    const auto fully = [&](size_t i) { return IsAskedFor(*items[i]) ? items[i]->Detected.Get() : nullptr; };
    for (size_t i = 0; i < turns; ++i) {
        if (const Unit* detected = fully(i)) RequestDetectionObjects(*detected);
        if (const Unit* scanner = items[i]->Scanner.Get()) scanner->GetComponents().RequestEntry();
    }
    for (size_t i = 0; i < turns; ++i) RequestDetectionLines(fully(i), items[i]->Scanner.Get());
}

void FactionIntelProcessor::RequestDetectionObjects(const Unit& detected) {
    detected.RequestDetectionPlace();
    detected.GetFaction().RequestEntry();
    detected.GetSectorRef().RequestEntry();
    detected.GetUnitClass().RequestEntry();
}

void FactionIntelProcessor::RequestDetectionLines(const Unit* detected, const Unit* scanner) {
    if (detected) {
        if (const Faction* theirs = detected->GetFaction().Get()) RequestLine(&theirs->IsIgnoredByAI);
        if (const Sector* sector = detected->GetSectorRef().Get()) RequestLine(&sector->UniqueId);
        if (const UnitClass* unitClass = detected->GetUnitClass().Get()) RequestLine(&unitClass->unitType);
    }
    if (const UnitComponentHolder* holder = scanner ? scanner->GetComponents().Get() : nullptr)
        RequestLine(&holder->ScanRange);
}

// The detected units and their scanners lie apart in memory, and in a large universe they have left the caches by
// the time their turn comes, as have the records of the detected units. Those processed in the next few turns of this
// frame are asked for ahead, their entries and records first, their fields once the entries have come, and the
// detected unit's place, which refreshing its record reads, once its fields have, so that the waits of a run of
// detections overlap. In hypersleep a frame takes dozens of detections, and every one past the first few waited on its
// record, which the unit's id, read from the unit in its turn, had to find first, and then on its place.
void FactionIntelProcessor::RequestAhead(size_t left, const FactionIntel* intel) const {
    constexpr size_t EntriesAhead = 4, FieldsAhead = 2, PlaceAhead = 1;
    const size_t waiting = std::min(left, GetQueueLength());
    if (EntriesAhead < waiting) {
        const QueueItem& item = ItemOfTurn(static_cast<Turn>(FirstTurnWaiting() + EntriesAhead));
        item.Detected.RequestEntry();
        item.Scanner.RequestEntry();
        if (intel && IsAskedFor(item)) intel->RequestRecord(item.DetectedId);
    }
    if (FieldsAhead < waiting) {
        const QueueItem& item = ItemOfTurn(static_cast<Turn>(FirstTurnWaiting() + FieldsAhead));
        if (const Unit* detected = item.Detected.Get()) detected->RequestDetectionFields();
        if (const Unit* scanner = item.Scanner.Get()) scanner->RequestDetectionFields();
    }
    if (PlaceAhead < waiting) {
        const QueueItem& item = ItemOfTurn(static_cast<Turn>(FirstTurnWaiting() + PlaceAhead));
        if (const Unit* detected = IsAskedFor(item) ? item.Detected.Get() : nullptr) detected->RequestDetectionPlace();
    }
}

void FactionIntelProcessor::ProcessAll() {
    while (GetQueueLength() > 0) ProcessOldest();
}

void FactionIntelProcessor::QueueUnitForProcessing(Ref<Unit> detected, Unit& scannerUnit) {
    QueueUnitForProcessing(detected, scannerUnit, scannerUnit.GetSectorPosition(), ScannerReach(scannerUnit));
}

float FactionIntelProcessor::ScannerReach(const Unit& scanner) {
    const UnitComponentHolder* holder = scanner.GetComponents().Get();
    return holder ? holder->ScanRange + scanner.Radius : std::numeric_limits<float>::infinity();
}

// In hypersleep two detections in five are of the faction's own units or of units out of range, which their turn
// learns from the units' fields alone, as it did when they were queued, unless those changed meanwhile: their records
// and places are not asked for ahead, which leaves the memory's hands free for the detections that read them.
void FactionIntelProcessor::QueueUnitForProcessing(Ref<Unit> detected, Ref<Unit> scanner, Vector3 scannerSectorPosition,
                                                   float scannerReach) {
    const Unit& detectedUnit = *detected;
    const float distance = Maths::GetDistanceIgnoreY(detectedUnit.GetSectorPosition(), scannerSectorPosition);
    if (ProcessesAtOnce()) return ProcessScannedItem(detected, scanner, distance, true);
    const bool worthAsking = detectedUnit.GetFaction() != faction &&
                             detectedUnit.GetDetectionRange() + detectedUnit.Radius + scannerReach >= distance;

    if (queuedUnitIdsWithDistance.Size() >= MaxRememberedUnitIds) ForgetUnitsWithNothingWaiting();
    const Turn turn = static_cast<Turn>(FirstTurnWaiting() + GetQueueLength());
    const auto [entry, isNew] =
        queuedUnitIdsWithDistance.TryEmplace(detectedUnit.GetUniqueId(), {distance, TurnsOf(turn, turn)});
    Turn previous = turn;
    if (!isNew) {
        // Once any of the unit's detections has been processed, it counts as not queued, whatever its distance.
        const bool waiting = IsWaiting(*entry);
        if (distance >= (waiting ? entry->Distance : NotQueued)) return;
        const bool othersWaiting = HasWaitingItems(*entry);
        if (othersWaiting) previous = WholeWaitingTurn(LastOf(*entry));
        // Those queued closer while it waited may still wait: the first of them to be processed ends the new wait.
        const Turn until = waiting         ? WholeWaitingTurn(UntilOf(*entry))
                           : othersWaiting ? EarliestWaitingOfUnit(UntilOf(*entry), previous, turn)
                                           : turn;
        *entry = {distance, TurnsOf(until, turn)};
    }
    if (GetQueueLength() * 2 >= scanQueue.size()) GrowRing();
    const size_t place = PlaceOfTurn(turn);
    scanQueue[place] = {detected, scanner, distance, worthAsking ? detectedUnit.GetUniqueId() : NotAsked};
    previousTurns[place] = previous;
    if (previous != turn) nextTurns[PlaceOfTurn(previous)] = turn;
    ++queueLength;
    if (Faction* owner = faction.Get()) owner->OnIntelQueued();
}

bool FactionIntelProcessor::KeepsTurn(Turn turn, Turn queueing) const {
    const Turn back = static_cast<Turn>(queueing - turn);
    return back <= scanQueue.size() && back <= turnsTaken + GetQueueLength() - firstTurnAtGrowth;
}

// The unit's detections from `until` to the latest were all waiting at the latest queueing, each queued after the one
// before it while that waited, and so each keeps the turn of the next; the turns are taken in order, so the first of
// those still waiting is the earliest of all. Where the ring has lost the turns taken since, the walk goes back from
// the latest instead, through the turns still waiting, which it keeps.
FactionIntelProcessor::Turn FactionIntelProcessor::EarliestWaitingOfUnit(Turn until, Turn latest, Turn queueing) const {
    // The turn that ended the wait was taken, and lies less than a queue's length before the first turn waiting.
    Turn taken = static_cast<Turn>(FirstTurnWaiting() - ((FirstTurnWaiting() - until) & UntilMask));
    // Each step goes on to a later turn, one kept before the queueing, so the walk ends within the ring's length.
    while (KeepsTurn(taken, queueing)) {
        const Turn next = NextOfTurn(taken);
        if (static_cast<Turn>(next - taken - 1) >= static_cast<Turn>(queueing - taken - 1)) break;
        if (IsWaitingTurn(next)) return next;
        taken = next;
    }
    Turn earliest = latest;
    for (Turn before = PreviousOfTurn(earliest); before != earliest && IsWaitingTurn(before);
         before = PreviousOfTurn(earliest))
        earliest = before;
    return earliest;
}

// Each waiting detection moves to the place of its turn in a ring twice the size. A faction's ring stops growing at
// the first power of two that holds twice the most that can wait.
void FactionIntelProcessor::GrowRing() {
    constexpr size_t SmallestRing = 16;
    const size_t size = std::max(SmallestRing, scanQueue.size() * 2);
    std::vector<QueueItem> items(size);
    std::vector<Turn> previous(size), next(size);
    const size_t mask = size - 1;
    // The waiting turns run on from the first in pieces that lie together in both rings: at most three.
    Turn turn = FirstTurnWaiting();
    for (size_t left = GetQueueLength(); left > 0;) {
        const size_t from = PlaceOfTurn(turn), to = turn & mask;
        const size_t piece = std::min({left, scanQueue.size() - from, size - to});
        std::copy_n(scanQueue.begin() + static_cast<std::ptrdiff_t>(from), piece,
                    items.begin() + static_cast<std::ptrdiff_t>(to));
        std::copy_n(previousTurns.begin() + static_cast<std::ptrdiff_t>(from), piece,
                    previous.begin() + static_cast<std::ptrdiff_t>(to));
        std::copy_n(nextTurns.begin() + static_cast<std::ptrdiff_t>(from), piece,
                    next.begin() + static_cast<std::ptrdiff_t>(to));
        turn = static_cast<Turn>(turn + piece);
        left -= piece;
    }
    scanQueue = std::move(items);
    previousTurns = std::move(previous);
    nextTurns = std::move(next);
    ringMask = mask;
    firstTurnAtGrowth = turnsTaken;
}

// Entries with nothing waiting behave as no entry at all: forgetting them changes nothing but the table's size.
void FactionIntelProcessor::ForgetUnitsWithNothingWaiting() {
    queuedUnitIdsWithDistance.RemoveIf([&](const Waiting& entry) { return !HasWaitingItems(entry); });
}

void FactionIntelProcessor::ProcessOldest() {
    const QueueItem item = ItemOfTurn(FirstTurnWaiting());
    ++turnsTaken;
    --queueLength;
    // The table is not touched: the turn count going past the item marks its unit as not queued. So that no entry's
    // turn can come round again on the 22 bits its entry keeps, those with nothing waiting are forgotten every 2^21.
    if ((turnsTaken & (TurnsBetweenForgetting - 1)) == 0) ForgetUnitsWithNothingWaiting();
    ProcessScannedItem(item.Detected, item.Scanner, item.Distance, true);
}

// The units and the faction are each followed from their references once: the discovery destroys none of them.
void FactionIntelProcessor::ProcessScannedItem(Ref<Unit> unit, Ref<Unit> scanner, float distance,
                                               bool callOnNewUnitScanned) {
    Unit* const detected = unit.Get();
    Unit* const scanning = scanner.Get();
    if (!detected || !scanning || detected->GetFaction() == faction) return;
    if (detected->GetSectorRef() != scanning->GetSectorRef()) return;
    if (IsTargetOutOfDetectionRange(*scanning, *detected, distance) || IsHiddenFromScans(*detected)) return;

    Faction& owner = *faction;
    const DiscoverUnitResult result = owner.Intel->DiscoverUnit(unit);
    if (result != DiscoverUnitResult::Ignored && callOnNewUnitScanned)
        FactionIntelScanner::OnNewUnitScanned(owner, *scanning, *detected, result);
}

bool FactionIntelProcessor::IsTargetOutOfDetectionRange(const Unit& scanner, const Unit& unit, float distance) {
    return unit.GetDetectionRange() + scanner.GetComponents()->ScanRange + unit.Radius + scanner.Radius < distance;
}

bool FactionIntelProcessor::IsHiddenFromScans(const Unit& unit) {
    if (const Faction* owner = unit.GetFaction().Get(); owner && owner->IsIgnoredByAI) return true;
    const GameplaySettings& settings = *GameSettings::Current().gameplaySettings;
    if (!settings.CanDetectCloakedUnits && unit.IsFullyCloaked()) return true;
    return HasJustLeftWormhole(unit, settings);
}

bool FactionIntelProcessor::HasJustLeftWormhole(const Unit& unit) {
    return HasJustLeftWormhole(unit, *GameSettings::Current().gameplaySettings);
}

bool FactionIntelProcessor::HasJustLeftWormhole(const Unit& unit, const GameplaySettings& settings) {
    return Time::Now() < unit.LastTimeEnteredWormhole + settings.WormholeEntryScanCooldownTime;
}
