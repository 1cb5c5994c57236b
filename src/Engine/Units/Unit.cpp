/*
 * Carries a unit through its life: Init finds its components and registers it with the engine,
 * setters keep factions, sectors and docking in step, and CleanupUnit undoes it all. Each setter
 * compares, stores and then tells the lists and listeners that depend on the value, so the fields
 * should not be written directly after Init. Several flags mirror references to spare a read of
 * distant memory and have to be refreshed with them. The request methods prepare that memory for a
 * tick in three steps: fields, entries, then objects.
 */
#include "Engine/Units/Unit.h"

#include "Common/RequestLine.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitComponentTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Math/Random.h"
#include "Platform/Physics/Collider.h"
#include "Utils/LogWrapper.h"

namespace {

// Kinds whose gain, loss or change of sector is announced when they belong to the player.
constexpr UnitType PlayerPropertyKinds = UnitType::Ship | UnitType::Station | UnitType::Cargo;
// Kinds entered in their faction's unit list. Projectiles may have a faction too but are not
// listed.
constexpr UnitType FactionTrackedKinds = PlayerPropertyKinds | UnitType::NavBuoy;
constexpr UnitType StaticKinds = UnitType::Station | UnitType::Wormhole | UnitType::Asteroid;
constexpr UnitType DiscoverableKinds = FactionTrackedKinds | StaticKinds;
// The kinds for which ShouldZeroPositionY says yes; cargo and projectiles, among others, may leave
// the plane.
constexpr UnitType LevelKinds = StaticKinds | UnitType::Ship | UnitType::AsteroidCluster | UnitType::GasCloud;

}  // namespace

DESCRIBE(Unit) {
    schema.Fields(FIELD(unitClass), FIELD(ClassName), FIELD(UnitName), FIELD(UnitShortName), FIELD(Seed), FIELD(Mass),
                  FIELD(Radius), FIELD(RpProvision), FIELD(CollisionCollider), FIELD(DamageCollider), FIELD(asteroid),
                  FIELD(faction), FIELD(uniqueId), FIELD(markedStatic));
}

void Unit::OnStarted() { LogWrapper::Trace("{0}: Hello, I'm now active", *this); }

// A unit destroyed where it stands may stay in its faction's list, where its reference no longer counts.
void Unit::OnDestroyed() {
    stationListedIn = {};
    RefreshLivingStationCount();
}

void Unit::RefreshIsValidAndNotDestroyed() {
    // The count follows the flag, so both are renewed together.
    isValidAndNotDestroyed = CalculateIsValidAndNotDestroyed();
    RefreshLivingStationCount();
}

void Unit::SetStationListedIn(Ref<Faction> value) {
    stationListedIn = value;
    RefreshLivingStationCount();
}

// Keeps the factions' station counts by difference. It remembers which faction and purpose this
// unit was last counted under, and takes off exactly that before adding the new: a station moving
// from A to B gives A -1 and B +1. Repeated calls without a change do nothing, so it can be called
// after whatever might matter.
void Unit::RefreshLivingStationCount() {
    const Ref<Faction> countedIn = isValidAndNotDestroyed ? stationListedIn : nullptr;
    const StationPurpose purpose = countedIn ? unitClass->stationPurpose : StationPurpose::None;
    if (countedIn == countedAsLivingIn && purpose == countedPurpose) return;
    if (countedAsLivingIn) countedAsLivingIn->CountLivingStation(countedPurpose, -1);
    if (countedIn) countedIn->CountLivingStation(purpose, 1);
    countedAsLivingIn = countedIn;
    countedPurpose = purpose;
}

std::string Unit::ToString() const { return Format("[Unit \"{0}\" ID:{1}]", uniqueId, GetObject().GetName()); }

void Unit::Init(bool autoFindParents) {
    // Done even when Init has already run, as it stands above the check.
    placedObject = &Component::GetObject();
    if (hasInit) return;
    hasInit = true;
    // A negative seed means none was set; 0 is a valid seed and is kept.
    if (Seed < 0) Seed = Random::Range(0, MaxInt);
    SetEngine(EngineKVO::Instance());
    SetCollisionColliderEnabled(false);
    // Comes before FindParents, which takes a different path for a unit with components.
    FindSiblings();
    ApplyUnitClass();
    if (autoFindParents) FindParents();
    // A faction present before Init was stored without SetFaction, so its lists hear of the unit
    // here, with no old faction to leave.
    if (faction) OnFactionChanged({});
    UpdateDetectionRadius();
    // Announced last, once the id, components, parents and faction are all in place.
    engine->OnUnitInitialised(*this);
    initTime = Time::Now();
}

