#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "Common/Units/UnitType.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/UniversePathCache.h"
#include "Platform/Scene/Component.h"
#include "Utils/DeferredIntSet.h"
#include "Utils/FlatIntMap.h"
#include "Utils/SortedIntSet.h"

class Faction;
class Sector;
class Unit;
class Wormhole;
struct SectorNeighbour;
struct UniversePath;
struct WorldNavpoint;

// What one faction knows: the sectors it has found, the gates it can use, the units it has seen and the routes
// between them. A sighting of another faction's ship is trusted for a short while; static things stay known.
class FactionIntel : public Component {
    COMPONENT(FactionIntel, Component)

public:
    struct DiscoveredUnitData {
        double TimeOfDiscovery = 0;  // scenario time; the lowest double when not known
        Ref<Sector> sector;
        Vector3 SectorPosition;
        UnitType unitType = UnitType::None;
        bool IsStatic = false;
        Ref<Unit> unit;
    };
    using MaxAge = std::optional<float>;  // seconds; none: IntelSettings::NonStaticTargetPersistTime
    // What the trim asks of a unit: whether the engine holds it, whose it is, and whether it is static or cargo.
    struct UnitStanding {
        Ref<Faction> Owner;
        bool Exists = false;
        bool StaticOrCargo = false;
    };
    // A unit's standing by its id, from a caller that has it to hand for many factions at once; none, and the trim
    // asks the engine.
    using KnownStanding = std::function<const UnitStanding*(int unitId)>;

    SortedIntSet DiscoveredSectorIds;  // asked at every sighting
    SortedIntSet EnteredWormholeIds;   // asked by every route search, and walked by every save

