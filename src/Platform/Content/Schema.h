/*
 * Turns a class's list of members into a table that can be used without knowing the class. FIELD
 * and REQUIRED pair a member's name and offset with a FieldCodec, whose functions take void
 * pointers and hand over to the typed templates in FieldKinds. Read and Remap there pick a branch
 * by type at compile time and call themselves for elements, while nested records go back through
 * their own table.
 */
#pragma once

// How a class lists the fields that content can set. The one list drives loading, copying and validation.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Enum.h"
#include "Math/Keyframes.h"
#include "Platform/Content/Action.h"
#include "Platform/Content/FieldReader.h"
#include "Platform/Scene/ComponentKind.h"

// The member's name is also its key in content, so renaming one breaks files that use it. `Self`
// must name the described class.
#define FIELD(member) \
    FieldInfo { #member, offsetof(Self, member), &FieldCodec<decltype(Self::member)>, false }
// Loading fails if content leaves it none or empty.
#define REQUIRED(member) \
    FieldInfo { #member, offsetof(Self, member), &FieldCodec<decltype(Self::member)>, true }
// A method with no parameter, or with one that an ActionArgument converts to.
#define ACTION(method) \
    ActionInfo { #method, &CallAction<Self, &Self::method> }

// Inside a plain struct that content fills: RECORD(Name); and in its source DESCRIBE_RECORD(Name) { ... }
#define RECORD(Class)                      \
    using Self = Class;                    \
    static const RecordType& StaticType(); \
    static void Describe(Schema<Class>& schema)

// The braces after the macro become the body of Describe. StaticType fills the table on its first
// call. FIELD only stores a pointer to the codec, so a record may hold a list of itself without
// entering its own initialisation again.
#define DESCRIBE_RECORD(Class)                    \
    const RecordType& Class::StaticType() {       \
        static const RecordType type = [] {       \
            RecordType described{#Class, {}, {}}; \
            Schema<Self> schema(described);       \
            Describe(schema);                     \
            return described;                     \
        }();                                      \
        return type;                              \
    }                                             \
    void Class::Describe([[maybe_unused]] Schema<Self>& schema)

class SchemaBase {
public:
    explicit SchemaBase(RecordType& type) : type(type) {}

    template <class... Infos>
    SchemaBase& Fields(const Infos&... fields) {
        return AddFields({fields...});
    }
    template <class... Infos>
    SchemaBase& Actions(const Infos&... actions) {
        return AddActions({actions...});
    }

private:
    SchemaBase& AddFields(std::initializer_list<FieldInfo> fields);
    SchemaBase& AddActions(std::initializer_list<ActionInfo> actions);

    RecordType& type;
};

template <class T>
class Schema : public SchemaBase {
    using SchemaBase::SchemaBase;
};

// How each kind of field is read and copied. A class of any other kind can be a field by having
// `void ReadFrom(const FieldReader&)`, and also `void RemapRefs()` if it holds Refs.
namespace FieldKinds {

// Is<std::vector<int>, std::vector> is true. Only templates with nothing but type parameters fit,
// so std::array needs the Array test below.
template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <class... Args, template <class...> class Template>
inline constexpr bool Is<Template<Args...>, Template> = true;

template <class T>
concept Record = requires { T::StaticType(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Array = requires(T value) { value.fill(value[0]); };

// During a copy, points a Ref to an object that is being copied at its counterpart.
void RemapRef(AnyRef& ref);
void RemapRecord(const RecordType& type, void* record);

// The order of the tests matters: a type with its own ReadFrom wins over its record table. What no
// test claims, such as bool or a string, needs a Read overload in FieldReader or does not compile.
template <class T>
void Read(const FieldReader& reader, T& value) {
    if constexpr (Is<T, Ref>) {
        reader.ReadRef(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>)
            value = static_cast<T>(reader.ReadEnum(&NamesOf(value)));
        else
            value = static_cast<T>(reader.ReadEnum(nullptr));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // The field's own limits go along, so 300 for a uint8_t fails instead of being cut to 44.
        value = static_cast<T>(reader.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (requires { value.ReadFrom(reader); }) {
        value.ReadFrom(reader);
    } else if constexpr (Record<T>) {
        reader.ReadRecord(T::StaticType(), &value);
    } else if constexpr (Is<T, std::vector>) {
        value.clear();
        for (const FieldReader& item : reader.GetListItems()) {
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (Array<T>) {
        size_t index = 0;
        for (const FieldReader& item : reader.GetListItems(std::size(value))) Read(item, value[index++]);
    } else if constexpr (Is<T, std::optional>) {
        if (reader.IsNull()) return value.reset();
        // A value already there is kept, so a record inside it changes only in the fields that
        // content names.
        if (!value) value = typename T::value_type{};
        Read(reader, *value);
    } else if constexpr (Is<T, std::shared_ptr>) {
        if (reader.IsNull()) return value.reset();
        if (!value) value.reset(new typename T::element_type());
        Read(reader, *value);
    } else if constexpr (Map<T>) {
        value.clear();
        for (const FieldReader& item : reader.GetMapItems()) {
            typename T::key_type key{};
            // The reader for the key takes the item's context, so a key can be an "@Name"
            // reference. The temporary node lives until the statement ends.
            Read(FieldReader(item.KeyAsNode(), item), key);
            Read(item, value[key]);
        }
    } else {
        reader.Read(value);
    }
}

template <class T>
void Remap(T& value) {
    if constexpr (Is<T, Ref>) {
        RemapRef(value);
    } else if constexpr (requires { value.RemapRefs(); }) {
        value.RemapRefs();
    } else if constexpr (Record<T>) {
        // Plain values such as numbers and strings match no branch and stay as they were copied.
        RemapRecord(T::StaticType(), &value);
    } else if constexpr ((Is<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || Array<T>) {
        // std::vector<bool> hands out proxies instead of references, so auto& cannot bind to them.
        for (auto& element : value) Remap(element);
    } else if constexpr (Is<T, std::optional>) {
        if (value) Remap(*value);
    } else if constexpr (Is<T, std::shared_ptr>) {
        if (!value) return;
        // A copied shared_ptr still points at the original's record, and remapping that would
        // change the original's Refs.
        value.reset(new typename T::element_type(*value));  // the copy gets a record of its own
        Remap(*value);
    } else if constexpr (Map<T>) {
        // Keys in a map are const, so a Ref used as a key can only be repointed by filling a new
        // map.
        T remapped;
        for (const auto& entry : value) {
            auto key = entry.first;
            Remap(key);
            Remap(remapped[key] = entry.second);
        }
        value = std::move(remapped);
    }
}

// `value` must point at a T; FIELD ensures it by taking offset and codec from the same member.
template <class T>
void ReadErased(const FieldReader& reader, void* value) {
    Read(reader, *static_cast<T*>(value));
}
template <class T>
void CopyErased(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <class T>
void RemapErased(void* value) {
    Remap(*static_cast<T*>(value));
}
// Numbers, enums and bools count as set whatever they hold, so REQUIRED has no effect on them.
template <class T>
bool IsSetErased([[maybe_unused]] const void* value) {
    if constexpr (Is<T, Ref> || Is<T, std::optional> || Is<T, std::shared_ptr>)
        return static_cast<bool>(*static_cast<const T*>(value));
    else if constexpr (requires(const T& list) { list.empty(); })
        return !static_cast<const T*>(value)->empty();
    else
        return true;
}

}  // namespace FieldKinds

// One codec for each type, shared by its fields through its address. The functions must stand in
// the order of Codec's members.
template <class T>
inline constexpr FieldInfo::Codec FieldCodec{FieldKinds::ReadErased<T>, FieldKinds::CopyErased<T>,
                                             FieldKinds::RemapErased<T>, FieldKinds::IsSetErased<T>};
