#pragma once

#include <limits>

#include "Common/RequestLine.h"
#include "Common/Units/ConstructionState.h"
#include "Common/Units/ShieldDamageType.h"
#include "Common/Units/ShipHullType.h"
#include "Platform/Scene/Component.h"

class AudioSource;
class AutoRepairUnit;
class CapacitorComponent;
class CargoBayComponent;
class CargoClass;
class CargoTrader;
class CloakComponent;
class ComponentBase;
class ComponentBay;
class ComponentDamageSettings;
class ComponentType;
class EngineKVO;
class Faction;
class HyperdriveComponent;
class NpcPilot;
class PassengerGroup;
class PassengerModuleComponent;
class Person;
class PointDefenceTurretModule;
class ProjectileClass;
class ProjectileTurretClass;
class ProjectileTurretComponent;
class PwrGeneratorComponent;
class Sector;
class ShieldComponent;
class ShipNames;
class TractorTurretComponent;
class TurretClass;
class TurretComponent;
class Unit;
class UnitAutoTurretModule;
class UnitCargoFactory;
class UnitCargoLoadout;
class UnitClass;
class UnitEngineComponent;
class UnitHangar;
class UnitHangarBay;
class UnitShipTrader;
struct KillData;
struct UnitDamageInfo;
enum class CloakState;
enum class ShipNameUsage;

// Everything that a ship or station carries: equipment, hold, hangar, crew and passengers. Its tick runs them all.
// Times are on the game clock unless they say otherwise.
class UnitComponentHolder : public Component {
    COMPONENT(UnitComponentHolder, Component)

    // What the tick of every unit reads, its sensors' and its pilot's included, fills the two cache lines that begin
    // here, up to the cloak below: ticking the tens of thousands of units of a large universe touches two lines of
    // each holder for it, where a block that began anywhere in the object took three or more.
    alignas(64) Ref<Unit> unit;
    Ref<UnitHangarBay> dockedInHangarBay;
    Ref<Person> pilotPerson;
    float lastUpdate = 0;  // 0 until the first tick
    float nextScanTime = 0;
    float lastTimeDetectionRangeUpdated = 0;
    // Until then the repair unit has nothing to do, and a tick passes it by without reading it: in a large universe
    // it is a line of memory apart, for a check that is due once in ten seconds.
    float autoRepairIdleUntil = 0;
    // The same for the factory, whose recipes look at the hold once in two seconds. Without a factory it is the
    // highest float, so that a tick does not read the line of the factory's reference at all: a factory wakes its
    // holder as it joins it (WakeFactory).
    float factoryIdleUntil = 0;
    // Copies of the times at which the turret modules look for hostiles next, kept by the modules: until then their
    // update does nothing, and a tick reads neither them nor the line that points at them. Without a module, never.
    float autoTurretSearchDue = std::numeric_limits<float>::max();
    float pointDefenceSearchDue = std::numeric_limits<float>::max();
    ConstructionState constructionState = ConstructionState::Constructed;
    bool hasInit = false;
    bool anyComponentRequiresRecharge = true;
    // Whether a turret may be short of charge. The recharge pass passes over the turrets without touching them
    // while it is false: most of a universe's turrets are charged, and a station carries dozens.
    bool anyTurretRequiresRecharge = true;
    bool anyShieldRequiresRecharge = true;  // the same for the shields, which are mostly at full strength
    bool hasAutoFireTurrets = false;
    // Whether the turrets that fire by themselves are known to have nothing to do: none holds a target, and their
    // modules give them none to look for. A tick then passes them all by. Whatever may give them work clears it.
    bool autoFireTurretsIdle = false;
    // Whether soleOtherRechargeable below is a generator whose figures this holder keeps (see soleGeneratorRate).
    bool soleOtherIsGenerator = false;
    // What the unit's signature to sensors depends on, kept beside the tick: every move of a unit outside the player's
    // sector works out its detection range again, and the switches lie in three pieces of equipment apart in memory.
    // It is set again wherever the engine, shield, generator or cloak below is attached or detached and wherever a
    // switch is thrown (NoteSignatureChanged). It holds the cloak's state as well, kept by the cloak as it changes
    // (NoteCloakState): a tick moves the cloak only while it is cloaking or decloaking, and nearly every cloak stands
    // still, a block of the heap away.
    uint8_t signatureInputs = 0;
    float lastTimeFiredWeapons = Never;

public:
    enum class MoveTypes { Normal, Hyperdrive };

