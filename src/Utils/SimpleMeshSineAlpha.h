#pragma once

#include "Platform/Scene/Component.h"

// Makes the renderer beside it pulse in and out of sight.
class SimpleMeshSineAlpha : public Component {
    COMPONENT(SimpleMeshSineAlpha, Component)

protected:
    void OnUpdate() override;
};
