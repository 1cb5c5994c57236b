#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Common/RequestLine.h"
#include "Common/Units/StationPurpose.h"
#include "Engine/AutoTurrets/HostileScan.h"
#include "Engine/AutoTurrets/PointDefenceTurretModule.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Economy/UnitComponentTrader.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/HyperdriveComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/AutoRepairUnit.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitController.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Resting.h"
#include "Platform/Text/Log.h"

namespace {

constexpr float DetectionRefreshInterval = 1;
// What a recharge reads of a component: the whole of a turret, a shield or a generator.
constexpr std::size_t RechargedBytes = 160;

}  // namespace

DESCRIBE(UnitComponentHolder) {
    schema.Fields(FIELD(ComponentBaysRoot), FIELD(CargoCapacity), FIELD(ScanRange), FIELD(pilotPerson), FIELD(shipName),
                  FIELD(constructionState), FIELD(constructionProgress));
}

void UnitComponentHolder::Init(Unit& owner) {
    unit = owner;
    owner.SetDockBay(dockedInHangarBay);
    if (cargoTrader) cargoTrader->KeepUnitOf(*this);
    RefreshDockable();
    if (hasInit) return RefreshResting();
    hasInit = true;
    RefreshResting();
    engine = EngineKVO::Instance();
    UpdateShipTraderReference();
    cargoBayComponent = GetComponent<CargoBayComponent>();
    cargoBayComponent->SetUnitComponents(this);
    InitBays();
    InitNeighbours();
    UpdateMaxSpeed();
    UpdateTurretRanges();
    lastUpdate = Time::Now();
}

void UnitComponentHolder::InitBays() {
    const SceneObject& root = ComponentBaysRoot ? *ComponentBaysRoot : GetObject();
    for (const Ref<ComponentBay>& bay : root.GetComponentsInImmediateChildren<ComponentBay>()) bay->Init(this);
}

void UnitComponentHolder::InitNeighbours() {
    if ((cargoTrader = GetComponent<CargoTrader>())) cargoTrader->Init();
    if (const auto componentTrader = GetComponent<UnitComponentTrader>()) componentTrader->Init();
    if (const auto factory = GetComponent<UnitCargoFactory>()) factory->Init();
    if (const auto hangar = GetComponentInChildren<UnitHangar>()) hangar->Init(this);
    if ((autoRepairComponent = GetComponent<AutoRepairUnit>())) autoRepairComponent->Init(*unit);
    autoRepairIdleUntil = 0;
}

void UnitComponentHolder::SetUnit(Unit& value) {
    if (unit == value) return;
    unit = value;
    if (cargoTrader) cargoTrader->KeepUnitOf(*this);
    value.SetComponents(this);
    value.SetDockBay(dockedInHangarBay);
    RefreshResting();
    if (value.GetSector()) OnUnitChangedScene();
}

// It rests only while its unit, whose holder it is, is known to be elsewhere: its unit then tells it when that
// changes. Before its first initialisation it has nothing to tick.
void UnitComponentHolder::RefreshResting() {
    const bool elsewhere = unit && unit->GetComponents() == *this && !unit->IsInActiveSector();
    Resting::Set(*this, ComponentKind::Update, !hasInit || elsewhere);
}

void UnitComponentHolder::OnEnabled() { RefreshResting(); }

Ref<UnitClass> UnitComponentHolder::GetUnitClass() const { return unit->GetUnitClass(); }

float UnitComponentHolder::GetWidth() const { return GetUnitClass()->DisplayData->Width; }

Ref<UnitShipTrader> UnitComponentHolder::GetCustomShipTrader() const { return GetComponent<UnitShipTrader>(); }

Ref<UnitShipTrader> UnitComponentHolder::FindShipTrader() const {
    const Ref<UnitShipTrader> own = GetCustomShipTrader();
    return own ? own : GetUnitClass()->GetComponent<UnitShipTrader>();
}

std::string UnitComponentHolder::GetEditorName(const Unit& editorUnit) {
    const Ref<Faction> owner = editorUnit.GetFaction();
    return Format("{0}_{1}_{2}", editorUnit.GetUnitClass()->GetClassAndSeriesName(true), editorUnit.GetUniqueId(),
                  owner ? owner->GetShortNameElseLong() : "Abandoned");
}

void UnitComponentHolder::OnUnitActive() {
    for (const Ref<ComponentBase>& component : unitComponents) component->OnUnitActive();
}

void UnitComponentHolder::OnUnitInactive() {
    for (const Ref<ComponentBase>& component : unitComponents) component->OnUnitInactive();
}

