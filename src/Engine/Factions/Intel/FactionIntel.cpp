/*
 * Records which units a faction has sighted, where and when, and answers later questions by
 * weighing the age of the sighting. DiscoverUnit is the way in: it notes the sector and any
 * hostile sighting, then refreshes the unit's record or adds one with its places in the indexes.
 * Look-ups by FindRecord drop a record whose unit is gone before they judge its age. Trimming and
 * dropping leave ids behind in the indexes, so a walk over an index has to check its ids against
 * the records or the engine. The faction must be set before the first sighting, which dereferences
 * it.
 */
#include "Engine/Factions/Intel/FactionIntel.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/RecentWormholeEntries.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Heatmaps/FactionHeatmap.h"
#include "Engine/Heatmaps/HeatmapSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(FactionIntel) {}

namespace {

// Taken from the time now, this gives an age above any finite float limit, so a record that holds
// it passes IsTrusted only as static or as a unit of the faction or an ally.
constexpr double UnknownDiscoveryTime = std::numeric_limits<double>::lowest();
constexpr double SecondsSightingStaysCurrent = 20;

const IntelSettings& CurrentIntelSettings() { return *GameSettings::Current().intelSettings; }

// The place of a kind in the by-type index: None first, then each kind by its bit; none for a mix of kinds, which no
// unit is.
std::optional<size_t> TypeSlotOf(UnitType type, size_t slots) {
    // For a kind whose only bit is 4, two zeros lie below the bit, so its slot is 3; slot 0 is
    // left to None, which has no bit. A slot past the end of the index gives none, and the unit
    // then has a record but no place by kind.
    const auto bits = static_cast<unsigned>(type);
    if (bits == 0) return 0;
    const size_t slot = static_cast<size_t>(std::countr_zero(bits)) + 1;
    if (!std::has_single_bit(bits) || slot >= slots) return std::nullopt;
    return slot;
}

const SortedIntSet& IdsIndexedUnder(const FlatIntMap<SortedIntSet>& index, int key) {
    // One empty set stands in for any missing key, so that callers get a reference and reading
    // makes no slot in the index.
    static const SortedIntSet none;
    const SortedIntSet* found = index.Find(key);
    return found ? *found : none;
}

}  // namespace

// The asserts stand in a member function because they take offsets of private members and need the
// complete class.
void FactionIntel::Init(Faction& owner) {
    // The hostile sightings, the faction and the start and end of the records' block share the line that begins at
    // the latest sighting.
    static_assert(offsetof(FactionIntel, latestHostileSighting) % 64 == 0);
    static_assert(offsetof(FactionIntel, discoveredUnits) + 2 * sizeof(void*) <=
                  offsetof(FactionIntel, latestHostileSighting) + 64);
    faction = owner;
}

// Sectors and records have to go together: a record that outlived its sector's entry would let
// DiscoverUnit pass over DiscoverSector, and the sector would stay undiscovered while the unit sat
// in it.
void FactionIntel::Clear() {
    discoveredTraderIds.clear();
    DiscoveredSectorIds.clear();
    EnteredWormholeIds.clear();
    cachedUniversePaths.Clear();
    discoveredUnits.Clear();
    for (DeferredIntSet& ids : discoveredUnitsByType) ids.clear();
    discoveredUnitsBySector.Clear();
}

// A unit that no engine holds has no id yet, and so no place among the records. A record's sector was discovered
// when the record was made or moved there, and the sectors are forgotten only with all the records: so a sighting
// of a known unit in its recorded sector passes over the faction's sectors, whose lines a large universe has evicted.
DiscoverUnitResult FactionIntel::DiscoverUnit(Ref<Unit> unit, bool setTimeOfDiscovery) {
    if (!unit || !unit->GetSector() || unit->GetUniqueId() < 0) return DiscoverUnitResult::Ignored;
    Record* found = discoveredUnits.Find(unit->GetUniqueId());
    // A record under this id that holds another unit counts as unknown, and AddRecord writes over
    // it.
    const bool known = found && found->unit == unit;
    if (!known || found->sector != unit->GetSector()) DiscoverSector(unit->GetSector());
    // Noted for known and new units alike, whatever setTimeOfDiscovery says, because the questions
    // about recent hostiles read these times and not the records.
    const bool hostile = RecordHostileSighting(*unit);

    if (known) return RefreshRecord(*found, setTimeOfDiscovery, hostile);
    AddRecord(unit, setTimeOfDiscovery, hostile);
    return DiscoverUnitResult::New;
}

