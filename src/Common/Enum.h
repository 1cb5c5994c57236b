/*
 * Ties an enumeration to a table of its names, so that values can be written as text and read
 * back. ENUM_NAMES defines a NamesOf overload whose static table is built on the first call;
 * EnumName, ParseEnum and EnumValues reach it through the argument's type, which is why it must
 * stand in the enumeration's own namespace. ENUM_FLAGS adds the bit operators and the IsFlagEnum
 * mark that lets EnumName spell out combined values.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The names of an enumeration's values, for content files and log lines.
class EnumTable {
public:
    // Name is a view into the macro's string literal, which lives as long as the program.
    struct Entry {
        std::string_view Name;
        int64_t Value;
    };

    // Names and values run in parallel: each Add cuts one name off the front of the text, so both
    // lists need the same order and count.
    template <class E>
    EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<E> values) : typeName(typeName) {
        for (E value : values) Add(names, static_cast<int64_t>(value));
    }

    std::string_view GetTypeName() const { return typeName; }
    const std::vector<Entry>& GetEntries() const { return entries; }
    std::optional<int64_t> Find(std::string_view name) const;
    // The value's name; for combined flags their names ("Ship, Station"); otherwise the number.
    std::string NameOf(int64_t value, bool asFlags) const;

private:
    void Add(std::string_view& remainingNames, int64_t value);

    std::string_view typeName;
    std::vector<Entry> entries;
};

// Both go after the enumeration, at namespace scope: ENUM_NAMES(Mood, Calm, Angry)
#define ENUM_NAMES(E, ...)                                             \
    inline const EnumTable& NamesOf(E) {                               \
        using enum E;                                                  \
        static const EnumTable table(#E, #__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                  \
    }

// With empty flags HasAny is false and HasAll is true.
#define ENUM_FLAGS(E)                                                       \
    constexpr bool IsFlagEnum(E) { return true; }                           \
    constexpr E operator|(E a, E b) { return E(ValueOf(a) | ValueOf(b)); }  \
    constexpr E operator&(E a, E b) { return E(ValueOf(a) & ValueOf(b)); }  \
    constexpr E operator^(E a, E b) { return E(ValueOf(a) ^ ValueOf(b)); }  \
    constexpr E operator~(E a) { return E(~ValueOf(a)); }                   \
    constexpr E& operator|=(E& a, E b) { return a = a | b; }                \
    constexpr E& operator&=(E& a, E b) { return a = a & b; }                \
    constexpr bool HasAny(E value, E flags) { return (value & flags) != E{}; } \
    constexpr bool HasAll(E value, E flags) { return (value & flags) == flags; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOf(value); };

template <class E>
concept FlagEnum = std::is_enum_v<E> && requires(E value) { IsFlagEnum(value); };

template <class E>
constexpr std::underlying_type_t<E> ValueOf(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOf(value).NameOf(ValueOf(value), FlagEnum<E>);
}

// Matches one whole name, case included. The joined text that EnumName writes for combined flags,
// such as "Ship, Station", gives nullopt.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    // The argument only picks the overload; its value is not used.
    const auto value = NamesOf(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every named value, in the order listed.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : NamesOf(E{}).GetEntries()) values.push_back(static_cast<E>(entry.Value));
    return values;
}
