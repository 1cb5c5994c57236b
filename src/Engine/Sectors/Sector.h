#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "Common/RequestLine.h"
#include "Common/Units/SectorType.h"
#include "Common/Units/StationPurpose.h"
#include "Common/Units/UnitType.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Platform/Scene/Component.h"

class AsteroidType;
class CustomSectorAppearance;
class EngineKVO;
class Faction;
class PhysicsSpace;
class Unit;
class WorldBase;

// One node of the universe's graph. It knows its gates, its units, who controls it and how safe it is. Its units and
// fleets are children of its object.
class Sector : public Component {
    COMPONENT(Sector, Component)

public:
    static constexpr int DisconnectedJumpDistance = 999;

    // Begins a line, which the hostile sightings below fill.
    alignas(64) int UniqueId = -1;

private:
    // The scenario times of the latest sightings of hostile ships or stations here by the factions that made them most
    // lately, each faction's as its intel keeps it, and the latest of those forgotten to make room: the lowest double
    // where there is none. On the line of the id, which a turret's question whether its faction saw hostiles here
    // lately reads already, so that for most it is answered without the faction's intel, one of a thousand in a large
    // universe, each a read of its entry, its line and its table's line that the caches no longer held.
    struct HostileSighters {
        static constexpr size_t Kept = 4;
        static constexpr double Never = std::numeric_limits<double>::lowest();
        std::array<uint32_t, Kept> factions{};  // by their instance ids; none is 0
        std::array<double, Kept> times{Never, Never, Never, Never};
        double forgotten = Never;

        void Note(uint32_t faction, double time);
    };
    HostileSighters hostileSighters;

public:
    std::string Name = "Scene";
    std::string Description;
    SectorType sectorType = SectorType::Unspecified;
    Vector3 MapPosition;
    float GateDistanceMultiplier = 1;
    float SecurityLevel = 0.5f;  // 0..1
    float UnclampedSecurityLevel = 0.5f;
    Ref<AsteroidType> asteroidType;
    double AsteroidRespawnCooldownTime = 0;  // scenario time

    int RandomSeed = -1;  // of the backdrop; -1 until drawn
    std::string ActiveSceneResourceName;
    std::string ThumbnailImageName;
    Quaternion LightRotation;
    float LightDirectionFudge = 0;
    Colour SkyTintColor{0.5f, 0.5f, 0.5f, 1};
    float SkyExposure = 0.8f;
    Colour AmbientLightColor{0.3f, 0.3f, 0.3f, 1};
    Colour DirectionLightColor{0.8f, 0.8f, 0.8f, 1};

    // Identity and registration
    void Init();
    Ref<EngineKVO> GetEngine() const { return engine; }
    void RequestActiveCheck() const { RequestLine(&engine); }  // what IsActive reads of the sector
    // What the search for the gas cloud at a place reads of the sector first: whether it holds any.
    void RequestGasCloudCheck() const { RequestLine(&unitsByType[GasCloudSlot]); }
    // What a point-defence search reads of the sector first: whether any projectile is there.
    void RequestProjectileCheck() const { RequestLine(&unitsByType[ProjectileSlot]); }
    void SetEngine(Ref<EngineKVO> value);
    bool IsValid() const;
    void AssignRandomSeed();
    static int GetRandomSeed();
    void AutoNameObject();
    std::string ToString() const;
    std::string GetDebugName() const override { return ToString(); }

    // Positions
    PhysicsSpace& GetPhysicsSpace() const;
    Vector3 ToLocalPosition(Vector3 worldPosition) const;
    Vector3 ToWorldPosition(Vector3 sectorPosition) const;
    float GetActualGateDistance() const;
    float GetActualGateDistance(const WorldBase& world) const;
    float GetDistanceFromUniverseCenter() const { return distanceFromUniverseCenter; }
    void SetDistanceFromUniverseCenter(float value) { distanceFromUniverseCenter = value; }
    float GetDistanceFromUniverseCenter01() const { return distanceFromUniverseCenter01; }
    void SetDistanceFromUniverseCenter01(float value) { distanceFromUniverseCenter01 = value; }

