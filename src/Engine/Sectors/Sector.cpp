/*
 * Runs a sector's life within the engine and keeps its units, neighbours and backdrop. Init
 * settles the seed and registers the sector; losing the engine deregisters it and makes it
 * invalid. Units sit in one list per type, and the counts, content flags and visibility passes
 * read those lists. Neighbours are pairs of sector and gate, kept for this side only. The backdrop
 * is generated from the stored seed, with the sector's own parameters if it has them.
 */
#include "Engine/Sectors/Sector.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "SpaceRig/SpaceConstructor.h"
#include "SpaceRig/SpaceConstructorSettings.h"

namespace {

constexpr float RecentMineDeploymentTime = 10;

// A single-bit type has its bit position as list index: 1 gives 0, 8 gives 3. A combined type
// would give its lowest bit, and zero the width of unsigned, so test for one bit first.
constexpr size_t SlotOfUnitType(UnitType type) { return std::countr_zero(static_cast<unsigned>(type)); }

}  // namespace

DESCRIBE(Sector) {
    schema.Fields(FIELD(UniqueId), FIELD(Name), FIELD(Description), FIELD(sectorType), FIELD(MapPosition),
                  FIELD(GateDistanceMultiplier), FIELD(SecurityLevel), FIELD(UnclampedSecurityLevel),
                  FIELD(asteroidType), FIELD(AsteroidRespawnCooldownTime), FIELD(RandomSeed),
                  FIELD(ActiveSceneResourceName), FIELD(ThumbnailImageName), FIELD(LightRotation),
                  FIELD(LightDirectionFudge), FIELD(SkyTintColor), FIELD(SkyExposure), FIELD(AmbientLightColor),
                  FIELD(DirectionLightColor), FIELD(backgroundRotation));
}

bool SectorNeighbour::IsStableConnection() const { return !ConnectingGate->IsUnstable; }

void Sector::OnCreated() { physicsSpace = GetObject().GetOrAddComponent<PhysicsSpace>(); }

void Sector::OnDestroyed() { SetEngine({}); }

void Sector::Init() {
    if (hasInit) return;
    hasInit = true;
    // A seed of -1 means none was given; any other is kept.
    if (RandomSeed == -1) AssignRandomSeed();
    SetEngine(EngineKVO::Instance());
}

void Sector::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    // The old engine lets go before the member changes, and a negative ID is replaced before
    // registering, so the new engine sees the final one. An ID of 0 or more is kept.
    if (engine) engine->DeregisterSector(*this);
    engine = value;
    if (!engine) return;
    if (UniqueId < 0) UniqueId = engine->GetUniqueSectorId();
    engine->RegisterSector(*this);
}

bool Sector::IsValid() const { return static_cast<bool>(engine); }

void Sector::AssignRandomSeed() { RandomSeed = GetRandomSeed(); }

// Starts at 0, so a drawn seed cannot be mistaken for the -1 of an unset one.
int Sector::GetRandomSeed() { return Random::Range(0, MaxInt); }

void Sector::AutoNameObject() {
    GetObject().SetName(Format("Sector_{0}_{1}_{2}", UniqueId, Name, ActiveSceneResourceName));
}

std::string Sector::ToString() const { return Format("[Sector \"{0}\" ID:{1}]", Name, UniqueId); }

PhysicsSpace& Sector::GetPhysicsSpace() const { return *physicsSpace; }

Vector3 Sector::ToLocalPosition(Vector3 worldPosition) const { return worldPosition - GetObject().GetPosition(); }

Vector3 Sector::ToWorldPosition(Vector3 sectorPosition) const {
    return sectorPosition + GetObject().GetLocalPosition();
}

float Sector::GetActualGateDistance() const { return GetActualGateDistance(*EngineKVO::Instance()->GetWorld()); }

float Sector::GetActualGateDistance(const WorldBase& world) const {
    return world.GateDistance * GateDistanceMultiplier;
}

void Sector::AddNeighbor(Sector& targetSector, Wormhole& connectingGate) {
    // Removing the same pair first keeps it from being listed twice. Two gates to one sector still
    // make two entries, and the other sector needs its own call to lead back.
    RemoveNeighbor(targetSector, connectingGate);
    neighbors.push_back({targetSector, connectingGate});
}

bool Sector::RemoveNeighbor(Ref<Sector> neighboringSector, Ref<Wormhole> connectingGate) {
    return std::erase(neighbors, SectorNeighbour{neighboringSector, connectingGate}) > 0;
}

