#pragma once

#include "Common/RequestLine.h"
#include "Common/Units/StationPurpose.h"
#include "Common/Units/UnitType.h"
#include "Engine/Sectors/SectorObject.h"

class ActiveUnit;
class AnimatedUnitExplosion;
class Asteroid;
class AudioSource;
class Cargo;
class CargoBayComponent;
class CargoClass;
class CargoTrader;
class CloakComponent;
class Collider;
class DestructableUnit;
class EngineEconomySettings;
class EngineKVO;
class Faction;
class Fleet;
class Missile;
class NpcPilot;
class Rigidbody;
class Sprite;
class TractorTurretComponent;
class Unit;
class UnitClass;
class UnitComponentHolder;
class UnitComponentTrader;
class UnitDebris;
class UnitGasCloud;
class UnitHangarBay;
class UnitShipTrader;
class Wormhole;
enum class CloakState;

// How a unit met its end: who destroyed it, and the explosion that shows it.
struct DestroyedUnitArgs {
    Ref<Unit> Destroyer;
    Ref<AnimatedUnitExplosion> Animation;
};

// Any thing in the world: a ship, a station, a container, a gate, a rock, a shell. What it can do comes from the
// components beside it. It has a model and a physics body only while it is undocked in the active sector.
class Unit final : public SectorObject {
    COMPONENT(Unit, SectorObject)

    // What the frame reads of every unit it visits (scans, intel, ticks, docking, hostility) comes first, in the
    // cache line that the base's sector begins, up to the wormhole time that ends it: a sighting or a tick then reads
    // one line of the unit and not two or three. A large universe has tens of thousands of units, and their frames
    // wait on memory more than they compute.
    // Whether its hull has said it is destroyed, kept here by the hull as it changes: every tick asks, and the hull
    // lies lines of memory away, behind an entry of its own. The flags share the room that the base leaves after its
    // own, one bit each, so that the line has room for the mass as well.
    bool hullDestroyed : 1 = false;
    // Whether the bay further down was last handed a bay at all: most units are in none, and need not read it.
    bool dockBayHanded : 1 = false;
    bool hasInit : 1 = false;
    bool isValidAndNotDestroyed : 1 = false;
    bool isActiveInEngine : 1 = false;
    // Whether the unit was handed a gate's or a container's component at all: most are neither, and a sighting that
    // is news, which asks after both, then reads neither's line.
    bool gateOrContainerHanded : 1 = false;
    // Whether the unit was last handed a gas cloud: most are in none, and the sensors' look at how far off the unit
    // can be detected, at every tick, then reads nothing of the line where the cloud's reference lies.
    bool gasCloudHanded : 1 = false;
    // Whether its holder has a hangar and stands built, kept by the holder (see UnitComponentHolder::RefreshDockable):
    // a fleet's check of each station on its route asks whether it may dock there, and the holder's answer lies in two
    // of its lines and behind the hangar's entry, where a ship without a hangar is told here that it is none.
    bool holderDockable : 1 = false;
    bool markedStatic = false;  // never moves, whatever its kind
    Ref<UnitClass> unitClass;
    Ref<Faction> faction;
    Ref<UnitComponentHolder> components;
    int uniqueId = -1;
    // The object's pointer, copied from the base's bookkeeping a line before, which a sighting or a move would read for
    // nothing else. A component never changes object, so the copy stays right; until the set-up takes it, the base's
    // own is read. A copy of the unit starts without one.
    SceneObject* placedObject = nullptr;
    float detectionRadius = 0;

public:
    // Read by every step of a ship out of sight, with the drag of its class, for how far it goes and how fast it may:
    // here, the move reads no line of the unit but this one.
    float Mass = 1;
    float Radius = 1;
    float LastTimeEnteredWormhole = -100;  // game clock
    int Seed = -1;          // negative until drawn; the designation follows from it
    std::string ClassName;  // the model within its series; empty on a barebones hull
    std::string UnitName;   // the proper name, if it has one
    std::string UnitShortName;
    Ref<Collider> CollisionCollider;  // a trigger while the unit is inactive

private:
    // Asked with the container's reference at every sighting that is news to a faction: in its line, not one more.
    Ref<Wormhole> wormholeComponent;

public:
    // Asked at every sighting that is news to a faction. Within one line: across two, that asking cost both.
    Ref<Cargo> CargoComponent;
    Ref<UnitDebris> DebrisComponent;
    int RpProvision = 0;  // requisition points for its faction's AI

