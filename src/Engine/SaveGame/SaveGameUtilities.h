#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/SaveGame/EngineSaveGameHeader.h"

class BinaryReader;
class FleetOrder;
class IScenarioLoader;

// The save folder and the files in it.
namespace SaveGameUtilities {

inline constexpr const char* FolderName = "SaveGames";
inline constexpr const char* Extension = "dat";
inline constexpr const char* BackupExtension = "bak";
inline constexpr const char* BackupName = "backup";
inline constexpr const char* HeaderDateFormat = "yyyy-MM-dd HH-mm-ss";

std::string GetSaveDirectory();
// A file in the save folder; separators and control characters in the name become "_", so that no name leads out
// of it. A unique path gets "(1)", "(2)" and so on before the extension.
std::string GetSavePath(const std::string& saveFileName, bool ensureUnique);
std::string GetSavePath(const std::string& saveFileName, const std::string& extension, bool ensureUnique);
void BackupSaveFile(const std::string& savePath);  // copies the file over the one backup; throws IOError
std::string GetBackupPath();
// The backup, when it is a whole earlier state of the file at `savePath`: one that was saved under the same name.
std::optional<std::string> FindBackupOf(const std::string& savePath);

// Newest first; the backup and other files are left out. Empty when there is no folder; throws IOError when there is
// one that cannot be read, or something else stands in its place.
std::vector<std::string> GetOrderedSaveGames();
std::optional<EngineSaveGameHeader> LoadHeader(const std::string& savePath);  // throws for a damaged file
// Files whose header cannot be read are left out, as is everything when the folder cannot be read (logged).
std::vector<EngineSaveGameHeader> FindSavedGameHeaders(bool includeIncompatibleVersions);
// Every save file in the folder, newest first, as the load screen lists them: those whose header cannot be read, whose
// check fails or that are cut short (FindDamage) come as damaged headers with the reason, as nothing of their header
// can be trusted. Throws IOError when the folder is there and cannot be read.
std::vector<EngineSaveGameHeader> ListSavedGames();
// Why a listed file is damaged, as far as its check value and its end tell: none for one whose check holds, one that
// carries no check, and one that cannot be read (a load says what became of those). It parses only a file that ends
// neither at its end marker nor with a check.
std::optional<std::string> FindDamage(const std::string& savePath);
std::optional<EngineSaveGameHeader> FindFirstValidGameHeader();
bool CanFindHeaders();
bool CanFindHeaders(std::optional<EngineSaveGameHeader>& firstHeader);
std::optional<EngineSaveGameHeader> GetMostRecentSaveGame();
bool TryLoadLastSavedGame(IScenarioLoader& loader);

// A new order of the kind that a stored code names, on an object of its own. Throws std::logic_error for a code that
// no order kind answers (0, 31, or any unknown one).
Ref<FleetOrder> CreateFleetOrderFromType(FleetOrderType type);

}  // namespace SaveGameUtilities

// The headers of files older than the oldest format that loads: listed, never loaded.
namespace LegacySaveGameHeaderReader {

bool ReadHeader160(BinaryReader& reader, EngineSaveGameHeader& header);
bool ReadHeader162(BinaryReader& reader, EngineSaveGameHeader& header);

}  // namespace LegacySaveGameHeaderReader
