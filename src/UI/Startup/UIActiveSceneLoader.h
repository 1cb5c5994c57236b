#pragma once

#include "Platform/Scene/Component.h"

class ActiveSectorData;

// Puts a random sector backdrop behind a menu scene.
class UIActiveSceneLoader : public Component {
    COMPONENT(UIActiveSceneLoader, Component)

public:
    std::vector<std::string> SceneResourceNames;
    bool LoadOnAwake = true;
    bool RandomCameraRot = false;

    void LoadBg();
    Ref<ActiveSectorData> GetLoadedSceneData() const { return loadedSceneData; }

protected:
    void OnCreated() override;

private:
    Ref<ActiveSectorData> loadedSceneData;
};

// Marks the object that holds a menu's backdrop.
class UIBgLoader : public Component {
    COMPONENT(UIBgLoader, Component)
};
