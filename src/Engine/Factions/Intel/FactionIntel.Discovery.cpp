/*
 * Brings units and sectors into a faction's intel, either by scanning around a point or by
 * discovering whole groups outright. Both scans gather nearby units through FindUnitsWithinScan
 * and pass them to the faction's IntelProcessor, one by queueing and the other at once. The
 * Discover methods take no account of range or hiding and call DiscoverUnit or DiscoverSector for
 * what they enumerate. The remaining queries compare the living, discoverable units of a sector
 * with what this faction or another already knows.
 */
#include "Engine/Factions/Intel/FactionIntel.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"

namespace {

// The scanner's range is added to the general setting: a MaxScanRange of 1000 and a range of 200
// search a radius of 1200. With scanning switched off the list is empty, so both kinds of scan do
// nothing.
std::vector<Ref<Unit>> FindUnitsWithinScan(Sector& sector, Vector3 sectorPosition, float range) {
    const GameSettings& settings = GameSettings::Current();
    if (!settings.debugSettings->ScanningEnabled) return {};
    return FindUnitsNear(sector, sectorPosition, settings.intelSettings->MaxScanRange + range,
                         GameController::Instance()->AIScanMask);
}

// The type is tested once for a whole list, then only living units are copied. The result is a
// separate vector, so callers may erase from it without touching the sector's own lists.
std::vector<Ref<Unit>> GetDiscoverableUnitsIn(const Sector& sector) {
    std::vector<Ref<Unit>> units;
    for (const UnitType type : EnumValues<UnitType>())
        if (Unit::UnitTypeIsDiscoverable(type))
            std::ranges::copy_if(sector.GetUnitsByType(type), std::back_inserter(units), IsAlive);
    return units;
}

}  // namespace

void FactionIntel::PerformScan(Sector& sector, Vector3 sectorPosition, float range, Ref<Unit> scanner) {
    // Position and reach are the same for the whole scan, so they are read once. The scanner is
    // dereferenced here, even when no unit turns up, and must not be null.
    const Vector3 scannerPosition = scanner->GetSectorPosition();
    const float scannerReach = FactionIntelProcessor::ScannerReach(*scanner);
    FactionIntelProcessor& processor = *faction->IntelProcessor;
    // The units found lie apart in memory, and queueing one takes a few tens of nanoseconds, less than a wait on
    // memory. So each is asked for in three steps, each one link further down its chain and reading only what the
    // step before asked for, several detections ahead of the next: the entry of its Ref, then its fields, then its
    // place and its entry in the faction's table. While the faction's queue is full, a detection is processed in its
    // turn here, and its record and the entry of its owner, which that reads first, are asked for with its place.
    // The first few units, which no step reached ahead, go through the steps side by side before the first is queued.
    constexpr size_t EntryAhead = 15, FieldsAhead = 10, PlaceAhead = 5;
    const std::vector<Ref<Unit>> units = FindUnitsWithinScan(sector, sectorPosition, range);
    const auto requestPlace = [&](const Unit& ahead) {
        ahead.RequestDetectionPlace();
        processor.RequestQueueing(ahead.GetUniqueId());
        if (processor.ProcessesAtOnce()) {
            RequestRecord(ahead.GetUniqueId());
            ahead.GetFaction().RequestEntry();
        }
    };
    // These loops cover exactly what the main loop cannot reach ahead to. They ask for the entries
    // of units 0 to 14, the fields of 0 to 9 and the places of 0 to 4; the main loop's first turn
    // goes on with entry 15, fields 10 and place 5. So no step is left out or repeated for a unit,
    // and the constants can be changed as long as their order stays.
    for (size_t i = 0; i < units.size() && i < EntryAhead; ++i) units[i].RequestEntry();
    for (size_t i = 0; i < units.size() && i < FieldsAhead; ++i)
        if (const Unit* ahead = units[i].Get()) ahead->RequestDetectionFields();
    for (size_t i = 0; i < units.size() && i < PlaceAhead; ++i)
        if (const Unit* ahead = units[i].Get()) requestPlace(*ahead);
    for (size_t i = 0; i < units.size(); ++i) {
        // The offset is added to i rather than taken from the size, because the size is unsigned:
        // with 3 units, 3 - 15 would wrap to a huge number, while 0 + 15 < 3 is simply false.
        if (i + EntryAhead < units.size()) units[i + EntryAhead].RequestEntry();
        if (i + FieldsAhead < units.size())
            if (const Unit* ahead = units[i + FieldsAhead].Get()) ahead->RequestDetectionFields();
        if (i + PlaceAhead < units.size())
            if (const Unit* ahead = units[i + PlaceAhead].Get()) requestPlace(*ahead);
        processor.QueueUnitForProcessing(units[i], scanner, scannerPosition, scannerReach);
    }
}

// Processes each unit before returning instead of queueing it. The distance runs from the given
// sectorPosition, not from the scanner as in PerformScan, and leaves out height: a unit offset by
// 3 in x, 50 in y and 4 in z is 5 away.
void FactionIntel::PerformScanImmediate(Sector& sector, Vector3 sectorPosition, float range, Unit& scanner,
                                        bool callOnNewUnitScanned) {
    for (const Ref<Unit> unit : FindUnitsWithinScan(sector, sectorPosition, range)) {
        const float distance = Maths::GetDistanceIgnoreY(unit->GetSectorPosition(), sectorPosition);
        faction->IntelProcessor->ProcessScannedItem(unit, scanner, distance, callOnNewUnitScanned);
    }
}

