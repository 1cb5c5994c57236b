/*
 * Carries the fields peculiar to each kind of job offer and mission between the live object and
 * its save record. Saving and loading both look up the record's type code in one of two tables,
 * which yields a function that narrows both sides to their concrete types and calls the matching
 * Describe overload. The RecordConversion given to it decides the direction: built from an
 * exporter it fills the record, built from an importer it fills the object. New offers are made
 * through the same job table.
 */
#include "Engine/SaveGame/MissionRecords.h"

#include <map>

#include "Engine/Missions/Breakdown/BreakdownMission.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Missions/Courier/CourierMissionSpec.h"
#include "Engine/Missions/DeliverShip/DeliverShipMission.h"
#include "Engine/Missions/DestroyGroup/DestroyUnitsMission.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/SaveGame/RecordConversion.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Format.h"

namespace {

// What a save keeps of each kind of job offer.
void Describe(RecordConversion& c, CourierMissionSpec& o, ModelCourierJob& r) {
    // Either argument may be the one written, so both are taken by non-const reference. One line
    // per field thus serves saving and loading alike, and the two cannot drift apart.
    c(o.PickupUnit, r.PickupUnit);
    c(o.DestinationUnit, r.DestinationUnit);
    c(o.CargoItem, r.Cargo);
}
void Describe(RecordConversion& c, DeliverShipMissionSpec& o, ModelDeliverShipJob& r) {
    c(o.unitClass, r.UnitClass);
    c(o.DestinationUnit, r.DestinationUnit);
}
void Describe(RecordConversion& c, BreakdownMissionSpec& o, ModelBreakdownJob& r) {
    c(o.BreakdownUnitClass, r.BreakdownUnitClass);
    c(o.BreakdownDestinationSector, r.BreakdownDestinationSector);
    c(o.BreakdownDestinationSectorPosition, r.BreakdownDestinationPosition);
}
void Describe(RecordConversion& c, DestroyGroupMissionSpec& o, ModelDestroyFleetJob& r) {
    c(o.TargetGroupParams, r.FleetSpawnParams);
}

// And of each kind of mission.
void Describe(RecordConversion& c, CourierMission& o, ModelCourierMission& r) {
    c(o.PickupUnit, r.PickupUnit);
    c(o.DestinationUnit, r.DestinationUnit);
    c(o.CargoItem, r.CargoItem);
    c.Property(o, &CourierMission::HasPlayerPickedUpCargo, &CourierMission::SetHasPlayerPickedUpCargo,
               r.HasPlayerPickedUpCargo);
}
void Describe(RecordConversion& c, DestroyUnitsMission& o, ModelDestroyUnitsMission& r) {
    // Saving keeps a place for every target, the destroyed ones too; loading keeps the targets that are still there.
    if (c.IsSaving()) {
        // Appends to whatever the record already holds, so the record must arrive with an empty
        // list: filled twice from three targets, it would hold six entries.
        for (Ref<Unit>& target : o.TargetUnits) c(target, r.TargetUnits.emplace_back());
    } else {
        // The list is converted as a whole here, so it may come out shorter than the record's, and
        // a target's position need not match its place in the record.
        c(o.TargetUnits, r.TargetUnits);
    }
    c.Property(o, &DestroyUnitsMission::HasSetGroupHostileToPlayer, &DestroyUnitsMission::SetHasSetGroupHostileToPlayer,
               r.HasSetGroupHostileToPlayer);
    c.Property(o, &DestroyUnitsMission::GetTargetFaction, &DestroyUnitsMission::SetTargetFaction, r.TargetFaction);
    c.Property(o, &DestroyUnitsMission::GetTargetSector, &DestroyUnitsMission::SetTargetSector, r.TargetSector);
    c.Property(o, &DestroyUnitsMission::GetTargetGroup, &DestroyUnitsMission::SetTargetGroup, r.TargetFleet);
}
void Describe(RecordConversion& c, BreakdownMission& o, ModelBreakdownMission& r) {
    c(o.BaseUnit, r.BaseUnit);
    c(o.BreakdownUnit, r.BreakdownUnit);
}
void Describe(RecordConversion& c, DeliverShipMission& o, ModelDeliverShipMission& r) {
    c(o.unitClass, r.UnitClass);
    c(o.Destination, r.DestinationUnit);
}

// Takes the common base types, so that descriptions of different kinds fit in one table as plain
// function pointers.
template <class World, class Record>
using Description = void (*)(RecordConversion&, World&, Record&);

// Builds one table entry, for jobs as well as missions. The key comes from the record type itself,
// so an entry cannot be filed under another kind's code.
template <class Kind, class Record, class World, class Base>
std::pair<const decltype(Record::Code), Description<World, Base>> MissionKind() {
    return {Record::Code, [](RecordConversion& c, World& world, Base& record) {
                // The overload is picked at compile time from the two concrete types; a pairing
                // that no Describe accepts does not compile.
                Describe(c, RecordKinds::KindOf<Kind>(world, Record::Code),
                         RecordKinds::KindOf<Record>(record, Record::Code));
            }};
}

struct JobEntry {
    Ref<MissionSpec> (*Make)(Unit&);
    Description<MissionSpec, ModelJob> Settings;
};

template <class Kind, class Record>
std::pair<const JobType, JobEntry> Job() {
    return {Record::Code,
            {[](Unit& unit) { return Ref<MissionSpec>(NewSceneObject<Kind>(unit.GetObject())); },
             MissionKind<Kind, Record, MissionSpec, ModelJob>().second}};
}

// Built on the first call and constant afterwards. Each record type needs a Code of its own, as
// the map keeps one entry per key.
const std::map<JobType, JobEntry>& Jobs() {
    static const std::map<JobType, JobEntry> entries = {
        Job<CourierMissionSpec, ModelCourierJob>(),
        Job<DeliverShipMissionSpec, ModelDeliverShipJob>(),
        Job<DestroyGroupMissionSpec, ModelDestroyFleetJob>(),
        Job<BreakdownMissionSpec, ModelBreakdownJob>(),
    };
    return entries;
}

// A mission of a kind without an entry, such as a scenario's own, keeps only what every mission has.
const std::map<MissionType, Description<Mission, ModelMission>>& Missions() {
    static const std::map<MissionType, Description<Mission, ModelMission>> entries = {
        MissionKind<CourierMission, ModelCourierMission, Mission, ModelMission>(),
        MissionKind<DeliverShipMission, ModelDeliverShipMission, Mission, ModelMission>(),
        MissionKind<DestroyUnitsMission, ModelDestroyUnitsMission, Mission, ModelMission>(),
        MissionKind<BreakdownMission, ModelBreakdownMission, Mission, ModelMission>(),
    };
    return entries;
}

}  // namespace

