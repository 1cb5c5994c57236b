/*
 * Holds the conversions behind the order descriptions: each overload moves one type of value from
 * the world to a record on saving, and back on loading. Plain numbers and vectors are checked for
 * being finite when they are read. References are saved as pointers to the exporter's records and
 * turned back into objects by a lookup, mostly by id in the engine, so whatever is referred to
 * must already be there when loading. The exporter is used only while saving, the importer, engine
 * and fleet only while loading.
 */
#include "Engine/SaveGame/RecordConversion.h"

#include <algorithm>
#include <functional>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Fleets/Spawning/FleetSpawn.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameModelExporter.h"
#include "Engine/SaveGame/SaveGameModelImporter.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

using namespace SaveGameValues;

// The loading side. Of the three members set here, only the fleet may be empty, and only Budget
// looks at it.
RecordConversion::RecordConversion(const SaveGameModelImporter170& importer, Ref<Fleet> fleet)
    : importer(&importer), engine(importer.engine), fleet(fleet) {}

// The third argument is the value for loading. It falls back on the world's present value, so a
// broken number in the file changes nothing.
void RecordConversion::KeepIfBroken(float& world, float& record) { Copy(world, record, Finite(record, world)); }

// The record is made finite first and then raised to 0 if it is below: -2.5 loads as 0 and 7 as 7.
void RecordConversion::AtLeastZero(float& world, float& record) { Copy(world, record, std::max(0.0f, Finite(record))); }

void RecordConversion::Budget(FleetOrder& order, int& record) {
    if (IsSaving()) {
        // Since -1 marks unlimited spending, 0 remains a real budget of nothing.
        record = order.HasUnlimitedSpend ? -1 : order.GetCredits();
    } else if (record < 0) {
        // Any negative number counts as unlimited, not just -1. The credits are set to 0 so that
        // no negative amount gets into the order.
        order.SetCredits(0);
        order.HasUnlimitedSpend = true;
    } else {
        // The amount is set before the order is restricted, so the restriction is applied to an
        // order that already has its saved credits.
        order.SetCredits(record);
        if (fleet)
            order.SetAsRestrictedCreditsSpend(*fleet);
        else
            order.HasUnlimitedSpend = false;  // a spawner's, for the fleets it will make
    }
}

void RecordConversion::Convert(float& world, float& record) { Copy(world, record, Finite(record)); }
void RecordConversion::Convert(double& world, double& record) { Copy(world, record, Finite(record)); }

void RecordConversion::Convert(Vector3& world, Vec3& record) {
    if (IsSaving())
        record = ToVec3(world);
    else
        world = Finite(ToVector3(record));
}

void RecordConversion::Convert(std::optional<Vector3>& world, std::optional<Vec3>& record) {
    // An empty value writes nothing on saving, so the record is expected to start out empty.
    // Loading resets the world's value first, so a default does not outlive a record that has
    // none.
    if (IsSaving()) {
        if (world) record = ToVec3(*world);
    } else {
        world.reset();
        if (record) world = Finite(ToVector3(*record));
    }
}

void RecordConversion::Convert(Ref<Unit>& world, ModelUnit*& record) {
    if (IsSaving())
        record = exporter->GetModelUnit(world);
    else
        world = importer->FindUnit(record);
}

template <class Part, class GetPart>
void RecordConversion::UnitPart(Ref<Part>& world, ModelUnit*& record, GetPart getPart) {
    // A part is saved as the unit it sits on. On loading this starts empty and the next line fills
    // it from the record.
    Ref<Unit> unit = IsSaving() && world ? world->GetUnit() : Ref<Unit>();
    Convert(unit, record);
    // The found unit is asked for its part. A record without a unit gives an empty reference, and
    // so does a unit that lacks such a part.
    if (IsLoading()) world = unit ? std::invoke(getPart, *unit) : Ref<Part>();
}

void RecordConversion::Convert(Ref<Asteroid>& world, ModelUnit*& record) {
    UnitPart(world, record, &Unit::GetAsteroid);
}
void RecordConversion::Convert(Ref<CargoTrader>& world, ModelUnit*& record) {
    UnitPart(world, record, &Unit::GetCargoTrader);
}
void RecordConversion::Convert(Ref<Wormhole>& world, ModelUnit*& record) {
    UnitPart(world, record, &Unit::GetWormholeComponent);
}

template <class Object, class Record, class FindRecord, class FindObject>
void RecordConversion::Reference(Ref<Object>& world, Record*& record, FindRecord findRecord, FindObject findObject) {
    // Both lookups are member functions passed in by the caller, which is all that differs between
    // the types below. The saving one is called on the exporter with the object, the loading one
    // on the engine with the record's id.
    if (IsSaving())
        record = std::invoke(findRecord, *exporter, world);
    else
        world = std::invoke(findObject, *engine, IdOf(record));
}

