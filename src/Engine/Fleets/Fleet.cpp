/*
 * Takes a fleet through its life, from Init through its ties to engine and faction to its
 * destruction, and answers for its home base and names. Init must run before a faction is set,
 * because joining one requires the engine. SetEngine and SetFaction keep the fleet's entries in
 * the engine's register and the faction's list in step with its own fields, so both go through
 * them when a fleet is dissolved. The home getters fall back step by step, and designations are
 * built from the seed when first needed.
 */
#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/AI/DistanceSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitDesignationBuilder.h"
#include "Math/Random.h"
#include "Platform/Scene/Resting.h"
#include "Platform/Text/Strings.h"

DESCRIBE(Fleet) {
    schema.Fields(FIELD(UniqueId), FIELD(Seed), FIELD(Name), FIELD(FleetStrategy), FIELD(ExcludeFromFactionAI),
                  FIELD(Settings), FIELD(faction), FIELD(homeBase), FIELD(OrderQueue));
}

void Fleet::OnCreated() {
    constexpr float MaxGateOffset = 30;
    offsetFromJumpgate = Random::Range(-MaxGateOffset, MaxGateOffset);
}

// Outside the active sector the engine ticks a fleet in turn, so its own update rests there.
void Fleet::OnEnabled() { Resting::Set(*this, ComponentKind::Update, !IsInActiveSector()); }

// Must follow each change of sector activity; otherwise a fleet whose sector becomes active would
// keep resting and miss its own updates.
void Fleet::OnIsInActiveSectorChanged() { Resting::Set(*this, ComponentKind::Update, !IsInActiveSector()); }

void Fleet::OnUpdate() {
    // Keeps the fleet from being ticked twice, by itself and by the engine, should an update
    // arrive outside the active sector.
    if (IsInActiveSector()) Tick();
}

// After SafeDestroy both fields are already empty and these calls do nothing. When the object goes
// another way, they take the fleet off the lists.
void Fleet::OnDestroyed() {
    SetFaction({});
    SetEngine({});
}

// Runs once; further calls return at once. The engine is set before the settings, whose missing
// distances are copied from its generic fleet.
void Fleet::Init() {
    if (hasInit) return;
    AssignFleetFormationIfNull();
    targetScanner = FleetTargetScanner(*this);
    targetScanner.SetNextTargetScanTime();
    SetEngine(EngineKVO::Instance());
    // A seed given beforehand is kept, and with it the designation made from it. Only a negative
    // one is replaced.
    if (Seed < 0) Seed = Random::Range(0, MaxInt);

    if (!Settings) Settings = GetObject().GetOrAddComponent<FleetSettings>();
    if (Settings->TargetInterceptionUpperDistance <= 0)
        Settings->TargetInterceptionUpperDistance =
            engine->GenericFleetPrefab->Settings->TargetInterceptionUpperDistance;
    if (Settings->TargetInterceptionLowerDistance <= 0)
        Settings->TargetInterceptionLowerDistance =
            engine->GenericFleetPrefab->Settings->TargetInterceptionLowerDistance;

    lastUpdate = Time::Now();
    hasInit = true;
    // A faction already in the field before Init never passed through SetFaction, so the fleet is
    // entered in its list here, with no old faction to leave.
    if (faction) OnFactionChanged({});
}

// Leaves the old engine while the id is still set, and takes an id before registering with the new
// one. An id of 0 or more is kept, for instance one that was in place before Init; without an
// engine it falls back to -1.
void Fleet::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    if (engine) engine->DeregisterFleet(*this);
    engine = value;
    if (!engine) {
        UniqueId = -1;
        return;
    }
    if (UniqueId < 0) UniqueId = engine->GetUniqueFleetId();
    engine->RegisterFleet(*this);
}

void Fleet::SetFaction(Ref<Faction> value) {
    if (value && !engine) throw std::logic_error("Cannot assign fleet to faction without first initializing");
    // The exchange stores the new faction first and passes on the old, so OnFactionChanged finds
    // the new one in the field.
    if (value != faction) OnFactionChanged(std::exchange(faction, value));
}

void Fleet::OnFactionChanged(Ref<Faction> oldFaction) {
    if (oldFaction) std::erase(oldFaction->GetFleets(), Ref(this));
    if (!faction) return;
    faction->GetFleets().push_back(this);
    faction->NoteFleetRunningOrderChanged(*this);
    faction->WakeUp();  // its AI looks after fleets only while it has any
}

bool Fleet::IsOwnedByPlayer() const { return faction && faction->IsPlayerFaction(); }

bool Fleet::IsValid() const { return engine && GetSector() && UniqueId >= 0; }

// A lone ship gives its own radius. Otherwise the number of ships is multiplied by a setting: at
// 50 per unit, four ships make 200, and no ships make 0.
float Fleet::VeryBasicFleetRadiusCalculation() const {
    if (npcShips.size() == 1 && firstShip) return firstShip->GetUnit()->Radius;
    return static_cast<float>(npcShips.size()) *
           GameSettings::Current().distanceSettings->VeryBasicFleetRadiusCalculationPerUnit;
}