// A type that cannot be discovered is refused whoever owns it. After that, units of this faction
// or its allies count as detectable even when hidden from scans, and the rest only while not
// hidden.
bool FactionIntel::IsUnitDetectable(Unit& unit) const {
    if (!unit.IsDiscoverableType()) return false;
    return UnitExtensions::IsOwnedByFactionOrAlliedTo(unit, faction) || !FactionIntelProcessor::IsHiddenFromScans(unit);
}

void FactionIntel::DiscoverAllUnitsOfTypeInSector(Sector& sector, UnitType unitType) {
    for (const Ref<Unit> unit : sector.GetUnitsByType(unitType))
        if (IsAlive(unit)) DiscoverUnit(unit);
}

// Works from a fixed list of types, whereas DiscoverUnitsInSector asks UnitTypeIsDiscoverable
// about each type. A new unit type has to be added here by hand.
void FactionIntel::DiscoverEverythingInSector(Sector& sector) {
    for (const UnitType type :
         {UnitType::Ship, UnitType::Station, UnitType::Cargo, UnitType::Asteroid, UnitType::Wormhole})
        DiscoverAllUnitsOfTypeInSector(sector, type);
}

void FactionIntel::DiscoverUnitsInSector(Sector& sector) {
    for (const Ref<Unit> unit : GetDiscoverableUnitsIn(sector)) DiscoverUnit(unit);
}

void FactionIntel::DiscoverStationsInSector(Sector& sector) {
    DiscoverAllUnitsOfTypeInSector(sector, UnitType::Station);
}

void FactionIntel::DiscoverAsteroidsInSector(Sector& sector) {
    DiscoverAllUnitsOfTypeInSector(sector, UnitType::Asteroid);
}

void FactionIntel::DiscoverAllOfFaction(const Faction& owner) {
    for (const Ref<Unit> unit : owner.GetUnits())
        if (IsAlive(unit) && unit->IsDiscoverableType()) DiscoverUnit(unit);
}

// Calls DiscoverSector once for each unit, not once for each sector: ten ships in one sector make
// ten calls with the same sector.
void FactionIntel::DiscoverAllOccupiedScenes() {
    for (const Ref<Unit> unit : faction->GetUnits())
        if (unit) DiscoverSector(unit->GetSector());
}

void FactionIntel::DiscoverAllSectors() {
    for (const Ref<Sector> sector : EngineKVO::Instance()->GetSectors()) DiscoverSector(sector);
}

// With staticOnly the units that can move are passed over; without it, being static plays no part.
void FactionIntel::DiscoverAllUnits(bool staticOnly) {
    EngineKVO::Instance()->EnumerateUnits([&](Unit& unit) {
        if (unit.IsDiscoverableType() && (!staticOnly || unit.IsStatic())) DiscoverUnit(unit);
    });
}

void FactionIntel::DiscoverAllWormholes() {
    EngineKVO::Instance()->EnumerateUnitsOfType(UnitType::Wormhole, [&](Unit& gate) { DiscoverUnit(gate); });
}

void FactionIntel::DiscoverAllNormalWormholes() {
    EngineKVO::Instance()->EnumerateUnitsOfType(UnitType::Wormhole, [&](Unit& gate) {
        if (!gate.GetWormholeComponent()->IsUnstable) DiscoverUnit(gate);
    });
}

// Entering is a step of its own, separate from DiscoverUnit, so the methods that discover
// wormholes do not do this work.
void FactionIntel::EnterAllWormholes(bool includeUnstable) {
    EngineKVO::Instance()->EnumerateUnitsOfType(UnitType::Wormhole, [&](Unit& gate) {
        Wormhole& wormhole = *gate.GetWormholeComponent();
        if (includeUnstable || !wormhole.IsUnstable) EnterWormhole(wormhole);
    });
}

// The wormholes need the third call because DiscoverAllUnits only discovers them as units. Passing
// true takes in the unstable ones as well.
void FactionIntel::DiscoverEverything() {
    DiscoverAllSectors();
    DiscoverAllUnits(false);
    EnterAllWormholes(true);
}

// Units this faction owns count as known, so they are not listed even if they were never
// discovered.
std::vector<Ref<Unit>> FactionIntel::GetUndiscoveredUnitsInScene(Sector& sector) {
    std::vector<Ref<Unit>> units = GetDiscoverableUnitsIn(sector);
    std::erase_if(units, [&](Ref<Unit> unit) { return IsUnitDiscoveredOrOwned(unit); });
    return units;
}

bool FactionIntel::HasUndiscoveredUnitsInScene(Sector& sector) { return !GetUndiscoveredUnitsInScene(sector).empty(); }

// Starts from what the other faction lacks and keeps what this one knows or owns. If a sector
// holds A, B and C, the other knows A and this one knows A and B, the other lacks B and C, and
// only B is added. Results are appended without clearing, so a caller reusing a buffer must empty
// it first.
void FactionIntel::GetDiscoveredUnitsInSceneWhichOtherFactionHasntNonAlloc(Sector& sector, Faction& otherFaction,
                                                                           std::vector<Ref<Unit>>& result) {
    for (const Ref<Unit> unit : otherFaction.Intel->GetUndiscoveredUnitsInScene(sector))
        if (IsUnitDiscoveredOrOwned(unit)) result.push_back(unit);
}

std::vector<Ref<Unit>> FactionIntel::GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(Sector& sector,
                                                                                     Faction& otherFaction) {
    std::vector<Ref<Unit>> units;
    GetDiscoveredUnitsInSceneWhichOtherFactionHasntNonAlloc(sector, otherFaction, units);
    return units;
}

// Builds the full list just to see whether it is empty, so a caller that needs the units too
// should fetch the list once and test that.
bool FactionIntel::HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(Sector& sector, Faction& otherFaction) {
    return !GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(sector, otherFaction).empty();
}
