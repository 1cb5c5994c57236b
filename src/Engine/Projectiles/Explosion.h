#pragma once

#include "Platform/Scene/Component.h"

class ExplosionClass;
class Faction;
class Unit;

// Marks its object as exploding for one frame, and then removes itself.
class Explosion : public Component {
    COMPONENT(Explosion, Component)

public:
    Ref<ExplosionClass> explosionClass;
    bool IgnoreShields = false;
    Ref<Faction> SourceFaction;
    Ref<Unit> SourceUnit;

    void Init() { isReady = true; }

protected:
    void OnUpdate() override;

private:
    bool isReady = false;
};
