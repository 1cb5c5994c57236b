#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;

// Wreckage thrown out by an explosion.
class DebrisSimple : public Component {
    COMPONENT(DebrisSimple, Component)

public:
    void Play(EngineKVO& engine);
};
