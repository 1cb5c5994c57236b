/*
 * Picks one scene resource at random and has the engine create it, either on creation or when
 * LoadBg is called.
 */
#include "UI/Startup/UIActiveSceneLoader.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Rendering/Camera.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(UIActiveSceneLoader) { schema.Fields(FIELD(SceneResourceNames), FIELD(LoadOnAwake), FIELD(RandomCameraRot)); }
DESCRIBE(UIBgLoader) {}

void UIActiveSceneLoader::OnCreated() {
    if (!LoadOnAwake) return;
    LoadBg();
    // The camera is turned only on this path; a direct call to LoadBg leaves its rotation alone.
    if (RandomCameraRot) GameController::Instance()->GetMainCamera()->GetObject().SetRotation(Random::Rotation());
}

void UIActiveSceneLoader::LoadBg() {
    const std::string name = CollectionExtensions::GetRandom(SceneResourceNames);
    Log::Info("UIActiveSceneLoader: Loading active scene resource: {0}", name);
    loadedSceneData = EngineKVO::LoadAndCreateActiveScene(name);
}