    Event<Unit&, const DestroyedUnitArgs&> Killed;
    Event<Unit&, Ref<Sector>> SectorChanged;  // with the old sector

    // SectorObject
    std::string ToString() const;
    std::string GetDebugName() const override { return ToString(); }
    bool IsStatic() const override;
    float GetSpeed() const override { return GetCurrentSpeed(); }
    void OnSectorChanged(Ref<Sector> oldSector) override;
    void OnUpdateParent() override;
    // Asked very often, so kept here where it inlines: a docked unit's is offset by its host's.
    Vector3 GetSectorPosition() const override {
        return IsDocked() ? GetDockedSectorPosition() : GetObject().GetLocalPosition();
    }
    // Its object, as the base's, but read from the unit's hot line: a sighting, a move or a turn of a unit out of sight
    // then reads no line of the unit before it.
    SceneObject& GetObject() const { return placedObject ? *placedObject : Component::GetObject(); }
    bool IsValid() const override;
    bool ShouldZeroPositionY() const override;
    float GetObjectRadius() const override { return Radius; }
    bool ShouldTreatAtStatic() const override;
    Vector3 GetVelocity() const override;
    float GetCurrentSpeed() const;

    // Set-up and registration
    void Init(bool autoFindParents);
    void InitAndFindParents() { Init(true); }
    bool HasInit() const { return hasInit; }
    void ResetForReuse();  // lets a pooled unit be initialised again, under a new id
    void FindParents();
    void FindSectorFromParents();
    void ApplyUnitClass();
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);
    int GetUniqueId() const { return uniqueId; }
    void SetUniqueId(int value) { uniqueId = value; }
    int GetInternalUnitIndex() const { return internalUnitIndex; }
    void SetInternalUnitIndex(int value) { internalUnitIndex = value; }
    float GetSecondsSinceInit() const;

    bool IsValidAndNotDestroyed() const { return isValidAndNotDestroyed; }
    bool CalculateIsValidAndNotDestroyed() const { return IsValid() && !IsDestroyed(); }
    void RefreshIsValidAndNotDestroyed();
    bool IsDestroyed() const;
    void OnHullDestroyedChanged(bool destroyed) { hullDestroyed = destroyed; }  // the hull's own call
    void RaiseKilled(const DestroyedUnitArgs& args);

    // Kind
    Ref<UnitClass> GetUnitClass() const { return unitClass; }
    void SetUnitClass(Ref<UnitClass> value) { unitClass = value; }
    UnitType GetUnitType() const;
    bool CanHaveFaction() const;
    bool IsDiscoverableType() const { return UnitTypeIsDiscoverable(GetUnitType()); }
    static bool UnitTypeIsDiscoverable(UnitType type);
    static bool UnitTypeIsTargettable(UnitType type);

    // Owner
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value);
    void SetFactionOnly(Ref<Faction> value) { faction = value; }  // without the bookkeeping
    void OnFactionChanged(Ref<Faction> oldFaction);
    // The faction whose station list holds this unit; that faction sets it as it lists and unlists the unit.
    Ref<Faction> GetStationListedIn() const { return stationListedIn; }
    void SetStationListedIn(Ref<Faction> value);

    // The components beside it; none where it has no such part.
    Ref<UnitComponentHolder> GetComponents() const { return components; }
    // What the engine's tick of the unit in its turn reads first, asked for a few units ahead of it in three steps,
    // each once the one before has had time to arrive: the unit's own fields, then the entries of its holder, sector
    // and faction, then the first two objects' fields, and the hull's only once it has said it is destroyed. None of
    // them waits for memory.
    void RequestTickFields() const;
    void RequestTickEntries() const;
    void RequestTickObjects() const;
    // What a detection of the unit reads, asked for a few detections ahead in two steps: its own fields, then once
    // they have come the place of its object.
    void RequestDetectionFields() const;
    void RequestDetectionPlace() const { GetObject().RequestLocalPosition(); }
    // What a move of the ship in its turn reads first of what its object tells of the move, its collider, asked for
    // once the place of its object, asked for by RequestTickObjects, has come.
    [[gnu::always_inline]] void RequestMoveWatcher() const { GetObject().RequestFirstWatcher(); }
    // Then, a step at a time, what telling it reads beyond the collider itself.
    [[gnu::always_inline]] void RequestMoveWatcherReads(int step) const { GetObject().RequestFirstWatcherReads(step); }
    void SetComponents(Ref<UnitComponentHolder> value);
    void SetHolderDockable(bool value) { holderDockable = value; }  // the holder's own call
    // The bay its holder is docked in, which the holder hands over whenever that changes.
    void SetDockBay(Ref<UnitHangarBay> value);
    Ref<DestructableUnit> GetDestructable() const { return destructable; }
    Ref<Wormhole> GetWormholeComponent() const { return wormholeComponent; }
    // False where neither a gate's component nor a container's was handed over, so that both are empty: asked from
    // the hot line, it spares the line where those two lie.
    bool MayBeGateOrContainer() const { return gateOrContainerHanded; }
    Ref<Asteroid> GetAsteroid() const { return asteroid; }
    Ref<TractorTurretComponent> GetTractorer() const { return tractorer; }
    void SetTractorer(Ref<TractorTurretComponent> value) { tractorer = value; }
    Ref<CargoBayComponent> GetCargoBayComponent() const;
    Ref<CargoTrader> GetCargoTrader() const;
    Ref<UnitShipTrader> GetShipTrader() const;
    Ref<UnitComponentTrader> GetComponentTrader() const;
    bool HasComponentTrader() const;
    Ref<NpcPilot> GetNpcPilot() const;
    Ref<CloakComponent> GetCloakComponent() const;
    CloakState GetCloakState() const;
    bool IsFullyCloaked() const;
    bool IsFullyDecloaked() const;
    bool IsShieldEnabled() const;
    // Asked often: the bay first, as most are in none, and only once one has been handed.
    bool IsDocked() const { return dockBayHanded && dockBay && components; }
    // The unit it is docked in; none while it is not, or while the host's holder does not know its unit yet.
    Ref<Unit> GetDockUnit() const;
    bool IsUnderConstruction() const;
    bool IsUnderConstructionOrDismantling() const;
    float GetCombatRating() const;

    // Names and pictures
    std::string GetClassName(bool shortName = false) const;
    std::string GetClassAndSeriesName(bool shortName = false) const;  // ends in "+" once refitted
    const std::string& GetDesignation() const;
    const std::string& GetShortDesignation() const;
    void UpdateDesignation() const;
    std::string GetEditorName() const;
    void AutoNameObject();
    Ref<Sprite> GetRenderSprite() const;
    Ref<Sprite> GetIconSprite() const;

    // Activity
    bool CalculateShouldBeActive() const;
    void UpdateIsActive() { SetIsActiveInEngine(CalculateShouldBeActive()); }
    bool IsActiveInEngine() const { return isActiveInEngine; }
    void SetIsActiveInEngine(bool value);
    void OnUnitActive();
    void OnUnitInactive();
    void ReloadActiveUnit() { OnUnitActive(); }
    void CreateActiveUnit();
    void DestroyActiveUnit();
    Ref<ActiveUnit> GetActiveUnit() const { return activeUnit; }
    void SetActiveUnit(Ref<ActiveUnit> value) { activeUnit = value; }
    std::string GetActiveUnitResourceName() const;
    bool IsNearCamera(float distance) const;  // false without an in-scene form

    // Physics
    Ref<Rigidbody> GetRBody() const { return rBody; }
    void SetRBody();  // takes the body on its own object
    void CreateRigidbodyIfNull();
    void ResetMass();
    float GetMass() const;
    void SetCollisionColliderEnabled(bool enabled);
    bool GetCollisionColliderEnabled() const;
    void UpdateRigidBodyOnDeath();
    void RemoveForcesAndControlInputs();

    // The player
    bool IsOwnedByPlayer() const;
    bool IsPlayerCurrentUnit() const;
    bool IsPlayerCurrentUnitOrRoot() const;
    bool IsSameRootUnitAsPlayer() const;
    bool IsPlayerOrAllied() const;
    bool IsScannedByPlayer() const;
    bool ShowWithOwnershipColours() const;
    void AwardPlayerWithKilledUnitXp(Ref<Faction> attackerFaction) const;

    // Hostility; false when a faction is missing.
    bool IsHostileTo(Ref<Unit> other) const;
    bool IsHostileTo(Ref<Faction> other) const;
    bool IsHostileToTwoWay(Ref<Unit> other) const;
    bool IsHostileToTwoWay(Ref<Faction> other) const;
    bool IsHostileToOrAlwaysHostileToTwoWay(Ref<Faction> other) const;

    // Targeting and attacks
    bool IsTargettable(Ref<Faction> sourceFaction) const;
    bool IsTargettableQuick() const;
    bool IsArmed() const;
    bool IsUnderAttack() const;
    bool IsAttackingUnit(const Unit& target) const;
    bool IsAttackingFleet(const Fleet& fleet) const;
    bool IsAttackingFaction(const Faction& targetFaction) const;
    bool HasMissileLock() const;
    Ref<Missile> GetNearestMissileLock(float& nearestDist) const;
    Ref<Missile> GetNearestNonDisruptedMissileLock(float& nearestDist) const;

    // Docking
    Ref<Unit> GetRootUnit() const;  // the outermost host, or the unit itself
    static Ref<Unit> GetRoot(Ref<Unit> unit);
    bool IsRootUnit() const { return !IsDocked(); }
    bool IsDockable() const;
    bool IsMobile() const;
    bool CanDock() const { return isValidAndNotDestroyed && IsMobile(); }
    void TransformForUndockFrom(Unit& rootUnit);

    // Movement and geometry. Bearings are degrees clockwise from +z.
    void EnterWormhole(Wormhole& wormhole, std::optional<float> distanceFromWormholeMultiplier = {});
    void OnMoved();
    int GetShieldIndex(Vector3 worldPosition) const;  // 0 ahead, clockwise to 5
    static float GetYBearing(Vector3 from, Vector3 to);
    static float GetYBearing(Vector3 movement);
    float GetLocalYBearingToWorldPosition(Vector3 position) const;
    bool OverlapsSectorPosition(Vector3 sectorPosition, float radiusMultiplier = 1) const;
    int GetJumpDistTo(const Unit& other) const;
    int GetJumpDistTo(const Sector& other) const;

    // How far off others can detect it
    float CalculateDetectionRange() const;
    float GetDetectionRange() const { return detectionRadius; }
    void UpdateDetectionRadius() { detectionRadius = CalculateDetectionRange(); }
    Ref<UnitGasCloud> GetUnitGasCloud() const { return unitGasCloud; }
    void UpdateGasCloud();
    void UpdateGasCloudIfNecessary();
    void ChangeGasCloud(Ref<UnitGasCloud> cloud);

    // Worth
    float GetMaxHealth() const;
    int CalculateCurrentMoneyValue(bool includeCargo = true, bool includeComponents = true) const;
    int CalculateCurrentHullValue(const EngineEconomySettings& economySettings) const;

    // Loot and containers
    void GenerateLoot();
    Ref<Cargo> CreateLootItem(Ref<CargoClass> cargoClass, int quantity);
    Ref<Cargo> CreateCargoItem(Ref<CargoClass> cargoClass, int quantity, Vector3 sectorPosition) const;
    static Ref<Cargo> CreateCargoItem(Ref<CargoClass> cargoClass, Cargo& prefab, int quantity, Sector& sector,
                                      Vector3 sectorPosition);
    // Initialised and tumbled at random, but not yet entered in the sector.
    static Unit& SpawnAdrift(const Unit& prefab, Sector& sector, Vector3 sectorPosition);
    static void ApplyCargoForces(Vector3 spawnDirection, Rigidbody& body);

    // Collisions. They decloak and stun a ship, but cost it no hull.
    void TryRaiseNpcCrashDialogEvent(const Collision& collision);
    void ApplyCollisionDamage(const Collision& collision);
    bool IsCollisionDamageApplied(const Unit& otherUnit, float forceOfImpact) const;

    // Sounds
    Ref<AudioSource> GetHullHitAudio() const;
    void PlayerWormholeEntryAudio() const;
    void PlayerWormholeExitAudio() const;
    void TryPlayCargoDoorAudio() const;
    void PlayEjectCargoAudioSource() const;

    // Removal
    void CleanupUnit();  // leaves the world and keeps the object
    void SafeDestroy();
    bool IsDestroyedUnitReadyToCleanup() const;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnCollision(const Collision& collision) override;
    void OnIsInActiveSectorChanged() override;