    void Init(Faction& owner);
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value) { faction = value; }
    void Clear();

    // Recording
    DiscoverUnitResult DiscoverUnit(Ref<Unit> unit, bool setTimeOfDiscovery = true);
    // Asks ahead for the line where a sighting of the unit will look for its record, without waiting for it.
    void RequestRecord(int unitId) const { discoveredUnits.Prefetch(unitId); }
    // Asks for the line where RequestRecord finds the records' block, so that it need not wait for it.
    void RequestRecordTable() const { RequestLine(&latestHostileSighting); }
    bool DiscoverSector(Ref<Sector> sector);  // true when it is new
    void EnterWormhole(Wormhole& wormhole);
    void RemoveWormholeEntry(Wormhole& wormhole);
    void OverrideTimeOfDiscovery(Unit& unit, double timeOfDiscovery);
    void ChangeTimeOfDiscovery(Unit& unit, double delta);
    void RemoveUnit(Ref<Unit> unit);
    void RemoveUnit(int unitId);
    void TrimInvalidDiscoveredUnits();
    // The same; `kept`, when given, receives the ids of the units it keeps, in no particular order.
    void TrimInvalidDiscoveredUnits(const KnownStanding& known, std::vector<int>* kept = nullptr);
    static UnitStanding StandingOf(Ref<Unit> unit);

    // Discovery in bulk
    void DiscoverAllUnitsOfTypeInSector(Sector& sector, UnitType unitType);
    void DiscoverEverythingInSector(Sector& sector);
    void DiscoverUnitsInSector(Sector& sector);
    void DiscoverStationsInSector(Sector& sector);
    void DiscoverAsteroidsInSector(Sector& sector);
    void DiscoverAllOfFaction(const Faction& owner);
    void DiscoverAllOccupiedScenes();
    void DiscoverAllSectors();
    void DiscoverAllUnits(bool staticOnly);
    void DiscoverAllWormholes();
    void DiscoverAllNormalWormholes();
    void EnterAllWormholes(bool includeUnstable);
    void DiscoverEverything();

    // Scanning
    // It takes the scanner by the Ref its caller holds, which the queue keeps: one made from the unit would read a
    // line of it for nothing else.
    void PerformScan(Sector& sector, Vector3 sectorPosition, float range, Ref<Unit> scanner);
    void PerformScanImmediate(Sector& sector, Vector3 sectorPosition, float range, Unit& scanner,
                              bool callOnNewUnitScanned);
    bool IsUnitDetectable(Unit& unit) const;

    // Known units
    std::optional<DiscoveredUnitData> GetDiscoveryData(int unitId, MaxAge maxAge = {});
    std::optional<DiscoveredUnitData> GetDiscoveryData(Ref<Unit> unit, MaxAge maxAge = {});
    bool IsUnitDiscovered(int unitId, MaxAge maxAge = {});
    bool IsUnitDiscovered(Ref<Unit> unit, MaxAge maxAge = {});
    bool IsUnitDiscoveredOrOwned(Ref<Unit> unit, MaxAge maxAge = {});
    bool IsUnitDiscoveredUsingDefaultDiscoveryAge(Ref<Unit> unit);
    std::optional<double> GetScenarioTimeOfDiscovery(const Unit& unit) const;
    std::optional<WorldNavpoint> GetLastKnownPosition(Ref<Unit> unit, float maxAge);
    static bool IsStaticOrTreatAsStatic(const Unit& unit);
    std::vector<int> GetDiscoveredUnitIds() const;
    std::vector<Ref<Unit>> GetAllDiscoveredUnits() const;
    std::vector<Ref<Unit>> GetAllDiscoveredUnitsExcludingOwned() const;
    void GetDiscoveredUnitIdsInSectorNonAlloc(Sector& sector, std::vector<Ref<Unit>>& result,
                                              MaxAge maxAge = {});  // appends
    // The same walk, for a caller that steps through the list a few units at a time and weighs only units of some
    // kinds: one of any other kind, as its record tells, keeps its place as an empty reference, so that the caller
    // steps as often as before without reading a line of a unit only to learn its kind.
    void GetDiscoveredUnitsInSectorOfKindsNonAlloc(Sector& sector, std::vector<Ref<Unit>>& result, MaxAge maxAge,
                                                   UnitType kinds);  // appends

    // Live indexes. They may hold the ids of units that are gone or forgotten.
    const SortedIntSet& GetDiscoveredUnitIdsInSectorIgnoringTimeOfDiscovery(const Sector& sector) const;
    const DeferredIntSet& GetAllDiscoveredUnitIdsOfType(UnitType unitType) const;
    int GetCountOfDiscoveredUnitsByType(UnitType unitType) const;
    const std::set<int>& GetDiscoveredTraderIds() const { return discoveredTraderIds; }

    // What could be sold to, or bought from, another faction
    std::vector<Ref<Unit>> GetUndiscoveredUnitsInScene(Sector& sector);
    bool HasUndiscoveredUnitsInScene(Sector& sector);
    void GetDiscoveredUnitsInSceneWhichOtherFactionHasntNonAlloc(Sector& sector, Faction& otherFaction,
                                                                 std::vector<Ref<Unit>>& result);  // appends
    std::vector<Ref<Unit>> GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(Sector& sector, Faction& otherFaction);
    bool HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(Sector& sector, Faction& otherFaction);

    // Known sectors and gates
    bool IsSectorDiscovered(Ref<Sector> sector) const;
    int GetDiscoveredScenesCount() const { return static_cast<int>(DiscoveredSectorIds.size()); }
    std::vector<Ref<Sector>> GetCopyOfDiscoveredSectors() const;
    bool HasWormholeBeenEntered(Ref<Wormhole> wormhole) const;
    bool HasDiscoveredAnyWormholes() const;
    bool CanTraverseIntoNeighbour(const SectorNeighbour& neighbour, bool considerExcluded) const;
    bool SectorHasRecentHostileShips(Ref<Sector> sector, double maxAgeInSeconds) const;
    bool SectorHasRecentHostileStations(Ref<Sector> sector, double maxAgeInSeconds) const;
    bool SectorHasRecentHostiles(Ref<Sector> sector, double maxAgeInSeconds) const;
    // False only where no faction has sighted hostiles in the sector within the age, so that the question of one
    // faction may be passed over there without reading its intel.
    static bool MaySectorHaveRecentHostiles(const Sector& sector, double maxAgeInSeconds);
    // What SectorHasRecentHostiles of the faction's intel answers, as the sector tells it without reading the intel;
    // none where the sector cannot tell, having forgotten the faction among others that sighted hostiles lately.
    static std::optional<bool> SectorTellsRecentHostilesBy(const Sector& sector, const AnyRef& faction,
                                                           double maxAgeInSeconds);

    // Routes through stable gates that the faction has entered. Answers, "no route" included, are cached.
    std::shared_ptr<const UniversePath> GetUniversePath(Ref<Sector> from, Ref<Sector> to);
    int GetMinSectorJumpCount(Ref<Sector> from, Ref<Sector> to);  // -1: no route
    bool AreSectorsConnected(Ref<Sector> from, Ref<Sector> to);
    bool HasPathFromToSector(Ref<Sector> from, Ref<Sector> to) const;  // asks the cache only
    bool TrySharePathWithFaction(Ref<Sector> from, Ref<Sector> to, Faction& otherFaction);
    void ClearCachedUniversePaths() { cachedUniversePaths.Clear(); }
    void InvalidateCachedPaths() { ClearCachedUniversePaths(); }
    void ClearCachedPathsBetweenSectors(Ref<Sector> from, Ref<Sector> to);
    void ClearCachedPathsBetweenSectorsTwoWay(Ref<Sector> sector1, Ref<Sector> sector2);