void Unit::FindSiblings() {
    // The assignments within the conditions also clear a reference when the component is absent,
    // so a second Init does not keep an old one.
    if ((destructable = GetComponent<DestructableUnit>())) destructable->Init(*this);
    // Read after the component's own Init. IsDestroyed trusts this flag and does not ask the hull
    // while it is false.
    hullDestroyed = destructable && destructable->IsDestroyed();
    if ((wormholeComponent = GetComponent<Wormhole>())) wormholeComponent->Init(*this);
    if ((components = GetComponent<UnitComponentHolder>())) components->Init(*this);
    if ((CargoComponent = GetComponent<Cargo>())) CargoComponent->Init(*this);
    gateOrContainerHanded = wormholeComponent || CargoComponent;
    if (const Ref<AsteroidCluster> cluster = GetComponent<AsteroidCluster>()) cluster->SetUnit(this);
    if (asteroid) asteroid->Init(*this);
    if ((DebrisComponent = GetComponent<UnitDebris>())) DebrisComponent->Init();
}

void Unit::ResetForReuse() {
    // A negative id makes SetEngine issue a new one. That needs CleanupUnit to have run, since
    // SetEngine returns early while the engine is unchanged.
    uniqueId = -1;
    hasInit = false;
}

void Unit::FindParents() {
    if (components)
        components->FindParents();
    else
        FindSectorFromParents();
}

void Unit::FindSectorFromParents() { SetSector(GetComponentInParent<Sector>()); }

void Unit::ApplyUnitClass() {
    // Negative health is refilled; exactly 0 is left as it is.
    if (destructable && destructable->GetCurrentHealth() < 0) destructable->RestoreHealth();
    ResetMass();
}

void Unit::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    if (const Ref<EngineKVO> oldEngine = std::exchange(engine, value)) {
        // The old engine lets go of the unit while its id still stands.
        oldEngine->GetMissileLockController().RemoveMissileLocks(*this);
        oldEngine->DeregisterUnit(*this);
    }
    if (!engine)
        uniqueId = -1;
    else if (uniqueId < 0)
        uniqueId = engine->GetUniqueUnitId();
    // Validity depends on both engine and id, so it is renewed after them and before the engine
    // registers the unit.
    RefreshIsValidAndNotDestroyed();
    if (engine) engine->RegisterUnit(*this);
}

float Unit::GetSecondsSinceInit() const { return Time::Now() - initTime; }

bool Unit::IsValid() const { return engine && uniqueId >= 0 && GetObject().IsActive() && GetSector(); }

// The hull is followed only once it has said so: until then the answer is no.
bool Unit::IsDestroyed() const { return hullDestroyed && destructable && destructable->IsDestroyed(); }

// First of the three steps, asking for the cache line that holds the fields the later two read.
// The assertions pin the layout: a field moved out of that line breaks the build here instead of
// quietly slowing each tick.
void Unit::RequestTickFields() const {
    // The fields that a tick or a sighting reads lie in one line: the one that the base's sector begins.
    static_assert(alignof(Unit) == 64 && offsetof(Unit, unitClass) >= 64 + sizeof(Ref<Sector>));
    static_assert(offsetof(Unit, LastTimeEnteredWormhole) + sizeof(float) <= 128);
    static_assert(offsetof(Unit, markedStatic) < 128 && offsetof(Unit, placedObject) / 64 == 1);
    static_assert(offsetof(Unit, Mass) / 64 == 1);
    // This reference must not straddle two lines, and the wormhole's must share its line, so that
    // one read serves both.
    static_assert(offsetof(Unit, CargoComponent) % 64 + sizeof(Ref<Cargo>) <= 64);
    static_assert(offsetof(Unit, wormholeComponent) / 64 == offsetof(Unit, CargoComponent) / 64);
    RequestLine(&GetSectorRef());
}

// And, where it was last handed a gas cloud, the line of its reference to that cloud, whose entry the next step asks
// for: a ship's step out of sight looks for the cloud it is in, most often the same, and its detection range then
// reads that cloud, whose line the step asks for once it has the entry (see UpdateGasCloud).
void Unit::RequestTickEntries() const {
    GetSectorRef().RequestEntry();
    components.RequestEntry();
    // An intact hull is not consulted by IsDestroyed, so its entry is left alone.
    if (hullDestroyed) destructable.RequestEntry();
    faction.RequestEntry();
    if (gasCloudHanded) RequestLine(&unitGasCloud);
}

// The place of its object too, which a ship's step out of sight reads first of all.
void Unit::RequestTickObjects() const {
    // Reads through the entries asked for in the step before, and requests what lies behind them.
    if (const Sector* sector = GetSectorRef().Get()) {
        sector->RequestActiveCheck();
        sector->RequestGasCloudCheck();
    }
    if (const UnitComponentHolder* holder = components.Get()) holder->RequestTickFields();
    RequestDetectionPlace();
    if (gasCloudHanded) unitGasCloud.RequestEntry();
    if (!hullDestroyed) return;
    if (const DestructableUnit* destructible = destructable.Get()) destructible->RequestDestroyedFlag();
}

