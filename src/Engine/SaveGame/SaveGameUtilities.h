#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/SaveGame/EngineSaveGameHeader.h"

class BinaryReader;
class FleetOrder;
class ScenarioLoaderUI;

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
// The backup, when it is a whole earlier state of the file at `savePath`: one that was saved under the same name.
std::optional<std::string> FindBackupOf(const std::string& savePath);

std::vector<std::string> GetOrderedSaveGames();  // newest first; the backup and other files are left out
std::optional<EngineSaveGameHeader> LoadHeader(const std::string& savePath);  // throws for a damaged file
std::vector<EngineSaveGameHeader> FindSavedGameHeaders(bool includeIncompatibleVersions);
std::optional<EngineSaveGameHeader> FindFirstValidGameHeader();
bool CanFindHeaders();
bool CanFindHeaders(std::optional<EngineSaveGameHeader>& firstHeader);
std::optional<EngineSaveGameHeader> GetMostRecentSaveGame();
bool TryLoadLastSavedGame(ScenarioLoaderUI& loader);

// A new order of the kind that a stored code names, on an object of its own. Throws std::logic_error for a code that
// no order kind answers (0, 31, or any unknown one).
Ref<FleetOrder> CreateFleetOrderFromType(FleetOrderType type);

}  // namespace SaveGameUtilities

// The headers of files older than the oldest format that loads: listed, never loaded.
namespace LegacySaveGameHeaderReader {

bool ReadHeader160(BinaryReader& reader, EngineSaveGameHeader& header);
bool ReadHeader162(BinaryReader& reader, EngineSaveGameHeader& header);

}  // namespace LegacySaveGameHeaderReader
