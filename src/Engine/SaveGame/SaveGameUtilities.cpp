/*
 * Names and lists the files of the save folder, reads their headers and picks the save to offer or
 * load. Listings start from GetOrderedSaveGames, which sorts by file time, and hand each path to
 * LoadHeader, which chooses a header reader by the version that the file begins with. Callers that
 * only look for a save take an unreadable folder for an empty one, while ListSavedGames lets the
 * IOError out. TryGetOrderedSaveGames and FindFirstValidGameHeader keep state between calls, each
 * under a mutex of its own.
 */
#include "Engine/SaveGame/SaveGameUtilities.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

#include "Common/BinaryStream.h"
#include "Engine/Application/GameController.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"

// DamagedHeader leaves SaveVersion at its default, so damage is ruled out before the version is
// compared.
bool EngineSaveGameHeader::CanBeLoaded() const {
    return !IsDamaged() && EngineIO::IsSaveVersionCompatible(SaveVersion);
}

namespace SaveGameUtilities {

namespace {

// Below this version a header stores its time stamp as a number, from it on as text.
constexpr Version Header162{1, 6, 2};

// File systems take names of up to 255 bytes. A save's name has room left for "(12345).dat" and the ".tmp" that it is
// written under first, and is cut where a character begins.
constexpr size_t MaxNameBytes = 200;

std::string SafeFileName(std::string name) {
    // With "/", "\" and ":" replaced, "a/b:c" becomes "a_b_c".
    constexpr std::string_view Separators = "/\\:";
    // The parameter is unsigned because bytes above 0x7f are negative where char is signed; they
    // would pass for control characters, and accented letters would be lost.
    std::ranges::replace_if(
        name, [&](unsigned char c) { return c < ' ' || c == 0x7f || Separators.find(c) != Separators.npos; }, '_');
    if (name.size() > MaxNameBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character sits at
        // 199 and 200, name[200] is such a byte, so the end moves back to 199 and the character
        // goes as a whole.
        size_t end = MaxNameBytes;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
        name.resize(end);
    }
    // An empty name would give ".dat", which std::filesystem treats as a name without extension,
    // so the listing would pass over the file.
    if (name.empty() || name == "." || name == "..") name.insert(0, "_");
    return name;
}

// Fills only what the file itself stores; LoadHeader sets the path and size. Without the scenario
// texts, the last four fields keep their defaults.
void CopyHeader(const ModelHeader& model, EngineSaveGameHeader& header, bool withScenarioTexts) {
    header.Credits = model.Credits;
    header.NetWorth = model.NetWorth;
    header.GlobalSaveNumber = model.GlobalSaveNumber;
    header.IsAutoSave = model.IsAutoSave;
    header.PilotName = model.PlayerName;
    header.FactionName = model.FactionName;
    header.SaveNumber = model.SaveNumber;
    header.SaveVersion = model.version;
    header.CreatedVersion = model.CreatedVersion;
    header.ScenarioInfoId = model.ScenarioInfoId;
    header.SceneName = model.PlayerSectorName;
    header.TimeStamp = model.TimeStamp;
    header.Permadeath = model.Permadeath;
    header.SecondsElapsed = model.SecondsElapsed;
    header.GameStartDate = model.GameStartDate;
    if (!withScenarioTexts) return;
    header.ScenarioTitle = model.ScenarioTitle;
    header.ScenarioAuthor = model.ScenarioAuthor;
    header.ScenarioAuthoringTool = model.ScenarioAuthoringTool;
    header.ScenarioDescription = model.ScenarioDescription;
}

DateTime ToDate(std::filesystem::file_time_type time) {
    // The epoch of file_clock differs between platforms, so the time goes through the system clock
    // before it is counted in Unix seconds.
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return DateTime::FromUnixTimeLocal(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

// Starts from an empty header and takes nothing from the file's content. The date shown is the
// time of the last write.
EngineSaveGameHeader DamagedHeader(const std::string& path, std::string reason) {
    EngineSaveGameHeader header;
    header.FullPath = path;
    header.DamageReason = std::move(reason);
    try {
        header.FileSize = static_cast<std::int64_t>(Files::GetSize(path));
        header.TimeStamp = ToDate(Files::GetLastWriteTime(path));
    } catch (const IOError&) {
        // gone since the listing: the row still says what it was
    }
    return header;
}

// The listing of a folder that cannot be read gives nothing, for the callers that only look for a save to offer.
std::vector<std::string> TryGetOrderedSaveGames() {
    // Said once while the folder stays unreadable for the same reason: the main menu asks every second.
    static std::mutex guard;
    static std::string reported;
    try {
        std::vector<std::string> paths = GetOrderedSaveGames();
        // The folder is read before the lock is taken, so the mutex covers just the text. Clearing
        // it on success lets the same error be logged again if it returns later.
        const std::lock_guard lock(guard);
        reported.clear();
        return paths;
    } catch (const IOError& error) {
        const std::lock_guard lock(guard);
        if (reported != error.what()) Log::Warning("The save folder cannot be read: {0}", error.what());
        reported = error.what();
        return {};
    }
}

}  // namespace

std::string GetSaveDirectory() { return (Files::GetDataFolder() / FolderName).string(); }

std::string GetSavePath(const std::string& saveFileName, bool ensureUnique) {
    return GetSavePath(saveFileName, Extension, ensureUnique);
}

std::string GetSavePath(const std::string& saveFileName, const std::string& extension, bool ensureUnique) {
    // The length limit applies to the name alone; counter and extension are added afterwards. If
    // "quick.dat" and "quick(1).dat" exist, a unique path ends in "quick(2).dat". No file is
    // created here, so the name is free only as of this call.
    const std::string name = SafeFileName(saveFileName);
    const Files::Path folder = GetSaveDirectory();
    std::string fileName = name + "." + extension;
    for (int counter = 1; ensureUnique && Files::Exists(folder / fileName); ++counter)
        fileName = Format("{0}({1}).{2}", name, counter, extension);
    return (folder / fileName).string();
}

// The name is never made unique, so there is one backup for all saves, and its extension keeps it
// out of GetOrderedSaveGames.
std::string GetBackupPath() { return GetSavePath(BackupName, BackupExtension, false); }

void BackupSaveFile(const std::string& savePath) {
    const std::string backupPath = GetBackupPath();
    Files::Copy(savePath, backupPath);  // replaces the earlier backup in one step
    Log::Info("Backed up old save game to: {0}", backupPath);
}

std::optional<std::string> FindBackupOf(const std::string& savePath) {
    const std::string backupPath = GetBackupPath();
    // The backup is not offered as a backup of itself.
    if (Files::Path(savePath) == Files::Path(backupPath) || !Files::Exists(backupPath)) return std::nullopt;
    try {
        const SaveFileContents backup = EngineIO::ReadSaveFile(backupPath);
        // Only the file name is compared, without its folder. A backup whose IsChecked is false is
        // not offered even if the name fits.
        if (backup.IsChecked && backup.SavedName == Files::Path(savePath).filename().string()) return backupPath;
    } catch (const std::exception& error) {
        Log::Warning("The backup \"{0}\" cannot be offered: {1}", backupPath, error.what());
    }
    return std::nullopt;
}

std::vector<std::string> GetOrderedSaveGames() {
    const Files::Path folder = GetSaveDirectory();
    if (!Files::FolderExists(folder)) {
        std::error_code ignored;
        // Only a missing folder counts as "no saves yet". symlink_status does not follow links, so
        // a link to a folder that is gone still counts as present and leads to the exception, as
        // does a failed query.
        if (std::filesystem::symlink_status(folder, ignored).type() == std::filesystem::file_type::not_found) return {};
        throw IOError("\"" + folder.string() + "\" is not a folder");
    }
    struct Entry {
        Files::Path path;
        std::filesystem::file_time_type time;
    };
    std::vector<Entry> entries;
    for (const Files::Path& path : Files::List(folder)) {
        // The comparison is case-sensitive: "a.DAT" is left out.
        if (path.extension().string() != std::string(".") + Extension) continue;
        try {
            // Times are read once, before sorting, so that a file written meanwhile cannot change
            // the order halfway through the sort.
            entries.push_back({path, Files::GetLastWriteTime(path)});
        } catch (const IOError&) {
            // gone since the listing
        }
    }
    // Files with equal times keep the order in which the folder listed them.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.time > b.time; });
    std::vector<std::string> paths;
    for (const Entry& entry : entries) paths.push_back(entry.path.string());
    return paths;
}

std::optional<EngineSaveGameHeader> LoadHeader(const std::string& savePath) {
    EngineSaveGameHeader header;
    header.FullPath = savePath;
    const std::string bytes = Files::Read(savePath);
    header.FileSize = static_cast<std::int64_t>(bytes.size());
    BinaryReader versionReader(bytes);
    const Version version = ReadVersion(versionReader);
    // A second reader starts again at the first byte, because the header readers read the version
    // themselves.
    BinaryReader reader(bytes);
    // The bounds rise from branch to branch, so their order matters: 1.6.1 goes to ReadHeader160,
    // 1.6.2 does not. The two legacy readers report failure by returning false, which becomes an
    // empty result here; the newer ones throw.
    if (version < Header162) {
        if (!LegacySaveGameHeaderReader::ReadHeader160(reader, header)) return std::nullopt;
    } else if (version < EngineIO::MinCompatibleSaveVersion) {
        if (!LegacySaveGameHeaderReader::ReadHeader162(reader, header)) return std::nullopt;
    } else if (version < FormatVersions::ScenarioTexts) {
        CopyHeader(HeaderReader2019::Read(reader), header, false);
    } else {
        CopyHeader(HeaderReader::Read(reader), header, true);
    }
    return header;
}

std::vector<EngineSaveGameHeader> FindSavedGameHeaders(bool includeIncompatibleVersions) {
    std::vector<EngineSaveGameHeader> headers;
    for (const std::string& path : TryGetOrderedSaveGames()) {
        std::optional<EngineSaveGameHeader> header;
        try {
            header = LoadHeader(path);
        } catch (const std::exception& error) {
            // A damaged file is the player's, not a fault of the game: the load screen lists it as damaged.
            Log::Warning("Failed to read save game header at path \"{0}\": {1}", path, error.what());
            continue;
        }
        // An empty header comes from a legacy reader that has already logged its failure.
        if (header && (header->CanBeLoaded() || includeIncompatibleVersions)) headers.push_back(std::move(*header));
    }
    return headers;
}

std::vector<EngineSaveGameHeader> ListSavedGames() {
    std::vector<EngineSaveGameHeader> headers;
    for (const std::string& path : GetOrderedSaveGames()) {
        try {
            std::optional<EngineSaveGameHeader> header = LoadHeader(path);
            // A missing header always sets a damage text, so the header is dereferenced below only
            // when there is one.
            std::optional<std::string> damage = header ? FindDamage(path) : "Its header cannot be read";
            headers.push_back(damage ? DamagedHeader(path, std::move(*damage)) : std::move(*header));
        } catch (const std::exception& error) {
            Log::Warning("Failed to read save game header at path \"{0}\": {1}", path, error.what());
            headers.push_back(DamagedHeader(path, error.what()));
            // Tells a file that could not be read from one whose content is wrong.
            headers.back().IsUnreadable = dynamic_cast<const IOError*>(&error) != nullptr;
        }
    }
    return headers;
}

std::optional<std::string> FindDamage(const std::string& savePath) {
    try {
        // Only IOError is caught; other exceptions reach ListSavedGames, which turns them into a
        // damaged row.
        return SaveFile::FindDamageAsListed(Files::Read(savePath));
    } catch (const IOError&) {
        // gone or unreadable since the listing: the load that is tried says so
    }
    return std::nullopt;
}

std::optional<EngineSaveGameHeader> FindFirstValidGameHeader() {
    // The main menu asks again every second. A file that has not changed since the last look is not read again, and
    // a damaged one is reported once, not every second.
    struct Look {
        // Size and write time together identify the state of the file that was looked at. An empty
        // Header records that reading it failed.
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type WriteTime;
        std::optional<EngineSaveGameHeader> Header;
    };
    static std::mutex guard;
    static std::map<std::string, Look> looks;
    // Held during the reads too, so a second caller waits and then finds the results stored.
    const std::lock_guard lock(guard);
    const std::vector<std::string> paths = TryGetOrderedSaveGames();
    // Forgets files that have left the folder, so the map does not outgrow the listing.
    std::erase_if(looks, [&](const auto& entry) { return std::ranges::find(paths, entry.first) == paths.end(); });
    for (const std::string& path : paths) {
        Look look;
        try {
            // Taken before the content is read: if the file changes in between, the next call sees
            // a difference and reads it again.
            look.Size = Files::GetSize(path);
            look.WriteTime = Files::GetLastWriteTime(path);
        } catch (const IOError&) {
            continue;  // gone since the listing
        }
        const auto found = looks.find(path);
        if (found != looks.end() && found->second.Size == look.Size && found->second.WriteTime == look.WriteTime) {
            // An unchanged file answers from memory; one that failed before is skipped without a
            // new warning.
            if (found->second.Header) return found->second.Header;
            continue;
        }
        try {
            look.Header = LoadHeader(path);
        } catch (const std::exception& error) {
            Log::Warning("Failed to read save game header at path\"{0}\": {1}", path, error.what());
        }
        // Failures are stored as well, and a changed file replaces its earlier look.
        const Look& kept = looks.insert_or_assign(path, std::move(look)).first->second;
        if (kept.Header) return kept.Header;
    }
    return std::nullopt;
}

bool CanFindHeaders(std::optional<EngineSaveGameHeader>& firstHeader) {
    // Overwrites the caller's value even when nothing is found.
    firstHeader = FindFirstValidGameHeader();
    return firstHeader.has_value();
}

bool CanFindHeaders() {
    std::optional<EngineSaveGameHeader> first;
    return CanFindHeaders(first);
}

std::optional<EngineSaveGameHeader> GetMostRecentSaveGame() {
    std::optional<EngineSaveGameHeader> latest;
    // Goes by the time stamp inside the header, not the file time, so copying an old save does not
    // make it the latest. On a tie the file listed first wins.
    for (EngineSaveGameHeader& header : FindSavedGameHeaders(false))
        if (!latest || header.TimeStamp > latest->TimeStamp) latest = std::move(header);
    return latest;
}

bool TryLoadLastSavedGame(IScenarioLoader& loader) {
    // Only the latest save is tried; if it fails to load, no older one follows.
    const std::optional<EngineSaveGameHeader> header = GetMostRecentSaveGame();
    return header && loader.TryLoadScenario(*header);
}

}  // namespace SaveGameUtilities

namespace LegacySaveGameHeaderReader {

namespace {

// Days since 30 December 1899, the fraction being the time of day.
DateTime FromOleDate(double days) {
    static const DateTime Epoch(1899, 12, 30);
    // For example, 2.5 days give noon on 1 January 1900.
    return Epoch + TimeSpan::FromDays(days);
}

// The reads follow the stored layout. Both legacy formats share it except for the stamp, so
// readStamp must consume exactly the stamp's bytes from the same reader.
template <class ReadStamp>
bool ReadHeader(BinaryReader& reader, EngineSaveGameHeader& header, const ReadStamp& readStamp) {
    try {
        header.SaveVersion = ReadVersion(reader);
        header.IsAutoSave = reader.ReadBool();
        header.TimeStamp = readStamp();
        header.ScenarioInfoId = reader.ReadInt32();
        header.GlobalSaveNumber = reader.ReadInt32();
        header.SaveNumber = reader.ReadInt32();
        // The flag says whether the next three values are stored; without them the fields keep
        // their defaults.
        if (reader.ReadBool()) {
            header.SceneName = reader.ReadString();
            header.PilotName = reader.ReadString();
            header.Credits = reader.ReadInt32();
        }
        return true;
    } catch (const std::exception&) {
        // The header may be partly filled by now, so callers must drop it on false.
        Log::Warning("Failed to read header");
        return false;
    }
}

}  // namespace

bool ReadHeader160(BinaryReader& reader, EngineSaveGameHeader& header) {
    return ReadHeader(reader, header, [&] { return FromOleDate(reader.ReadDouble()); });
}

bool ReadHeader162(BinaryReader& reader, EngineSaveGameHeader& header) {
    return ReadHeader(reader, header, [&] {
        const auto stamp = DateTime::Parse(reader.ReadString(), SaveGameUtilities::HeaderDateFormat);
        // Caught in ReadHeader, so a bad date fails the whole header.
        if (!stamp) throw BinaryFormatError("The time stamp is not a date");
        return *stamp;
    });
}

}  // namespace LegacySaveGameHeaderReader
