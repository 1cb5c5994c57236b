/*
 * Carries out the effects a scenario script can have on cargo, intel, messages, faction relations,
 * fleets, units and spawns. An Execute first checks that its targets exist, giving up quietly or
 * with a log line if they don't, and then hands the change to the unit, faction, fleet or player
 * concerned. Object references travel through WriteBinary and ReadBinary as integer ids, with -1
 * for none, and are looked up again in the engine on reading. The streams carry no field names, so
 * both methods of a pair must keep the same order. The helpers in the unnamed namespace hold the
 * id format and the steps that several actions share.
 */
#include "Engine/Triggers/WorldActions.h"

#include "Common/BinaryStream.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Log.h"

DESCRIBE(Action_Player_ChangeCargo) { schema.Fields(FIELD(CargoClass), FIELD(IgnoreCapacity), FIELD(Quantity)); }
DESCRIBE(Action_Player_DiscoverStaticUnitsInSectors) { schema.Fields(FIELD(AllScenes), FIELD(Sectors)); }
DESCRIBE(Action_Player_DiscoverFactionUnits) { schema.Fields(FIELD(Factions)); }
DESCRIBE(Action_Player_NewMessage) {
    schema.Fields(FIELD(Delay), FIELD(Message), FIELD(Notifications), FIELD(Important));
}
DESCRIBE(Action_Faction_SetNeutralityWith) {
    schema.Fields(FIELD(Neutrality), FIELD(PermanentPeace), FIELD(PermanentWar), FIELD(SourceFaction),
                  FIELD(TargetFactions), FIELD(TwoWay));
}
DESCRIBE(Action_Faction_SetOpinionWith) {
    schema.Fields(FIELD(Faction1), FIELD(Faction2), FIELD(Opinion), FIELD(TwoWay));
}
DESCRIBE(Action_Faction_SetRpMultiplier) { schema.Fields(FIELD(Faction), FIELD(RpMultiplier)); }
DESCRIBE(Action_Faction_DiscoverFactionUnits) { schema.Fields(FIELD(SourceFaction), FIELD(TargetFactions)); }
DESCRIBE(Action_Fleet_EnqueueOrder) { schema.Fields(FIELD(Fleet), FIELD(Objective)); }
DESCRIBE(Action_Fleet_SetOrder) { schema.Fields(FIELD(Fleet), FIELD(Objective)); }
DESCRIBE(Action_Fleet_Activate) { schema.Fields(FIELD(Active), FIELD(Target)); }
DESCRIBE(Action_Unit_ChangeFleet) { schema.Fields(FIELD(TargetFleet), FIELD(TargetUnit)); }
DESCRIBE(Action_Unit_ChangeCargo) {
    schema.Fields(FIELD(CargoClass), FIELD(IgnoreCapacity), FIELD(Quantity), FIELD(TargetUnit));
}
DESCRIBE(Action_Unit_ChangeCargos) { schema.Fields(FIELD(CargoItems), FIELD(IgnoreCargoCapacity), FIELD(Unit)); }
DESCRIBE(Action_Unit_Dock) { schema.Fields(FIELD(Dock), FIELD(Units)); }
DESCRIBE(Action_Unit_LegacyInstallComponent) {
    schema.Fields(FIELD(AddAmmoIfPossible), FIELD(AutoChargeComponent), FIELD(BayName), FIELD(ComponentClass),
                  FIELD(TargetUnit));
}
DESCRIBE(Action_Unit_LegacyUninstallComponent) { schema.Fields(FIELD(BayNames), FIELD(TargetUnit)); }
DESCRIBE(Action_Unit_Activate) { schema.Fields(FIELD(Active), FIELD(Target)); }
DESCRIBE(Action_Unit_AllowDestruction) { schema.Fields(FIELD(AllowDestruction), FIELD(Unit)); }
DESCRIBE(Action_Unit_PerformScan) { schema.Fields(FIELD(Unit)); }
DESCRIBE(Action_Unit_PositionRelativeToUnit) {
    schema.Fields(FIELD(RelativePosition), FIELD(RelativeToUnit), FIELD(TargetUnit), FIELD(UseSafePos),
                  FIELD(UseYRotOnly));
}
DESCRIBE(Action_Spawn_BanditHorde) { schema.Fields(FIELD(TargetSector), FIELD(TargetSectorPosition)); }