void UnitComponentHolder::CleanupUnit() {
    engine->DestroyJobsAtUnit(*unit);
    if (unit->GetSector() && GetUnitClass()->stationPurpose == StationPurpose::SectorControl)
        unit->GetSector()->ChangeControllingFaction({}, true);
    DestroyCrew();
    for (const Ref<PassengerGroup>& group : std::vector(passengerGroups)) group->SafeDestroy();
    SetDockedInHangarBay({}, false);
    UndockAllDockedUnits();
    RemoveShipNameIndex();
}

void UnitComponentHolder::OnUpdate() {
    if (hasInit && unit->IsInActiveSector() && unit->GetEngine()) Tick();
}

void UnitComponentHolder::Tick() {
    const float now = Time::Now();
    if (lastUpdate == 0) lastUpdate = now;
    if (!GameSettings::Current().debugSettings->UnitUpdateEnabled) return;
    const float elapsedTime = now - std::exchange(lastUpdate, now);
    if (elapsedTime == 0 || !hasInit || unit->IsDestroyed()) return;

    switch (constructionState) {
        case ConstructionState::Constructed: return TickConstructed(elapsedTime);
        case ConstructionState::Constructing: return TickConstruction(elapsedTime);
        case ConstructionState::Dismantling: return TickDismantling(elapsedTime);
    }
}

void UnitComponentHolder::TickConstructed(float elapsedTime) {
    UpdateComponents(elapsedTime);
    if (const Ref<NpcPilot> pilot = GetPilotNpc()) pilot->Tick(elapsedTime);
    TickSensors();
    TickAutoTurrets(elapsedTime);
    if (Time::Now() > autoRepairIdleUntil && autoRepairComponent && CanAutoRepair())
        autoRepairIdleUntil = autoRepairComponent->Tick(elapsedTime);
    if (Time::Now() > factoryIdleUntil) {
        if (!FactoryComponent)
            factoryIdleUntil = std::numeric_limits<float>::max();
        else if (FactoryComponent->IsEnabled())
            factoryIdleUntil = FactoryComponent->Tick(elapsedTime);
    }
    if (!IsMobile && ImmobilizeTimeout >= 0 && Time::Now() > ImmobilizeTimeout) IsMobile = true;
}

void UnitComponentHolder::TickSensors() {
    const float now = Time::Now();
    if (now > nextScanTime && ShouldPerformScan()) {
        PerformScan();
        const IntelSettings& intel = *GameSettings::Current().intelSettings;
        nextScanTime =
            now + (unit->IsInActiveSector() ? intel.UnitScanWhenActiveFrequency : intel.UnitScanWhenInactiveFrequency);
    }
    if (now > lastTimeDetectionRangeUpdated + DetectionRefreshInterval) {
        unit->UpdateDetectionRadius();
        lastTimeDetectionRangeUpdated = now;
    }
}

void UnitComponentHolder::TickAutoTurrets(float elapsedTime) {
    if (IsDocked() || !IsFullyDecloaked()) return;
    // Neither module does anything before its next search is due, nor while its unit's faction has sighted no hostiles
    // in the sector lately, and point defence nothing while the sector holds no projectile. Asking those here spares
    // the tick the modules and the line that points at them.
    const float now = Time::Now();
    const bool searchDue = now > autoTurretSearchDue;
    const bool pointDefenceDue = now > pointDefenceSearchDue;
    if ((!searchDue && !pointDefenceDue) || !HostileScan::IsWorthwhile(*unit)) return;
    if (searchDue && autoTurretModule) autoTurretModule->Update(elapsedTime);
    if (pointDefenceDue && pointDefenceTurretModule && PointDefenceTurretModule::MayFindTargets(*unit))
        pointDefenceTurretModule->Update(elapsedTime);
}

namespace {
constexpr std::size_t MarkedTurrets = 32;  // the bits of launcherTurretBits and settledLauncherBits
}  // namespace

