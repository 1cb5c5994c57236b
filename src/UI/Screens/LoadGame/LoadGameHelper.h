#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/SaveGame/EngineSaveGameHeader.h"

class Component;

// Brings save files from outside the game into the save folder.
namespace LoadGameHelper {

using HeadersHandler = std::function<void(std::vector<EngineSaveGameHeader>)>;

// Calls back only when every picked file is a save that this game can take. The picker's own failures (a refused
// permission, an error while asking it) are shown by the importer.
void GetSaveGameHeaders(const Component& caller, HeadersHandler successfulCallback);
void GetSaveGameHeader(const Component& caller, std::function<void(EngineSaveGameHeader)> successfulCallback);
void GetMultipleSaveGameHeaders(const Component& caller, HeadersHandler successfulCallback);
void TakeHeadersFromPaths(const std::vector<std::string>& paths, const HeadersHandler& successfulCallback);
// Reads the whole file, not only its header: a save that this game can load is taken only when all of it reads. Tells
// the player why not.
std::optional<EngineSaveGameHeader> GetSaveGameHeaderFromFilePath(const std::string& path);

// Copies each file into the save folder under a free name, and points its header there. The player's own file stays
// where it was. False at the first file that could not be copied.
bool TryImportSaveGameHeaders(std::vector<EngineSaveGameHeader>& headers);

}  // namespace LoadGameHelper
