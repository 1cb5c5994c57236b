#include "Platform/Storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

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

constexpr const char* DamagedExtension = ".damaged.txt";
constexpr std::size_t MaxLoggedLine = 200;

struct Store {
    Files::Path folder;
    Entries entries;
    bool isChanged = false;
    bool isFailing = false;  // the last save failed; the next failure is no news
    bool hasFailed = false;  // since the store was loaded
    bool isUnread = false;   // the file is there and could not be read: it is kept before anything is written over it
    std::optional<std::string> untoldFailure;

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
        case Kind::Float: {
            // "nan" and "inf" parse, but are no value that anything could have stored on purpose: every option is a
            // finite number, and an infinite scale or volume would reach the screen and the mixer as it stands.
            const std::optional<float> value = ParseNumber<float>(entry.text);
            return value && std::isfinite(*value);
        }
        case Kind::String: return true;
    }
    return false;
}

// What a text editor may leave of a file that we wrote: a byte-order mark in front, and lines ended by CR LF or by CR
// alone, with blanks before the end.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* LineEnds = "\r\n";

bool IsLineEnd(int end) { return end == '\n' || end == '\r' || end == EOF; }

// One entry from where the stream stands, or none when the line there is no entry. A key never spans lines; a string
// value may, as its quotes hold it together.
std::optional<std::pair<std::string, Entry>> ReadEntry(std::istream& lines, char kind) {
    std::string key;
    Entry entry{static_cast<Kind>(kind), {}};
    if (!(lines >> std::quoted(key) >> std::quoted(entry.text))) return std::nullopt;
    const bool isKnownKind = kind == char(Kind::Int) || kind == char(Kind::Float) || kind == char(Kind::String);
    while (lines.peek() == ' ' || lines.peek() == '\t') lines.get();
    int end = lines.get();
    if (end == '\r' && lines.peek() == '\n') end = lines.get();
    if (!isKnownKind || key.find('\n') != std::string::npos || !IsLineEnd(end) || !IsWellFormed(entry))
        return std::nullopt;
    return std::pair{std::move(key), std::move(entry)};
}

// A damaged line costs only itself: the lines around it are kept, the line is logged, and the file as it was is kept
// beside it for whoever wants to see what went wrong.
Entries ReadEntries(const Files::Path& file, bool& isDamaged) {
    Entries entries;
    const std::string text = Files::Read(file);
    std::istringstream lines(text);
    if (text.starts_with(ByteOrderMark)) lines.seekg(static_cast<std::streamoff>(ByteOrderMark.size()));
    std::vector<std::string> damaged;
    for (char kind = 0; lines >> kind;) {
        const std::streamoff start = static_cast<std::streamoff>(lines.tellg()) - 1;
        if (auto read = ReadEntry(lines, kind)) {
            entries[std::move(read->first)] = std::move(read->second);
            continue;
        }
        const std::size_t lineEnd = text.find_first_of(LineEnds, static_cast<std::size_t>(start));
        damaged.push_back(text.substr(static_cast<std::size_t>(start), lineEnd - static_cast<std::size_t>(start)));
        lines.clear();
        lines.seekg(lineEnd == std::string::npos ? static_cast<std::streamoff>(text.size())
                                                 : static_cast<std::streamoff>(lineEnd + 1));
    }
    isDamaged = !damaged.empty();
    if (!isDamaged) return entries;
    const Files::Path copy = Files::Path(file).replace_extension(DamagedExtension);
    try {
        Files::Write(copy, text);
    } catch (const IOError& error) {
        Log::Warning(Format("The damaged preferences could not be kept. {0}", error.what()));
    }
    for (const std::string& line : damaged)
        Log::Warning(Format("Skipped a damaged line of \"{0}\": \"{1}\". The file as it was is kept as \"{2}\"",
                            file.string(), line.substr(0, MaxLoggedLine), copy.filename().string()));
    return entries;
}

// The player's settings are in a file that could not be read, as one on a failing disk or with rights that shut us
// out: it is moved aside, as a damaged one is copied, so that the save that follows does not write over them. Moving
// needs no reading. Where it fails, nothing is written.
void KeepUnreadFile() {
    const Files::Path file = store.GetFile();
    const Files::Path copy = Files::Path(file).replace_extension(DamagedExtension);
    if (Files::Exists(file)) {
        Files::Delete(copy);
        Files::Move(file, copy);
        Log::Warning(Format("The preferences that could not be read are kept as \"{0}\"", copy.filename().string()));
    }
    store.isUnread = false;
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
void SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value))
        DeleteKey(key);
    else
        SetNumber(key, Kind::Float, value);
}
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
        if (store.isUnread) KeepUnreadFile();
        Files::Write(store.GetFile(), lines.str());
        store.isChanged = false;
        store.isFailing = false;
    } catch (const IOError& error) {
        // Every change of an option saves, so a file that cannot be written would fail at each one: the first failure
        // is logged, and again only after a save has gone through since, and the player is told of the first.
        if (!store.isFailing) Log::Error(Format("The preferences were not saved. {0}", error.what()));
        store.isFailing = true;
        if (!std::exchange(store.hasFailed, true)) store.untoldFailure = store.GetFile().string();
    }
}

std::optional<std::string> TakeUntoldSaveFailure() { return std::exchange(store.untoldFailure, std::nullopt); }
bool HasUntoldSaveFailure() { return store.untoldFailure.has_value(); }

void Reload() {
    store = {Files::GetDataFolder(), {}};
    try {
        // A damaged file is written again, without its damaged lines, at the next save.
        if (Files::Exists(store.GetFile())) store.entries = ReadEntries(store.GetFile(), store.isChanged);
    } catch (const IOError& error) {
        store.isUnread = Files::Exists(store.GetFile());
        Log::Warning(Format("Using the default preferences. {0}", error.what()));
    }
}

}  // namespace Preferences
