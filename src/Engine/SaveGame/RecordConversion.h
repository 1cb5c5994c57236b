#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Enum.h"
#include "Math/Vector.h"
#include "Platform/Scene/Component.h"
#include "Platform/Text/Format.h"
#include "SavedGames/V2/Model/SavedGame.h"

class AIPatrolPath;
class AIPatrolPathNode;
class Asteroid;
class CargoClass;
class CargoTrader;
class EngineKVO;
class Faction;
class Fleet;
class FleetOrder;
class Mission;
class MissionObjective;
class PassengerGroup;
class Person;
class SaveGameModelExporter;
class SaveGameModelImporter170;
class Sector;
class TriggerGroup;
class Unit;
class UnitClass;
class Wormhole;
struct AITradeRoute;
struct CargoBayItem;
struct FleetSpawnParams;
struct SectorTarget;

// One pass between objects of the world and their records in a save, in either direction. A description names each
// field as a pair, the world's and the record's: saving copies the first into the second, loading the second into the
// first, turning a reference into the record that the earlier passes made of its object, or back into the object that
// has the record's id. A field behind a getter and a setter is a property; loading runs its setter, with what that
// does. A description may also do what only one direction needs, asking IsSaving or IsLoading, as a file's layout asks
// whether it is being read.
class RecordConversion {
public:
    explicit RecordConversion(SaveGameModelExporter& exporter) : exporter(&exporter) {}
    RecordConversion(const SaveGameModelImporter170& importer, Ref<Fleet> fleet);

    bool IsSaving() const { return exporter != nullptr; }
    bool IsLoading() const { return importer != nullptr; }

    template <class World, class Record>
    void operator()(World& world, Record& record) {
        Convert(world, record);
    }

    template <class Object, class Get, class Set, class Record>
    void Property(Object& object, Get get, Set set, Record& record) {
        auto value = std::invoke(get, object);
        Convert(value, record);
        if (IsLoading()) std::invoke(set, object, std::move(value));
    }

    // A property that the record keeps only while `kept`; otherwise it holds its default and loading leaves the
    // world's alone.
    template <class Object, class Get, class Set, class Record>
    void PropertyWhile(bool kept, Object& object, Get get, Set set, Record& record) {
        if (kept)
            Property(object, get, set, record);
        else if (IsSaving())
            record = Record{};
    }

    // A number that a broken file would make NaN or infinite: loading then keeps the world's value.
    void KeepIfBroken(float& world, float& record);
    // A length of time, which loading never lets go below 0.
    void AtLeastZero(float& world, float& record);

    // What an order may spend: its own budget, or -1 for its faction's credits. Only a negative budget spends the
    // faction's: a budget that has run down to 0 stays spent.
    void Budget(FleetOrder& order, int& record);

private:
    template <class World, class Record, class Loaded>
    void Copy(World& world, Record& record, Loaded&& loaded) {
        if (IsSaving())
            record = world;
        else
            world = std::forward<Loaded>(loaded);
    }

    // Flags, counts, codes and texts, stored as they are. A loaded code that names no value of its enumeration, as
    // only a broken file holds (a state no order can be in), leaves the world's as it was, as a broken number does.
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    void Convert(T& world, T& record) {
        if constexpr (NamedEnum<T> && !FlagEnum<T>)
            if (IsLoading() && !std::ranges::any_of(NamesOf(record).GetEntries(), [&](const EnumTable::Entry& entry) {
                    return entry.Value == static_cast<int64_t>(ValueOf(record));
                }))
                return;
        Copy(world, record, record);
    }
    void Convert(std::string& world, std::string& record) { Copy(world, record, record); }
    void Convert(float& world, float& record);
    void Convert(double& world, double& record);
    void Convert(Vector3& world, Vec3& record);
    void Convert(std::optional<Vector3>& world, std::optional<Vec3>& record);

