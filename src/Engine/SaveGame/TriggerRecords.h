#pragma once

#include "Platform/Scene/Component.h"

class EngineAction;
class SaveGameModelExporter;
class SaveGameModelImporter170;
class SceneObject;
class TriggerBase;
struct ModelAction;
struct ModelTrigger;

// The conditions and actions of trigger groups beside their records in a save. Each kind that a save brings back is
// one entry of a table, found by its code, and one description of its settings, which saving walks from the world to
// the record and loading walks back. Saving keeps every kind that has a record; loading brings back only the kinds of
// the table.
namespace TriggerRecords {

void Save(SaveGameModelExporter& exporter, TriggerBase& condition, ModelTrigger& record);
void Save(SaveGameModelExporter& exporter, EngineAction& action, ModelAction& record);

// A new condition or action on the group's object, with the record's settings; none for a kind that is not brought
// back.
Ref<TriggerBase> Load(const SaveGameModelImporter170& importer, const ModelTrigger& record, SceneObject& object);
Ref<EngineAction> Load(const SaveGameModelImporter170& importer, const ModelAction& record, SceneObject& object);

}  // namespace TriggerRecords
