#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "Common/BinaryStream.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "SavedGames/V2/Model/SavedGame.h"

// One pass over a save file, in either direction. A record's layout is written down once, as a call that names its
// fields in file order: a reading archive fills them, and a writing archive stores them and changes nothing.
//
//   void Transfer(SaveArchive& archive, ModelMoon& moon) { archive(moon.Unit, moon.OrbitUnit, moon.OffsetFromPlanet); }
//
// An enumeration is an int32, a pointer the int32 id of its record or -1, an optional a flag and then its value, and
// a vector an int32 count and then its items.
class SaveArchive {
public:
    SaveArchive(BinaryReader& reader, Version version) : reader(&reader), version(version) {}
    explicit SaveArchive(BinaryWriter& writer) : writer(&writer), version(FormatVersions::Current) {}

    bool IsReading() const { return reader != nullptr; }
    bool IsWriting() const { return writer != nullptr; }
    bool Has(Version addedIn) const { return version >= addedIn; }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Field(fields), ...);
    }

    // Something that the file holds and the model does not: gives back `written`, or what was read in its place.
    template <class T>
    T Value(T written) {
        Field(written);
        return written;
    }

    // A field that the file holds in a narrower type.
    template <class Stored, class T>
    void As(T& field) {
        Set(field, static_cast<T>(Value(static_cast<Stored>(field))));
    }

    // An optional number that is stored as -1 when absent. Anything below 0 reads as absent.
    template <class T>
    void UnlessNegative(std::optional<T>& field) {
        if (const T value = Value(field.value_or(-1)); value >= 0) Set(field, value);
    }

    // Takes effect only while reading.
    template <class T, class U>
    void Set(T& field, U&& value) {
        if (IsReading()) field = std::forward<U>(value);
    }

    // The value of an optional that is known to be in the file.
    template <class T>
    T& Present(std::optional<T>& field) {
        if (IsReading()) field = T{};
        return field.value();
    }

    // Reading appends, and reserves nothing, since a damaged file can claim any count.
    template <class Count = int32_t, class Container, class Body>
    void List(Container& list, const Body& transfer) {
        if (list.size() > size_t{std::numeric_limits<Count>::max()})
            throw BinaryFormatError("A list is too long to save");
        const Count count = Value(static_cast<Count>(list.size()));
        if (IsWriting())
            for (auto& item : list) transfer(item);
        else
            for (Count i = 0; i < count; ++i) transfer(list.emplace_back());
    }
    template <class Count = int32_t, class Container>
    void List(Container& list) {
        List<Count>(list, [this](auto& item) { this->Field(item); });
    }

    // A list from which reading leaves out the items that `keep` refuses.
    template <class T, class Keep>
    void FilteredList(std::vector<T>& list, const Keep& keep) {
        List(list);
        if (IsReading()) std::erase_if(list, [&](const T& item) { return !keep(item); });
    }

    // A record of one of several kinds, led by its code.
    template <class Base, class Code>
    Code Kind(std::unique_ptr<Base>& record, Code (Base::*getCode)() const, std::unique_ptr<Base> (*create)(Code)) {
        const Code code = Value(IsWriting() ? (*record.*getCode)() : Code{});
        if (IsReading()) record = create(code);
        return code;
    }

    // Lets later references find a record that has been read. Throws if its id is taken.
    template <class Record>
    void Enter(Record& record) {
        if (IsReading() && !std::get<Table<Record>>(tables).emplace(record.Id, &record).second)
            throw BinaryFormatError(fmt::format("Two records of one kind have the id {0}", record.Id));
    }

    template <class Record>
    Record* Find(int id) const {
        const auto& table = std::get<Table<Record>>(tables);
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    }

    // Like any pointer field, but gives the id too, for a message when it names nothing.
    template <class Record>
    int Reference(Record*& field) {
        const int id = Value(field ? field->Id : -1);
        if (IsReading()) field = Find<Record>(id);
        return id;
    }

    // A reference to a record that may come later in the same list. Entries resolves it.
    template <class Record>
    void ForwardReference(Record*& field) {
        const int id = Reference(field);
        if (IsReading() && !field) unresolved.push_back([this, &field, id] { field = Find<Record>(id); });
    }

    // The list of all records of one kind, which references can name from then on.
    template <class Record, class Body>
    void Entries(std::deque<Record>& records, const Body& transfer) {
        List(records, [&](Record& record) {
            transfer(record);
            Enter(record);
        });
        for (const auto& resolve : std::exchange(unresolved, {})) resolve();
    }
    template <class Record>
    void Entries(std::deque<Record>& records) {
        Entries(records, [this](Record& record) { Field(record); });
    }

    // A table that says more about some of the records: for each that `isListed`, its id and then `transfer`. An entry
    // that names no record is read into a throwaway one, and then reported to `onUnknown`.
    template <class Record, class IsListed, class Body, class OnUnknown = void (*)(int)>
    void SideTable(
        std::deque<Record>& records, const IsListed& isListed, const Body& transfer,
        const OnUnknown& onUnknown = +[](int) {}) {
        if (IsWriting()) {
            std::vector<Record*> listed;
            for (Record& record : records)
                if (isListed(record)) listed.push_back(&record);
            return List(listed, [&](Record* record) {
                Field(record->Id);
                transfer(*record);
            });
        }
        for (int count = Value(0); count > 0; --count) {
            const int id = Value(0);
            if (Record* record = Find<Record>(id)) {
                transfer(*record);
            } else {
                Record throwaway;
                throwaway.Id = id;
                transfer(throwaway);
                onUnknown(id);
            }
        }
    }

    // The section of persons marks the player's, long before the player's own section.
    ModelPerson* PlayerPerson = nullptr;