    void Convert(Ref<Unit>& world, ModelUnit*& record);
    // Parts of a unit, which its record stands for.
    void Convert(Ref<Asteroid>& world, ModelUnit*& record);
    void Convert(Ref<CargoTrader>& world, ModelUnit*& record);
    void Convert(Ref<Wormhole>& world, ModelUnit*& record);

    void Convert(Ref<Sector>& world, ModelSector*& record);
    void Convert(Ref<Fleet>& world, ModelFleet*& record);
    void Convert(Ref<Faction>& world, ModelFaction*& record);
    void Convert(Ref<Person>& world, ModelPerson*& record);
    void Convert(Ref<PassengerGroup>& world, ModelPassengerGroup*& record);
    void Convert(Ref<AIPatrolPath>& world, ModelSectorPatrolPath*& record);
    void Convert(Ref<Mission>& world, ModelMission*& record);
    void Convert(Ref<MissionObjective>& world, ModelMissionObjective*& record);
    void Convert(Ref<TriggerGroup>& world, ModelTriggerGroup*& record);
    // Saving leaves out the objects without a record, loading the records whose object is gone.
    template <class Object, class Record>
    void Convert(std::vector<Ref<Object>>& world, std::vector<Record*>& record) {
        if (IsSaving()) {
            for (Ref<Object>& object : world) {
                Record* saved = nullptr;
                Convert(object, saved);
                if (saved) record.push_back(saved);
            }
        } else {
            for (Record*& saved : record) {
                Ref<Object> object;
                Convert(object, saved);
                if (object) world.push_back(object);
            }
        }
    }

    // Definitions, by their ids; -1 for none.
    void Convert(Ref<CargoClass>& world, ModelCargoClass& record);
    void Convert(Ref<UnitClass>& world, ModelUnitClass& record);
    // Loading leaves out the ids that name no class.
    void Convert(std::vector<Ref<CargoClass>>& world, std::vector<ModelCargoClass>& record);

    // A stack of cargo; loading never lets its quantity go below 0.
    void Convert(CargoBayItem& world, ModelComponentUnitCargoDataItem& record);
    void Convert(FleetSpawnParams& world, ModelFleetSpawnParams& record);
    void Convert(std::vector<AIPatrolPathNode>& world, std::vector<ModelPatrolPathNode>& record);
    void Convert(std::optional<SectorTarget>& world, std::optional<ModelSectorTarget>& record);
    // A route without a cargo class is saved as none; loading none leaves the world's as it is.
    void Convert(std::shared_ptr<AITradeRoute>& world, std::optional<ModelCustomTradeRoute>& record);

    template <class Part, class GetPart>
    void UnitPart(Ref<Part>& world, ModelUnit*& record, GetPart getPart);
    // A reference to an object of which an earlier pass made a record: saving asks the exporter for that record,
    // loading asks the engine for the object with the record's id.
    template <class Object, class Record, class FindRecord, class FindObject>
    void Reference(Ref<Object>& world, Record*& record, FindRecord findRecord, FindObject findObject);

    SaveGameModelExporter* exporter = nullptr;
    const SaveGameModelImporter170* importer = nullptr;
    EngineKVO* engine = nullptr;
    Ref<Fleet> fleet;
};

// What the tables of record kinds share.
namespace RecordKinds {

// The object as the kind that its code names; anything else is a fault of the table that gave the code.
template <class Kind, class Base, class Code>
Kind& KindOf(Base& object, Code code) {
    if (auto* kind = dynamic_cast<Kind*>(&object)) return *kind;
    throw std::logic_error(Format("A record or object of type {0} is not of the kind that its type names", code));
}

// The entry of a table for a code, or none.
template <class Table, class Code>
auto* Find(const Table& table, Code code) {
    const auto found = table.find(code);
    return found == table.end() ? nullptr : &found->second;
}

// Records are only read while loading; the descriptions take them as they take them when saving.
template <class Record>
Record& Unchanged(const Record& record) {
    return const_cast<Record&>(record);
}

}  // namespace RecordKinds
