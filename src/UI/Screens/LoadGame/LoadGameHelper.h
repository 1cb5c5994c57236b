#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/SaveGame/EngineSaveGameHeader.h"

// Brings save files from outside the game into the save folder.
namespace LoadGameHelper {

using HeadersHandler = std::function<void(std::vector<EngineSaveGameHeader>)>;

// Calls back only when every picked file is a save that this game can take.
void GetSaveGameHeaders(HeadersHandler successfulCallback);
void GetSaveGameHeader(std::function<void(EngineSaveGameHeader)> successfulCallback);
void GetMultipleSaveGameHeaders(HeadersHandler successfulCallback);
void TakeHeadersFromPaths(const std::vector<std::string>& paths, const HeadersHandler& successfulCallback);
std::optional<EngineSaveGameHeader> GetSaveGameHeaderFromFilePath(const std::string& path);  // tells the player why not

// Copies each file into the save folder under a free name, and points its header there. The player's own file stays
// where it was. False at the first file that could not be copied.
bool TryImportSaveGameHeaders(std::vector<EngineSaveGameHeader>& headers);

}  // namespace LoadGameHelper
