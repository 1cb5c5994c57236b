#include "Engine/Npcs/NpcPilot.h"

#include "Common/Fleets/FleetState.h"
#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Text/Log.h"
#include "Utils/LogWrapper.h"

DESCRIBE(NpcPilot) {
    schema.Fields(FIELD(DestroyWhenNotPilotting), FIELD(DestroyWhenNoUnit), FIELD(AllowUseCloak), FIELD(fleet),
                  FIELD(pilotSettings));
}
DESCRIBE(AutoPilot) {}

void AutoPilot::OnCreated() { controller = GetComponent<NpcPilot>(); }

void NpcPilot::Init() {
    constexpr float MinTimeBeforeSelectTarget = 3;
    if (hasInit) return;
    hasInit = true;
    targetter = NpcPilotTargetter(*this);
    cargoCollector.emplace(*this);
    nextCombatTargetSearch = Time::Now() + MinTimeBeforeSelectTarget;
    engine = EngineKVO::Instance();
    if (!person) SetPerson(GetComponent<Person>());
    FindOrCreateControllerProfile();
    FindUnit();
    JoinFleet();
    UpdateMineDropperTurretsRefs();
}

void NpcPilot::FindOrCreateControllerProfile() {
    if (!pilotSettings) pilotSettings = GetObject().GetOrAddComponent<NpcPilotSettings>();
    skillKept = pilotSettings->KeepSkillFor(*this);
    skill = pilotSettings->GetCombatEfficiency();
}

void NpcPilot::SetCombatEfficiencyFromFactionRange(const Faction& newFaction) {
    FindOrCreateControllerProfile();
    pilotSettings->SetCombatEfficiency(
        Random::Range(newFaction.MinAIUnitControllerCombatEfficiency, newFaction.MaxAIUnitControllerCombatEfficiency));
}

// Without settings a pilot is as clumsy as can be.
float NpcPilot::BySkill(float clumsy, float skilled) const {
    if (!skillKept) return Lerp(clumsy, skilled, pilotSettings ? pilotSettings->GetCombatEfficiency() : 0);
#ifndef VELTRANE_RELEASE
    // Outside release builds, a writer that went round the settings' setter is found here.
    if (!pilotSettings || pilotSettings->GetCombatEfficiency() != skill)
        Log::Error("{0}: its kept skill is stale", ToString());
#endif
    return Lerp(clumsy, skilled, skill);
}

std::string NpcPilot::ToString() const {
    return Format("[AIU: {0}]", (currentUnit ? currentUnit->GetObject() : GetObject()).GetName());
}

void NpcPilot::SetPerson(Ref<Person> value) {
    if (value == person) return;
    person = value;
    if (person) person->FindNpcPilot();
}

void NpcPilot::FindUnit() { SetCurrentUnitComponents(GetComponentInParent<UnitComponentHolder>()); }

void NpcPilot::SetCurrentUnit(Ref<Unit> value) {
    if (value == currentUnit) return;
    if (value)
        value->GetComponents()->SetPilotPerson(person);
    else if (currentUnitComponents && currentUnitComponents->GetPilotPerson() == person)
        currentUnitComponents->SetPilotPerson({});
}

void NpcPilot::SetCurrentUnitComponents(Ref<UnitComponentHolder> value) {
    if (value == currentUnitComponents) return;
    // Until its unit is initialised, a holder does not know it.
    const Ref<Unit> newUnit = value ? value->GetComponent<Unit>() : nullptr;
    OnUnitChanging(newUnit);

    const Ref<UnitComponentHolder> oldShip = std::exchange(currentUnitComponents, value);
    const Ref<Unit> oldUnit = std::exchange(currentUnit, newUnit);
    if (oldUnit) oldUnit->SectorChanged.Unsubscribe(*this);
    if (oldShip && oldShip->GetPilotNpc() == this) oldShip->SetPilotNpc({});
    if (currentUnit) BindUnit(static_cast<bool>(oldShip));
}

void NpcPilot::OnUnitChanging(Ref<Unit> newUnit) {
    if (!newUnit) return SetFleet({});
    newUnit->Init(true);
    newUnit->GetComponents()->SetComponentsPowered(true);
    const Ref<Faction> owner = fleet ? fleet->GetFaction() : nullptr;
    if (fleet) newUnit->SetFaction(owner);
    if (owner && owner->Intel) owner->Intel->DiscoverUnit(newUnit, true);
}