    UnitComponentHolder() : Component(SlotGroup::TickedParts) {}

    bool IsMobile = true;  // false while stunned by a collision

private:
    // Whether a piece of its equipment may be short of health: set as one is installed and wherever one loses health,
    // cleared by a look over them all that finds each sound. The repair unit's check of a sound unit, once in ten
    // seconds, then reads none of them; they lie apart in memory, a line or two each.
    mutable bool anyComponentMayBeDamaged = true;
    bool rechargeableComponentsStale = true;  // see rechargeableComponents
    bool soleGeneratorCharges = false;        // switched on and set to charge by itself

public:
    // The equipment sets and clears this itself as it is attached and detached, as it does those further below.
    Ref<CloakComponent> cloakComponent;
    float ScanRange = 1500;

private:
    // Followed once the repair unit is due (see autoRepairIdleUntil), which for every unit comes once in ten seconds.
    Ref<AutoRepairUnit> autoRepairComponent;
    // The one piece among rechargeableComponents that is neither a turret nor a shield, when there is exactly one: the
    // generator, nearly always. A recharge pass that passes the turrets and shields by visits it alone, without
    // reading the list, which lies a line of the holder and a block of the heap away.
    Ref<ComponentBase> soleOtherRechargeable;

public:
    float CargoCapacity = 0;

private:
    // What the sole generator's recharge reads of it, kept by the generator as they change: its class's rate and its
    // share of damage. A recharge pass that visits the generator alone then fills the capacitor without reading the
    // generator, which lies in a block of the heap of its own, a line or two of it behind its entry.
    float soleGeneratorRate = 0;
    float soleGeneratorDamage = 0;

public:
    // The equipment sets and clears these itself as it is attached and detached. The drive and the capacitor are read
    // by every move of a ship outside the player's sector, and so lie in the lines that every tick reads; the factory,
    // which only some stations carry, lies in the line after them.
    Ref<UnitEngineComponent> EngineComponent;
    Ref<CapacitorComponent> Capacitor;
    Ref<UnitCargoFactory> FactoryComponent;
    Ref<PwrGeneratorComponent> PowerGenerator;
    Ref<ShieldComponent> shieldComponent;
    std::vector<Ref<TurretComponent>> Turrets;  // in attach order, cloak and hyperdrive included

private:
    // Bit i is set while Turrets[i] is a launcher, for the first 32 of them. A pilot that picks its turrets in turn to
    // load them learns here whether the next one is a launcher without reading it, and so passes over the others.
    std::uint32_t launcherTurretBits = 0;
    // The same for the launchers loaded with the one class that they can fire: they have nothing to choose, and a
    // pilot's look at them would read the launcher, its class and its load only to learn it. Kept by each launcher as
    // its load changes, and as it joins or leaves the list.
    std::uint32_t settledLauncherBits = 0;
    // Whether the automatic turret module is there and not switched off, kept by the module as its fire mode changes
    // and by the holder as the module is set: a turret's check of whether it fires by itself, and the automatic
    // turret's of whether it works at all, then read the line that lists the turrets, and not the module, a block of
    // the heap away behind a line of the holder of its own.
    bool autoTurretsOperating = false;

public:
    bool AreAutoTurretsOperating() const { return autoTurretsOperating; }
    // Called by the module as its fire mode changes, and by the holder as its module is set.
    void RefreshAutoTurretsOperating();
    // The launcher at `index` of Turrets, or none when the turret there is of another kind (or gone), or a launcher
    // loaded with the only class that it can fire, which has no other to be loaded with.
    Ref<ProjectileTurretComponent> GetLauncherTurretToLoadAt(std::size_t index) const;
    // Whether that may give a launcher, told from the marks alone for the turrets they cover: a pilot asks for a
    // launcher's lines ahead of its pick only then.
    bool MayHaveLauncherTurretToLoadAt(std::size_t index) const;
    // Called by a turret once it has joined or left Turrets, and by a launcher whenever its load changes.
    void RefreshLauncherTurrets();

