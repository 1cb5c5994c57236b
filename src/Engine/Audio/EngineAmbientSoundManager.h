#pragma once

#include "Platform/Scene/Component.h"

// Plays the ambient sounds of the active sector.
class EngineAmbientSoundManager : public Component {
    COMPONENT(EngineAmbientSoundManager, Component)

public:
    void Clear();
};