namespace {

constexpr int BigHordeFleets = 2;
constexpr int SmallHordeFleets = 5;
constexpr float RelativePlacementRadius = 50;

void WriteActionId(BinaryWriter& writer, int id) { writer.WriteInt32(id); }
// A null unit still takes up one integer, written as -1, so whatever follows it in the stream
// stays in place. The faction and fleet writers below do the same.
void WriteActionUnit(BinaryWriter& writer, const Ref<Unit>& unit) {
    WriteActionId(writer, unit ? unit->GetUniqueId() : -1);
}
void WriteActionFaction(BinaryWriter& writer, const Ref<Faction>& faction) {
    WriteActionId(writer, faction ? faction->UniqueId : -1);
}
void WriteActionFleet(BinaryWriter& writer, const Ref<Fleet>& fleet) {
    WriteActionId(writer, fleet ? fleet->UniqueId : -1);
}

// The id is consumed before it is tested, so the reader moves on even for a null reference. Any
// negative id gives an empty Ref without asking the engine; 0 is looked up like any other id.
// ReadActionFaction and ReadActionFleet work the same way.
Ref<Unit> ReadActionUnit(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    return id < 0 ? Ref<Unit>{} : engine.GetUnitByid(id);
}
Ref<Faction> ReadActionFaction(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    return id < 0 ? Ref<Faction>{} : engine.GetFactionByid(id);
}
Ref<Fleet> ReadActionFleet(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    return id < 0 ? Ref<Fleet>{} : engine.GetFleetByid(id);
}

// The count includes null entries, since each of them is written too. Three factions with the
// middle one null give 3, id, -1, id.
void WriteActionFactions(BinaryWriter& writer, const std::vector<Ref<Faction>>& factions) {
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Ref<Faction>& faction : factions) WriteActionFaction(writer, faction);
}

// Appends what resolves and passes over the rest.
void ReadActionFactions(BinaryReader& reader, EngineKVO& engine, std::vector<Ref<Faction>>& factions) {
    // This is the number of ids in the stream, not of factions gained: 3, id, -1, id adds two
    // entries at most. Each id has to be read even if it resolves to nothing, or the next field
    // would start in the wrong place.
    const int count = reader.ReadInt32();
    for (int i = 0; i < count; ++i)
        if (const Ref<Faction> faction = ReadActionFaction(reader, engine)) factions.push_back(faction);
}

// Asks for the local faction only once a local player exists. Callers need to test just the one
// result, which is empty if engine or player is absent.
Ref<Faction> ScriptPlayerFaction(const Ref<EngineKVO>& engine) {
    return engine && engine->GetLocalPlayer() ? engine->GetLocalFaction() : Ref<Faction>{};
}

// Sets one direction only, what from holds towards to; callers wanting both sides call it twice
// with the roles swapped. The two flags are assigned after SetAttitudeNeutrality, so they end up
// as passed here whatever that call does to them. permanentWar is stored in
// RestrictHostilityTimeout.
void SetNeutrality(Faction& from, Ref<Faction> to, Neutrality neutrality, bool permanentPeace, bool permanentWar) {
    FactionAttitude* attitude = from.GetOrCreateAttitude(to);
    if (!attitude) return;
    from.SetAttitudeNeutrality(*attitude, neutrality);
    attitude->PermanentPeace = permanentPeace;
    attitude->RestrictHostilityTimeout = permanentWar;
}

void DiscoverUnitsOf(FactionIntel& intel, const Faction& owner, bool discoverableOnly) {
    // Loops over a copy of the owner's unit list, so a change to that list during discovery can't
    // upset the iteration.
    for (const Ref<Unit>& unit : std::vector(owner.GetUnits()))
        if (unit && (!discoverableOnly || unit->IsDiscoverableType())) intel.DiscoverUnit(unit, true);
}

// Compares the name of the bay's scene object, exactly and with case. If two bays share a name the
// first in the holder's order wins; an unknown name gives an empty Ref, which the callers report.
Ref<ComponentBay> BayNamed(const UnitComponentHolder& components, const std::string& name) {
    for (const Ref<ComponentBay>& bay : components.GetBays())
        if (bay && bay->GetObject().GetName() == name) return bay;
    return {};
}