void Unit::RaiseKilled(const DestroyedUnitArgs& args) { Killed.Raise(*this, args); }

void Unit::CleanupUnit() {
    // No engine means never initialised or already cleaned up, so a second call does nothing.
    if (!engine) return;
    LogWrapper::Trace("{0}: Unit Cleanup", *this);
    DestroyActiveUnit();
    if (components) components->CleanupUnit();
    // The sector goes first, then the faction, then the engine: OnSectorChanged reads the other
    // two, and OnFactionChanged needs the engine. With the sector gone, the loss of a player's
    // unit is not announced again by the faction change.
    SetSector({}, false);
    SetFaction({});
    SetEngine({});
}

void Unit::SafeDestroy() {
    LogWrapper::Trace("{0}: Safely destroying", *this);
    // Takes the unit out of the lists before its object is destroyed, so that they do not keep a
    // dead one.
    CleanupUnit();
    Destroy(GetObject());
}

// Without a counterpart there is no animation to wait for.
bool Unit::IsDestroyedUnitReadyToCleanup() const { return !activeUnit || !activeUnit->IsDeathAnimationPlaying(); }

UnitType Unit::GetUnitType() const { return unitClass->unitType; }

bool Unit::IsStatic() const { return markedStatic || HasAny(GetUnitType(), StaticKinds); }

bool Unit::ShouldTreatAtStatic() const { return GetUnitType() != UnitType::Ship || IsStatic(); }

bool Unit::ShouldZeroPositionY() const { return HasAny(GetUnitType(), LevelKinds); }

bool Unit::CanHaveFaction() const { return HasAny(GetUnitType(), FactionTrackedKinds | UnitType::Projectile); }

bool Unit::UnitTypeIsDiscoverable(UnitType type) { return HasAny(type, DiscoverableKinds); }

bool Unit::UnitTypeIsTargettable(UnitType type) { return HasAny(type, DiscoverableKinds | UnitType::Waypoint); }

void Unit::SetFaction(Ref<Faction> value) {
    if (value == faction) return;
    LogWrapper::Trace("{0}: I'm Changing faction from {1} to {2}", *this, faction, value);
    // Must run before the faction changes, while the unit can still be found under the old one.
    if (engine) engine->RemoveUnitFromShipsByFactionType(*this);
    OnFactionChanged(std::exchange(faction, value));
}

// Called after the new faction is stored; the old one is passed in, and empty means there was
// none.
void Unit::OnFactionChanged(Ref<Faction> oldFaction) {
    if (HasAny(GetUnitType(), FactionTrackedKinds)) {
        if (oldFaction) oldFaction->RemoveUnit(*this);
        if (faction) faction->AddUnit(*this);
        if (faction && engine) engine->AddUnitToShipsByFactionType(*this);
    }
    if (!HasAny(GetUnitType(), PlayerPropertyKinds) || !GetSector() || !engine) return;
    if (IsOwnedByPlayer())
        engine->RaisePlayerPropertyChangedSector(*this, {}, GetSector());
    else if (oldFaction && oldFaction == engine->GetLocalFaction())
        engine->RaisePlayerPropertyChangedSector(*this, GetSector(), {});
}

void Unit::SetComponents(Ref<UnitComponentHolder> value) {
    // Stored before the old holder refreshes, so that it already finds itself without this unit.
    const Ref<UnitComponentHolder> previous = std::exchange(components, value);
    if (previous == value) return;
    holderDockable = false;
    // The host was looked up through the old components and may not hold for the new.
    dockHost = {};
    if (previous) previous->RefreshResting();  // no longer told of this unit, so it wakes
    if (value) {
        value->RefreshResting();
        value->RefreshDockable();
    }
}

void Unit::OnIsInActiveSectorChanged() {
    if (components) components->RefreshResting();
}

void Unit::OnSectorChanged(Ref<Sector> oldSector) {
    const Ref<Sector> newSector = GetSector();
    // A unit without a sector is not valid, so the flag is renewed before the lists are told.
    RefreshIsValidAndNotDestroyed();
    // Makes the unit inactive whatever the new sector is, so the counterpart is torn down and
    // UpdateIsActive below decides afresh.
    SetIsActiveInEngine(false);
    LogWrapper::Trace("{0}: Changed scene from \"{1}\" to \"{2}\"", *this, oldSector, newSector);

    if (components) components->OnUnitChangedScene();
    if (oldSector) oldSector->RemoveUnit(*this);
    if (newSector) newSector->AddUnit(*this);
    // Blockers are watched so that moving one also tells its sector, not just adding or removing
    // it.
    if (newSector && HasAny(GetUnitType(), Sector::BuildBlockerKinds)) blockerWatch.Watch(GetObject());
    if (faction && faction->Intel && IsDiscoverableType()) faction->Intel->DiscoverUnit(this, true);
    // The look for the cloud at a position keeps each cloud's sector.
    if (GetComponent<UnitGasCloud>()) GasCloudHelper::ForgetKnownClouds();
    // The cloud belonged to the old sector. The position may not be set yet, so the new one is not
    // looked for here.
    ChangeGasCloud({});
    UpdateIsActive();

    if (HasAny(GetUnitType(), PlayerPropertyKinds) && IsOwnedByPlayer())
        engine->RaisePlayerPropertyChangedSector(*this, oldSector, newSector);
    // Raised last, so that listeners find the lists, activity and cloud already settled.
    SectorChanged.Raise(*this, oldSector);
}