void Fleet::SafeDestroy() {
    ClearOrders();
    SetFaction({});
    // Walks a copy, because SetFleet takes pilots out of the list being read. A pilot that has
    // since gone to another fleet is left there.
    for (const Ref<NpcPilot> pilot : std::vector(pilots))
        if (pilot && pilot->GetFleet() == this) pilot->SetFleet({});
    pilots.clear();
    ClearShips();
    SetEngine({});
    Destroy(GetObject());
}

void Fleet::DestroyPilots() {
    for (const Ref<NpcPilot> pilot : std::vector(pilots)) {
        if (!pilot) continue;
        pilot->SetFleet({});
        if (pilot->GetPerson()) pilot->GetPerson()->SafeDestroy();
    }
}

void Fleet::DestroyPilotsAndShips() {
    // The ships are gathered first, since the pilots that lead to them are gone after
    // DestroyPilots.
    const std::vector<Ref<Unit>> ships = GetUnits();
    DestroyPilots();
    for (const Ref<Unit>& ship : ships)
        if (ship) ship->SafeDestroy();
}

void Fleet::SetHomeBaseToUnit(Unit& unit) { homeBase = SectorTarget::FromUnit(unit); }

void Fleet::SetHomeBaseToSectorPosition(Ref<Sector> homeSector, Vector3 position) {
    homeBase = SectorTarget::FromSectorPosition(homeSector, position);
}

Ref<Unit> Fleet::GetHomeBaseUnit() const {
    return homeBase && homeBase->HadSceneObject ? homeBase->TargetUnit : nullptr;
}

// A base that is a mere position needs only a valid target. One that names a unit must also pass
// IsHomeBaseUnitValid, which depends on current relations and so can change.
bool Fleet::IsHomeBaseValid() const {
    if (!homeBase || !homeBase->IsValid()) return false;
    return !homeBase->TargetUnit || IsHomeBaseUnitValid(homeBase->TargetUnit, *this);
}

// A unit without a faction is refused. One of the fleet's own faction passes without a look at
// hostility; another's passes while neither side is hostile.
bool Fleet::IsHomeBaseUnitValid(Ref<Unit> unit, const Fleet& fleet) {
    if (!unit || !unit->IsDockable() || !unit->GetFaction()) return false;
    return unit->GetFaction() == fleet.faction || !unit->IsHostileToOrAlwaysHostileToTwoWay(fleet.faction);
}

Ref<Sector> Fleet::GetHomeSector() const {
    return homeBase && homeBase->IsValid() ? homeBase->GetTargetSector() : nullptr;
}

Ref<Sector> Fleet::GetHomeSectorOrFactionHomeSector() const {
    if (const Ref<Sector> home = GetHomeSector()) return home;
    return faction ? faction->GetHomeSector() : nullptr;
}

// The faction's home stands in only for fleets whose faction has an AI. Others go straight from
// their own home to the sector they are in.
Ref<Sector> Fleet::GetHomeSectorOrCurrent() const {
    const Ref<Sector> home = faction && faction->GetFactionAI() ? GetHomeSectorOrFactionHomeSector() : GetHomeSector();
    return home ? home : GetSector();
}

// Without a home sector this is the zero vector, so a caller that needs a real place should use
// GetHomeSectorPositionOrCurrent.
Vector3 Fleet::GetHomeSectorPosition() const {
    return GetHomeSector() ? homeBase->GetTargetSectorPosition() : Vector3();
}

Vector3 Fleet::GetHomeSectorPositionOrCurrent() const {
    return GetHomeSector() ? GetHomeSectorPosition() : GetSectorPosition();
}

std::string Fleet::GetFriendlyName(bool shortName) const {
    return Name.empty() ? "Fleet " + GetFriendlyNameNoPrefix(shortName) : Name;
}

std::string Fleet::GetFriendlyNameNoPrefix(bool shortName) const {
    if (!Name.empty()) return Name;
    return shortName ? GetShortDesignation() : GetDesignation();
}

// One call to UpdateDesignation fills both the long and the short form, so testing the long one
// serves for either getter. A seed changed later shows only after UpdateDesignation runs again.
const std::string& Fleet::GetDesignation() const {
    if (designation.empty()) UpdateDesignation();
    return designation;
}

const std::string& Fleet::GetShortDesignation() const {
    if (designation.empty()) UpdateDesignation();
    return shortDesignation;
}

void Fleet::UpdateDesignation() const {
    if (Seed < 0) Log::Warning("Seed was not set");
    UnitDesignationBuilder::CalculateFleetDesignation(Seed, designation, shortDesignation);
}

// With id 12, a faction called ABC and the name Raiders this gives Fleet_12_ABC_Raiders; with none
// of them, Fleet_no_faction.
std::string Fleet::GetGameObjectName() const {
    std::string name = UniqueId >= 0 ? Format("Fleet_{0}_", UniqueId) : "Fleet_";
    name += faction ? faction->GetShortNameElseLong() : "no_faction";
    if (!Strings::IsBlank(Name)) name += "_" + Name;
    return name;
}

void Fleet::AutoNameGameObject() { GetObject().SetName(GetGameObjectName()); }

std::string Fleet::GetFleetStatusText(FleetState state) {
    switch (state) {
        case FleetState::Regrouping: return "Regrouping";
        case FleetState::EnteringGate: return "Entering wormhole";
        case FleetState::Docking: return "Docking";
        case FleetState::CombatInterception: return "In Combat";
        default: return {};
    }
}