bool FactionIntel::RecordHostileSighting(Unit& unit) {
    if (!UnitExtensions::IsStationOrShip(unit) || !unit.IsHostileToOrAlwaysHostileToTwoWay(faction)) return false;
    // The first hostile in a sector makes a slot with both times at Never, and only the time of
    // the kind seen is set: a lone station leaves the question about ships answered with no.
    HostileSightings& sightings = *hostileSightings.TryEmplace(unit.GetSector()->UniqueId, {}).first;
    (UnitExtensions::IsShip(unit) ? sightings.Ships : sightings.Stations) = ScenarioNow();
    // This time and the sector's own note must keep up with the table, since the questions about
    // recent hostiles stop at either one when it is too old and never reach the table.
    latestHostileSighting = std::max(latestHostileSighting, ScenarioNow());
    unit.GetSector()->NoteHostileSighting(faction, ScenarioNow());
    return true;
}

DiscoverUnitResult FactionIntel::RefreshRecord(Record& record, bool setTimeOfDiscovery, bool hostile) {
    Unit& unit = *record.unit;
    const double now = ScenarioNow();
    // Taken before the time is overwritten, because the heatmap test and the result need the age
    // of the previous sighting. A ship seen at 100 and again at 125 in the same sector has an age
    // of 25, above 20, and gives Updated; seen again at 110 it gives Current.
    const double age = now - record.TimeOfDiscovery;
    // A static record keeps the time it has, as IsTrusted passes it at any age.
    if (setTimeOfDiscovery && !record.IsStatic) record.TimeOfDiscovery = now;

    const bool moved = record.sector != unit.GetSector();
    if (moved) {
        // The id has to leave the old sector's set while the record still names that sector; once
        // the record has moved, the old set could no longer be found from it.
        if (record.sector) ForgetInSector(record.sector->UniqueId, unit.GetUniqueId());
        record.sector = unit.GetSector();
        discoveredUnitsBySector.TryEmplace(record.sector->UniqueId, {}).first->insert(unit.GetUniqueId());
    }
    discoveredUnits.SideOf(record) = unit.GetSectorPosition();

    // A moving hostile whose time is refreshed at each sighting reaches the heatmap again only
    // when it changes sector or was out of sight longer than the stale time.
    if (hostile && faction->Heatmap && (moved || age > GameSettings::Current().heatmapSettings->HostileTargetStaleTime))
        UpdateHeatmap(unit);
    return moved || age > SecondsSightingStaysCurrent ? DiscoverUnitResult::Updated : DiscoverUnitResult::Current;
}

// The record keeps the caller's Ref: one made from the unit would read a line of it that nothing else here reads.
void FactionIntel::AddRecord(Ref<Unit> found, bool setTimeOfDiscovery, bool hostile) {
    Unit& unit = *found;
    const int id = unit.GetUniqueId();
    // The kind and IsStatic are settled here; RefreshRecord later changes only the time, the
    // sector and the position.
    Record& record = discoveredUnits.InsertOrAssign(
        id, {.TimeOfDiscovery = setTimeOfDiscovery ? ScenarioNow() : UnknownDiscoveryTime,
             .sector = unit.GetSector(),
             .unit = found,
             .kind = static_cast<uint16_t>(unit.GetUnitType()),
             .IsStatic = IsStaticOrTreatAsStatic(unit)});
    discoveredUnits.SideOf(record) = unit.GetSectorPosition();
    if (const auto slot = TypeSlotOf(unit.GetUnitType(), KindsIndexed)) discoveredUnitsByType[*slot].insert(id);
    discoveredUnitsBySector.TryEmplace(unit.GetSector()->UniqueId, {}).first->insert(id);

    if (unit.GetFaction() != faction) faction->CreateAttitudeIfNone(unit.GetFaction());
    if (hostile) UpdateHeatmap(unit);
    if (UnitExtensions::IsStationOrShip(unit) && unit.GetCargoTrader()) discoveredTraderIds.insert(id);
    if (unit.MayBeGateOrContainer())
        if (const Ref<Wormhole> gate = unit.GetWormholeComponent()) EnterGatePairIfBothKnown(*gate);
}