std::optional<SectorNeighbour> Sector::GetNeighbour(Ref<Wormhole> wormhole) const {
    for (const SectorNeighbour& neighbour : neighbors)
        if (neighbour.ConnectingGate == wormhole) return neighbour;
    return std::nullopt;
}

Ref<Wormhole> Sector::GetConnectingGate(Ref<Sector> neighboringSector, bool includeUnstable) const {
    for (const SectorNeighbour& neighbour : neighbors)
        if (neighbour.sector == neighboringSector && neighbour.IsPassable(includeUnstable))
            return neighbour.ConnectingGate;
    return {};
}

// Asks the source for a gate leading here, so it says nothing about the way back.
bool Sector::IsNeighbourOfIgnoringUnstable(const Sector& sourceSector) const {
    return static_cast<bool>(sourceSector.GetConnectingGate(this, false));
}

bool Sector::IsNeighbourOfIncludingUnstable(const Sector& sourceSector) const {
    return static_cast<bool>(sourceSector.GetConnectingGate(this, true));
}

// Searches the graph afresh, where GetJumpDistanceTo asks the engine for its count.
int Sector::CalculateSectorJumpDistance(const Sector& target) const {
    const auto isTarget = [&](const Sector& sector) { return &sector == &target; };
    return SectorFinder::FindNearestSectorWithinJumpDistanceOfSimple(*this, -1, false, isTarget).Distance;
}

int Sector::GetJumpDistanceTo(const Sector& target) const { return engine->GetSectorJumpCount(*this, target); }

int Sector::GetJumpDistanceToAdjustedForDisconnected(const Sector& target) const {
    const int jumps = GetJumpDistanceTo(target);
    // Keeps a negative count from passing as nearer than 0 when distances are compared.
    return jumps < 0 ? DisconnectedJumpDistance : jumps;
}

void Sector::AddUnit(Unit& unit) {
    unitsByType.at(SlotOfUnitType(unit.GetUnitType())).push_back(unit);
    if (HasAny(unit.GetUnitType(), BuildBlockerKinds)) NoteBuildBlockerChanged();
}

void Sector::RemoveUnit(Unit& unit) {
    // The list is chosen by the type the unit has now, so it must leave with the type it came in
    // with.
    std::erase(unitsByType.at(SlotOfUnitType(unit.GetUnitType())), Ref(unit));
    if (HasAny(unit.GetUnitType(), BuildBlockerKinds)) NoteBuildBlockerChanged();
}

// Returns the live list, so copy it if the loop may add or remove units. A combined, zero or
// unknown type yields a shared empty list, not a union.
const std::vector<Ref<Unit>>& Sector::GetUnitsByType(UnitType type) const {
    static_assert(SlotOfUnitType(UnitType::GasCloud) == GasCloudSlot);
    static_assert(SlotOfUnitType(UnitType::Projectile) == ProjectileSlot);
    // The first two pointers' worth of the vector must share one 64-byte line. With 8-byte
    // pointers, an offset of 48 into the line passes, as 48 + 16 = 64, and one of 56 fails.
    static_assert((offsetof(Sector, unitsByType) + ProjectileSlot * sizeof(unitsByType[0])) % 64 + 2 * sizeof(void*) <=
                      64,
                  "the bounds of the list of projectiles lie in the line that RequestProjectileCheck asks for");
    static const std::vector<Ref<Unit>> none;
    const bool isOneType = std::has_single_bit(static_cast<unsigned>(type)) && SlotOfUnitType(type) < UnitTypeCount;
    return isOneType ? unitsByType[SlotOfUnitType(type)] : none;
}

int Sector::GetCountOfUnitType(UnitType type) const { return static_cast<int>(GetUnitsByType(type).size()); }

// A wreck still counts; a station destroyed where it stood is no longer there, though its place in the list may be.
int Sector::GetCountOfStationPurpose(StationPurpose purpose) const {
    return static_cast<int>(std::ranges::count_if(GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
        return station && station->GetUnitClass()->stationPurpose == purpose;
    }));
}

// These flags are a snapshot: AddUnit and RemoveUnit do not update them, so call this again once
// the units have changed.
void Sector::RefreshSectorContentType() {
    hasAsteroidClusters = DetermineHasAsteroidClusters();
    hasPlanets = DetermineHasPlanets();
    hasGasClouds = DetermineHasGasClouds();
}