// The result can be empty, so it has to be tested before it is dereferenced for Load.
Ref<MissionSpec> MissionRecords::CreateJob(JobType type, Unit& unit) {
    const JobEntry* entry = RecordKinds::Find(Jobs(), type);
    return entry ? entry->Make(unit) : Ref<MissionSpec>();
}

void MissionRecords::Save(SaveGameModelExporter& exporter, MissionSpec& job, ModelJob& record) {
    // The record's code, not the job's class, selects the entry, so the caller must already have
    // created the record of the right concrete type.
    const JobEntry* entry = RecordKinds::Find(Jobs(), record.GetJobType());
    if (!entry) throw std::runtime_error("Unknown job type " + std::to_string(static_cast<int>(record.GetJobType())));
    RecordConversion c(exporter);
    entry->Settings(c, job, record);
}

void MissionRecords::Load(const SaveGameModelImporter170& importer, const ModelJob& record, MissionSpec& job) {
    RecordConversion c(importer, {});
    // Unlike saving, loading passes over an unknown kind and leaves the job as it was. Describe
    // takes a mutable record because saving writes to it; on this path it must only read, since
    // the caller's record is const.
    if (const JobEntry* entry = RecordKinds::Find(Jobs(), record.GetJobType()))
        entry->Settings(c, job, RecordKinds::Unchanged(record));
}

void MissionRecords::Save(SaveGameModelExporter& exporter, Mission& mission, ModelMission& record) {
    RecordConversion c(exporter);
    // A missing entry is no error here, in contrast to jobs: the record simply stays as the caller
    // filled it.
    if (const auto* describe = RecordKinds::Find(Missions(), record.GetMissionType())) (*describe)(c, mission, record);
}

void MissionRecords::Load(const SaveGameModelImporter170& importer, const ModelMission& record, Mission& mission) {
    RecordConversion c(importer, {});
    if (const auto* describe = RecordKinds::Find(Missions(), record.GetMissionType()))
        (*describe)(c, mission, RecordKinds::Unchanged(record));
}
