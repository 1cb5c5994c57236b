#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;

// The backdrop of the active sector.
class ActiveSectorData : public Component {
    COMPONENT(ActiveSectorData, Component)

public:
    Ref<SceneObject> SpaceFog;

    void Init(EngineKVO& engine);
    void OnSectorChanged();
};
