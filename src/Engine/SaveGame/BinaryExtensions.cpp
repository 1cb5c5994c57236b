/*
 * Turns engine values and object references into the items of a save stream and back. A reference
 * goes out as the id of its object and comes back by asking the EngineKVO instance, or its world
 * for dialogs and messages, for the object with that id, so the objects must exist before
 * references to them are read. The writers add no field names, so a reader must take the same
 * items in the same order. Sector, unit, passenger group and patrol path readers log an id that
 * finds nothing; the others return none quietly.
 */
#include "Engine/SaveGame/BinaryExtensions.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionData.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Log.h"

namespace {

// Every reference writer ends here, so a reference always fills one 32-bit integer, which the
// readers take with ReadInt32.
void WriteId(BinaryWriter& writer, int id) { writer.WriteInt32(id); }

EngineKVO* Engine() {
    // Fetched anew on each call and null when there is no instance, which the readers test before
    // a lookup.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine.Get() : nullptr;
}

Ref<WorldBase> World() { return Engine() ? Engine()->GetWorld() : Ref<WorldBase>(); }

// An id that names nothing is logged for the kinds whose loss matters to a reader.
template <class T>
Ref<T> Resolve(int id, Ref<T> found, const char* message) {
    // The lookup has already run as an argument, so for a negative id its result is dropped here.
    // This is how a stored -1 comes back as none without a log entry.
    if (id < 0) return {};
    // Without an engine, found is empty too, so a stored 7 is then logged just like an id that
    // names nothing.
    if (!found && message) Log::Error(message, id);
    return found;
}

}  // namespace

namespace BinaryWriterExtensions {

void Write(BinaryWriter& writer, Vector3 value) {
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
}

void WriteNullableVector3(BinaryWriter& writer, std::optional<Vector3> value) {
    // The flag tells the reader whether three singles follow; with no value, the flag is all that
    // is written.
    writer.WriteBool(value.has_value());
    if (value) Write(writer, *value);
}

void Write(BinaryWriter& writer, Quaternion value) {
    // The order is x, y, z, w, with w last, unlike the Quaternion constructor that ReadQuaternion
    // calls.
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
    writer.WriteSingle(value.w);
}

void WriteVersion(BinaryWriter& writer, Version version) {
    writer.WriteInt32(version.Major);
    writer.WriteInt32(version.Minor);
    writer.WriteInt32(version.Build);
}

void WriteDamageType(BinaryWriter& writer, const DamageType& damage) {
    writer.WriteSingle(damage.Damage);
    writer.WriteSingle(damage.MiningDamage);
    // The enum is stored by number, so renumbering ShieldDamageType changes the meaning of
    // existing saves.
    writer.WriteInt32(static_cast<int32_t>(damage.shieldDamageType));
}

void WriteStringOrEmpty(BinaryWriter& writer, const std::string* text) {
    // Null and an empty string are the same once written; a reader cannot tell them apart.
    writer.WriteString(text ? *text : std::string());
}

void WriteObjectName(BinaryWriter& writer, Ref<SceneObject> object) {
    // An object under destruction counts as none, and FindObjectNamed turns the empty name back
    // into none.
    writer.WriteString(object && !object->IsBeingDestroyed() ? object->GetName() : std::string());
}

void WriteSceneId(BinaryWriter& writer, Ref<Sector> sector) { WriteId(writer, sector ? sector->UniqueId : -1); }
void WriteUnitId(BinaryWriter& writer, Ref<Unit> unit) {
    // A unit under destruction is written as -1, since its id could name nothing by the time
    // ReadUnitFromId looks it up.
    WriteId(writer, unit && !unit->GetObject().IsBeingDestroyed() ? unit->GetUniqueId() : -1);
}
void WritePassengerGroupId(BinaryWriter& writer, Ref<PassengerGroup> group) {
    WriteId(writer, group ? group->UniqueId : -1);
}
void WritePatrolPathId(BinaryWriter& writer, Ref<AIPatrolPath> path) {
    WriteId(writer, path ? path->GetUniqueId() : -1);
}
void WritePilotId(BinaryWriter& writer, Ref<Person> person) { WriteId(writer, person ? person->UniqueId : -1); }
void WriteUnitTraderId(BinaryWriter& writer, Ref<CargoTrader> trader) {
    // The trader is known by its unit's id, so the destruction test of WriteUnitId applies to it
    // too.
    WriteUnitId(writer, trader ? trader->GetUnit() : Ref<Unit>());
}
void WriteUnitClassId(BinaryWriter& writer, Ref<UnitClass> unitClass) {
    WriteId(writer, unitClass ? unitClass->UniqueID : -1);
}
void WriteCargoClassId(BinaryWriter& writer, Ref<CargoClass> cargoClass) {
    WriteId(writer, cargoClass ? cargoClass->UniqueId : -1);
}
void WriteComponentClassId(BinaryWriter& writer, Ref<ComponentClass> componentClass) {
    WriteId(writer, componentClass ? componentClass->UniqueId : -1);
}
void WriteFactionId(BinaryWriter& writer, Ref<Faction> faction) { WriteId(writer, faction ? faction->UniqueId : -1); }
void WriteAIGroupId(BinaryWriter& writer, Ref<Fleet> fleet) { WriteId(writer, fleet ? fleet->UniqueId : -1); }
void WriteAIObjectiveId(BinaryWriter& writer, Ref<FleetOrder> order) { WriteId(writer, order ? order->UniqueId : -1); }
void WriteDialogId(BinaryWriter& writer, Ref<DialogBase> dialog) { WriteId(writer, dialog ? dialog->UniqueId : -1); }
void WriteDialogStageId(BinaryWriter& writer, Ref<DialogStage> stage) { WriteId(writer, stage ? stage->UniqueId : -1); }
void WriteMessageDataId(BinaryWriter& writer, Ref<MessageTemplate> message) {
    WriteId(writer, message ? message->UniqueId : -1);
}

}  // namespace BinaryWriterExtensions

