/*
 * Declares helpers for the save format: the writers turn a value or a reference into stream items,
 * and the readers take such items back in the same order. Names do not always match across a pair:
 * WriteSceneId goes with ReadSectorFromId, and WriteAIGroupId with ReadFleetFromId.
 * ReadComponentFromName is a template and is defined here, on top of FindObjectNamed; the other
 * functions are defined in the source file.
 */
#pragma once

#include <optional>
#include <string>

#include "Common/BinaryStream.h"
#include "Common/Version.h"
#include "Math/Colour.h"
#include "Math/Quaternion.h"
#include "Math/Vector.h"
#include "Platform/Scene/Component.h"

// Forward declarations are enough for these signatures; a caller that uses a resolved object needs
// the header of its class.
class CargoClass;
class CargoTrader;
class ComponentClass;
class DialogBase;
class DialogStage;
class Faction;
class Fleet;
class FleetOrder;
class MessageTemplate;
class Mission;
class MissionData;
class PassengerGroup;
class AIPatrolPath;
class Person;
class Sector;
class Unit;
class UnitClass;
struct DamageType;

// For engine objects that write their own blocks in the encodings of the save format. A reference is the object's id,
// -1 for none (or a destroyed object); reading resolves it through the engine, and an id of nothing gives none.
namespace BinaryWriterExtensions {

void Write(BinaryWriter& writer, Vector3 value);
// Varies in length: a flag, then three singles only when there is a value.
void WriteNullableVector3(BinaryWriter& writer, std::optional<Vector3> value);
void Write(BinaryWriter& writer, Quaternion value);
void WriteVersion(BinaryWriter& writer, Version version);
void WriteDamageType(BinaryWriter& writer, const DamageType& damage);
void WriteStringOrEmpty(BinaryWriter& writer, const std::string* text);  // none writes the empty string
void WriteObjectName(BinaryWriter& writer, Ref<SceneObject> object);     // the empty string for none

void WriteSceneId(BinaryWriter& writer, Ref<Sector> sector);
void WriteUnitId(BinaryWriter& writer, Ref<Unit> unit);
void WritePassengerGroupId(BinaryWriter& writer, Ref<PassengerGroup> group);
void WritePatrolPathId(BinaryWriter& writer, Ref<AIPatrolPath> path);
void WritePilotId(BinaryWriter& writer, Ref<Person> person);
void WriteUnitTraderId(BinaryWriter& writer, Ref<CargoTrader> trader);  // its unit's id
void WriteUnitClassId(BinaryWriter& writer, Ref<UnitClass> unitClass);
void WriteCargoClassId(BinaryWriter& writer, Ref<CargoClass> cargoClass);
void WriteComponentClassId(BinaryWriter& writer, Ref<ComponentClass> componentClass);
void WriteFactionId(BinaryWriter& writer, Ref<Faction> faction);
void WriteAIGroupId(BinaryWriter& writer, Ref<Fleet> fleet);
void WriteAIObjectiveId(BinaryWriter& writer, Ref<FleetOrder> order);
void WriteDialogId(BinaryWriter& writer, Ref<DialogBase> dialog);
void WriteDialogStageId(BinaryWriter& writer, Ref<DialogStage> stage);
void WriteMessageDataId(BinaryWriter& writer, Ref<MessageTemplate> message);

}  // namespace BinaryWriterExtensions

namespace BinaryReaderExtensions {

Vector3 ReadVector3(BinaryReader& reader);
std::optional<Vector3> ReadNullableVector3(BinaryReader& reader);
Quaternion ReadQuaternion(BinaryReader& reader);
// Takes the three singles of a Vector3 as red, green and blue.
Colour ReadColorFromVector3(BinaryReader& reader);  // alpha 1
Version ReadVersion(BinaryReader& reader);
// Returned by value, so a caller must include the full DamageType, which is only declared above.
DamageType ReadDamageType(BinaryReader& reader);
template <class T>
Ref<T> ReadComponentFromName(BinaryReader& reader);  // the component of the first active object of that name

// Each of the readers by id takes one integer from the stream, found or not, so a result of none
// does not throw the following reads out of step.
Ref<Sector> ReadSectorFromId(BinaryReader& reader);
Ref<Unit> ReadUnitFromId(BinaryReader& reader);
Ref<PassengerGroup> ReadPassengerGroupFromId(BinaryReader& reader);
Ref<AIPatrolPath> ReadPatrolPathFromId(BinaryReader& reader);
Ref<Person> ReadPilotFromId(BinaryReader& reader);
// Resolves the id to a unit and returns that unit's trader, or none if there is no such unit.
Ref<CargoTrader> ReadUnitTraderFromId(BinaryReader& reader);
Ref<UnitClass> ReadUnitClass(BinaryReader& reader);
Ref<CargoClass> ReadCargoClassFromId(BinaryReader& reader);
Ref<ComponentClass> ReadComponentClassFromId(BinaryReader& reader);
Ref<Faction> ReadFactionFromId(BinaryReader& reader);
Ref<Fleet> ReadFleetFromId(BinaryReader& reader);
Ref<FleetOrder> ReadAIObjectiveFromId(BinaryReader& reader);
Ref<Mission> ReadMissionFromId(BinaryReader& reader);
Ref<MissionData> ReadMissionDataFromId(BinaryReader& reader);
Ref<DialogBase> ReadDialogFromId(BinaryReader& reader);
Ref<DialogStage> ReadDialogStageFromId(BinaryReader& reader);
Ref<MessageTemplate> ReadMessageDataFromId(BinaryReader& reader);

// Has to stay above the template body below, whose call to it does not depend on T and so needs it
// declared by then.
Ref<SceneObject> FindObjectNamed(const std::string& name);

template <class T>
Ref<T> ReadComponentFromName(BinaryReader& reader) {
    // The name is consumed even when no object has it, and an empty name gives none without a
    // search.
    const Ref<SceneObject> object = FindObjectNamed(reader.ReadString());
    return object ? object->GetComponent<T>() : Ref<T>();
}

}  // namespace BinaryReaderExtensions