private:
    // What a sighting and a walk over a sector's known units read of a record: with its key, half a line, so that two
    // units numbered one after another share a line. The last known position, which a sighting writes but only the
    // place of a unit seen long ago and a copy of the whole record read, lies apart in the table's side block. The
    // time lies on four bytes, which costs an x86 nothing.
#pragma pack(push, 4)
    struct Record {
        double TimeOfDiscovery = 0;
        Ref<Sector> sector;
        Ref<Unit> unit;
        uint16_t kind = 0;  // the unit's UnitType
        bool IsStatic = false;

        UnitType Kind() const { return static_cast<UnitType>(kind); }
    };
#pragma pack(pop)
    static_assert(static_cast<unsigned>(UnitType::Any) <= UINT16_MAX, "a record keeps a kind in 16 bits");

    const CachedUniversePath* GetCachedUniversePath(Ref<Sector> from, Ref<Sector> to);  // none: a sector is missing
    // The oldest sighting of a unit that a look-up trusts: the time now and the largest age, read once for a walk over
    // many records, where nothing changes either.
    struct AgeLimit {
        double Now;
        float MaxAge;
    };
    static AgeLimit AgeLimitOf(MaxAge maxAge);
    // A record whose unit is gone is forgotten as it is found.
    Record* FindRecord(int unitId, MaxAge maxAge);
    Record* FindRecord(int unitId, const AgeLimit& limit);
    Record* FindLiveRecord(int unitId);
    bool IsTrusted(const Record& record, const AgeLimit& limit) const;
    bool RecordHostileSighting(Unit& unit);
    DiscoverUnitResult RefreshRecord(Record& record, bool setTimeOfDiscovery, bool hostile);
    void AddRecord(Ref<Unit> found, bool setTimeOfDiscovery, bool hostile);
    void EnterGatePairIfBothKnown(Wormhole& gate);
    void UpdateHeatmap(Unit& hostileUnit);
    void ForgetInSector(int sectorId, int unitId);

    // The scenario times of a sector's latest sightings of hostile ships and stations, side by side: a turret that
    // asks whether either was seen lately reads one slot, where two tables cost it a line of each.
    struct HostileSightings {
        static constexpr double Never = std::numeric_limits<double>::lowest();
        double Ships = Never;
        double Stations = Never;

        // Whether the time, one of these two, lies less than the age before now; Never is no sighting at any age.
        static bool IsRecent(double time, double maxAge);
    };

    // What a turret's question about hostiles, a sighting and a look-up of a record all read, on one line: in a large
    // universe the line of the sightings, asked dozens of times a frame, is seldom out of the caches, and the turrets'
    // questions no longer wait for a line of their own. The latest of all hostile sightings answers no at once for a
    // faction that has seen none lately, without its table.
    alignas(64) double latestHostileSighting = HostileSightings::Never;
    FlatIntMap<HostileSightings, FlatSlots::PackedRuns> hostileSightings;  // by sector id
    Ref<Faction> faction;
    FlatIntMap<Record, FlatSlots::KeyedRuns, Vector3> discoveredUnits;  // by unit id; looked up by every sighting
    // A set for each kind, by the kind's bit (None first): every new record adds to one, and few are ever read.
    static constexpr size_t KindsIndexed = std::bit_width(static_cast<unsigned>(UnitType::Waypoint)) + 1;
    std::array<DeferredIntSet, KindsIndexed> discoveredUnitsByType;
    // By sector id, in one block each: a search of a sector's known units walks its ids, and a tree of nodes would
    // cost a cache line for each of them in a large universe.
    FlatIntMap<SortedIntSet> discoveredUnitsBySector;
    std::set<int> discoveredTraderIds;
    UniversePathCache cachedUniversePaths;
};