void FactionIntel::EnterGatePairIfBothKnown(Wormhole& gate) {
    const Ref<Wormhole> partner = gate.TargetGate;
    // Each gate must name the other as its target, and the partner's record must still be trusted.
    // Whichever gate of a pair is recorded second finds the first, so the order of discovery does
    // not matter.
    if (!partner || partner->TargetGate != gate || !IsUnitDiscovered(partner->GetUnit())) return;
    EnteredWormholeIds.insert({gate.GetUnit()->GetUniqueId(), partner->GetUnit()->GetUniqueId()});
    // A stored answer for these two sectors, "no route" included, would otherwise be served until
    // it aged out.
    ClearCachedPathsBetweenSectorsTwoWay(gate.GetSector(), partner->GetSector());
}

void FactionIntel::UpdateHeatmap(Unit& hostileUnit) {
    if (faction->Heatmap && GameSettings::Current().debugSettings->FactionHeatmapEnabled)
        faction->Heatmap->UpdateHeatmapWithHostileUnit(hostileUnit);
}

bool FactionIntel::DiscoverSector(Ref<Sector> sector) {
    return sector && DiscoveredSectorIds.insert(sector->UniqueId).second;
}

void FactionIntel::EnterWormhole(Wormhole& wormhole) {
    EnteredWormholeIds.insert(wormhole.GetUnit()->GetUniqueId());
    // Done apart from the far gate below, since a wormhole may have no target gate. A null sector
    // passes through this call and the next without effect.
    DiscoverSector(wormhole.GetActualTargetSector());
    ClearCachedPathsBetweenSectorsTwoWay(wormhole.GetSector(), wormhole.GetActualTargetSector());

    if (const Ref<Unit> farGate = wormhole.TargetGate ? wormhole.TargetGate->GetUnit() : nullptr) {
        DiscoverUnit(farGate);
        // A stable wormhole has its far gate marked as well, so that a route search can also lead
        // back; for an unstable one this step marks nothing more than the side entered.
        if (!wormhole.IsUnstable) EnteredWormholeIds.insert(farGate->GetUniqueId());
    }
    DiscoverUnit(wormhole.GetUnit());
}

void FactionIntel::RemoveWormholeEntry(Wormhole& wormhole) {
    // Only this side is forgotten; an entry for the gate at the other end stays.
    EnteredWormholeIds.erase(wormhole.GetUnit()->GetUniqueId());
}

void FactionIntel::OverrideTimeOfDiscovery(Unit& unit, double timeOfDiscovery) {
    // MaxFloat is passed because the old time may already put the record past the default limit,
    // and it must still be found to be changed.
    if (Record* record = FindRecord(unit.GetUniqueId(), MaxFloat)) record->TimeOfDiscovery = timeOfDiscovery;
}

void FactionIntel::ChangeTimeOfDiscovery(Unit& unit, double delta) {
    // A positive delta makes the sighting younger: one 50 seconds old becomes 30 seconds old with
    // a delta of 20.
    if (Record* record = FindRecord(unit.GetUniqueId(), MaxFloat)) record->TimeOfDiscovery += delta;
}

void FactionIntel::ForgetInSector(int sectorId, int unitId) {
    if (SortedIntSet* ids = discoveredUnitsBySector.Find(sectorId)) ids->erase(unitId);
}

void FactionIntel::RemoveUnit(Ref<Unit> unit) {
    if (unit) RemoveUnit(unit->GetUniqueId());
}

void FactionIntel::RemoveUnit(int unitId) {
    const Record* record = discoveredUnits.Find(unitId);
    if (!record) return;

    // The record tells which sector and kind sets hold the id, so those are cleaned first and the
    // record itself is erased last.
    if (record->sector) ForgetInSector(record->sector->UniqueId, unitId);
    if (const auto slot = TypeSlotOf(record->Kind(), KindsIndexed)) discoveredUnitsByType[*slot].erase(unitId);
    discoveredTraderIds.erase(unitId);
    discoveredUnits.Erase(unitId);
}