// The HUD shows the player's turrets and tractor beam as they are now.
void RefreshHudIfPlayerUnit(const Unit& unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    // The equipment display belongs to the unit the player is in, so changes to other units leave
    // it alone. With no flight view present there is nothing to redraw.
    if (!view || !engine || engine->GetPlayerUnit() != Ref(unit)) return;
    view->RefreshEquipment();
}

}  // namespace

// The player

void Action_Player_ChangeCargo::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<Person> person = engine && engine->GetLocalPlayer() ? engine->GetLocalPerson() : Ref<Person>{};
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : Ref<Unit>{};
    // A unit can only have come through a valid engine, so the engine needs no test of its own
    // below. Just a quantity of exactly 0 is dropped here; a negative one is passed on.
    if (!unit || !CargoClass || Quantity == 0) return;
    engine->TransferToPlayerCargoWithMsg(*unit, *CargoClass, Quantity, IgnoreCapacity);
}

void Action_Player_DiscoverStaticUnitsInSectors::Execute() {
    const Ref<Faction> faction = ScriptPlayerFaction(GetEngine());
    if (!faction) return;
    // AllScenes takes precedence: the Sectors list is then not looked at.
    if (AllScenes) return faction->Intel->DiscoverAllUnits(true);
    for (const Ref<Sector>& sector : Sectors)
        if (sector) faction->Intel->DiscoverUnitsInSector(*sector);
}

// Passes false for discoverableOnly, so units of any type are revealed.
// Action_Faction_DiscoverFactionUnits passes true and leaves out those whose type isn't
// discoverable.
void Action_Player_DiscoverFactionUnits::Execute() {
    const Ref<Faction> faction = ScriptPlayerFaction(GetEngine());
    if (!faction) return;
    for (const Ref<Faction>& owner : Factions)
        if (owner) DiscoverUnitsOf(*faction->Intel, *owner, false);
}

void Action_Player_DiscoverFactionUnits::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionFactions(writer, Factions);
}

void Action_Player_DiscoverFactionUnits::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    ReadActionFactions(reader, engine, Factions);
}

void Action_Player_NewMessage::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{};
    if (!player || !Message) return;
    // A new message object for each run: a group that fires twice adds two messages, both pointing
    // to the same template.
    auto message = std::make_shared<PlayerActiveMessage>();
    message->messageTemplate = Message;
    // A delay of 0 or less delivers at once.
    if (Delay > 0)
        player->AddMessageDelayed(message, Delay, Notifications, Important);
    else
        player->AddMessage(message, Notifications, Important);
}

// Factions

void Action_Faction_SetNeutralityWith::Execute() {
    if (!SourceFaction || TargetFactions.empty()) return;
    // Relations change between the source and each target, not among the targets. With two targets
    // and TwoWay set, four attitudes are written; without it, two. A null target is passed over
    // and the rest still apply.
    for (const Ref<Faction>& target : TargetFactions) {
        if (!target) continue;
        SetNeutrality(*SourceFaction, target, Neutrality, PermanentPeace, PermanentWar);
        if (TwoWay) SetNeutrality(*target, SourceFaction, Neutrality, PermanentPeace, PermanentWar);
    }
}

// The source comes first, then the counted list. Neutrality and the flags are not part of the
// stream, so ReadBinary leaves them as they are on the object.
void Action_Faction_SetNeutralityWith::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionFaction(writer, SourceFaction);
    WriteActionFactions(writer, TargetFactions);
}

void Action_Faction_SetNeutralityWith::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    SourceFaction = ReadActionFaction(reader, engine);
    ReadActionFactions(reader, engine, TargetFactions);
}

// Opinion replaces the old value rather than being added to it, and with TwoWay both sides get the
// same number. The directions are independent: if no attitude can be had for the first, the second
// is still tried.
void Action_Faction_SetOpinionWith::Execute() {
    if (!Faction1 || !Faction2) return;
    if (FactionAttitude* attitude = Faction1->GetOrCreateAttitude(Faction2))
        attitude->SetOpinionAndRecordTimeOfChange(Opinion);
    if (!TwoWay) return;
    if (FactionAttitude* attitude = Faction2->GetOrCreateAttitude(Faction1))
        attitude->SetOpinionAndRecordTimeOfChange(Opinion);
}

void Action_Faction_SetOpinionWith::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionFaction(writer, Faction1);
    WriteActionFaction(writer, Faction2);
}

