#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// The explosion of a destroyed unit.
class AnimatedUnitExplosion : public Component {
    COMPONENT(AnimatedUnitExplosion, Component)

public:
    Ref<Unit> unit;

    void Play();
    bool IsPlaying() const;
};