    // Set-up and neighbours
    void Init(Unit& owner);
    // Its update only ticks a unit in the active sector (the engine ticks the others in turn), so elsewhere it
    // rests; called wherever its unit, or whether that unit is in the active sector, changes.
    void RefreshResting();
    bool HasInit() const { return hasInit; }
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit& value);
    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<UnitClass> GetUnitClass() const;
    float GetWidth() const;
    Ref<CargoBayComponent> GetCargoBayComponent() const { return cargoBayComponent; }
    Ref<CargoTrader> GetCargoTrader() const { return cargoTrader; }
    Ref<AutoRepairUnit> GetAutoRepairComponent() const { return autoRepairComponent; }
    Ref<UnitShipTrader> GetShipTrader() const { return shipTrader; }
    Ref<UnitShipTrader> GetCustomShipTrader() const;  // this unit's own, not its class's
    Ref<UnitShipTrader> FindShipTrader() const;
    void UpdateShipTraderReference() { shipTrader = FindShipTrader(); }
    double GetCaptureCooldownTime() const { return captureCooldownTime; }  // scenario time
    void SetCaptureCooldownTime(double value) { captureCooldownTime = value; }
    Vector3 GetLastKnownVelocity() const { return lastKnownVelocity; }
    void SetLastKnownVelocity(Vector3 value) { lastKnownVelocity = value; }
    static std::string GetEditorName(const Unit& editorUnit);
    void OnUnitActive();
    void OnUnitInactive();
    void CleanupUnit();

    // The tick covers all the time since the last one.
    void Tick();
    // What a tick reads first, for the engine to ask for ahead of it (see Unit::RequestTickFields): the first fields
    // and the places of the lists of equipment, then the lists themselves.
    void RequestTickFields() const;
    void RequestEquipmentLists() const;
    // Then, once the holder's fields have come, the entries of its pilot's person, repair unit, factory and, while a
    // pilot may steer it, drive, and once those have come, the person's pilot and the others' first lines.
    void RequestTickEntries() const;
    void RequestTickObjects() const;
    // Then, for a recharge pass that goes through the list of rechargeable equipment, the fields of the pieces it will
    // visit, and with them the entry of the capacitor's class; and once that has come, the class's capacity.
    void RequestRechargeObjects() const {
        if (anyComponentRequiresRecharge) RequestRechargeables();
    }
    void RequestCapacitorClass() const {
        if (anyComponentRequiresRecharge && RechargeReadsCapacitor()) RequestCapacity();
    }
    // The line of the reference to the unit, which the holder's first line is not.
    void RequestUnitField() const { RequestLine(&unit); }
    // What a pilot's fight reads of the holder beyond what its tick reads: the turrets' highest range, and on the line
    // after it the count of the conventional turrets.
    void RequestTurretRanges() const {
        RequestLine(&highestRangedTurret);
        RequestLine(&conventionalTurretCount);
    }
    // What a look at whether the hold is full reads of the holder: the references of the hold and the tractor turret,
    // and the capacity; then the entries of those two.
    void RequestHoldFields() const;
    void RequestHoldEntries() const;
    void UpdateComponents(float elapsedTime);
    bool ShouldRechargeComponents() const { return constructionState == ConstructionState::Constructed; }
    bool GetIfAnyComponentNeedsRecharge() const;
    void SetAnyComponentRequiresRecharge(bool value) { anyComponentRequiresRecharge = value; }
    // Set whenever a turret of the holder may be short of charge: as it joins, and as its charge falls.
    void SetAnyTurretRequiresRecharge(bool value) { anyTurretRequiresRecharge = value; }
    // Set whenever its shield may be short of points: as it joins, and as a facing loses points.
    void SetAnyShieldRequiresRecharge(bool value) { anyShieldRequiresRecharge = value; }
    void SetHasAutoFireTurrets(bool value) { hasAutoFireTurrets = value; }
    // The next tick looks at every turret that fires by itself again.
    void WakeAutoFireTurrets() { autoFireTurretsIdle = false; }
    void WakeFactory() { factoryIdleUntil = 0; }  // the next tick looks at the factory: its recipes have changed
    // Called by a piece of equipment whose health, switch or automatic charging has changed.
    void NoteRechargeFiguresChanged(const ComponentBase& component);

    // Installed components, in the order in which they draw on the capacitor
    const std::vector<Ref<ComponentBase>>& GetUnitComponents() const { return unitComponents; }
    void RegisterComponent(ComponentBase& component);
    void DeregisterComponent(ComponentBase& component);
    void IncreaseComponentRechargePriority(ComponentBase& component);
    void DecreaseComponentRechargePriority(ComponentBase& component);
    int CountComponentsOfType(const ComponentType& componentType) const;
    bool SupportsAdditionalComponentOfType(const ComponentType& componentType) const;
    bool VerifyHasRequiredComponents() const;
    // Whether any of them has less than its full health.
    bool AnyComponentDamaged() const;
    // Called by a component of the holder that has lost health, or been put at less than full health.
    void NoteComponentDamaged() { anyComponentMayBeDamaged = true; }
    void SetComponentsPowered(bool powered);
    void SetComponentsEnabled(bool enabled);
    void RemoveAllComponentsCharge();
    void FullyRechargeComponents();
    void RestoreComponentsHealth();
    int GetCurrentComponentsMoneyValue(bool ignoreDamage) const;

    // Bays and fitting
    const std::vector<Ref<ComponentBay>>& GetBays() const { return bays; }
    void RegisterComponentBay(ComponentBay& bay);
    void DeregisterComponentBay(ComponentBay& bay);
    Ref<ComponentBay> GetBayById(int id) const;
    Ref<ComponentBay> GetBayByName(std::string_view name) const;
    std::vector<Ref<ComponentBay>> FindComponentBays() const;  // registered or not
    void ValidateDuplicateComponentBays() const;
    void InstallDefaultComponents(bool checkForOverride = true);
    void InstallBayDefaultComponent(ComponentBay& bay, bool checkForOverride);
    bool CalculateIsModded() const;
    void RefreshIsModded() { isModified = CalculateIsModded(); }
    bool IsModified() const { return isModified; }
    void SetIsModified(bool value) { isModified = value; }

    // Cargo and ammunition
    Ref<UnitCargoLoadout> GetDefaultCargoLoadout() const;
    void AddDefaultCargoLoadout();
    void AddRandomDefaultCargoLoadout(float minRandomQuantityPercentage, float maxRandomQuantityPercentage);
    void AddDefaultProjectileAmmo(float countMultiplier = 1, bool ignoreCapacity = false);
    void AddDefaultProjectileAmmo(float countMultiplier, const ProjectileTurretClass& turretClass, bool ignoreCapacity);
    std::vector<Ref<ProjectileClass>> GetProjectilesWithAmmo() const;  // once per turret that fires each
    std::vector<Ref<CargoClass>> YieldAllCompatibleAmmoCargoClasses() const;
    bool IsCargoClassCompatibleWithAnyComponent(const CargoClass& cargoClass) const;
    int GetCargoCountOf(const CargoClass& cargoClass) const;

    // Energy, speed, cloak and shields; neutral answers without the equipment.
    float GetCapacitorCharge() const;
    void SetCapacitorCharge(float value);
    float GetCapacitorNormalized() const;
    float GetEngineThrottle() const;
    void SetEngineThrottle(float value);  // clamped to 0..1
    float GetCurrentMaxSpeed() const;
    float GetCurrentMaxSpeedIgnoringDamage() const { return currentMaxSpeedIgnoringDamage; }
    float CalculateMaxSpeed() const;
    void UpdateMaxSpeed() { currentMaxSpeedIgnoringDamage = CalculateMaxSpeed(); }
    bool IsCloaked() const;
    bool IsFullyDecloaked() const;
    CloakState GetCloakState() const;
    bool GetIsShieldEnabled(const ShieldComponent& shield) const;
    bool IsShieldEnabled() const;
    bool HasDisabledShield() const;
    Ref<HyperdriveComponent> GetHyperdrive() const { return hyperdrive; }
    void SetHyperdrive(Ref<HyperdriveComponent> value);
    void NotifyHyperdriveStateChange();
    MoveTypes GetMoveType() const;

    // Turrets. Without a turret of the kind, the lowest range is the highest float and the highest the lowest.
    Ref<TractorTurretComponent> GetTractorTurret() const { return tractorTurretComponent; }
    void SetTractorTurret(Ref<TractorTurretComponent> value) { tractorTurretComponent = value; }
    Ref<ProjectileTurretComponent> GetCountermeasureTurret() const { return cachedCountermeasureTurret; }
    void SetCountermeasureTurret(Ref<ProjectileTurretComponent> value) { cachedCountermeasureTurret = value; }
    void UpdateTurretRanges();
    void UpdateTurretRangesWithTurret(const TurretComponent& turret);
    float GetLowestRangeTurret() const { return lowestRangedTurret; }
    float GetHighestRangedTurret() const { return highestRangedTurret; }
    float GetHighestRangePointDefenceTurret() const { return highestRangedPointDefenceTurret; }
    void RefreshIsArmed() { isArmedWithConventionalWeapons = GetConventionalTurretCount() > 0; }
    bool IsArmedWithConventionalWeapons() const { return isArmedWithConventionalWeapons; }
    void SetIsArmedWithConventionalWeapons(bool value) { isArmedWithConventionalWeapons = value; }
    void RefreshAnyTurretUsesAmmo();
    bool AnyTurretUsesAmmo() const { return anyTurretUsesAmmo; }
    void SetAnyTurretUsesAmmo(bool value) { anyTurretUsesAmmo = value; }
    int GetConventionalTurretCount() const;  // counted now
    int GetLastConventionalTurretCount() const { return conventionalTurretCount; }
    void ChangeConventionalTurretCount(int change) { conventionalTurretCount += change; }
    void SetConventionalTurretsAutoFire(bool autoFire);
    void CancelFiringOnAllTurrets();
    const std::shared_ptr<UnitAutoTurretModule>& GetAutoTurretModule() const { return autoTurretModule; }
    void SetAutoTurretModule(std::shared_ptr<UnitAutoTurretModule> value);
    const std::shared_ptr<PointDefenceTurretModule>& GetPointDefenceTurretModule() const {
        return pointDefenceTurretModule;
    }
    void SetPointDefenceTurretModule(std::shared_ptr<PointDefenceTurretModule> value);
    void SetAutoTurretSearchDue(float value) { autoTurretSearchDue = value; }
    void SetPointDefenceSearchDue(float value) { pointDefenceSearchDue = value; }
    void InitAutoTurretModuleIfNull();
    void InitPointDefenceAutoTurretModuleIfNull();

    // Pilot and crew
    Ref<Person> GetPilotPerson() const { return pilotPerson; }
    void SetPilotPerson(Ref<Person> value);
    Ref<NpcPilot> GetPilotNpc() const;
    void SetPilotNpc(Ref<NpcPilot> value);
    void OnPilotChanged(Ref<Person> oldPilot);
    void RemovePilotControl();
    float GetTimePilotStatusChanged() const { return timePilotStatusChanged; }
    const std::vector<Ref<Person>>& GetCrew() const { return people; }  // the pilot included
    void RemoveCrew();
    void DestroyCrew();

    // Ship name
    const std::string& GetShipName() const { return shipName; }
    void SetShipName(std::string value);  // releases the generated name that it replaces
    int GetShipNameId() const { return shipNameId; }
    bool RequiresShipName() const;
    void AutoAssignShipName();
    void TryAutoAssignShipName(Ref<ShipNames> shipNames, ShipNameUsage usage);
    void AutoAssignShipNameEditor();
    void AssignAndReserveShipName(ShipNames& shipNames, int id);
    void ClearShipName() { RemoveShipNameIndex(); }  // the text stays
    void RemoveShipNameIndex();

    // Passengers
    const std::vector<Ref<PassengerGroup>>& GetPassengerGroups() const { return passengerGroups; }
    void AddPassengerGroup(PassengerGroup& group);
    void RemovePassengerGroup(const PassengerGroup& group);
    int GetPassengerCount() const;
    int GetPassengerCapacity() const;
    int GetFreePassengerSpace() const { return GetPassengerCapacity() - GetPassengerCount(); }

    // Docking in another unit
    bool IsDocked() const { return static_cast<bool>(dockedInHangarBay); }
    bool CanUndock() const { return IsDocked(); }
    Ref<UnitHangarBay> GetDockedInHangarBay() const { return dockedInHangarBay; }
    void SetDockedInHangarBay(Ref<UnitHangarBay> value, bool updateSceneParent = true);
    bool RefusesToDockIn(const UnitHangar& hangar) const;  // one within itself; the refusal is logged
    Ref<UnitHangar> GetDockedInHangar() const;
    Ref<Unit> GetDockUnit() const;
    bool TryDockInHangar(Ref<UnitHangar> hangar);
    bool TryDockInUnit(Ref<Unit> host);
    bool UndockIfDocked();
    void FindParents();
    Ref<UnitHangarBay> FindDockHangarBay() const;
    void UpdateParent();
    void SetParentToDockingBay();
    void SetDockUnitFactionToOursIfNull();
    void SetFactionToDockUnitFactionIfNull();

    // Its own hangar
    Ref<UnitHangar> GetHangarComponent() const { return hangarComponent; }
    void SetHangarComponent(Ref<UnitHangar> value);
    bool IsDockable() const;
    // Tells its unit whether it has a hangar and stands built, which with the unit's own validity is IsDockable: the
    // unit keeps it on its hot line. Called wherever either changes, and as the hangar goes (OnHangarDestroyed).
    void RefreshDockable() const;
    void OnHangarDestroyed(const UnitHangar& hangar) const;
    int UndockAllDockedUnits();
    void OnUnitChangedScene();

    // Construction and dismantling
    ConstructionState GetConstructionState() const { return constructionState; }
    void SetConstructionState(ConstructionState value);
    float GetConstructionProgress() const { return constructionProgress; }
    void SetConstructionProgress(float value);  // clamped to 0..1
    bool IsUnderConstruction() const { return constructionState == ConstructionState::Constructing; }
    bool IsUnderConstructionOrDismantling() const { return constructionState != ConstructionState::Constructed; }
    void StartConstruction();
    void SetHealthForConstructionProgress();
    void TickConstruction(float elapsedTime);
    void CompleteConstruction();
    void StartDismantle();
    void TickDismantling(float elapsedTime);
    void CompleteDismantling();
    void RefundCreditsPostDismantling();
    void MovePeopleFromDismantledUnit();

    // Damage
    void DamageShields(float baseDamage, int shieldIndex, ShieldDamageType shieldDamageType, UnitDamageInfo& damageInfo,
                       float& remainingDamage);
    static int WrapShieldIndex(int index);
    static float GetArmourRating(ShipHullType hullType);
    static float ReduceDamageFromArmour(const ComponentDamageSettings& settings, float hullArmourRating,
                                        float hullDamageNormalized, float damage);
    void ApplyHullDamageToComponents(float baseDamage, float hullHealthBeforeDamage);
    void OnUnitDamagedButNotDestroyed(const UnitDamageInfo& damageInfo, float baseDamage, Ref<Faction> sourceFaction,
                                      Ref<Person> ourPilot);
    void OnAboutToBeDestroyed(Ref<Unit> sourceUnit);
    void RaiseAttackedDialogEvents(bool shieldDamage, Ref<Faction> sourceFaction);
    void NotifyCollisionDamage(float forceOfImpact);
    void Immobilize(float duration);
    bool CanAutoRepair() const;

    // Shield sounds
    void PlayShieldHitAudio();
    void PlayShieldsDownAudio() { PlayShieldStateAudio(GetShieldDownAudio()); }
    void PlayShieldsUpAudio() { PlayShieldStateAudio(GetShieldUpAudio()); }
    Ref<AudioSource> GetShieldHitAudio() const;
    Ref<AudioSource> GetShieldDownAudio() const;
    Ref<AudioSource> GetShieldUpAudio() const;

    // Death
    void Kill(Ref<Faction> attackerFaction, KillData& killData);
    void KillCrew(Ref<Faction> attackingFaction, KillData& killData);
    void KillDockedShips(KillData& killData);
    void DropCargoOnDestroyed();

    // Sensing and ratings
    bool ShouldPerformScan() const;
    void PerformScan();
    void PerformImmediateScan(bool callOnNewUnitScanned);
    float GetNextScanTime() const { return nextScanTime; }
    void SetNextScanTime(float value) { nextScanTime = value; }
    float CalculateDetectionRange(float detectionRange) const;
    // Called by the equipment wherever it sets the engine, shield, generator or cloak above, or switches one on or off.
    void NoteSignatureChanged() { signatureInputs = ReadSignatureInputs(); }
    // Called by the cloak above whenever its state changes.
    void NoteCloakState(CloakState state) {
        signatureInputs =
            (signatureInputs & ~CloakStateBits) | static_cast<uint8_t>(static_cast<int>(state) << CloakStateShift);
    }
    void RegisterWeaponsFire();
    float GetCombatRating() const;
    void CacheCombatRating() { cachedCombatRating = CalculateCombatRating(); }
    void InvalidateCombatRating() { cachedCombatRating = -1; }
    float CalculateCombatRating() const;
    static float CalculateCombatRatingFromTurretClass(const TurretClass& turretClass);
    float GetEstimatedPointDefenceEffectiveness() const { return estimatedPointDefenceEffectiveness; }
    void UpdateEstimatedPointDefenceEffectiveness();
    float CalculateEstimatedPointDefenceEffectiveness() const;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    friend class Person;  // boards and leaves `people`

    static constexpr float Never = std::numeric_limits<float>::lowest();

    void InitBays();
    void InitNeighbours();
    void TickConstructed(float elapsedTime);
    void TickSensors();
    void TickAutoTurrets(float elapsedTime);
    void RechargeComponents(float elapsedTime);
    // Whether the next recharge pass reads rechargeableComponents. The sole other piece is known to be there without
    // a look at its entry, which the engine may not have asked for yet: the list is made stale as any piece leaves the
    // holder, its destruction included.
    bool WalksRechargeableList() const {
        return rechargeableComponentsStale || anyTurretRequiresRecharge || anyShieldRequiresRecharge ||
               soleOtherRechargeable.GetInstanceId() == 0;
    }
    // Whether it reads the capacitor, to fill it or to charge from it: the walk's turrets, shields and generators all
    // do, and a pass that visits one other piece alone does only for a generator.
    bool RechargeReadsCapacitor() const { return WalksRechargeableList() || soleOtherIsGenerator; }
    void RequestRechargeables() const;
    void RequestCapacity() const;
    // Whether its pilot's turn may steer it, and so read its drive first of all, for the throttle and the top speed:
    // the drive lies behind its entry, a line or two of the heap from anything else of the ship. Told from the
    // references alone, since their entries are asked for only now, and reading one would wait on it.
    bool MayMoveUnderPilot() const {
        return pilotPerson.GetInstanceId() != 0 && dockedInHangarBay.GetInstanceId() == 0;
    }
    void KeepSoleGeneratorFigures();
    void RequestEquipment() const;
    void OnDockedInHangar();
    void PlaceOutside(Unit& rootUnit);
    void OnDockedInHangarChanged(Ref<UnitHangarBay> oldBay, bool updateSceneParent);
    void PlayShieldStateAudio(Ref<AudioSource> sound);
    void ShakeCameraIfWatched(const UnitDamageInfo& damageInfo, float baseDamage) const;
    float GetScanRadius() const;
    enum SignatureInput : uint8_t {
        EngineSwitchedOn = 1,
        ShieldSwitchedOn = 2,
        GeneratorSwitchedOn = 4,
        CloakFitted = 8,
        CloakStateBits = 48,  // the cloak's state, Decloaked without one
    };
    static constexpr int CloakStateShift = 4;
    CloakState KeptCloakState() const {
        return static_cast<CloakState>((signatureInputs & CloakStateBits) >> CloakStateShift);
    }
    uint8_t ReadSignatureInputs() const;

    Ref<EngineKVO> engine;
    float lastTimePlayedShieldSound = Never;
    double captureCooldownTime = 0;
    float constructionProgress = 1;

    std::vector<Ref<ComponentBay>> bays;
    std::vector<Ref<ComponentBase>> unitComponents;
    // Those of them that can ever ask for a recharge, in the same order; made again after any change to the list.
    enum class RechargeKind : uint8_t { Turret, Shield, Other };
    struct Rechargeable {
        Ref<ComponentBase> Component;
        RechargeKind Kind;
    };
    std::vector<Rechargeable> rechargeableComponents;
    // Whether the next recharge pass visits a piece of this kind, as the turrets' and shields' marks now stand.
    bool RechargeVisits(RechargeKind kind) const {
        return kind == RechargeKind::Turret ? anyTurretRequiresRecharge
                                            : kind != RechargeKind::Shield || anyShieldRequiresRecharge;
    }