void Action_Faction_SetOpinionWith::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Faction1 = ReadActionFaction(reader, engine);
    Faction2 = ReadActionFaction(reader, engine);
}

void Action_Faction_SetRpMultiplier::Execute() {
    // Assigns the multiplier, so running the action again does not compound it: 1.5 set twice is
    // still 1.5.
    if (Faction) Faction->RequisitionPointMultiplier = RpMultiplier;
}

void Action_Faction_SetRpMultiplier::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionFaction(writer, Faction);
}

void Action_Faction_SetRpMultiplier::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Faction = ReadActionFaction(reader, engine);
}

// What is learned goes into the intel of SourceFaction, which needn't be the player's.
void Action_Faction_DiscoverFactionUnits::Execute() {
    if (!SourceFaction) return;
    for (const Ref<Faction>& owner : TargetFactions)
        if (owner) DiscoverUnitsOf(*SourceFaction->Intel, *owner, true);
}

// Fleets

void Action_Fleet_EnqueueOrder::Execute() {
    if (!Fleet || !Objective)
        return Log::Warning("{0} Cannot Add objective because group or target is null. Group: {1} Objective {2}",
                            GetObject().GetName(), Fleet, Objective);
    // Has to be read before the call below, because enqueuing gives the fleet an order and the
    // answer would change. EnqueueOrder thereby learns whether the fleet was without orders.
    const bool wasEmpty = !Fleet->HasAnyOrders();
    Fleet->EnqueueOrder(Objective, wasEmpty);
}

void Action_Fleet_SetOrder::Execute() {
    if (!Fleet || !Objective)
        return Log::Warning("{0} Cannot set objective because group or target is null. Group: {1} Objective {2}",
                            GetObject().GetName(), Fleet, Objective);
    // Objective serves as the template, and the fleet gets an active order created from it. Init
    // comes after SetActiveOrder, so the order has been handed to the fleet by the time it
    // initialises. If creation yields null, the fleet is still given that null and Init is
    // skipped.
    const Ref<ActiveFleetOrder> active = Objective->CreateActiveFleetOrder();
    Fleet->SetActiveOrder(active);
    if (active) active->Init();
}

void Action_Fleet_Activate::Execute() {
    if (!Target) return Log::Error("{0}: No target is defined", GetObject().GetName());
    Target->GetObject().SetActive(true);
}

void Action_Fleet_Activate::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteBool(Active);
    WriteActionFleet(writer, Target);
}

// The flag precedes the fleet id, as in WriteBinary; reading them the other way round would shift
// both values.
void Action_Fleet_Activate::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Active = reader.ReadBool();
    Target = ReadActionFleet(reader, engine);
}

// Units

void Action_Unit_ChangeFleet::Execute() {
    if (!TargetFleet || !TargetUnit || !TargetUnit->GetComponents()) return;
    const Ref<Person> pilot = TargetUnit->GetComponents()->GetPilotPerson();
    if (const Ref<NpcPilot> npc = pilot ? pilot->GetNpcPilot() : Ref<NpcPilot>{}) npc->SetFleet(TargetFleet);
}

void Action_Unit_ChangeFleet::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, TargetUnit);
    WriteActionFleet(writer, TargetFleet);
}

// Unit first, then fleet. Both are plain integers, so a swapped order would raise no error here
// but look each id up among the wrong kind of object.
void Action_Unit_ChangeFleet::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadActionUnit(reader, engine);
    TargetFleet = ReadActionFleet(reader, engine);
}

// A missing unit or cargo bay is logged, while a missing CargoClass just does nothing. Unlike
// Action_Player_ChangeCargo, this adds straight to the bay, and a quantity of 0 is passed on as
// well.
void Action_Unit_ChangeCargo::Execute() {
    if (!TargetUnit) return Log::Warning("Cannot change cargo. Null Unit");
    const Ref<CargoBayComponent> bay = TargetUnit->GetCargoBayComponent();
    if (!bay) return Log::Warning("Cannot change cargo. Null Cargo bay");
    if (CargoClass) bay->AddToCargo(*CargoClass, Quantity, IgnoreCapacity);
}

// Cargo class, quantity and capacity flag are not in the stream; just the unit is.
void Action_Unit_ChangeCargo::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, TargetUnit);
}

