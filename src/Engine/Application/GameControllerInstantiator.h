#pragma once

#include "Platform/Scene/Component.h"

// Sits in the first scene and creates the game controller, unless there is one already.
class GameControllerInstantiator : public Component {
    COMPONENT(GameControllerInstantiator, Component)

public:
    Ref<SceneObject> GameContollerPrefab;

protected:
    void OnCreated() override;
};