    // Neighbours
    const std::vector<SectorNeighbour>& GetNeighbours() const { return neighbors; }
    void AddNeighbor(Sector& targetSector, Wormhole& connectingGate);
    bool RemoveNeighbor(Ref<Sector> neighboringSector, Ref<Wormhole> connectingGate);
    std::optional<SectorNeighbour> GetNeighbour(Ref<Wormhole> wormhole) const;
    Ref<Wormhole> GetConnectingGate(Ref<Sector> neighboringSector, bool includeUnstable = false) const;
    bool IsNeighbourOfIgnoringUnstable(const Sector& sourceSector) const;
    bool IsNeighbourOfIncludingUnstable(const Sector& sourceSector) const;

    // Jumps over stable gates; -1 when there is no way.
    int CalculateSectorJumpDistance(const Sector& target) const;
    int GetJumpDistanceTo(const Sector& target) const;  // cached by the engine
    int GetJumpDistanceToAdjustedForDisconnected(const Sector& target) const;

    // Units. A type is one exact value, never a combination.
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    const std::vector<Ref<Unit>>& GetUnitsByType(UnitType type) const;
    int GetCountOfUnitType(UnitType type) const;
    int GetCountOfStationPurpose(StationPurpose purpose) const;

    // The kinds of unit that can stand in the way of a new station. The revision moves on whenever one of them joins
    // or leaves the sector, moves or docks in it, so that a site found clear stays clear while the revision stands:
    // one that vanishes without a word (destroyed in place) can only make more room.
    static constexpr UnitType BuildBlockerKinds = UnitType::Station | UnitType::Asteroid | UnitType::Wormhole;
    uint64_t GetBuildBlockerRevision() const { return buildBlockerRevision; }
    void NoteBuildBlockerChanged() { ++buildBlockerRevision; }

    // Content
    void RefreshSectorContentType();
    bool DetermineHasAsteroidClusters() const;
    bool DetermineHasPlanets() const;
    bool DetermineHasGasClouds() const;
    bool HasPlanets() const { return hasPlanets; }
    void SetHasPlanets(bool value) { hasPlanets = value; }
    bool HasGasClouds() const { return hasGasClouds; }
    void SetHasGasClouds(bool value) { hasGasClouds = value; }
    bool HasAsteroidClusters() const { return hasAsteroidClusters; }
    void SetHasAsteroidClusters(bool value) { hasAsteroidClusters = value; }
    bool IsDeepSpace() const { return !hasPlanets && !hasAsteroidClusters; }

    // Activity and visibility
    bool IsActive() const;
    void RefreshSectorUnitsActive();
    void UpdateAllUnitsVisibility();
    void UpdateUnitsVisibility(UnitType type);

    // Control and headquarters
    Ref<Faction> GetControllingFaction() const { return controllingFaction; }
    void ChangeControllingFaction(Ref<Faction> faction, bool setTimeOfChange);
    double GetLastTimeChangedControl() const { return lastTimeChangedControl; }
    void SetLastTimeChangedControl(double value) { lastTimeChangedControl = value; }
    const std::vector<Ref<Faction>>& GetFactionsHeadquartered() const { return factionsHeadquarteredInThisSector; }
    void AddHeadquarateredFaction(Faction& faction);
    void RemoveHeadquarateredFaction(Faction& faction);
    bool IsSectorANeighbourOfControllingFaction(Ref<Faction> faction, bool includeUnstable) const;
    bool IsSectorAnUncontrolledBorderSector(bool includeUnstable) const;
    bool IsSectorAControlledBorderSector(Ref<Faction> faction, bool includeUnstable) const;
    Ref<Sector> CalculateNearestControlledSector(int maxJumpDistance, int& jumpDistance) const;
    int GetJumpDistanceToNearestControlledSector() const { return jumpDistanceToNearestControlledSector; }
    void SetJumpDistanceToNearestControlledSector(int value) { jumpDistanceToNearestControlledSector = value; }
    void RefreshJumpDistanceToNearestControlledSector();
    int CalculateJumpDistanceToNearestControlledSector() const;