void Action_Unit_ChangeCargo::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadActionUnit(reader, engine);
}

// All items go to the same bay under one capacity flag. An item without a class is skipped and
// does not hold up those after it.
void Action_Unit_ChangeCargos::Execute() {
    const Ref<CargoBayComponent> bay = Unit ? Unit->GetCargoBayComponent() : Ref<CargoBayComponent>{};
    if (!bay) return;
    for (const CargoBayItem& item : CargoItems)
        if (item.cargoClass) bay->AddToCargo(*item.cargoClass, item.Quantity, IgnoreCargoCapacity);
}

void Action_Unit_ChangeCargos::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteActionUnit(writer, Unit); }

void Action_Unit_ChangeCargos::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Unit = ReadActionUnit(reader, engine);
}

void Action_Unit_Dock::Execute() {
    if (!Dock) return;
    // Nothing here looks at whether a docking succeeded: each unit makes its own attempt, and the
    // loop moves on to the next.
    for (const Ref<Unit>& unit : Units)
        if (unit && unit->GetComponents()) unit->GetComponents()->TryDockInUnit(Dock);
}

void Action_Unit_Dock::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, Dock);
    // Counts null entries too, matching the ids written below, so the reader knows how many
    // integers to take.
    writer.WriteInt32(static_cast<int>(Units.size()));
    for (const Ref<Unit>& unit : Units) WriteActionUnit(writer, unit);
}

void Action_Unit_Dock::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Dock = ReadActionUnit(reader, engine);
    const int count = reader.ReadInt32();
    // Ids that resolve to no unit are consumed but not added, so Units may gain fewer entries than
    // count.
    for (int i = 0; i < count; ++i)
        if (const Ref<Unit> unit = ReadActionUnit(reader, engine)) Units.push_back(unit);
}

void Action_Unit_LegacyInstallComponent::Execute() {
    const Ref<UnitComponentHolder> components = TargetUnit ? TargetUnit->GetComponents() : Ref<UnitComponentHolder>{};
    if (!components || !ComponentClass)
        return Log::Error("Cannot install component. Unit does not support component or component no specified");
    const Ref<ComponentBay> bay = BayNamed(*components, BayName);
    if (!bay) return Log::Error("Cannot install component. Bay \"{0}\" is unknown", BayName);
    // Powering and charging need the installed component, so they are skipped if the bay returns
    // none. The ammunition and HUD steps further down run in either case.
    if (const Ref<ComponentBase> installed = bay->InstallComponent(*ComponentClass)) {
        installed->SetUserPowered(true);
        if (AutoChargeComponent) installed->RechargeFull();
    }
    // Ammunition is added through the unit's component holder, not the bay, and only if the class
    // is a projectile turret. For other classes AddAmmoIfPossible has no effect.
    if (AddAmmoIfPossible && ComponentClass.As<ProjectileTurretClass>()) components->AddDefaultProjectileAmmo(1, true);
    // TargetUnit can't be null here, since components was obtained from it.
    RefreshHudIfPlayerUnit(*TargetUnit);
}

void Action_Unit_LegacyInstallComponent::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, TargetUnit);
}

void Action_Unit_LegacyInstallComponent::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadActionUnit(reader, engine);
}

void Action_Unit_LegacyUninstallComponent::Execute() {
    const Ref<UnitComponentHolder> components = TargetUnit ? TargetUnit->GetComponents() : Ref<UnitComponentHolder>{};
    if (!components) return;
    // Each name is handled by itself: if the first of two bays is unknown, that is logged and the
    // second is still emptied.
    for (const std::string& name : BayNames) {
        if (const Ref<ComponentBay> bay = BayNamed(*components, name))
            bay->DestroyInstalledComponent(true);
        else
            Log::Error("Cannot install component. Bay \"{0}\" is unknown", name);
    }
    // Once, after the loop, so that the HUD shows the result of all the removals together.
    RefreshHudIfPlayerUnit(*TargetUnit);
}

void Action_Unit_LegacyUninstallComponent::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, TargetUnit);
}

void Action_Unit_LegacyUninstallComponent::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadActionUnit(reader, engine);
}

void Action_Unit_Activate::Execute() {
    if (!Target) return Log::Error("{0}: No Target is defined", GetObject().GetName());
    Target->GetObject().SetActive(true);
}