void NpcPilot::BindUnit(bool replacesAnother) {
    currentUnit->SectorChanged.Subscribe(*this, &NpcPilot::OnUnitSectorChanged);
    if (!person) SetPerson(GetComponent<Person>());
    if (person) person->SetCurrentUnit(currentUnit);
    if (!currentUnitComponents->GetPilotPerson() && UnitExtensions::IsPilottable(currentUnit))
        currentUnitComponents->SetPilotPerson(person);
    GetObject().SetLocalPosition({});
    UpdateMineDropperTurretsRefs();
    hasStaticUnit = currentUnit->IsStatic();
    if (fleet && replacesAnother) fleet->RecacheControlledUnits();
}

void NpcPilot::SetFleet(Ref<Fleet> value) {
    if (value == fleet) return;
    if (const Ref<Fleet> oldFleet = std::exchange(fleet, value)) oldFleet->RemoveNpc(this);
    JoinFleet();
}

void NpcPilot::JoinFleet() {
    if (fleet && !currentUnit) FindUnit();
    if (!fleet) return;
    fleet->AddNpc(this);
    if (currentUnit) currentUnit->SetFaction(fleet->GetFaction());
}

// By identity: a live pilot is the one its Ref names, and comparing so spares the leader's entry in the table behind
// every Ref, a line apart from everything else the tick reads.
bool NpcPilot::IsFleetLeader() const { return fleet && fleet->GetLeader().GetInstanceId() == GetInstanceId(); }

Ref<Faction> NpcPilot::GetFaction() const { return person ? person->GetFaction() : nullptr; }

Ref<Sector> NpcPilot::GetSector() const { return person ? person->GetSector() : nullptr; }

Vector3 NpcPilot::GetSectorPosition() const { return currentUnit->GetSectorPosition(); }

Ref<Rigidbody> NpcPilot::GetUnitRigidBody() const { return currentUnit->GetRBody(); }

bool NpcPilot::IsDocked() const { return currentUnitComponents && currentUnitComponents->IsDocked(); }

// A pilot can lose its ship in the middle of its own tick: to a spawner, say, when the last order completes.
bool NpcPilot::IsFlying() const { return currentUnit && currentUnit->IsValidAndNotDestroyed(); }

void NpcPilot::OnPilotStatusChanging(Ref<UnitComponentHolder> ship) {
    if (!ship) return;
    if (const auto& turrets = ship->GetAutoTurretModule())
        turrets->SetFireMode(AutoTurretFireMode::PreferredTargetOnly);
    ship->SetConventionalTurretsAutoFire(false);
}

void NpcPilot::OnPilotStatusChanged(bool isPilot) {
    if (isPilot && currentUnitComponents) SetupUnitForNpcPilotting();
}

void NpcPilot::SetupUnitForNpcPilotting() {
    if (const auto& turrets = currentUnitComponents->GetAutoTurretModule())
        turrets->SetFireMode(AutoTurretFireMode::Disabled);
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets)
        if (!turret.Is<CloakComponent>() && turret->CanCancelFire()) turret->CancelFiring();
    AutoLoadAllTurrets();
}

void NpcPilot::OnUnitSectorChanged() {
    ClearNavpoint();
    ClearAvoidTarget();
    ClearDesiredBearing();
    ClearPathfindingData();
}

void NpcPilot::NotifyComponentAdded(ComponentBase& component) { component.SetUserPowered(true); }

// Reads nothing of the pilot: its lines are only now asked for, and a read of any of them would wait right here for
// the memory that the request has just set on its way.
void NpcPilot::RequestTickFields() const {
    constexpr std::size_t Line = 64;
    constexpr std::size_t TickLines = 4;
    static_assert(alignof(NpcPilot) == Line);
    static_assert(offsetof(NpcPilot, targetter) < TickLines * Line, "its search flag is read on every tick");
    static_assert(offsetof(NpcPilot, skillKept) < TickLines * Line, "the skill is read by every look for containers");
    static_assert(offsetof(NpcPilot, cargoCollectorIdleUntil) < TickLines * Line);
    AnyRef::RequestLines(this, TickLines * Line);
}

// The cargo collector is asked for once it is due, whether the pilot has one or not: reading that would wait on its
// line.
void NpcPilot::RequestCargoCollectorWhenDue() const {
    if (Time::Now() > cargoCollectorIdleUntil) AnyRef::RequestLines(&cargoCollector, sizeof(cargoCollector));
}