void Unit::SetDockBay(Ref<UnitHangarBay> value) {
    // A bay once handed keeps the flag even after it is gone, and is then read: the answer is the Ref's own.
    dockBayHanded = value.GetInstanceId() != 0;
    if (std::exchange(dockBay, value) == value) return;
    // A new bay may belong to another host, which GetDockUnit looks up on its next call.
    dockHost = {};
    NoteBuildBlockerChanged();
}

Ref<Unit> Unit::GetDockUnit() const {
    static_assert(offsetof(Unit, dockHost) / 64 == offsetof(Unit, dockBay) / 64, "read with the bay");
    if (!IsDocked()) return nullptr;
    // An id of 0 means not looked up since the last change. The components are dereferenced, so a
    // docked unit must have them.
    if (dockHost.GetInstanceId() == 0) dockHost = components->GetDockUnit();
    return dockHost;
}

void Unit::NoteBuildBlockerChanged() const {
    // Can run before the class or the sector is set, hence both checks; other kinds do not affect
    // building.
    if (const Ref<Sector>& sector = GetSectorRef();
        sector && unitClass && HasAny(GetUnitType(), Sector::BuildBlockerKinds))
        sector->NoteBuildBlockerChanged();
}

Unit::BlockerWatch::~BlockerWatch() {
    // The object would otherwise go on notifying a watcher that no longer exists.
    if (watched) watched->RemoveWatcher(*this);
}

void Unit::BlockerWatch::Watch(SceneObject& object) {
    // A unit that changes sector keeps its object, so this return prevents a second registration.
    if (watched == &object) return;
    if (watched) watched->RemoveWatcher(*this);
    watched = object;
    object.AddWatcher(*this);
}

void Unit::BlockerWatch::OnPoseChanged() { unit.NoteBuildBlockerChanged(); }

void Unit::BlockerWatch::OnParentChanged() { unit.NoteBuildBlockerChanged(); }

void Unit::OnUpdateParent() {
    if (components)
        components->UpdateParent();
    else
        SectorObject::OnUpdateParent();
}

// For docked units only, since the host is dereferenced. A local (0, 0, 5) in a host at (100, 0,
// 20) gives (100, 0, 25).
Vector3 Unit::GetDockedSectorPosition() const {
    return GetObject().GetLocalPosition() + GetDockUnit()->GetSectorPosition();
}

Ref<CargoBayComponent> Unit::GetCargoBayComponent() const {
    return components ? components->GetCargoBayComponent() : nullptr;
}

Ref<CargoTrader> Unit::GetCargoTrader() const { return components ? components->GetCargoTrader() : nullptr; }

Ref<UnitShipTrader> Unit::GetShipTrader() const { return components ? components->GetShipTrader() : nullptr; }

Ref<UnitComponentTrader> Unit::GetComponentTrader() const { return GetComponent<UnitComponentTrader>(); }

bool Unit::HasComponentTrader() const { return static_cast<bool>(GetComponentTrader()); }

Ref<NpcPilot> Unit::GetNpcPilot() const { return components ? components->GetPilotNpc() : nullptr; }

Ref<CloakComponent> Unit::GetCloakComponent() const { return components ? components->cloakComponent : nullptr; }

// A unit without components cannot cloak and counts as decloaked.
CloakState Unit::GetCloakState() const { return components ? components->GetCloakState() : CloakState::Decloaked; }

// Not the opposite of IsFullyDecloaked: in a state that is neither Cloaked nor Decloaked, both
// answer no.
bool Unit::IsFullyCloaked() const { return GetCloakState() == CloakState::Cloaked; }

bool Unit::IsFullyDecloaked() const { return GetCloakState() == CloakState::Decloaked; }

bool Unit::IsShieldEnabled() const { return components && components->IsShieldEnabled(); }

bool Unit::IsUnderConstruction() const { return components && components->IsUnderConstruction(); }

bool Unit::IsUnderConstructionOrDismantling() const {
    return components && components->IsUnderConstructionOrDismantling();
}

float Unit::GetCombatRating() const { return components ? components->GetCombatRating() : 0; }