void Action_Unit_Activate::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteBool(Active);
    WriteActionUnit(writer, Target);
}

// Flag first, then unit id, the order in which WriteBinary puts them.
void Action_Unit_Activate::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Active = reader.ReadBool();
    Target = ReadActionUnit(reader, engine);
}

void Action_Unit_AllowDestruction::Execute() {
    // Works both ways: true permits destruction and false forbids it. A unit without a
    // DestructableUnit part is left alone.
    if (const Ref<DestructableUnit> destructable = Unit ? Unit->GetDestructable() : Ref<DestructableUnit>{})
        destructable->AllowDestruction = AllowDestruction;
}

void Action_Unit_AllowDestruction::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, Unit);
}

void Action_Unit_AllowDestruction::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Unit = ReadActionUnit(reader, engine);
}

void Action_Unit_PerformScan::Execute() {
    // All four are needed: the faction's intel receives the result, the sector and position say
    // where the scan takes place, and the components supply its range.
    if (!Unit || !Unit->GetFaction() || !Unit->GetComponents() || !Unit->GetSector()) return;
    Unit->GetFaction()->Intel->PerformScanImmediate(*Unit->GetSector(), Unit->GetSectorPosition(),
                                                    Unit->GetComponents()->ScanRange, *Unit, true);
}

void Action_Unit_PositionRelativeToUnit::Execute() {
    if (!TargetUnit || !RelativeToUnit) return;
    // The sector is set before the position is worked out, because the search for a free spot
    // below runs in the sector of TargetUnit, which should by then be that of RelativeToUnit.
    TargetUnit->SetSector(RelativeToUnit->GetSector());
    // With UseYRotOnly just the heading counts and the offset stays level. Take an offset of (0,
    // 0, 100) and a reference unit turned 90 degrees about y and pitched by 30: the result lies
    // 100 along x at the same height. With the full rotation the pitch would also shift it by 50
    // vertically.
    const Quaternion rotation = UseYRotOnly ? Euler(0, EulerAngles(RelativeToUnit->GetObject().GetRotation()).y, 0)
                                            : RelativeToUnit->GetObject().GetLocalRotation();
    // The offset is rotated before it is added, so RelativePosition is measured along the
    // reference unit's own axes, not those of the sector.
    Vector3 position = RelativeToUnit->GetSectorPosition() + rotation * RelativePosition;
    if (UseSafePos && RelativeToUnit->GetSector()) {
        // If the finder returns nothing, the computed position stands, so the unit is moved even
        // if no free place was found.
        if (const auto free = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
                *TargetUnit->GetSector(), position, RelativePlacementRadius,
                GameController::Instance()->NonOVerlappingUnitsMask, 4))
            position = *free;
    }
    TargetUnit->GetObject().SetLocalPosition(position);
    const Ref<Person> pilot =
        TargetUnit->GetComponents() ? TargetUnit->GetComponents()->GetPilotPerson() : Ref<Person>{};
    const Ref<NpcPilot> npc = pilot ? pilot->GetNpcPilot() : Ref<NpcPilot>{};
    // The fleet's own position follows only if the moved unit is its leader; moving another member
    // leaves it unchanged. This must come after SetLocalPosition, or the fleet would take the
    // leader's old place.
    if (const Ref<Fleet> fleet = npc ? npc->GetFleet() : Ref<Fleet>{}; fleet && fleet->GetLeaderUnit() == TargetUnit)
        fleet->SetPositionToLeaderShipPosition();
}

void Action_Unit_PositionRelativeToUnit::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteActionUnit(writer, TargetUnit);
    WriteActionUnit(writer, RelativeToUnit);
}

// The moved unit comes first and the reference second. Both are unit ids, so swapping them would
// resolve without complaint and move the wrong one.
void Action_Unit_PositionRelativeToUnit::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadActionUnit(reader, engine);
    RelativeToUnit = ReadActionUnit(reader, engine);
}

// The horde figures, 2 and 5, are constants of this file and not settings of the action; a script
// chooses only the place. Each run spawns anew, so a group firing three times makes three calls.
void Action_Spawn_BanditHorde::Execute() {
    if (TargetSector)
        SpawnUtils::SpawnBanditHordesAtSectorPosition(*TargetSector, TargetSectorPosition, BigHordeFleets,
                                                      SmallHordeFleets);
}