void FactionIntel::TrimInvalidDiscoveredUnits() { TrimInvalidDiscoveredUnits(nullptr); }

void FactionIntel::TrimInvalidDiscoveredUnits(const KnownStanding& known, std::vector<int>* kept) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const double now = engine.ScenarioElapsedTime;
    const auto disposalAge = CurrentIntelSettings().NonStaticMaxTimeBeforeDisposal;
    // Ids are appended to what the caller already has, at most one for each record, so this room
    // is enough.
    if (kept) kept->reserve(kept->size() + discoveredUnits.Size());
    discoveredUnits.RemoveEntriesIf([&](int id, const Record& record) {
        const UnitStanding* told = known ? known(id) : nullptr;
        const UnitStanding standing = told ? *told : StandingOf(engine.GetUnitByid(id));
        // With a disposal age of 600, another faction's ship last seen 601 seconds ago goes and
        // one seen exactly 600 seconds ago stays. The faction's own units, static ones and cargo
        // go only when they no longer exist.
        const bool remove = !standing.Exists || (standing.Owner != faction && !standing.StaticOrCargo &&
                                                 now - record.TimeOfDiscovery > disposalAge);
        if (kept && !remove) kept->push_back(id);
        return remove;
    });
}

FactionIntel::UnitStanding FactionIntel::StandingOf(Ref<Unit> unit) {
    // The default standing has Exists false, which makes the trim drop the record.
    if (!unit) return {};
    return {unit->GetFaction(), true, IsStaticOrTreatAsStatic(*unit)};
}

FactionIntel::AgeLimit FactionIntel::AgeLimitOf(MaxAge maxAge) {
    return {ScenarioNow(), maxAge ? *maxAge : CurrentIntelSettings().NonStaticTargetPersistTime};
}

FactionIntel::Record* FactionIntel::FindRecord(int unitId, MaxAge maxAge) {
    Record* found = FindLiveRecord(unitId);
    return found && IsTrusted(*found, AgeLimitOf(maxAge)) ? found : nullptr;
}

FactionIntel::Record* FactionIntel::FindRecord(int unitId, const AgeLimit& limit) {
    Record* found = FindLiveRecord(unitId);
    return found && IsTrusted(*found, limit) ? found : nullptr;
}

FactionIntel::Record* FactionIntel::FindLiveRecord(int unitId) {
    Record* found = discoveredUnits.Find(unitId);
    // Only the record goes, not its ids in the indexes. This erase is also why the look-ups built
    // on it cannot be const.
    if (found && !found->unit) {
        discoveredUnits.Erase(unitId);
        return nullptr;
    }
    return found;
}

// The age is checked first, since it needs neither the unit nor its owner's attitudes.
bool FactionIntel::IsTrusted(const Record& record, const AgeLimit& limit) const {
    // The limit itself is too old: with a MaxAge of 30, a sighting 29 seconds old is trusted and
    // one 30 seconds old is not. The last test dereferences the unit, so a record has to come
    // through FindLiveRecord first.
    return record.IsStatic || limit.Now - record.TimeOfDiscovery < limit.MaxAge ||
           UnitExtensions::IsOwnedByFactionOrAlliedTo(*record.unit, faction);
}

std::optional<FactionIntel::DiscoveredUnitData> FactionIntel::GetDiscoveryData(int unitId, MaxAge maxAge) {
    const Record* record = FindRecord(unitId, maxAge);
    if (!record) return std::nullopt;
    // Handed out as a copy, with the position fetched from the side block, so the caller holds no
    // pointer into the table.
    return DiscoveredUnitData{.TimeOfDiscovery = record->TimeOfDiscovery,
                              .sector = record->sector,
                              .SectorPosition = discoveredUnits.SideOf(*record),
                              .unitType = record->Kind(),
                              .IsStatic = record->IsStatic,
                              .unit = record->unit};
}

std::optional<FactionIntel::DiscoveredUnitData> FactionIntel::GetDiscoveryData(Ref<Unit> unit, MaxAge maxAge) {
    return unit ? GetDiscoveryData(unit->GetUniqueId(), maxAge) : std::nullopt;
}

bool FactionIntel::IsUnitDiscovered(int unitId, MaxAge maxAge) { return FindRecord(unitId, maxAge) != nullptr; }

