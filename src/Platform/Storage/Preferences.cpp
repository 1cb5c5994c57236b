#include "Platform/Storage/Preferences.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"

namespace Preferences {
namespace {

// The file holds one `kind "key" "value"` line per entry.
enum class Kind : char { Int = 'i', Float = 'f', String = 's' };

struct Entry {
    Kind kind;
    std::string text;
    bool operator==(const Entry&) const = default;
};

using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    Files::Path folder;
    Entries entries;
    bool isChanged = false;

    Files::Path GetFile() const { return folder / "preferences.txt"; }
};

Store store;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsWellFormed(const Entry& entry) {
    switch (entry.kind) {
        case Kind::Int: return ParseNumber<int>(entry.text).has_value();
        case Kind::Float: return ParseNumber<float>(entry.text).has_value();
        case Kind::String: return true;
    }
    return false;
}

Entries ReadEntries(const Files::Path& file) {
    Entries entries;
    std::istringstream lines(Files::Read(file));
    for (char kind = 0; lines >> kind;) {
        std::string key;
        Entry entry{static_cast<Kind>(kind), {}};
        lines >> std::quoted(key) >> std::quoted(entry.text);
        if (lines.get() != '\n' || !IsWellFormed(entry)) throw IOError("\"" + file.string() + "\" is damaged");
        entries[key] = entry;
    }
    return entries;
}

Entries& GetEntries() {
    if (store.folder != Files::GetDataFolder()) Reload();
    return store.entries;
}

const std::string* FindText(std::string_view key, Kind kind) {
    const Entries& entries = GetEntries();
    const auto found = entries.find(key);
    return found != entries.end() && found->second.kind == kind ? &found->second.text : nullptr;
}

template <class Number>
Number GetNumber(std::string_view key, Kind kind, Number defaultValue) {
    const std::string* text = FindText(key, kind);
    return text ? ParseNumber<Number>(*text).value_or(defaultValue) : defaultValue;
}

void SetEntry(std::string_view key, Entry entry) {
    Entry& stored = GetEntries()[std::string(key)];
    store.isChanged |= stored != entry;
    stored = std::move(entry);
}

template <class Number>
void SetNumber(std::string_view key, Kind kind, Number value) {
    char digits[32];
    SetEntry(key, {kind, {digits, std::to_chars(digits, std::end(digits), value).ptr}});
}

}  // namespace

bool HasKey(std::string_view key) { return GetEntries().contains(key); }
int GetInt(std::string_view key, int defaultValue) { return GetNumber(key, Kind::Int, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return GetNumber(key, Kind::Float, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* text = FindText(key, Kind::String);
    return text ? *text : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) { SetNumber(key, Kind::Int, value); }
void SetFloat(std::string_view key, float value) { SetNumber(key, Kind::Float, value); }
void SetString(std::string_view key, std::string_view value) { SetEntry(key, {Kind::String, std::string(value)}); }

void DeleteKey(std::string_view key) {
    if (GetEntries().erase(std::string(key)) > 0) store.isChanged = true;
}

void DeleteAll() {
    GetEntries().clear();
    store.isChanged = true;
}

void Save() {
    if (!store.isChanged) return;
    std::ostringstream lines;
    for (const auto& [key, entry] : store.entries)
        lines << static_cast<char>(entry.kind) << ' ' << std::quoted(key) << ' ' << std::quoted(entry.text) << '\n';
    try {
        Files::Write(store.GetFile(), lines.str());
        store.isChanged = false;
    } catch (const IOError& error) {
        Log::Error(Format("The preferences were not saved. {0}", error.what()));
    }
}

void Reload() {
    store = {Files::GetDataFolder(), {}};
    try {
        if (Files::Exists(store.GetFile())) store.entries = ReadEntries(store.GetFile());
    } catch (const IOError& error) {
        Log::Warning(Format("Using the default preferences. {0}", error.what()));
    }
}

}  // namespace Preferences