private:
    template <class Record>
    using Table = std::unordered_map<int, Record*>;

    template <class T>
    void Field(T& field) {
        if constexpr (std::is_arithmetic_v<T>)
            Number(field);
        else if constexpr (std::is_enum_v<T>)
            As<int32_t>(field);
        else if constexpr (std::is_pointer_v<T>)
            Reference(field);
        else
            Transfer(*this, field);
    }
    template <class T>
    void Field(std::optional<T>& field) {
        if (Value(field.has_value())) Field(Present(field));
    }
    template <class T>
    void Field(std::vector<T>& field) {
        List(field);
    }
    template <class T>
    void Field(ModelItems<T>& field) {
        List(field.Items);
    }
    void Field(bool& field) { IsReading() ? void(field = reader->ReadBool()) : writer->WriteBool(field); }
    void Field(std::string& field) { IsReading() ? void(field = reader->ReadString()) : writer->WriteString(field); }
    void Field(Vec3& field) { (*this)(field.X, field.Y, field.Z); }
    void Field(Vec4& field) { (*this)(field.X, field.Y, field.Z, field.W); }

    template <class T>
    void Number(T& field) {
        IsReading() ? void(field = reader->ReadNumber<T>()) : writer->WriteNumber(field);
    }

    BinaryReader* reader = nullptr;
    BinaryWriter* writer = nullptr;
    Version version;
    std::tuple<Table<ModelSector>, Table<ModelFaction>, Table<ModelSectorPatrolPath>, Table<ModelUnit>,
               Table<ModelPassengerGroup>, Table<ModelFleet>, Table<ModelPerson>, Table<ModelMission>,
               Table<ModelMissionObjective>, Table<ModelTriggerGroup>>
        tables;
    std::vector<std::function<void()>> unresolved;
};

// The layouts that more than one section uses.
void Transfer(SaveArchive& archive, ModelHeader& header);
void Transfer(SaveArchive& archive, ModelSectorTarget& target);
void Transfer(SaveArchive& archive, ModelComponentUnitCargoDataItem& item);
void Transfer(SaveArchive& archive, std::unique_ptr<ModelFleetOrder>& order);

inline bool HasText(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") != std::string::npos; }

// A list of references from which reading drops those that name nothing.
template <class Record>
void KnownReferences(SaveArchive& archive, std::vector<Record*>& list) {
    archive.FilteredList(list, [](const Record* record) { return record != nullptr; });
}