bool FactionIntel::IsUnitDiscovered(Ref<Unit> unit, MaxAge maxAge) {
    return unit && IsUnitDiscovered(unit->GetUniqueId(), maxAge);
}

bool FactionIntel::IsUnitDiscoveredOrOwned(Ref<Unit> unit, MaxAge maxAge) {
    return unit && (unit->GetFaction() == faction || IsUnitDiscovered(unit, maxAge));
}

bool FactionIntel::IsUnitDiscoveredUsingDefaultDiscoveryAge(Ref<Unit> unit) {
    // A unit in the active sector is held to a limit of its own. A null unit falls through to the
    // last line, which answers false.
    if (unit && unit->IsInActiveSector())
        return IsUnitDiscovered(unit, CurrentIntelSettings().NonStaticTargetPersistTimeActiveSector);
    return IsUnitDiscovered(unit);
}

// Weighs no age and drops no record, so it can be const. An unknown time comes back as the lowest
// double; an empty result means that there is no record.
std::optional<double> FactionIntel::GetScenarioTimeOfDiscovery(const Unit& unit) const {
    const Record* found = discoveredUnits.Find(unit.GetUniqueId());
    // Copied out first: the record keeps its time on four bytes, where a reference to it would be misaligned.
    return found ? std::optional<double>(double{found->TimeOfDiscovery}) : std::nullopt;
}

std::optional<WorldNavpoint> FactionIntel::GetLastKnownPosition(Ref<Unit> unit, float maxAge) {
    // Looked up without the caller's maxAge, which is weighed only near the end: static, owned and
    // allied units, and those with a recent wormhole entry, are answered before it counts.
    const auto record = GetDiscoveryData(unit, MaxFloat);
    if (!record) return std::nullopt;
    if (record->IsStatic || UnitExtensions::IsOwnedByFactionOrAlliedTo(*unit, faction))
        return WorldNavpoint::FromUnit(*unit);

    const float age = static_cast<float>(ScenarioNow() - record->TimeOfDiscovery);
    if (const Ref<Wormhole> gate =
            EngineKVO::Instance()->GetRecentWormholeEntries().GetRecentEnteredWormhole(*unit, age)) {
        // The far side is given away only when the faction has entered this wormhole itself;
        // otherwise the answer is the gate where the unit was lost, marked as a gate target.
        if (HasWormholeBeenEntered(gate))
            return WorldNavpoint::FromSectorPosition(gate->GetActualTargetSector(), gate->GetTargetSectorPosition());
        WorldNavpoint navpoint = WorldNavpoint::FromUnit(*gate->GetUnit());
        navpoint.TargetType = WorldNavpointTargetType::Gate;
        return navpoint;
    }

    // With a persist time of 30 and a maxAge of 300, a sighting 20 seconds old gives the unit's
    // present place, one of 100 seconds the recorded place, and one of 400 seconds nothing. The
    // persist time is tested first, so it wins over a smaller maxAge.
    if (age < CurrentIntelSettings().NonStaticTargetPersistTime) return WorldNavpoint::FromUnit(*unit);
    if (age > maxAge) return std::nullopt;
    return WorldNavpoint::FromSectorPosition(record->sector, record->SectorPosition);
}

bool FactionIntel::IsStaticOrTreatAsStatic(const Unit& unit) {
    // Cargo counted as static keeps its first time of discovery, is trusted at any age and is not
    // trimmed for being old.
    return unit.IsStatic() || unit.GetUnitType() == UnitType::Cargo;
}

std::vector<int> FactionIntel::GetDiscoveredUnitIds() const {
    std::vector<int> ids;
    ids.reserve(discoveredUnits.Size());
    discoveredUnits.ForEach([&](int id, const Record&) { ids.push_back(id); });
    // Sorted so that the result does not hang on the order in which the table happens to be
    // walked.
    std::ranges::sort(ids);
    return ids;
}

std::vector<Ref<Unit>> FactionIntel::GetAllDiscoveredUnits() const {
    std::vector<Ref<Unit>> units;
    // No age is weighed here, so old sightings are included; ids that the engine no longer holds
    // are passed over.
    for (const int id : GetDiscoveredUnitIds())
        if (const Ref<Unit> unit = EngineKVO::Instance()->GetUnitByid(id)) units.push_back(unit);
    return units;
}

