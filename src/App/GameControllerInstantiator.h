#pragma once

#include "Platform/Scene/Component.h"

// Sits in the first scene and creates the application from its template, the game controller and the application
// controller beside it, unless there is one already.
class GameControllerInstantiator : public Component {
    COMPONENT(GameControllerInstantiator, Component)

public:
    Ref<SceneObject> GameContollerPrefab;

protected:
    void OnCreated() override;
};