Ref<ProjectileTurretComponent> UnitComponentHolder::GetLauncherTurretToLoadAt(std::size_t index) const {
    // On the line that holds the list's bounds, which the pick reads already.
    static_assert(offsetof(UnitComponentHolder, launcherTurretBits) / 64 ==
                      offsetof(UnitComponentHolder, Turrets) / 64 &&
                  offsetof(UnitComponentHolder, settledLauncherBits) / 64 ==
                      offsetof(UnitComponentHolder, Turrets) / 64);
    static_assert(MarkedTurrets <= sizeof(launcherTurretBits) * 8 && MarkedTurrets <= sizeof(settledLauncherBits) * 8);
    if (index >= MarkedTurrets) {
        const Ref<ProjectileTurretComponent> launcher = Turrets[index].As<ProjectileTurretComponent>();
        return launcher && !launcher->IsSettled() ? launcher : nullptr;
    }
    if (!(launcherTurretBits >> index & 1) || (settledLauncherBits >> index & 1)) return nullptr;
    return static_cast<ProjectileTurretComponent*>(Turrets[index].Get());
}

bool UnitComponentHolder::MayHaveLauncherTurretToLoadAt(std::size_t index) const {
    if (index >= Turrets.size()) return false;
    return index >= MarkedTurrets || ((launcherTurretBits >> index & 1) && !(settledLauncherBits >> index & 1));
}

void UnitComponentHolder::RefreshLauncherTurrets() {
    std::uint32_t launchers = 0, settled = 0;
    for (std::size_t i = 0; i < Turrets.size() && i < MarkedTurrets; ++i) {
        const Ref<ProjectileTurretComponent> launcher = Turrets[i].As<ProjectileTurretComponent>();
        if (!launcher) continue;
        launchers |= std::uint32_t{1} << i;
        if (launcher->IsSettled()) settled |= std::uint32_t{1} << i;
    }
    launcherTurretBits = launchers;
    settledLauncherBits = settled;
}

void UnitComponentHolder::RequestTickFields() const {
    static_assert(alignof(UnitComponentHolder) == 64 && offsetof(UnitComponentHolder, unit) % 64 == 0);
    static_assert(offsetof(UnitComponentHolder, cloakComponent) + sizeof(Ref<CloakComponent>) <=
                  offsetof(UnitComponentHolder, unit) + 128);
    static_assert(offsetof(UnitComponentHolder, anyComponentMayBeDamaged) < offsetof(UnitComponentHolder, unit) + 128);
    static_assert(offsetof(UnitComponentHolder, rechargeableComponentsStale) <
                  offsetof(UnitComponentHolder, unit) + 128);
    static_assert(offsetof(UnitComponentHolder, autoRepairComponent) > offsetof(UnitComponentHolder, unit));
    static_assert(offsetof(UnitComponentHolder, soleOtherRechargeable) + sizeof(Ref<ComponentBase>) <=
                  offsetof(UnitComponentHolder, unit) + 128);
    static_assert(offsetof(UnitComponentHolder, soleGeneratorCharges) < offsetof(UnitComponentHolder, unit) + 128 &&
                  offsetof(UnitComponentHolder, soleOtherIsGenerator) < offsetof(UnitComponentHolder, unit) + 128);
    static_assert(offsetof(UnitComponentHolder, soleGeneratorDamage) + sizeof(float) <=
                      offsetof(UnitComponentHolder, unit) + 128 &&
                  offsetof(UnitComponentHolder, Capacitor) + sizeof(Ref<CapacitorComponent>) <=
                      offsetof(UnitComponentHolder, unit) + 128 &&
                  offsetof(UnitComponentHolder, EngineComponent) + sizeof(Ref<UnitEngineComponent>) <=
                      offsetof(UnitComponentHolder, unit) + 128);
    RequestLine(&unit);
    RequestLine(reinterpret_cast<const char*>(&unit) + 64);
    RequestLine(&Turrets);
    RequestLine(&rechargeableComponents);
}

// Only the lists that the tick will go through: the turrets while those that fire by themselves may have work, and the
// rechargeable equipment while some of it may be short of charge, with the capacitor that the walk charges from. Each
// list to its last line: a block of the heap begins anywhere within a line, and its last entry may reach into one
// more.
void UnitComponentHolder::RequestEquipmentLists() const {
    if (hasAutoFireTurrets && !autoFireTurretsIdle && !Turrets.empty())
        AnyRef::RequestLines(Turrets.data(), Turrets.size() * sizeof(Turrets[0]));
    if (!anyComponentRequiresRecharge) return;
    if (!WalksRechargeableList()) {
        (soleOtherIsGenerator ? Capacitor : soleOtherRechargeable).RequestEntry();
        return;
    }
    Capacitor.RequestEntry();
    if (!rechargeableComponents.empty())
        AnyRef::RequestLines(rechargeableComponents.data(),
                             rechargeableComponents.size() * sizeof(rechargeableComponents[0]));
}

