// Neutral bodies of operations that are declared and not yet written.

#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"

bool EngineIO::AutoSave(EngineKVO&) { return {}; }
void EngineIO::Load(const std::string&, EngineKVO&) {}
bool EngineIO::TryCreateSaveDirectoryIfRequired() { return {}; }
void EngineIO::TryDeletePreviousSaveFileWhenPermadeath(EngineKVO&) {}
bool SaveGameUtilities::CanFindHeaders() { return {}; }
bool SaveGameUtilities::TryLoadLastSavedGame(ScenarioLoaderUI&) { return {}; }