void RecordConversion::Convert(Ref<Sector>& world, ModelSector*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelSector, &EngineKVO::GetSectorById);
}

void RecordConversion::Convert(Ref<Fleet>& world, ModelFleet*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelFleet, &EngineKVO::GetFleetByid);
}

void RecordConversion::Convert(Ref<Faction>& world, ModelFaction*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelFaction, &EngineKVO::GetFactionByid);
}

void RecordConversion::Convert(Ref<Person>& world, ModelPerson*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelPerson, &EngineKVO::GetPersonById);
}

// Stands apart from Reference because the exporter finds a group's record by id and not by object,
// so an empty group has to be caught before its id is read.
void RecordConversion::Convert(Ref<PassengerGroup>& world, ModelPassengerGroup*& record) {
    if (IsSaving())
        record = world ? exporter->FindPassengerGroupRecord(world->UniqueId) : nullptr;
    else
        world = engine->GetPassengerGroupByid(IdOf(record));
}

void RecordConversion::Convert(Ref<AIPatrolPath>& world, ModelSectorPatrolPath*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelPatrolPath, &EngineKVO::GetPatrolPathByid);
}

void RecordConversion::Convert(Ref<Mission>& world, ModelMission*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelMission, &EngineKVO::GetMissionById);
}

void RecordConversion::Convert(Ref<MissionObjective>& world, ModelMissionObjective*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelMissionObjective, &EngineKVO::GetMissionObjectiveByid);
}

void RecordConversion::Convert(Ref<TriggerGroup>& world, ModelTriggerGroup*& record) {
    Reference(world, record, &SaveGameModelExporter::GetModelTriggerGroup, &EngineKVO::GetTriggerGroupById);
}

void RecordConversion::Convert(Ref<CargoClass>& world, ModelCargoClass& record) {
    // No class is written as -1, here and for unit classes and cargo items. Records hold classes
    // as plain numbers, not as pointers, so loading only needs the number to look one up.
    if (IsSaving())
        record = ModelCargoClass{world ? world->UniqueId : -1};
    else
        world = engine->GetCargoClassById(static_cast<int>(record));
}

void RecordConversion::Convert(Ref<UnitClass>& world, ModelUnitClass& record) {
    if (IsSaving())
        record = ModelUnitClass{world ? world->UniqueID : -1};
    else
        world = engine->GetUnitClassById(static_cast<int>(record));
}

void RecordConversion::Convert(std::vector<Ref<CargoClass>>& world, std::vector<ModelCargoClass>& record) {
    // Saving appends one element per class, so the record's list must be empty beforehand; loading
    // replaces the whole list.
    if (IsSaving())
        for (Ref<CargoClass>& cargoClass : world) Convert(cargoClass, record.emplace_back());
    else
        world = importer->CargoClassesOf(record);
}

void RecordConversion::Convert(CargoBayItem& world, ModelComponentUnitCargoDataItem& record) {
    if (IsSaving())
        record = {ModelCargoClass{world.cargoClass ? world.cargoClass->UniqueId : -1}, world.Quantity};
    else
        world = importer->ImportCargoItem(record);
}

void RecordConversion::Convert(FleetSpawnParams& world, ModelFleetSpawnParams& record) {
    if (IsSaving())
        record = exporter->ExportFleetSpawnParams(world);
    else
        world = importer->ImportFleetSpawnParams(record);
}

void RecordConversion::Convert(std::vector<AIPatrolPathNode>& world, std::vector<ModelPatrolPathNode>& record) {
    // Both directions append. Converting into a list that already has two nodes would leave those
    // two in front of the converted ones, so the target has to be empty.
    if (IsSaving()) {
        for (const AIPatrolPathNode& node : world)
            record.push_back({ToVec3(node.GetSectorPosition()), exporter->GetModelSector(node.GetSector())});
    } else {
        for (const ModelPatrolPathNode& node : record)
            world.emplace_back(engine->GetSectorById(IdOf(node.Sector)), Finite(ToVector3(node.SectorPosition)));
    }
}

void RecordConversion::Convert(std::optional<SectorTarget>& world, std::optional<ModelSectorTarget>& record) {
    if (IsSaving())
        record = exporter->GetModelSectorTarget(world);
    else
        world = importer->ImportSectorTarget(record);
}

void RecordConversion::Convert(std::shared_ptr<AITradeRoute>& world, std::optional<ModelCustomTradeRoute>& record) {
    if (IsSaving())
        record = exporter->GetModelCustomTradeRoute(world);
    else if (record)
        world = importer->ImportTradeRoute(*record);
}