std::vector<Ref<Unit>> FactionIntel::GetAllDiscoveredUnitsExcludingOwned() const {
    std::vector<Ref<Unit>> units = GetAllDiscoveredUnits();
    std::erase_if(units, [&](Ref<Unit> unit) { return unit->GetFaction() == faction; });
    return units;
}

void FactionIntel::GetDiscoveredUnitIdsInSectorNonAlloc(Sector& sector, std::vector<Ref<Unit>>& result, MaxAge maxAge) {
    GetDiscoveredUnitsInSectorOfKindsNonAlloc(sector, result, maxAge, UnitType::Any);
}

// A record's kind is its unit's: it is taken from the unit with the reference, and a unit's class never changes.
void FactionIntel::GetDiscoveredUnitsInSectorOfKindsNonAlloc(Sector& sector, std::vector<Ref<Unit>>& result,
                                                             MaxAge maxAge, UnitType kinds) {
    // The records of a run of ids lie two to a line, and the runs apart in the table: each is asked for a few ids ahead
    // of its turn, so that their waits overlap.
    constexpr ptrdiff_t RecordsAhead = 6;
    // This is the live set, not a copy. The walk below may erase records through FindRecord, but
    // that leaves the set untouched, so the iterators stay good.
    const SortedIntSet& ids = GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(sector);
    if (ids.empty()) return;
    // The first six are asked for at once, since the loop below asks only for the record six
    // places ahead of its turn.
    for (auto ahead = ids.begin(); ahead != ids.end() && ahead - ids.begin() < RecordsAhead; ++ahead)
        RequestRecord(*ahead);
    const AgeLimit limit = AgeLimitOf(maxAge);
    for (auto at = ids.begin(); at != ids.end(); ++at) {
        // With ten ids, the turns at 0 to 3 ask for those at 6 to 9, and from 4 on nothing is left
        // to ask for; the test also keeps the index inside the set.
        if (ids.end() - at > RecordsAhead) RequestRecord(at[RecordsAhead]);
        // A trimmed record leaves its id behind, and the unit may since have been seen elsewhere.
        const Record* record = FindRecord(*at, limit);
        if (record && record->sector == sector)
            result.push_back(kinds == UnitType::Any || HasAny(record->Kind(), kinds) ? record->unit : Ref<Unit>());
    }
}

const SortedIntSet& FactionIntel::GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(const Sector& sector) const {
    return IdsIndexedUnder(discoveredUnitsBySector, sector.UniqueId);
}

const DeferredIntSet& FactionIntel::GetAllDiscoveredUnitIdsOfType(UnitType unitType) const {
    static const DeferredIntSet none;
    // A mix of kinds gets the shared empty set, not the union of the sets of its kinds.
    const auto slot = TypeSlotOf(unitType, KindsIndexed);
    return slot ? discoveredUnitsByType[*slot] : none;
}

int FactionIntel::GetCountOfDiscoveredUnitsByType(UnitType unitType) const {
    // Ids left behind by trimmed or dropped records are counted too, so this can exceed the number
    // of units still known.
    return static_cast<int>(GetAllDiscoveredUnitIdsOfType(unitType).size());
}

bool FactionIntel::IsSectorDiscovered(Ref<Sector> sector) const {
    return sector && DiscoveredSectorIds.contains(sector->UniqueId);
}

std::vector<Ref<Sector>> FactionIntel::GetCopyOfDiscoveredSectors() const {
    std::vector<Ref<Sector>> sectors;
    for (const int id : DiscoveredSectorIds)
        if (const Ref<Sector> sector = EngineKVO::Instance()->GetSectorById(id)) sectors.push_back(sector);
    return sectors;
}

bool FactionIntel::HasWormholeBeenEntered(Ref<Wormhole> wormhole) const {
    return wormhole && EnteredWormholeIds.contains(wormhole->GetUnit()->GetUniqueId());
}

bool FactionIntel::HasDiscoveredAnyWormholes() const {
    // The index alone proves nothing, as it may hold ids of wormholes that are gone; one that the
    // engine still has alive is enough.
    return std::ranges::any_of(GetAllDiscoveredUnitIdsOfType(UnitType::Wormhole),
                               [](int id) { return IsAlive(EngineKVO::Instance()->GetUnitByid(id)); });
}