public:
    // Read seldom, and so kept apart from what a tick reads.
    Ref<SceneObject> ComponentBaysRoot;  // the parent of the bays; the holder's own object when none
    float ImmobilizeTimeout = 0;
    float ClaimCooldownTime = 0;
    std::optional<float> AutoTurretFireCooldownTime;

private:
    bool isModified = false;
    float currentMaxSpeedIgnoringDamage = 0;

public:
    // Set and cleared by the module itself as it is attached and detached. Seldom read, so it lies out of the lines
    // that the tick reads, in the room left before the line below.
    Ref<PassengerModuleComponent> PassengerModule;

private:

    // What a fleet's or a trader's look at a unit's hold, market or hangar reads of the holder, in one line of its
    // own: a reference that lay across two lines cost a look at it both.
    alignas(64) Ref<CargoBayComponent> cargoBayComponent;
    Ref<CargoTrader> cargoTrader;
    Ref<TractorTurretComponent> tractorTurretComponent;
    Ref<UnitHangar> hangarComponent;
    Ref<UnitShipTrader> shipTrader;
    Ref<HyperdriveComponent> hyperdrive;
    Ref<ProjectileTurretComponent> cachedCountermeasureTurret;
    float lowestRangedTurret = 0;
    float highestRangedTurret = 0;

    Vector3 lastKnownVelocity;  // kept while it is moved without physics
    float highestRangedPointDefenceTurret = 0;
    std::shared_ptr<UnitAutoTurretModule> autoTurretModule;
    std::shared_ptr<PointDefenceTurretModule> pointDefenceTurretModule;
    int conventionalTurretCount = 0;
    bool isArmedWithConventionalWeapons = false;
    bool anyTurretUsesAmmo = false;
    mutable float cachedCombatRating = -1;  // negative when stale
    float estimatedPointDefenceEffectiveness = 0;

    std::vector<Ref<Person>> people;
    float timePilotStatusChanged = -1;
    std::vector<Ref<PassengerGroup>> passengerGroups;
    std::string shipName;
    int shipNameId = -1;  // while it holds a generated name's reservation

    // The unit whose hangar holds this one, and the bay it was found through. A docked ship's place and its fleet's
    // checks of where its ships lie ask for it often, and finding it follows the bay, the hangar and the host's holder,
    // each a line of memory or two apart; a bay's host stays the same, so what was found holds while the bay does. At
    // the end, so that it moves none of the fields before it.
    mutable Ref<UnitHangarBay> dockUnitBay;
    mutable Ref<Unit> dockUnit;
};
