#pragma once

#include "Engine/SaveGame/EngineSaveGameHeader.h"

class ScenarioLoaderUI;

// The save folder and the files in it.
namespace SaveGameUtilities {

inline constexpr const char* Extension = "dat";

std::string GetSaveDirectory();
std::string GetSavePath(const std::string& saveFileName, bool ensureUnique);
std::optional<EngineSaveGameHeader> LoadHeader(const std::string& savePath);  // throws for a damaged file
std::vector<EngineSaveGameHeader> FindSavedGameHeaders(bool includeIncompatibleVersions);
std::optional<EngineSaveGameHeader> FindFirstValidGameHeader();
bool CanFindHeaders();
std::optional<EngineSaveGameHeader> GetMostRecentSaveGame();
bool TryLoadLastSavedGame(ScenarioLoaderUI& loader);

}  // namespace SaveGameUtilities