// The repair unit and the factory only once they are due: until then the tick passes them by, and asking for their
// lines would fetch what nothing reads.
void UnitComponentHolder::RequestTickEntries() const {
    pilotPerson.RequestEntry();
    if (MayMoveUnderPilot()) EngineComponent.RequestEntry();
    const float now = Time::Now();
    if (now > autoRepairIdleUntil) autoRepairComponent.RequestEntry();
    if (now > factoryIdleUntil) FactoryComponent.RequestEntry();
}

void UnitComponentHolder::RequestTickObjects() const {
    // A component's first two lines: its bookkeeping and the fields that follow it.
    constexpr std::size_t FirstLines = 128;
    if (const Person* person = pilotPerson.Get()) person->RequestNpcPilot();
    const float now = Time::Now();
    if (now > autoRepairIdleUntil) autoRepairComponent.RequestObject(FirstLines);
    if (now > factoryIdleUntil) FactoryComponent.RequestObject(FirstLines);
    if (MayMoveUnderPilot()) EngineComponent.RequestObject(FirstLines);
    // A turret module's search begins by asking the sector and the faction whether hostiles were seen there lately,
    // and point defence's then the sector whether it holds any projectile; the unit's and their entries came a step
    // before.
    if (now > autoTurretSearchDue || now > pointDefenceSearchDue)
        if (const Unit* owner = unit.Get()) {
            HostileScan::RequestWorthwhileReads(*owner);
            if (now > pointDefenceSearchDue) PointDefenceTurretModule::RequestTargetsCheck(*owner);
        }
    if (!anyComponentRequiresRecharge) return;
    if (!WalksRechargeableList()) {
        if (soleOtherIsGenerator)
            Capacitor.RequestObject(sizeof(CapacitorComponent));
        else
            soleOtherRechargeable.RequestObject(RechargedBytes);
        return;
    }
    Capacitor.RequestObject(sizeof(CapacitorComponent));
    for (const auto& [component, kind] : rechargeableComponents)
        if (RechargeVisits(kind)) component.RequestEntry();
}

void UnitComponentHolder::RequestRechargeables() const {
    if (RechargeReadsCapacitor())
        if (const CapacitorComponent* capacitor = Capacitor.Get()) capacitor->RequestClassEntry();
    if (!WalksRechargeableList()) return;
    for (const auto& [component, kind] : rechargeableComponents)
        if (RechargeVisits(kind)) component.RequestObject(RechargedBytes);
}

void UnitComponentHolder::RequestCapacity() const {
    if (const CapacitorComponent* capacitor = Capacitor.Get()) capacitor->RequestCapacity();
}

void UnitComponentHolder::RequestHoldFields() const {
    static_assert(offsetof(UnitComponentHolder, cargoBayComponent) % 64 == 0 &&
                  offsetof(UnitComponentHolder, cachedCountermeasureTurret) + sizeof(Ref<ProjectileTurretComponent>) <=
                      offsetof(UnitComponentHolder, cargoBayComponent) + 64);
    AnyRef::RequestLines(&cargoBayComponent, sizeof(cargoBayComponent));
    AnyRef::RequestLines(&tractorTurretComponent, sizeof(tractorTurretComponent));
    AnyRef::RequestLines(&CargoCapacity, sizeof(CargoCapacity));
}

void UnitComponentHolder::RequestHoldEntries() const {
    cargoBayComponent.RequestEntry();
    tractorTurretComponent.RequestEntry();
}

// The turrets that fire by themselves are objects of their own, spread over the heap, and a station carries dozens of
// them. Asking for all their entries and then for all their fields lets those misses overlap, where the pass over them
// would take them one after another; the recharge pass asks for its own in the same way.
void UnitComponentHolder::RequestEquipment() const {
    if (!hasAutoFireTurrets || autoFireTurretsIdle) return;
    for (const Ref<TurretComponent>& turret : Turrets) turret.RequestEntry();
    for (const Ref<TurretComponent>& turret : Turrets)
        if (const TurretComponent* found = turret.Get()) found->RequestTurretState();
}

