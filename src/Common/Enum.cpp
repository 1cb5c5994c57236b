/*
 * Splits the macro's text of names into table entries and answers lookups in both directions by
 * scanning the entries in listed order, so the first match wins.
 */
#include "Common/Enum.h"

#include <algorithm>
#include <bit>

void EnumTable::Add(std::string_view& remainingNames, int64_t value) {
    remainingNames.remove_prefix(remainingNames.find_first_not_of(", "));
    // The last name has no comma after it; the search then gives npos, which min cuts down to the
    // rest of the text.
    const size_t length = std::min(remainingNames.find_first_of(", "), remainingNames.size());
    entries.push_back({remainingNames.substr(0, length), value});
    remainingNames.remove_prefix(length);
}

std::optional<int64_t> EnumTable::Find(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

std::string EnumTable::NameOf(int64_t value, bool asFlags) const {
    for (const Entry& entry : entries)
        if (entry.Value == value) return std::string(entry.Name);

    std::string names;
    int64_t unnamedBits = value;
    for (const Entry& entry : entries) {
        // Zero and values of several bits, such as an Any of 65535, are passed over, so they never
        // swallow the single names.
        if (!asFlags || !std::has_single_bit(static_cast<uint64_t>(entry.Value)) || !(value & entry.Value)) continue;
        names.append(names.empty() ? "" : ", ").append(entry.Name);
        unnamedBits &= ~entry.Value;
    }
    return unnamedBits == 0 && !names.empty() ? names : std::to_string(value);
}