bool FactionIntel::CanTraverseIntoNeighbour(const SectorNeighbour& neighbour, bool considerExcluded) const {
    // Exclusions come first and count only when the caller asks for them. After that the
    // connecting gate must have been entered, and the faction's AI, where it has one, can still
    // refuse the sector.
    if (considerExcluded && faction->GetAutopilotExcludedSectors().contains(neighbour.sector->UniqueId)) return false;
    const Ref<FactionAIBase> ai = faction->GetFactionAI();
    return HasWormholeBeenEntered(neighbour.ConnectingGate) && (!ai || ai->CanTraverseIntoSector(*neighbour.sector));
}

// Never is told apart before the age is taken, since the difference from it would round to the largest double, the age
// that callers pass when any age will do.
bool FactionIntel::HostileSightings::IsRecent(double time, double maxAge) {
    // At 1000, a sighting at 950 is recent for a maxAge of 60 but not for one of 50, as the age
    // must be strictly less.
    return time != Never && ScenarioNow() - time < maxAge;
}

// No sector's sighting is more recent than the latest of all, so where that one is too old, so is every other.
bool FactionIntel::SectorHasRecentHostileShips(Ref<Sector> sector, double maxAgeInSeconds) const {
    if (!HostileSightings::IsRecent(latestHostileSighting, maxAgeInSeconds)) return false;
    const HostileSightings* sightings = sector ? hostileSightings.Find(sector->UniqueId) : nullptr;
    return sightings && HostileSightings::IsRecent(sightings->Ships, maxAgeInSeconds);
}

bool FactionIntel::SectorHasRecentHostileStations(Ref<Sector> sector, double maxAgeInSeconds) const {
    if (!HostileSightings::IsRecent(latestHostileSighting, maxAgeInSeconds)) return false;
    // A null sector, or one without a slot, has had no hostile sighting from this faction and
    // answers no.
    const HostileSightings* sightings = sector ? hostileSightings.Find(sector->UniqueId) : nullptr;
    return sightings && HostileSightings::IsRecent(sightings->Stations, maxAgeInSeconds);
}

// The sector's time is the latest of every faction's sightings there, so where it is too old, so is each of theirs.
bool FactionIntel::MaySectorHaveRecentHostiles(const Sector& sector, double maxAgeInSeconds) {
    // IsRecent knows a missing sighting only by the exact value Never, so this assert ties that
    // value to the lowest double.
    static_assert(std::numeric_limits<double>::lowest() == HostileSightings::Never);
    return HostileSightings::IsRecent(sector.GetLatestHostileSighting(), maxAgeInSeconds);
}

// The sector keeps the latest sighting of the factions that made them most lately as their intel has it, and those
// of the others are no later than the latest it forgot.
std::optional<bool> FactionIntel::SectorTellsRecentHostilesBy(const Sector& sector, const AnyRef& faction,
                                                               double maxAgeInSeconds) {
    // A time that the sector still keeps for this faction settles the question either way.
    if (const std::optional<double> latest = sector.GetLatestHostileSightingBy(faction))
        return HostileSightings::IsRecent(*latest, maxAgeInSeconds);
    // For a maxAge of 60, a latest forgotten sighting 100 seconds old rules this faction out as
    // well. One 30 seconds old might be this faction's, so the answer is none and the caller has
    // to ask the intel.
    if (!HostileSightings::IsRecent(sector.GetLatestForgottenHostileSighting(), maxAgeInSeconds)) return false;
    return std::nullopt;
}

bool FactionIntel::SectorHasRecentHostiles(Ref<Sector> sector, double maxAgeInSeconds) const {
    if (!HostileSightings::IsRecent(latestHostileSighting, maxAgeInSeconds)) return false;
    const HostileSightings* sightings = sector ? hostileSightings.Find(sector->UniqueId) : nullptr;
    // Either time is enough, and both lie in the one slot, so a single look-up serves where asking
    // the two questions above would take two.
    return sightings && (HostileSightings::IsRecent(sightings->Stations, maxAgeInSeconds) ||
                         HostileSightings::IsRecent(sightings->Ships, maxAgeInSeconds));
}
