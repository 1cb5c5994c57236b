#pragma once

#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

class Faction;
class Fleet;
class NpcPilot;
class Sector;
class Unit;

// A hostile that a group's scan found, with how near it came and how long the sighting holds.
struct AIGroupHostileTarget {
    Ref<Unit> Target;
    float NearestDistanceWhenScanned = 0;
    float StaleTime = 0;
    float BaseScore = 0;
};

// Sifts what a faction knows of a sector for hostile ships and stations, a few units each tick.
class TargetScanner {
public:
    virtual ~TargetScanner() = default;

    const std::vector<AIGroupHostileTarget>& GetHostileTargets() const { return hostileTargets; }
    bool IsScanInProgress() const { return scanProgressIndex < scannedUnits.size(); }
    float GetHostileTargetScanDelay() const;
    static float GetIntelMaxAgeOfNonStaticTarget(Ref<Sector> sector);

    // What the next pass of a scan in progress reads first, asked for a few turns of the owner ahead of its tick, in
    // three steps that each read only what the step before asked for: the line or two of the list that hold the next
    // units, then their entries, then the fields of the first of them. The pass asks for the rest ahead as it goes,
    // from the unit after those on (see ProcessScannedTargets); the first few are left to these steps, since a large
    // universe has long let go of what the last pass asked for by the time the owner comes round again.
    void RequestNextTargets() const;
    void RequestNextTargetEntries() const;
    void RequestNextTargetFields() const;

protected:
    virtual Ref<Faction> GetFaction() const = 0;
    virtual Ref<Sector> GetSector() const = 0;
    virtual void ProcessScannedTarget(Unit& unit) = 0;
    // The kinds of unit that handling one can come to anything for; the scan holds the place of any other with an
    // empty reference and passes it by.
    virtual UnitType GetWeighedKinds() const { return UnitType::Any; }

    bool StartTargetScanPeriodically(bool enabled);  // true when a scan began
    void StartScanForTargets();
    void ProcessScannedTargets(float elapsedTime);
    static float GetStaleTime();

    std::vector<AIGroupHostileTarget> hostileTargets;
    float nextTargetScanTime = 0;

private:
    // How far ahead of its turn a pass asks for a unit's entry and then its fields.
    static constexpr std::size_t EntryAhead = 4, FieldsAhead = 2;

    std::vector<Ref<Unit>> scannedUnits;
    std::size_t scanProgressIndex = 0;
};

// A fleet's scanner. Each finished scan replaces the published list.
class FleetTargetScanner : public TargetScanner {
public:
    FleetTargetScanner() = default;  // scans nothing until the fleet's Init gives it its owner
    explicit FleetTargetScanner(Ref<Fleet> owner) : fleet(owner) {}

    void SetNextTargetScanTime();
    void Update(float elapsedTime);
    void PerformScanImmediate();

private:
    Ref<Faction> GetFaction() const override;
    Ref<Sector> GetSector() const override;
    void ProcessScannedTarget(Unit& unit) override;
    // Only ships and stations: handling a unit of another kind looks at nothing but its kind.
    UnitType GetWeighedKinds() const override { return UnitType::Ship | UnitType::Station; }
    void NotifyHostileShipOrStationFound(Unit& unit, float distance);
    void OnScanFinished();

    Ref<Fleet> fleet;
    std::vector<AIGroupHostileTarget> hostileTargetsStaging;
};

// The scanner of a pilot without a fleet. It merges its finds into a standing list, which it prunes now and then.
class NpcTargetScanner : public TargetScanner {
public:
    explicit NpcTargetScanner(Ref<NpcPilot> owner) : npcPilot(owner) {}

    void Update(float elapsedTime);
    void UpdateTargetScanning(float elapsedTime);
    void RemoveHostileTargets();

private:
    Ref<Faction> GetFaction() const override;
    Ref<Sector> GetSector() const override;
    void ProcessScannedTarget(Unit& unit) override;
    void NotifyHostileShipOrStationFound(Unit& unit, float distance);

    Ref<NpcPilot> npcPilot;
    float nextTargetListUpdate = 0;
};
