#pragma once

#include "Common/Fleets/FleetOrderType.h"
#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class Fleet;
class FleetOrder;
class SaveGameModelExporter;
class SaveGameModelImporter170;
struct ModelActiveFleetOrder;
struct ModelFleetOrder;

// The fleet orders of the world beside their records in a save. Each kind of order is one entry of a table, found by
// its code, and one description of the fields that a save keeps of it and of its running form: saving walks the
// description from the order to the record, loading walks the same one back. A new kind of order is a new entry.
namespace OrderRecords {

// A new order of the kind that the code names, on a scene object of its own. Throws for a code without one.
Ref<FleetOrder> Create(FleetOrderType type);

// The settings of an order, apart from its id, which loading gives it before it joins the engine. A loaded budget
// binds the fleet's faction to it; a spawner's orders have no fleet yet. Saving tells whether the record's kind has a
// description; the caller logs one that has none.
bool Save(SaveGameModelExporter& exporter, FleetOrder& order, ModelFleetOrder& record);
void Load(const SaveGameModelImporter170& importer, const ModelFleetOrder& record, FleetOrder& order, Ref<Fleet> fleet);

// How far a running order has got. Its kind follows from its order's code.
void SaveProgress(SaveGameModelExporter& exporter, FleetOrderType type, ActiveFleetOrder& running,
                  ModelActiveFleetOrder& record);
void LoadProgress(const SaveGameModelImporter170& importer, FleetOrderType type, const ModelActiveFleetOrder& record,
                  ActiveFleetOrder& running);

}  // namespace OrderRecords