    // Security
    void RefreshSecurityLevel();
    float CalculateUnclampedSecurityLevel() const;
    float GetSecurityFromUnitsOfType(UnitType type, float multiplier) const;
    static float GetSecurityFromFactionMultiplier(Ref<Faction> faction);
    static float GetUnitSecurityRating(float combatRatingToSecurityLevelMultiplier, const Unit& unit);
    std::string GetSectorSecurityLevelDescription() const;
    float GetFringeSectorRating() const;     // 0 in controlled space, 1 from five jumps out
    float GetAdjustedSecurityLevel() const;  // -1..1
    float GetAdjustedSecurityLevel01() const;

    // Overlaps
    static bool UnitsIntersecting(const Unit& first, const Unit& second, float& distance);
    static void SeparateUnit(Unit& unit, const Unit& staticUnit);
    static void SeparateUnit(Unit& unit, const Unit& staticUnit, float distance);
    void SeparateOverlappingShips();

    // Backdrop
    Quaternion GetBackgroundRotation() const { return backgroundRotation; }
    void SetBackgroundRotation(Quaternion value) { backgroundRotation = value; }
    bool HasCustomAppearanceSettings() const;
    void GenerateSpaceBackground();
    void GenerateSpaceBackgroundWithNewSeed();
    Ref<CustomSectorAppearance> CreateCustomSectorAppearanceSettings();
    Ref<CustomSectorAppearance> GetOrCreateCustomAppearanceSettings();
    void RemoveCustomSectorAppearanceSettings();

    // Hostile sightings, told by the factions' intel as they are made. The scenario time only runs on, so each kept
    // faction's time is its latest sighting here of either kind, as its intel has it.
    // The latest by any faction, the lowest double where none was made: no faction's own is later.
    double GetLatestHostileSighting() const;
    // The faction's latest, where the sector keeps it; where it does not, the faction's is no later than the latest
    // that the sector has forgotten.
    std::optional<double> GetLatestHostileSightingBy(const AnyRef& faction) const;
    double GetLatestForgottenHostileSighting() const { return hostileSighters.forgotten; }
    // Asks for the line that those sightings lie on, the line of the id.
    void RequestHostileSightings() const { RequestLine(&UniqueId); }
    void NoteHostileSighting(const AnyRef& faction, double time) {
        hostileSighters.Note(faction.GetInstanceId(), time);
    }

    // Mines
    void RegisterMineDeployment();
    bool HasRecentMineDeployment() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static constexpr size_t UnitTypeCount = 12;
    static constexpr size_t GasCloudSlot = 10;  // the position of the gas cloud's bit
    static constexpr size_t ProjectileSlot = 7;  // the position of the projectile's bit

    Ref<EngineKVO> engine;
    Ref<PhysicsSpace> physicsSpace;
    bool hasInit = false;
    std::vector<SectorNeighbour> neighbors;
    std::array<std::vector<Ref<Unit>>, UnitTypeCount> unitsByType;  // by the position of the type's bit
    uint64_t buildBlockerRevision = 0;
    Ref<Faction> controllingFaction;
    double lastTimeChangedControl = 0;  // scenario time
    std::vector<Ref<Faction>> factionsHeadquarteredInThisSector;
    int jumpDistanceToNearestControlledSector = -1;
    Quaternion backgroundRotation;
    bool hasPlanets = false;
    bool hasGasClouds = false;
    bool hasAsteroidClusters = false;
    float distanceFromUniverseCenter = -1;
    float distanceFromUniverseCenter01 = -1;
    float lastTimeMineDeployed = -100;
};

inline double Sector::GetLatestHostileSighting() const {
    double latest = hostileSighters.forgotten;
    for (const double time : hostileSighters.times) latest = std::max(latest, time);
    return latest;
}

inline std::optional<double> Sector::GetLatestHostileSightingBy(const AnyRef& faction) const {
    static_assert(offsetof(Sector, hostileSighters) + sizeof(HostileSighters) <= offsetof(Sector, UniqueId) + 64);
    const uint32_t id = faction.GetInstanceId();
    for (size_t i = 0; i < HostileSighters::Kept; ++i)
        if (hostileSighters.factions[i] == id && id != 0) return hostileSighters.times[i];
    return std::nullopt;
}