private:
    Vector3 GetDockedSectorPosition() const;
    void FindSiblings();
    void SetUpRigidbody();
    void BringTractoredUnitThroughWormhole(Sector& targetSector, Vector3 exitPosition, Quaternion exitRotation);
    void PlayWormholeAudio(Ref<AudioSource> sound) const;
    void DropLoot();

    Ref<EngineKVO> engine;
    float initTime = 0;
    int internalUnitIndex = -1;  // its slot among the engine's updatable units

    Ref<DestructableUnit> destructable;

public:
    Ref<Collider> DamageCollider;  // here, in the room that the gate's component left, to keep the fields after it

private:
    Ref<Asteroid> asteroid;
    Ref<ActiveUnit> activeUnit;
    Ref<Rigidbody> rBody;
    Ref<UnitGasCloud> unitGasCloud;
    Ref<TractorTurretComponent> tractorer;

    // A station is one of its faction's living stations of its purpose while it is listed there, valid and not
    // destroyed; these say in which faction's count, and under which purpose, it was last counted.
    void RefreshLivingStationCount();
    Ref<Faction> stationListedIn;
    Ref<Faction> countedAsLivingIn;
    StationPurpose countedPurpose = StationPurpose::None;

    mutable std::string designation;  // both empty until first asked for
    mutable std::string shortDesignation;

    Ref<UnitHangarBay> dockBay;  // that of the holder; read only where `dockBayHanded` says one was handed
    // The unit whose hangar holds that bay, once the holder has found it, in the bay's line: a bay's host stays the
    // same, so it holds until the bay or the holder changes. A docked ship's place, asked by every sighting of it, and
    // its fleet's looks at where its ships lie then read neither of the holder's two lines that its own copy lies in.
    mutable Ref<Unit> dockHost;

    // A station, asteroid or gate tells its sector whenever its object is moved or re-parented (towed, pushed, placed),
    // which may put it in the way of a station to be built. Kept last, away from the fields the frame reads.
    class BlockerWatch final : public PoseWatcher {
    public:
        explicit BlockerWatch(Unit& owner) : unit(owner) {}
        BlockerWatch(const BlockerWatch&) = delete;
        BlockerWatch& operator=(const BlockerWatch&) = delete;
        ~BlockerWatch();
        void Watch(SceneObject& object);
        void OnPoseChanged() override;
        void OnParentChanged() override;

    private:
        Unit& unit;
        Ref<SceneObject> watched;
    };
    void NoteBuildBlockerChanged() const;
    BlockerWatch blockerWatch{*this};
};

// The hot line alone, which the sector begins: the faction, the id, the object, the radii and the wormhole time. A
// detection reaches the object through the copy there and is handed the unit's Ref, so it reads no line before it.
inline void Unit::RequestDetectionFields() const { RequestLine(&GetSectorRef()); }
