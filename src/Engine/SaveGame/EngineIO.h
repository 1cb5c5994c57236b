#pragma once

#include "Common/Version.h"
#include "Platform/Scene/Component.h"

class EngineKVO;

// Saves the running game and loads it back.
namespace EngineIO {

inline constexpr Version SaveVersion{2, 0, 50};

bool IsSaveVersionCompatible(Version version);
void Load(const std::string& savePath, EngineKVO& engine);  // throws on failure
bool AutoSave(EngineKVO& engine);                           // false when it failed
bool TryCreateSaveDirectoryIfRequired();
void TryDeletePreviousSaveFileWhenPermadeath(EngineKVO& engine);

}  // namespace EngineIO