void UnitComponentHolder::UpdateComponents(float elapsedTime) {
    if (elapsedTime == 0) return;
    RequestEquipment();
    if (const CloakState cloak = KeptCloakState(); cloak == CloakState::Cloaking || cloak == CloakState::Decloaking)
        cloakComponent->UpdateCloak(elapsedTime);
    if (anyComponentRequiresRecharge) RechargeComponents(elapsedTime);
    if (!hasAutoFireTurrets || autoFireTurretsIdle) return;
    // The pass marks them idle if each turret, once it has had its turn, would do nothing on the next one. Whatever
    // gives any of them work during the pass clears the mark again, and it stays clear.
    autoFireTurretsIdle = true;
    bool allIdle = true;
    for (size_t i = 0; i < Turrets.size(); ++i) {
        TurretComponent& turret = *Turrets[i];
        if (!turret.GetAutoFire()) continue;
        if (turret.IsUserPowered()) turret.UpdateAutoFire(elapsedTime);
        allIdle = allIdle && turret.IsAutoFireIdle();
    }
    autoFireTurretsIdle = autoFireTurretsIdle && allIdle;
}

void UnitComponentHolder::RechargeComponents(float elapsedTime) {
    if (std::exchange(rechargeableComponentsStale, false)) {
        rechargeableComponents.clear();
        int others = 0;
        soleOtherRechargeable = {};
        for (const Ref<ComponentBase>& component : unitComponents) {
            if (!component->CanRequireRecharge()) continue;
            const RechargeKind kind = component.Is<TurretComponent>()   ? RechargeKind::Turret
                                      : component.Is<ShieldComponent>() ? RechargeKind::Shield
                                                                        : RechargeKind::Other;
            rechargeableComponents.push_back({component, kind});
            if (kind == RechargeKind::Other && ++others == 1) soleOtherRechargeable = component;
        }
        if (others > 1) soleOtherRechargeable = {};
        soleOtherIsGenerator = soleOtherRechargeable.Is<PwrGeneratorComponent>();
        if (soleOtherIsGenerator) KeepSoleGeneratorFigures();
        anyShieldRequiresRecharge = true;
    }
    // While every turret is known to be charged, none of them is looked at: each would only say that it needs
    // nothing. The pass clears the mark and sets it again on finding a turret short of charge, as does any turret
    // that loses charge meanwhile. The shields are passed over in the same way, and nothing in the pass can weaken
    // one: it only fills.
    const bool visitTurrets = std::exchange(anyTurretRequiresRecharge, false);
    const bool visitShields = std::exchange(anyShieldRequiresRecharge, false);
    // Then the pass visits the one other piece alone, as the walk below would. A generator's turn needs only the
    // capacitor and the figures kept of the generator here: it asks for a recharge exactly while the capacitor is
    // short, and fills it as its own RechargeTick would.
    if (!visitTurrets && !visitShields && soleOtherIsGenerator) {
#ifndef VELTRANE_RELEASE
        // Outside release builds, a change to the generator that forgot to say so is found here.
        if (const auto* generator = static_cast<const PwrGeneratorComponent*>(soleOtherRechargeable.Get());
            generator && (soleGeneratorCharges != (generator->IsUserPowered() && generator->AutoChargeEnabled) ||
                          soleGeneratorDamage != generator->GetNormalizedDamage() ||
                          soleGeneratorRate != generator->GetPwrGeneratorClass()->PowerGenRate))
            Log::Error("{0}: the kept figures of its generator are stale", unit);
#endif
        CapacitorComponent* capacitor = Capacitor.Get();
        const bool required = capacitor && !capacitor->IsFullyCharged();
        if (required && soleGeneratorCharges)
            PwrGeneratorComponent::ChargeCapacitor(*capacitor, soleGeneratorRate, soleGeneratorDamage, elapsedTime);
        anyComponentRequiresRecharge = required;
        return;
    }
    if (!visitTurrets && !visitShields && soleOtherRechargeable) {
        ComponentBase& component = *soleOtherRechargeable;
        const bool required = component.RequiresRecharge();
        if (required && component.IsUserPowered() && component.AutoChargeEnabled) component.RechargeTick(elapsedTime);
        anyComponentRequiresRecharge = required;
        return;
    }
    const auto visits = [&](RechargeKind kind) {
        return kind == RechargeKind::Turret ? visitTurrets : kind != RechargeKind::Shield || visitShields;
    };
    // A ship's turrets, shields and generators lie apart in memory and are cold when a drawn frame comes to them:
    // all of them are asked for first, so that their waits overlap. Out of sight the engine has asked for them
    // already, a few units ahead (RequestTickObjects, RequestRechargeObjects).
    if (unit->IsInActiveSector()) {
        for (const auto& [component, kind] : rechargeableComponents)
            if (visits(kind)) component.RequestEntry();
        for (const auto& [component, kind] : rechargeableComponents)
            if (visits(kind)) component.RequestObject(RechargedBytes);
    }
    bool anyRequiredRecharge = false;
    for (const auto& [component, kind] : rechargeableComponents) {
        if (!visits(kind) || !component->RequiresRecharge()) continue;
        anyRequiredRecharge = true;
        if (kind == RechargeKind::Turret) anyTurretRequiresRecharge = true;
        if (kind == RechargeKind::Shield) anyShieldRequiresRecharge = true;
        if (component->IsUserPowered() && component->AutoChargeEnabled) component->RechargeTick(elapsedTime);
    }
    anyComponentRequiresRecharge = anyRequiredRecharge;
}

