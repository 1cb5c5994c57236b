/*
 * Enters a template path for each listed screen type in the navigator's table, and then walks that
 * table to load the screens ahead of use. The table has to be filled before the loader starts,
 * since types added later are not visited.
 */
#include "UI/SceneNameMapping.h"

#include "Platform/Content/Content.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"

DESCRIBE(SceneNameMapping) { schema.Fields(FIELD(screenNavigator), REQUIRED(Folder), FIELD(ScreenTypes)); }
DESCRIBE(AllScreensLoader) { schema.Fields(REQUIRED(screenNavigator)); }

void SceneNameMapping::OnCreated() {
    if (screenNavigator) CreateScreenNameMapping();
}

void SceneNameMapping::CreateScreenNameMapping() const {
    // Folder "Screens/Fleets" and type "FleetsScreen" give "Screens/Fleets/FleetsScreen". A type
    // entered twice keeps the later path.
    for (const std::string& type : ScreenTypes) screenNavigator->GetScreenNameMapping()[type] = Folder + "/" + type;
}

void AllScreensLoader::OnStarted() {
    for (const auto& [type, path] : screenNavigator->GetScreenNameMapping())
        if (!screenNavigator->GetLoadedScreen(type) && Content::Exists(path)) StartRoutine(Preload(type));
}

// Takes the type by value because the routine outlives the loop step that started it.
Routine AllScreensLoader::Preload(std::string type) {
    const Ref<ScreenBase> screen = screenNavigator->NavigateToScreen({.Type = type, .LoadOnly = true});
    co_await NextFrame();
    // The screen is hidden after one frame, unless it has been opened for use in the meantime.
    if (screen && !screen->IsInNavigationStack()) screen->GetObject().SetActive(false);
}