// Whether it has a target is told from its reference alone, which lies in the tick's lines: its entry is not asked for.
void NpcPilot::RequestCombatLineWhenFighting() const {
    static_assert(offsetof(NpcPilot, combatTarget) < 4 * 64, "read with the tick's lines");
    static_assert(offsetof(NpcPilot, combatNavigator) % 64 == 0 &&
                      offsetof(NpcPilot, combatTargetIsPriority) < offsetof(NpcPilot, combatNavigator) + 64,
                  "what a tick in combat reads lies in one line");
    if (combatTarget.GetInstanceId() == 0) return;
    RequestLine(&combatNavigator);
    combatTarget.RequestEntry();
}

// The target's entry and the pilot's line of combat were asked for a unit before.
void NpcPilot::RequestCombatReads() const {
    if (const Unit* target = combatTarget.Get()) target->RequestDetectionFields();
    combatNavigator.RequestEntry();
    if (const UnitComponentHolder* holder = currentUnitComponents.Get()) holder->RequestTurretRanges();
}

void NpcPilot::RequestCombatObjects() const {
    if (const Unit* target = combatTarget.Get()) target->RequestDetectionPlace();
    combatNavigator.RequestObject(sizeof(AICombatNavigator));
}

// The holder's line with the cloak's reference came with the unit's tick lines, well before the pilot's.
void NpcPilot::RequestCloakingReads(const UnitComponentHolder& holder) const {
    if (holder.cloakComponent.GetInstanceId() == 0) return;
    static_assert(offsetof(NpcPilot, AllowUseCloak) >= 4 * 64, "beyond the tick's lines, asked for by themselves");
    RequestLine(&AllowUseCloak);
    holder.cloakComponent.RequestEntry();
}

void NpcPilot::Tick(float elapsedTime) {
    if (!hasInit || !EngineKVO::LoadedAndReady() || !GameSettings::Current().debugSettings->NpcUpdateEnabled) return;
    if (!IsFlying() || currentUnit->IsUnderConstructionOrDismantling()) return;
    if (currentUnit->IsInActiveSector())
        UpdateWhenInActiveSector();
    else
        TickInactive(elapsedTime);
}

void NpcPilot::UpdateCommon(float elapsedTime) {
    if (!hasStaticUnit) CreateRegroupOrderWhenSeparated();
    StandDownFromCombatWhenRequired();
    if (!fleet) {
        if (!targetScanner) targetScanner.emplace(*this);
        targetScanner->Update(elapsedTime);
    }
    if (GameSettings::Current().debugSettings->NpcTargettingEnabled) UpdateCombatTargetting(elapsedTime);

    if (!IsDocked())
        UpdateUndockedActivities();
    else if (combatTarget && IsOffensive() && CanUndock())
        currentUnitComponents->UndockIfDocked();
}

void NpcPilot::UpdateUndockedActivities() {
    if (!hasStaticUnit) {
        if (fleet && (fleet->GetCurState() == FleetState::Idle || fleet->GetCurState() == FleetState::MoveToTarget))
            // Asked of every pilot at every tick: the exact type is far cheaper to test than a cast through the
            // hierarchy of orders.
            if (ActiveFleetOrder* order = fleet->GetActiveOrder().Get();
                order && typeid(*order) == typeid(ActiveMineOrder))
                UpdateMining(static_cast<ActiveMineOrder&>(*order));
        // The collector is passed by while it would do nothing: its line, and the ship's hold, are then read only once
        // a look is due.
        if (Time::Now() > cargoCollectorIdleUntil && currentUnit->GetCargoBayComponent()) {
            cargoCollector->Update();
            cargoCollectorIdleUntil = cargoCollector->GetIdleUntil();
        }
    }
    if (IsFlying() && combatTarget) UpdateTurretAutoLoad();
    if (IsFlying() && IsInCombat()) UpdateCombat();
    if (IsFlying() && GameSettings::Current().AICloakingUpdateEnabled) UpdateCloaking();
}

bool NpcPilot::DestroyWhenNotNeeded() {
    const bool isNeeded =
        currentUnit && (!DestroyWhenNotPilotting || currentUnitComponents->GetPilotPerson() == person);
    if (isNeeded || !DestroyWhenNoUnit) return false;
    LogWrapper::Trace("{0}: Destroying because no controlled unit or not pilotting", this);
    SafeDestroy();
    return true;
}

void NpcPilot::SafeDestroy() {
    SetFleet({});
    SetCurrentUnit({});
    if (combatTarget && combatTarget->GetDestructable()) combatTarget->GetDestructable()->Damaged.Unsubscribe(*this);
    Destroy(combatNavigator);
    Destroy(*this);
}