namespace BinaryReaderExtensions {

Vector3 ReadVector3(BinaryReader& reader) {
    Vector3 value;
    // Separate statements fix the order of the reads; as arguments of one function call they could
    // run in any order.
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    return value;
}

std::optional<Vector3> ReadNullableVector3(BinaryReader& reader) {
    if (!reader.ReadBool()) return std::nullopt;
    return ReadVector3(reader);
}

Quaternion ReadQuaternion(BinaryReader& reader) {
    // Read into locals because the constructor wants w first: a stream of 0, 0, 0, 1 becomes
    // Quaternion(1, 0, 0, 0). Reads placed directly among its arguments would have no fixed order.
    const float x = reader.ReadSingle(), y = reader.ReadSingle(), z = reader.ReadSingle(), w = reader.ReadSingle();
    return Quaternion(w, x, y, z);
}

Colour ReadColorFromVector3(BinaryReader& reader) {
    const Vector3 rgb = ReadVector3(reader);
    return {rgb.x, rgb.y, rgb.z, 1};
}

Version ReadVersion(BinaryReader& reader) {
    Version version;
    version.Major = reader.ReadInt32();
    version.Minor = reader.ReadInt32();
    version.Build = reader.ReadInt32();
    return version;
}

DamageType ReadDamageType(BinaryReader& reader) {
    DamageType damage;
    damage.Damage = reader.ReadSingle();
    damage.MiningDamage = reader.ReadSingle();
    damage.shieldDamageType = static_cast<ShieldDamageType>(reader.ReadInt32());
    return damage;
}

Ref<SceneObject> FindObjectNamed(const std::string& name) {
    // An empty name is what WriteObjectName writes for none, so no search is made for it.
    return name.empty() ? Ref<SceneObject>() : Scenes::FindObject(name);
}

Ref<Sector> ReadSectorFromId(BinaryReader& reader) {
    // The id is read before the engine is tested, here and in the readers below, so the stream
    // moves on by one integer even when nothing can be found.
    const int id = reader.ReadInt32();
    return Resolve(id, Engine() ? Engine()->GetSectorById(id) : Ref<Sector>(), "Scene ID {0} does not exist");
}

Ref<Unit> ReadUnitFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Resolve(id, Engine() ? Engine()->GetUnitByid(id) : Ref<Unit>(), "Unit ID {0} does not exist");
}

Ref<PassengerGroup> ReadPassengerGroupFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Resolve(id, Engine() ? Engine()->GetPassengerGroupByid(id) : Ref<PassengerGroup>(),
                   "Passenger Group ID {0} does not exist");
}

Ref<AIPatrolPath> ReadPatrolPathFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Resolve(id, Engine() ? Engine()->GetPatrolPathByid(id) : Ref<AIPatrolPath>(),
                   "PatrolPath ID {0} does not exist");
}

Ref<Person> ReadPilotFromId(BinaryReader& reader) {
    // Without Resolve, a missing person gives none with no log entry, and a stored -1 goes to the
    // lookup like any other id.
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetPersonById(id) : Ref<Person>();
}

Ref<CargoTrader> ReadUnitTraderFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    // Finds the unit first and asks it for its trader. Unlike ReadUnitFromId, this logs nothing
    // when the unit is not found.
    const Ref<Unit> unit = Engine() ? Engine()->GetUnitByid(id) : Ref<Unit>();
    return unit ? unit->GetCargoTrader() : Ref<CargoTrader>();
}

Ref<UnitClass> ReadUnitClass(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetUnitClassById(id) : Ref<UnitClass>();
}

Ref<CargoClass> ReadCargoClassFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetCargoClassById(id) : Ref<CargoClass>();
}

Ref<ComponentClass> ReadComponentClassFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetComponentClassById(id) : Ref<ComponentClass>();
}

Ref<Faction> ReadFactionFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetFactionByid(id) : Ref<Faction>();
}

Ref<Fleet> ReadFleetFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetFleetByid(id) : Ref<Fleet>();
}

Ref<FleetOrder> ReadAIObjectiveFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetFleetOrderById(id) : Ref<FleetOrder>();
}

Ref<Mission> ReadMissionFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetMissionById(id) : Ref<Mission>();
}

Ref<MissionData> ReadMissionDataFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return Engine() ? Engine()->GetMissionDataById(id) : Ref<MissionData>();
}

Ref<DialogBase> ReadDialogFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    // A negative id gives none here without the world being asked.
    return id >= 0 && World() ? World()->GetDialogById(id) : Ref<DialogBase>();
}

Ref<DialogStage> ReadDialogStageFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return id >= 0 && World() ? World()->GetDialogStageById(id) : Ref<DialogStage>();
}

Ref<MessageTemplate> ReadMessageDataFromId(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    // Unlike the dialog readers, this passes a negative id on to the world's lookup.
    return World() ? World()->GetMessageDataById(id) : Ref<MessageTemplate>();
}

}  // namespace BinaryReaderExtensions