void UnitComponentHolder::KeepSoleGeneratorFigures() {
    const auto& generator = static_cast<const PwrGeneratorComponent&>(*soleOtherRechargeable);
    soleGeneratorCharges = generator.IsUserPowered() && generator.AutoChargeEnabled;
    soleGeneratorDamage = generator.GetNormalizedDamage();
    soleGeneratorRate = generator.GetPwrGeneratorClass()->PowerGenRate;
}

void UnitComponentHolder::NoteRechargeFiguresChanged(const ComponentBase& component) {
    if (soleOtherIsGenerator && !rechargeableComponentsStale && soleOtherRechargeable == component)
        KeepSoleGeneratorFigures();
}

bool UnitComponentHolder::GetIfAnyComponentNeedsRecharge() const {
    return std::ranges::any_of(unitComponents,
                               [](Ref<ComponentBase> component) { return component->RequiresRecharge(); });
}

float UnitComponentHolder::GetCapacitorCharge() const { return Capacitor ? Capacitor->GetCharge() : 0; }

void UnitComponentHolder::SetCapacitorCharge(float value) {
    if (Capacitor) Capacitor->SetCharge(value);
}

float UnitComponentHolder::GetCapacitorNormalized() const { return Capacitor ? Capacitor->GetChargeNormalized() : 0; }

float UnitComponentHolder::GetEngineThrottle() const {
    return EngineComponent ? EngineComponent->GetEngineThrottle() : 0;
}

void UnitComponentHolder::SetEngineThrottle(float value) {
    if (EngineComponent) EngineComponent->SetEngineThrottle(Clamp01(value));
}

float UnitComponentHolder::GetCurrentMaxSpeed() const {
    return EngineComponent ? EngineComponent->GetCurrentMaxSpeedConsideringDamage(*unit) : 0;
}

float UnitComponentHolder::CalculateMaxSpeed() const {
    if (!EngineComponent) return 0;
    const UnitEngineClass& engineClass = *EngineComponent->GetEngineClass();
    if (const Ref<Rigidbody> body = unit->GetRBody()) return engineClass.CalculateMaxSpeed(body);
    return engineClass.CalculateMaxSpeed(GetUnitClass()->Drag, unit->Mass);
}

CloakState UnitComponentHolder::GetCloakState() const {
#ifndef VELTRANE_RELEASE
    if (KeptCloakState() != (cloakComponent ? cloakComponent->GetState() : CloakState::Decloaked))
        Log::Error("{0}: the kept state of its cloak is stale", unit);
#endif
    return KeptCloakState();
}

bool UnitComponentHolder::IsCloaked() const { return GetCloakState() == CloakState::Cloaked; }

bool UnitComponentHolder::IsFullyDecloaked() const { return GetCloakState() == CloakState::Decloaked; }

bool UnitComponentHolder::GetIsShieldEnabled(const ShieldComponent& shield) const {
    return shield.IsPoweredAndEnergySupplied() &&
           (IsFullyDecloaked() || GameSettings::Current().gameplaySettings->ShieldsUpWhenCloaked);
}

bool UnitComponentHolder::IsShieldEnabled() const { return shieldComponent && GetIsShieldEnabled(*shieldComponent); }

bool UnitComponentHolder::HasDisabledShield() const { return shieldComponent && !GetIsShieldEnabled(*shieldComponent); }

void UnitComponentHolder::SetHyperdrive(Ref<HyperdriveComponent> value) {
    hyperdrive = value;
    NotifyHyperdriveStateChange();
}

void UnitComponentHolder::NotifyHyperdriveStateChange() {
    if (unit->GetActiveUnit() && unit->GetRBody())
        unit->GetRBody()->IsKinematic = GetMoveType() == MoveTypes::Hyperdrive;
}

UnitComponentHolder::MoveTypes UnitComponentHolder::GetMoveType() const {
    return hyperdrive && hyperdrive->IsActivated() ? MoveTypes::Hyperdrive : MoveTypes::Normal;
}