bool Sector::DetermineHasAsteroidClusters() const { return GetCountOfUnitType(UnitType::AsteroidCluster) > 0; }

bool Sector::DetermineHasPlanets() const { return GetCountOfUnitType(UnitType::Planet) > 0; }

bool Sector::DetermineHasGasClouds() const { return GetCountOfUnitType(UnitType::GasCloud) > 0; }

bool Sector::IsActive() const { return engine && engine->GetActiveSector() == this; }

void Sector::RefreshSectorUnitsActive() {
    // Each list is copied, since a projectile that leaves the scene also leaves the sector.
    for (const std::vector<Ref<Unit>>& units : unitsByType) {
        for (const Ref<Unit>& unit : std::vector(units)) {
            if (!unit) continue;
            unit->RefreshIsInActiveSector();
            unit->UpdateIsActive();
        }
    }
}

void Sector::UpdateAllUnitsVisibility() {
    using enum UnitType;
    for (UnitType type :
         {Ship, Cargo, Station, Planet, Asteroid, AsteroidCluster, Debris, Wormhole, Projectile, GasCloud})
        UpdateUnitsVisibility(type);
}

void Sector::UpdateUnitsVisibility(UnitType type) {
    // Walks the live list, so UpdateVisibility must not move units in or out of the sector.
    for (const Ref<Unit>& unit : GetUnitsByType(type))
        if (unit && unit->GetActiveUnit()) unit->GetActiveUnit()->UpdateVisibility(true);
}

bool Sector::HasCustomAppearanceSettings() const { return static_cast<bool>(GetComponent<CustomSectorAppearance>()); }

void Sector::GenerateSpaceBackground() {
    // Needs an engine, so the sector must be registered by now.
    SpaceConstructor& builder = *engine->spaceConstructor;
    if (const Ref<CustomSectorAppearance> custom = GetComponent<CustomSectorAppearance>()) {
        RandomGenerator random(RandomSeed);
        builder.Generate(random, custom->spaceConstructorParams);
    } else {
        builder.Generate(RandomSeed, *GameSettings::Current().spaceConstructorSettings);
    }
}

void Sector::GenerateSpaceBackgroundWithNewSeed() {
    // The cast keeps only the low bits of the clock, the ones that change fastest, and may come
    // out negative. The new seed replaces the stored one, so later backdrops use it too.
    RandomSeed = static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count());
    GenerateSpaceBackground();
}

Ref<CustomSectorAppearance> Sector::CreateCustomSectorAppearanceSettings() {
    return GetObject().AddComponent<CustomSectorAppearance>();
}

Ref<CustomSectorAppearance> Sector::GetOrCreateCustomAppearanceSettings() {
    return GetObject().GetOrAddComponent<CustomSectorAppearance>();
}

void Sector::RemoveCustomSectorAppearanceSettings() { DestroyImmediate(GetComponent<CustomSectorAppearance>()); }

// A faction not yet kept takes a free place, or that of the one whose sighting is the oldest, which the forgotten
// latest then covers. A sighting without a faction is only counted among the forgotten.
void Sector::HostileSighters::Note(uint32_t faction, double time) {
    // 0 marks a free place, so it cannot be kept as a faction.
    if (faction == 0) {
        forgotten = std::max(forgotten, time);
        return;
    }
    for (size_t i = 0; i < Kept; ++i)
        if (factions[i] == faction) {
            // An older sighting reported late must not turn the time back.
            times[i] = std::max(times[i], time);
            return;
        }
    size_t place = 0;
    // Stops at the first free place, else ends on the oldest. With two places holding faction 7 at
    // time 10 and 8 at time 5, noting 9 at 12 overwrites 8 and raises forgotten to at least 5.
    for (size_t i = 0; i < Kept && factions[place] != 0; ++i)
        if (factions[i] == 0 || times[i] < times[place]) place = i;
    if (factions[place] != 0) forgotten = std::max(forgotten, times[place]);
    factions[place] = faction;
    times[place] = time;
}

void Sector::RegisterMineDeployment() { lastTimeMineDeployed = Time::Now(); }

// A mine laid at 100 counts as recent up to but not including 110.
bool Sector::HasRecentMineDeployment() const { return Time::Now() - lastTimeMineDeployed < RecentMineDeploymentTime; }
