#pragma once

#include "Common/Scenarios/JobType.h"
#include "Platform/Scene/Component.h"

class Mission;
class MissionSpec;
class SaveGameModelExporter;
class SaveGameModelImporter170;
class Unit;
struct ModelJob;
struct ModelMission;

// Job offers and missions beside their records in a save. Each kind is one entry of a table, found by its code, and
// one description of what a save keeps of it beyond what every job or mission has: saving walks the description from
// the world to the record, loading walks the same one back.
namespace MissionRecords {

// A new offer of the kind on the unit's object; none for a kind without an entry.
Ref<MissionSpec> CreateJob(JobType type, Unit& unit);

// Throw for an object that is not of the kind its code names, and saving a job throws for a kind without an entry.
void Save(SaveGameModelExporter& exporter, MissionSpec& job, ModelJob& record);
void Load(const SaveGameModelImporter170& importer, const ModelJob& record, MissionSpec& job);
void Save(SaveGameModelExporter& exporter, Mission& mission, ModelMission& record);
void Load(const SaveGameModelImporter170& importer, const ModelMission& record, Mission& mission);

}  // namespace MissionRecords
